/*
 * Tests a timer whose ticks reach OnTimer through the message queue of the thread that owns it. A
 * handler therefore runs only while the test lets messages through, and it may change local
 * variables without a lock because it runs on the test's own thread. Sleep plays the busy thread:
 * the timer goes on ticking, but its messages stay queued. The tests count calls, change or
 * destroy the timer, pump again and compare the counts.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/mmtimer.h"
#include "common/uhr.h"

namespace tx::common {

namespace {

// Lets the timer's messages through for ms.
void Pumpen(int64_t ms) { ASSERT_TRUE(MillisekundenWarten(ms)); }

// Lets messages through until bedingung holds, at most maxMs.
bool PumpenBis(const std::function<bool()>& bedingung, int64_t maxMs = 5000) {
    const int64_t ende = MillisekundenZaehler() + maxMs;
    // The condition is tested before the clock, so one that already holds succeeds even past the
    // deadline.
    while (!bedingung()) {
        if (MillisekundenZaehler() > ende) return false;
        MillisekundenWarten(5);
    }
    return true;
}

TEST(MMTimerWin, OneShotFiresOnceOnTheOwningThreadAndIsOffInsideOnTimer) {
    TMMTimer timer;
    EXPECT_GE(timer.Caps().MaxPeriod, 1000u);
    std::vector<bool> enabled;
    std::vector<DWORD> threads;
    DWORD zeit = 0;
    timer.OnTimer = [&](TMMTimer& t, unsigned z) {
        enabled.push_back(t.Enabled());
        threads.push_back(GetCurrentThreadId());
        zeit = z;
    };
    timer.SetInterval(10);
    timer.SetResolution(1);
    // Taken before the start, so it cannot lie after the time the tick reports.
    const DWORD vorher = timeGetTime();
    timer.SetEnabled(true);
    EXPECT_TRUE(PumpenBis([&] { return !enabled.empty(); }));
    // Ten more intervals, in which a second tick would show.
    Pumpen(100);
    ASSERT_EQ(enabled.size(), 1u);
    EXPECT_FALSE(enabled[0]);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(threads[0], GetCurrentThreadId());
    // The unsigned difference stays right when the system time wraps round; 5 leaves some slack
    // below the 10 ms interval.
    EXPECT_GE(zeit - vorher, 5u);  // the system time when the timer fired
    EXPECT_LT(zeit - vorher, 5000u);
}

TEST(MMTimerWin, HandlerRearmsItsOneShotTimer) {
    TMMTimer timer;
    int aufrufe = 0;
    timer.OnTimer = [&](TMMTimer& t, unsigned) {
        // Calls 1 to 3 switch the timer on again, the fourth does not, so the count stops at 4.
        if (++aufrufe < 4) t.SetEnabled(true);
    };
    timer.SetInterval(5);
    timer.SetEnabled(true);
    EXPECT_TRUE(PumpenBis([&] { return aufrufe >= 4; }));
    Pumpen(100);
    EXPECT_EQ(aufrufe, 4);
    EXPECT_FALSE(timer.Enabled());
}

// Ticks that queued up while the thread was busy must not run after the
// periodic timer was switched off or re-armed.
TEST(MMTimerWin, TicksQueuedBeforeASwitchOffOrRearmAreDropped) {
    struct Fall {
        const char* name;
        void (*aendern)(TMMTimer&);
    };
    const Fall faelle[] = {
        {"abgeschaltet", [](TMMTimer& t) { t.SetEnabled(false); }},
        {"mit langem Intervall neu gestartet", [](TMMTimer& t) { t.SetInterval(5000); }},
    };
    for (const Fall& f : faelle) {
        TMMTimer timer;
        int aufrufe = 0;
        timer.OnTimer = [&](TMMTimer&, unsigned) { ++aufrufe; };
        timer.SetInterval(5);
        timer.SetPeriodic(true);
        timer.SetEnabled(true);
        EXPECT_TRUE(PumpenBis([&] { return aufrufe > 3; })) << f.name;  // it runs
        Sleep(100);                                                     // busy: ticks queue up unprocessed
        MSG msg;
        // PM_NOREMOVE only looks: a message is waiting, and it stays there for the pumping below.
        EXPECT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) << f.name;
        const int vorher = aufrufe;
        f.aendern(timer);
        // Far shorter than the new 5000 ms interval, so any further call could only come from an
        // old tick.
        Pumpen(300);
        EXPECT_EQ(aufrufe, vorher) << f.name;
    }
}

TEST(MMTimerWin, SwitchedOffPeriodicTimerNeverFiresAgainUntilEnabled) {
    TMMTimer timer;
    int aufrufe = 0;
    timer.OnTimer = [&](TMMTimer&, unsigned) { ++aufrufe; };
    timer.SetInterval(10);
    timer.SetPeriodic(true);
    timer.SetEnabled(true);
    EXPECT_TRUE(PumpenBis([&] { return aufrufe > 2; }));
    timer.SetEnabled(false);
    EXPECT_EQ(timer.EventId(), 0u);
    // Read after the switch-off; from here the count must stand still until the timer is enabled
    // again.
    const int aus = aufrufe;
    Pumpen(200);
    EXPECT_EQ(aufrufe, aus);
    timer.SetEnabled(true);
    EXPECT_TRUE(PumpenBis([&] { return aufrufe > aus + 2; }));
}

TEST(MMTimerWin, ATimerDestroyedWithTicksPendingLeavesNoTrace) {
    int aufrufe = 0;
    {
        TMMTimer timer;
        timer.OnTimer = [&](TMMTimer&, unsigned) { ++aufrufe; };
        timer.SetInterval(2);
        timer.SetPeriodic(true);
        timer.SetEnabled(true);
        // Nothing is pumped inside this block, so the ticks of 2 ms are still pending when the
        // destructor runs.
        Sleep(50);
    }
    Pumpen(100);  // the posted ticks reach no window
    EXPECT_EQ(aufrufe, 0);
}

}  // namespace

}  // namespace tx::common
