/*
 * Drives a TMMTimer without a system clock: a fake backend writes down each event the timer
 * starts, and the tests hand in the ticks themselves through TimerNachricht. A tick carries the
 * generation recorded when its event was started, and by that the timer tells a current tick from
 * one of an earlier arming. The record has to outlive the timer, since the timer's destructor
 * kills a running event and the fake then still writes to it. The tests go through setter limits,
 * one-shot and periodic runs, late ticks and the timer's own end.
 */
#include "common/mmtimer.h"

#include <gtest/gtest.h>

#include <vector>

namespace tx::common {

namespace {

// Records the events the timer starts and kills; ticks are delivered by hand.
struct Ereignis {
    unsigned id, interval, resolution;
    bool periodic;
    uint32_t generation;
    // StartEvent's braced list fills only the five members above, so a new event gets this
    // default; KillEvent clears it.
    bool lebt = true;
};

// Kept apart from the backend because the timer takes over the backend's unique_ptr, while the
// tests still need to read what was recorded.
struct Protokoll {
    std::vector<Ereignis> ereignisse;
    TMMTimer* owner = nullptr;
};

class FakeBackend : public MMTimerBackend {
public:
    explicit FakeBackend(Protokoll& p) : p_(p) {}
    // The setter tests rest on these limits: an interval of 0 lies just below them and 1000001
    // just above.
    MMTimerCaps Caps() override { return {1, 1000000}; }
    void Attach(TMMTimer* owner) override { p_.owner = owner; }
    unsigned StartEvent(unsigned interval, unsigned resolution, bool periodic, uint32_t generation) override {
        // Ids are index plus one, so the first event gets 1 and 0 is never handed out; EventId()
        // can therefore report 0 for "no event".
        const unsigned id = static_cast<unsigned>(p_.ereignisse.size()) + 1;
        p_.ereignisse.push_back({id, interval, resolution, periodic, generation});
        return id;
    }
    // An id of 0 wraps round in the subtraction, and at() throws for it as for any id that was
    // never started.
    void KillEvent(unsigned id) override { p_.ereignisse.at(id - 1).lebt = false; }

private:
    Protokoll& p_;
};

class MMTimerTest : public ::testing::Test {
protected:
    MMTimerTest() : timer(std::make_unique<FakeBackend>(p)) {
        timer.OnTimer = [this](TMMTimer& sender, unsigned zeit) {
            EXPECT_EQ(&sender, &timer);
            aufrufe.push_back(zeit);
            // Taken before the handler runs, because the handler may switch the timer on again.
            enabledImHandler.push_back(sender.Enabled());
            if (handler) handler(sender);
        };
    }
    // The tick the system would post for event n (1-based).
    void Tick(unsigned n, unsigned zeit = 7) { timer.TimerNachricht(p.ereignisse.at(n - 1).generation, zeit); }

