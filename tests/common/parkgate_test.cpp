#include "common/parkgate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace tx::common {

namespace {

using namespace std::chrono_literals;

bool Warte(const std::function<bool()>& bedingung, std::chrono::milliseconds d = 5000ms) {
    const auto ende = std::chrono::steady_clock::now() + d;
    while (!bedingung()) {
        if (std::chrono::steady_clock::now() > ende) return false;
        std::this_thread::yield();
    }
    return true;
}

TEST(ParkGate, ResumeBetweenAnnouncementAndParkIsNotLost) {
    ParkGate gate;
    gate.AnnouncePark();
    EXPECT_TRUE(gate.Announced());
    ASSERT_TRUE(gate.Resume());   // arrives before the park
    EXPECT_FALSE(gate.Resume());  // a second one adds nothing
    gate.Park();                  // must return at once
    EXPECT_FALSE(gate.Announced());
    EXPECT_FALSE(gate.Parked());
}

TEST(ParkGate, ResumeOfARunningThreadDoesNothing) {
    ParkGate gate;
    EXPECT_FALSE(gate.Resume());
    std::atomic<bool> weiter{false};
    std::thread t([&] {
        gate.Park();
        weiter = true;
    });
    ASSERT_TRUE(Warte([&] { return gate.Parked(); }));
    std::this_thread::sleep_for(30ms);
    EXPECT_FALSE(weiter.load());  // the earlier resume did not stay behind
    EXPECT_TRUE(gate.Resume());
    t.join();
    EXPECT_TRUE(weiter.load());
}

TEST(ParkGate, StopWakesAParkedThreadAndEveryLaterPark) {
    ParkGate gate;
    std::thread t([&] { gate.Park(); });
    ASSERT_TRUE(Warte([&] { return gate.Parked(); }));
    gate.Stop();
    t.join();
    EXPECT_TRUE(gate.Stopped());
    gate.Park();  // returns at once
    gate.Park([] {});
    EXPECT_FALSE(gate.Resume());
}

TEST(ParkGate, StopBeforeTheFirstParkIsKept) {
    ParkGate gate;
    gate.Stop();
    std::thread t([&] { gate.Park(); });
    t.join();
    SUCCEED();
}

// The interpreter's pattern: the worker publishes "parked" under a lock of its
// own, then parks; the resumer resumes only after it saw the published flag,
// often before the worker reached the wait. Not one wake-up may be lost.
TEST(ParkGate, StressParkAndResumeManyThousandTimes) {
    constexpr int kRunden = 20000;
    ParkGate gate;
    std::mutex haltLock;
    bool geparkt = false;
    std::atomic<int> runden{0};

    std::thread worker([&] {
        for (int i = 0; i < kRunden; ++i) {
            gate.Park([&] {
                std::lock_guard<std::mutex> lk(haltLock);
                geparkt = true;
            });
            runden.fetch_add(1);
        }
    });

    bool verloren = false;
    int verlorenIn = -1;
    for (int i = 0; i < kRunden && !verloren; ++i) {
        // Wait for the worker to publish, then take the flag and resume.
        if (!Warte([&] {
                std::lock_guard<std::mutex> lk(haltLock);
                return geparkt;
            })) {
            verloren = true;
            verlorenIn = i;
            break;
        }
        {
            std::lock_guard<std::mutex> lk(haltLock);
            geparkt = false;
        }
        EXPECT_TRUE(gate.Resume());
        // The worker must come through this round.
        if (!Warte([&] { return runden.load() > i; })) {
            verloren = true;
            verlorenIn = i;
        }
    }
    if (verloren) gate.Stop();  // do not hang the suite
    worker.join();
    EXPECT_FALSE(verloren) << "lost a wake-up in round " << verlorenIn;
    EXPECT_EQ(runden.load(), kRunden);
}

// Resumes that race with the park from several threads at once: every round
// ends, and no resume ever wakes a thread that did not announce.
TEST(ParkGate, StressRacingResumers) {
    constexpr int kRunden = 5000;
    ParkGate gate;
    std::atomic<int> runden{0};
    std::atomic<bool> ende{false};

    std::thread worker([&] {
        for (int i = 0; i < kRunden; ++i) {
            gate.Park();
            runden.fetch_add(1);
        }
    });
    std::vector<std::thread> wecker;
    for (int w = 0; w < 3; ++w)
        wecker.emplace_back([&] {
            while (!ende.load()) {
                if (!gate.Resume()) std::this_thread::yield();
            }
        });
    const bool durch = Warte([&] { return runden.load() == kRunden; }, 20000ms);
    ende = true;
    for (auto& t : wecker) t.join();
    if (!durch) gate.Stop();
    worker.join();
    EXPECT_TRUE(durch);
    EXPECT_FALSE(gate.Announced());
}

}  // namespace

}  // namespace tx::common
