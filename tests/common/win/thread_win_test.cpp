/*
 * Tests how a worker thread has functions run on the main thread, and a wait that handles messages
 * meanwhile. Synchronize hands over a function, and the main thread runs it while it sits in
 * WaitFor or pumps messages. OnTerminate arrives on the main thread as well, so the variables it
 * sets need no lock.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <vector>

#include "common/thread.h"
#include "common/uhr.h"

namespace tx::common {

namespace {

class TestThread : public WorkerThread {
public:
    explicit TestThread(std::function<void(TestThread&)> body) : body_(std::move(body)) {}
    // The thread must end here: body_ is destroyed before the base class destructor runs, and
    // Execute still uses it.
    ~TestThread() override { TerminateAndWait(); }
    using WorkerThread::Synchronize;

protected:
    void Execute() override { body_(*this); }

private:
    std::function<void(TestThread&)> body_;
};

TEST(WorkerThreadWin, CallsReachTheMainThreadThroughItsHiddenWindow) {
    const DWORD haupt = GetCurrentThreadId();
    DefaultMainThreadCalls();  // created on this thread
    std::vector<DWORD> auf;
    DWORD endeAuf = 0;
    TestThread t([&](TestThread& self) {
        for (int i = 0; i < 20; ++i) self.Synchronize([&] { auf.push_back(GetCurrentThreadId()); });
    });
    t.OnTerminate = [&] { endeAuf = GetCurrentThreadId(); };
    t.Start();
    t.WaitFor();
    ASSERT_EQ(auf.size(), 20u);
    for (DWORD id : auf) EXPECT_EQ(id, haupt);
    EXPECT_EQ(endeAuf, haupt);
}

TEST(WorkerThreadWin, CallsAreServedByAnOrdinaryMessageLoopToo) {
    std::atomic<int> aufrufe{0};
    bool ende = false;
    TestThread t([&](TestThread& self) {
        for (int i = 0; i < 10; ++i) self.Synchronize([&] { ++aufrufe; });
    });
    t.OnTerminate = [&] { ende = true; };
    t.Start();
    // Pumps instead of calling WaitFor, for at most 200 rounds of 10 ms, so a worker that never
    // finishes does not keep this loop going.
    for (int i = 0; i < 200 && !t.Finished(); ++i) MillisekundenWarten(10);
    EXPECT_TRUE(t.Finished());
    EXPECT_EQ(aufrufe.load(), 10);
    EXPECT_TRUE(ende);
}

TEST(MillisekundenWartenWin, ProcessesMessagesAndPassesQuitOn) {
    // A posted thread message is handled during the wait; WM_QUIT ends it early
    // and is posted again for the message loop.
    PostQuitMessage(7);
    const int64_t start = MillisekundenZaehler();
    EXPECT_TRUE(MillisekundenWarten(1000));
    EXPECT_LT(MillisekundenZaehler() - start, 500);
    MSG msg;
    // Takes the quit message out of the queue; left there, it would cut short the wait below.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);

    const int64_t a = MillisekundenZaehler();
    EXPECT_TRUE(MillisekundenWarten(25));
    const int64_t b = MillisekundenZaehler();
    // The wait may run over, but never under, the time asked for.
    EXPECT_GE(b - a, 25);
    EXPECT_LT(b - a, 200);
}

}  // namespace

}  // namespace tx::common