    // Must stay declared before the timer: members are destroyed in reverse order, and the backend
    // inside the timer refers to this record.
    Protokoll p;
    TMMTimer timer;
    std::vector<unsigned> aufrufe;
    std::vector<bool> enabledImHandler;
    std::function<void(TMMTimer&)> handler;
};

TEST_F(MMTimerTest, DefaultsAndSetterRules) {
    EXPECT_EQ(timer.Resolution(), 1u);
    EXPECT_EQ(timer.Interval(), 1000000u);
    EXPECT_FALSE(timer.Periodic());
    EXPECT_FALSE(timer.Enabled());

    timer.SetInterval(10);
    timer.SetInterval(0);  // below the minimum: ignored
    EXPECT_EQ(timer.Interval(), 10u);
    timer.SetInterval(1000001);  // above the maximum: ignored
    EXPECT_EQ(timer.Interval(), 10u);
    // The upper bound is the current interval: 11 fails against 10, while 10 itself is accepted
    // below.
    timer.SetResolution(11);  // above the interval: ignored
    EXPECT_EQ(timer.Resolution(), 1u);
    timer.SetResolution(10);
    EXPECT_EQ(timer.Resolution(), 10u);
    EXPECT_TRUE(p.ereignisse.empty());  // nothing runs while disabled

    timer.SetEnabled(true);
    ASSERT_EQ(p.ereignisse.size(), 1u);
    EXPECT_EQ(p.ereignisse[0].interval, 10u);
    EXPECT_EQ(p.ereignisse[0].resolution, 10u);
    EXPECT_FALSE(p.ereignisse[0].periodic);

    // Every change of an enabled timer re-arms it; setting the same value does not.
    timer.SetEnabled(true);
    timer.SetInterval(10);
    EXPECT_EQ(p.ereignisse.size(), 1u);
    timer.SetPeriodic(true);
    ASSERT_EQ(p.ereignisse.size(), 2u);
    // Re-arming kills the old event instead of letting two run side by side.
    EXPECT_FALSE(p.ereignisse[0].lebt);
    EXPECT_TRUE(p.ereignisse[1].periodic);
    timer.SetInterval(25);
    ASSERT_EQ(p.ereignisse.size(), 3u);
    EXPECT_FALSE(p.ereignisse[1].lebt);
    EXPECT_EQ(p.ereignisse[2].interval, 25u);
}

TEST_F(MMTimerTest, OneShotSwitchesItselfOffBeforeItsEventAndFiresOnce) {
    timer.SetInterval(10);
    timer.SetEnabled(true);
    Tick(1, 1234);
    EXPECT_EQ(aufrufe, std::vector<unsigned>{1234});
    EXPECT_EQ(enabledImHandler, std::vector<bool>{false});
    EXPECT_FALSE(timer.Enabled());
    EXPECT_FALSE(p.ereignisse[0].lebt);
    EXPECT_EQ(timer.EventId(), 0u);
    Tick(1);  // a second tick of the same arming
    EXPECT_EQ(aufrufe.size(), 1u);
}

TEST_F(MMTimerTest, HandlerRearmsAOneShotTimer) {
    timer.SetInterval(10);
    int runden = 0;
    // Rounds 1 and 2 re-arm and round 3 does not, which gives three events and three calls. This
    // works because a one-shot is already off when its handler runs; on an enabled timer
    // SetEnabled(true) would start nothing.
    handler = [&](TMMTimer& t) {
        if (++runden < 3) t.SetEnabled(true);
    };
    timer.SetEnabled(true);
    for (unsigned n = 1; n <= 3; ++n) {
        ASSERT_EQ(p.ereignisse.size(), n);
        Tick(n);
    }
    EXPECT_EQ(aufrufe.size(), 3u);
    EXPECT_EQ(p.ereignisse.size(), 3u);
    EXPECT_FALSE(timer.Enabled());
}

// Ticks already posted when the timer was switched off or re-armed must not run
// OnTimer afterwards.
TEST_F(MMTimerTest, StaleTicksAreDropped) {
    struct Fall {
        const char* name;
        std::function<void(TMMTimer&)> danach;
        size_t aufrufeDanach;  // OnTimer calls for a tick of the new event, if any
    };
    const Fall faelle[] = {
        {"abgeschaltet", [](TMMTimer& t) { t.SetEnabled(false); }, 0},
        {"neu gestartet", [](TMMTimer& t) { t.Neustarten(); }, 1},
        {"Intervall geaendert", [](TMMTimer& t) { t.SetInterval(50); }, 1},
        {"aus und wieder an",
         [](TMMTimer& t) {
             t.SetEnabled(false);
             t.SetEnabled(true);
         },
         1},
    };
    for (const Fall& f : faelle) {
        Protokoll prot;
        TMMTimer t(std::make_unique<FakeBackend>(prot));
        int aufrufe = 0;
        t.OnTimer = [&](TMMTimer&, unsigned) { ++aufrufe; };
        t.SetInterval(10);
        t.SetPeriodic(true);
        t.SetEnabled(true);
        t.TimerNachricht(prot.ereignisse.back().generation, 1);
        ASSERT_EQ(aufrufe, 1) << f.name;
        // Read before the change, because back() may belong to a new event afterwards.
        const uint32_t alt = prot.ereignisse.back().generation;
        const size_t vorher = prot.ereignisse.size();
        f.danach(t);
        t.TimerNachricht(alt, 2);  // queued before the change
        // Delivered twice: dropping one stale tick must not let the next one through.
        t.TimerNachricht(alt, 3);
        EXPECT_EQ(aufrufe, 1) << f.name;
        // Switching off records no new event, so that case stays at 1 call; the other three reach
        // 1 + 1 = 2.
        if (prot.ereignisse.size() > vorher) {
            t.TimerNachricht(prot.ereignisse.back().generation, 4);
        }
        EXPECT_EQ(aufrufe, 1 + static_cast<int>(f.aufrufeDanach)) << f.name;
    }
}

TEST_F(MMTimerTest, PeriodicKeepsFiringUntilDisabledAndRestartsWithANewEvent) {
    timer.SetInterval(10);
    timer.SetPeriodic(true);
    timer.SetEnabled(true);
    for (int i = 0; i < 5; ++i) Tick(1);
    EXPECT_EQ(aufrufe.size(), 5u);
    EXPECT_EQ(enabledImHandler, std::vector<bool>(5, true));
    EXPECT_TRUE(p.ereignisse[0].lebt);
    timer.SetEnabled(false);
    EXPECT_FALSE(p.ereignisse[0].lebt);
    timer.SetEnabled(true);
    ASSERT_EQ(p.ereignisse.size(), 2u);
    // Event 1 is dead, so its tick is dropped and only event 2 adds a call: 5 + 1 = 6.
    Tick(1);
    Tick(2);
    EXPECT_EQ(aufrufe.size(), 6u);
}

TEST(MMTimer, HandlerMayDestroyItsTimer) {
    Protokoll p;
    auto timer = std::make_unique<TMMTimer>(std::make_unique<FakeBackend>(p));
    int aufrufe = 0;
    // The count goes up before the reset, which may destroy this lambda along with the timer.
    // TimerNachricht is still running at that point and must not touch the timer's members once
    // the handler returns.
    timer->OnTimer = [&](TMMTimer&, unsigned) {
        ++aufrufe;
        timer.reset();
    };
    timer->SetInterval(10);
    timer->SetEnabled(true);
    TMMTimer* roh = timer.get();
    roh->TimerNachricht(p.ereignisse[0].generation, 1);
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(timer, nullptr);
}

TEST(MMTimer, DestructorKillsTheRunningEvent) {
    Protokoll p;
    {
        // The inner scope ends the timer while the record lives on. No tick is sent, so the event
        // is still running when the destructor starts.
        TMMTimer timer(std::make_unique<FakeBackend>(p));
        timer.SetPeriodic(true);
        timer.SetInterval(5);
        timer.SetEnabled(true);
    }
    ASSERT_EQ(p.ereignisse.size(), 1u);
    EXPECT_FALSE(p.ereignisse[0].lebt);
}

}  // namespace

}  // namespace tx::common
