/*
 * Runs worker threads against a queue of main-thread calls, with the thread that runs the test
 * playing the main thread. A worker's Synchronize calls and its OnTerminate handler wait in that
 * queue until the test thread serves them through WaitFor or RunPending. The queue and the
 * captured variables are declared before the threads, so they outlive them.
 */
#include "common/thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace tx::common {

namespace {

using namespace std::chrono_literals;

// A worker whose body is given by the test.
class TestThread : public WorkerThread {
public:
    // The base class is built before body_, so Execute must not run until Start or Resume is
    // called.
    explicit TestThread(MainThreadCalls* calls, std::function<void(TestThread&)> body)
        : WorkerThread(calls), body_(std::move(body)) {}
    // Ending the thread here, not in the base destructor, matters because Execute still uses
    // body_, which is gone once this destructor has finished.
    ~TestThread() override { TerminateAndWait(); }

    using WorkerThread::Park;
    using WorkerThread::Synchronize;

protected:
    void Execute() override { body_(*this); }

private:
    std::function<void(TestThread&)> body_;
};

TEST(WorkerThread, RunsNothingBeforeStartAndSeesFieldsSetBeforeIt) {
    QueuedMainThreadCalls main;
    std::atomic<int> laeufe{0};
    // Plain ints suffice: feld is written before Start, and gesehen is read only after WaitFor.
    int feld = 0;
    int gesehen = -1;
    TestThread t(&main, [&](TestThread&) {
        ++laeufe;
        gesehen = feld;
    });
    // Gives a thread that wrongly ran too early time to show itself.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(laeufe.load(), 0);
    EXPECT_FALSE(t.Started());
    feld = 42;
    EXPECT_TRUE(t.Start());
    EXPECT_FALSE(t.Start());
    t.WaitFor();
    EXPECT_EQ(laeufe.load(), 1);
    EXPECT_EQ(gesehen, 42);
    EXPECT_TRUE(t.Finished());
}

TEST(WorkerThread, SynchronizeRunsOnTheMainThreadAndBlocksTheWorkerUntilDone) {
    QueuedMainThreadCalls main;
    const auto hauptId = std::this_thread::get_id();
    std::vector<std::thread::id> aufgerufenAuf;
    // Both threads append to this without a lock. That works only because Synchronize holds the
    // worker until the call is done, which the order 0, 10, 1, 11 proves.
    std::vector<int> reihenfolge;
    TestThread t(&main, [&](TestThread& self) {
        for (int i = 0; i < 3; ++i) {
            self.Synchronize([&, i] {
                aufgerufenAuf.push_back(std::this_thread::get_id());
                reihenfolge.push_back(i);
            });
            reihenfolge.push_back(10 + i);  // after the call has run
        }
    });
    t.Start();
    t.WaitFor();  // serves the calls
    ASSERT_EQ(aufgerufenAuf.size(), 3u);
    for (auto id : aufgerufenAuf) EXPECT_EQ(id, hauptId);
    EXPECT_EQ(reihenfolge, (std::vector<int>{0, 10, 1, 11, 2, 12}));
}

TEST(WorkerThread, EndHandlerRunsOnTheMainThreadAfterTheBodyEvenWhenTheBodyThrows) {
    QueuedMainThreadCalls main;
    const auto hauptId = std::this_thread::get_id();
    struct Fall {
        bool wirft;
    };
    for (Fall f : {Fall{false}, Fall{true}}) {
        std::atomic<bool> koerperFertig{false};
        bool endeGesehen = false;
        std::thread::id endeAuf;
        TestThread t(&main, [&](TestThread&) {
            koerperFertig = true;
            if (f.wirft) throw std::runtime_error("Fehler im Befehl");
        });
        t.OnTerminate = [&] {
            // The handler runs in between: the body has returned, but the thread does not yet
            // count as finished.
            endeGesehen = koerperFertig.load() && t.ExecuteReturned() && !t.Finished();
            endeAuf = std::this_thread::get_id();
            if (f.wirft) throw std::runtime_error("auch im Ende");
        };
        t.Start();
        // Nothing serves the calls yet: the end handler waits for the main thread.
        const auto frist = std::chrono::steady_clock::now() + 10s;
        while (!t.ExecuteReturned() && std::chrono::steady_clock::now() < frist) std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(20ms);
        EXPECT_TRUE(t.ExecuteReturned());
        EXPECT_FALSE(t.Finished());
        // The end handler is the only call waiting. In the second round it throws, and the
        // exception must not reach the test.
        EXPECT_EQ(main.RunPending(), 1);
        t.WaitFor();
        EXPECT_TRUE(endeGesehen) << f.wirft;
        EXPECT_EQ(endeAuf, hauptId);
        EXPECT_TRUE(t.Finished());
    }
}

TEST(WorkerThread, TerminateWakesAParkedThreadAndTheBodySeesTheRequest) {
    QueuedMainThreadCalls main;
    std::atomic<int> runden{0};
    TestThread t(&main, [&](TestThread& self) {
        while (!self.Terminated()) {
            self.Park();
            ++runden;
        }
    });
    t.Start();
    while (!t.Gate().Parked()) std::this_thread::yield();
    EXPECT_TRUE(t.Resume());  // lets it go one round
    while (runden.load() < 1 || !t.Gate().Parked()) std::this_thread::yield();
    // The body has counted one round and is parked again. Terminate wakes it, runden becomes 2,
    // and only then does the loop condition see the request.
    t.Terminate();
    t.WaitFor();
    EXPECT_TRUE(t.Terminated());
    EXPECT_EQ(runden.load(), 2);
}

TEST(WorkerThread, ResumeStartsAThreadNeverStarted) {
    QueuedMainThreadCalls main;
    std::atomic<bool> lief{false};
    TestThread t(&main, [&](TestThread&) { lief = true; });
    EXPECT_TRUE(t.Resume());
    t.WaitFor();
    EXPECT_TRUE(lief.load());
    EXPECT_FALSE(t.Resume());  // ended: nothing to resume
}

TEST(WorkerThread, DestroyingAParkedThreadEndsItInsteadOfHanging) {
    QueuedMainThreadCalls main;
    std::atomic<bool> endeGelaufen{false};
    {
        // The body parks once and nobody resumes it, so the destructor at the end of the block has
        // to wake it and also serve its end handler.
        auto t = std::make_unique<TestThread>(&main, [](TestThread& self) { self.Park(); });
        t->OnTerminate = [&] { endeGelaufen = true; };
        t->Start();
        while (!t->Gate().Parked()) std::this_thread::yield();
    }
    EXPECT_TRUE(endeGelaufen.load());
}

TEST(WorkerThread, SynchronizeFromTheMainThreadRunsAtOnce) {
    QueuedMainThreadCalls main;
    TestThread t(&main, [](TestThread&) {});
    bool lief = false;
    // Queued instead, this call would wait for the very thread that is making it.
    t.Synchronize([&] { lief = true; });
    EXPECT_TRUE(lief);
}

TEST(WorkerThread, WaitForFromAnotherWorkerWhileTheMainThreadServes) {
    QueuedMainThreadCalls main;
    std::atomic<int> aufrufe{0};
    TestThread a(&main, [&](TestThread& self) {
        for (int i = 0; i < 50; ++i) self.Synchronize([&] { ++aufrufe; });
    });
    std::atomic<bool> bFertig{false};
    // Declared after a, so it is destroyed first; its body uses a.
    TestThread b(&main, [&](TestThread&) {
        a.WaitFor();  // not the main thread: plain wait
        bFertig = true;
    });
    a.Start();
    b.Start();
    // Serves a's calls too, since both share the queue. Without that, a would stick in its first
    // Synchronize and b would wait for it forever.
    b.WaitFor();
    EXPECT_TRUE(bFertig.load());
    EXPECT_EQ(aufrufe.load(), 50);
}

TEST(WorkerThread, ManyThreadsCallingTheMainThreadAtOnce) {
    QueuedMainThreadCalls main;
    int zaehler = 0;  // touched only on the main thread
    std::vector<std::unique_ptr<TestThread>> threads;
    for (int i = 0; i < 8; ++i) {
        threads.push_back(std::make_unique<TestThread>(&main, [&](TestThread& self) {
            for (int k = 0; k < 500; ++k) self.Synchronize([&] { ++zaehler; });
        }));
        // Set before any thread starts. The 1000 per handler makes a lost handler stand out from a
        // few lost calls.
        threads.back()->OnTerminate = [&] { zaehler += 1000; };
    }
    for (auto& t : threads) t->Start();
    for (auto& t : threads) t->WaitFor();
    // 4000 calls plus 8000 from the handlers give 12000; a plain int loses nothing because one
    // thread does all the adding.
    EXPECT_EQ(zaehler, 8 * 500 + 8 * 1000);
}

}  // namespace

}  // namespace tx::common
