#include "common/uhr.h"

#include <gtest/gtest.h>

#include <numeric>

#include "support/fakeclock.h"

namespace tx::common {

using tx::test::FakeClock;

namespace {

int64_t Summe(const std::vector<int64_t>& v) { return std::accumulate(v.begin(), v.end(), int64_t{0}); }

struct WarteFall {
    int64_t ms;
    size_t schlafschritte;  // 10 ms steps while more than 30 ms remain
};

class PraeziseWartenFaelle : public ::testing::TestWithParam<WarteFall> {};

TEST_P(PraeziseWartenFaelle, SleepsInTenMsStepsThenPollsToTheMillisecond) {
    const WarteFall f = GetParam();
    FakeClock clock(5000);
    clock.AdvanceUs(900);  // start between two milliseconds: the wait must not end early
    const int64_t startUs = clock.Us();
    ASSERT_TRUE(PraeziseWarten(f.ms, clock));
    EXPECT_EQ(clock.sleeps.size(), f.schlafschritte);
    for (int64_t s : clock.sleeps) EXPECT_EQ(s, 10);
    const int64_t vergangenUs = clock.Us() - startUs;
    EXPECT_GE(vergangenUs, f.ms * 1000);
    EXPECT_LE(vergangenUs, std::max<int64_t>(f.ms, 0) * 1000 + 100);  // no overshoot beyond the polling step
    // Never sleeps into the last 30 ms.
    EXPECT_LE(Summe(clock.sleeps), std::max<int64_t>(f.ms - 20, 0));
}

INSTANTIATE_TEST_SUITE_P(Laengen, PraeziseWartenFaelle,
                         ::testing::Values(WarteFall{0, 0}, WarteFall{-5, 0}, WarteFall{1, 0}, WarteFall{25, 0},
                                           WarteFall{30, 0}, WarteFall{31, 1}, WarteFall{100, 7}, WarteFall{1000, 97}));

TEST(PraeziseWarten, ZeroAndNegativeDoNotReadTheClock) {
    FakeClock clock;
    EXPECT_TRUE(PraeziseWarten(0, clock));
    EXPECT_TRUE(PraeziseWarten(-1000, clock));
    EXPECT_EQ(clock.reads, 0);
}

TEST(PraeziseWarten, StopEndsTheWaitAtTheNextStep) {
    FakeClock clock(0);
    int abfragen = 0;
    // Stop becomes true after three sleep steps of a one-second wait.
    EXPECT_TRUE(PraeziseWarten(1000, clock, [&] { return ++abfragen > 3; }));
    EXPECT_EQ(clock.sleeps.size(), 3u);
    EXPECT_LT(clock.Ms(), 40);
}

TEST(PraeziseWarten, StopAlreadySetReturnsWithoutWaiting) {
    FakeClock clock(0);
    EXPECT_TRUE(PraeziseWarten(20, clock, [] { return true; }));
    EXPECT_TRUE(clock.sleeps.empty());
    EXPECT_LT(clock.Ms(), 1);
}

// A clock that jumps back (a counter that failed and reads 0) must not turn the
// wait into an endless loop.
class RueckwaertsUhr : public Clock {
public:
    int64_t NowMs() override { return reads++ == 0 ? 500 : 0; }
    void SleepMs(int64_t) override {}
    int reads = 0;
};

TEST(PraeziseWarten, ClockGoingBackIsAFaultNotAHang) {
    RueckwaertsUhr clock;
    EXPECT_FALSE(PraeziseWarten(100, clock));
    RueckwaertsUhr clock2;
    EXPECT_FALSE(WartenMitNachrichten(100, clock2, [] { return true; }));
}

class WerfendeUhr : public Clock {
public:
    int64_t NowMs() override { throw 1; }
    void SleepMs(int64_t) override {}
};

TEST(PraeziseWarten, FaultOfTheClockReportsFalse) {
    WerfendeUhr clock;
    EXPECT_FALSE(PraeziseWarten(10, clock));
    EXPECT_FALSE(WartenMitNachrichten(10, clock, [] { return true; }));
}

TEST(WartenMitNachrichten, ProcessesMessagesOnEveryPassAndNeverSleepsForShortWaits) {
    FakeClock clock(0);
    int pumpen = 0;
    EXPECT_TRUE(WartenMitNachrichten(25, clock, [&] {
        ++pumpen;
        return true;
    }));
    EXPECT_TRUE(clock.sleeps.empty());
    EXPECT_GE(clock.Ms(), 25);
    EXPECT_GT(pumpen, 100);  // it polls, processing messages each time

    FakeClock lang(0);
    int schritte = 0;
    EXPECT_TRUE(WartenMitNachrichten(100, lang, [&] {
        ++schritte;
        return true;
    }));
    EXPECT_EQ(lang.sleeps.size(), 7u);
    EXPECT_GE(lang.Ms(), 100);
}

TEST(WartenMitNachrichten, EndOfMessageLoopEndsTheWaitEarly) {
    FakeClock clock(0);
    int pumpen = 0;
    EXPECT_TRUE(WartenMitNachrichten(1000, clock, [&] { return ++pumpen < 2; }));
    EXPECT_EQ(pumpen, 2);
    EXPECT_LT(clock.Ms(), 30);
}

TEST(WartenMitNachrichten, TimeSpentInMessageHandlersCounts) {
    // Handlers run inside the wait; a handler that takes longer than the whole
    // wait ends it after that one pass.
    FakeClock clock(0);
    int pumpen = 0;
    EXPECT_TRUE(WartenMitNachrichten(50, clock, [&] {
        ++pumpen;
        clock.AdvanceMs(80);
        return true;
    }));
    EXPECT_EQ(pumpen, 1);
}

TEST(ZaehlerInMillisekunden, RoundsCountsPerMillisecondAndTheResult) {
    struct Fall {
        int64_t zaehler, frequenz, ms;
    };
    const Fall faelle[] = {
        {10'000'000, 10'000'000, 1000},  // 10 MHz counter
        {0, 10'000'000, 0},
        {3'579'545, 3'579'545, 1000},  // 3580 counts per ms: 999.87 rounds up
        {1'789, 3'579'545, 0},         // half a millisecond minus a little
        {1'790, 3'579'545, 1},         // half a millisecond rounds up
        {12'345, 500, 12'345},         // 500 counts per second still gives one per ms
        {12'345, 1'499, 12'345},
        {12'345, 499, 0},  // below one count per ms: no clock
        {12'345, 0, 0},
        {12'345, -10, 0},
        {-5, 10'000'000, 0},
        {int64_t{1} << 62, 10'000'000, 461'168'601'842'739},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ZaehlerInMillisekunden(f.zaehler, f.frequenz), f.ms) << f.zaehler << " / " << f.frequenz;
}

TEST(SystemClock, AdvancesAndWaitsAtLeastTheTime) {
    Clock& clock = SystemClock();
    const int64_t a = clock.NowMs();
    ASSERT_TRUE(PraeziseWarten(40, clock));
    const int64_t b = clock.NowMs();
    EXPECT_GE(b - a, 40);
    EXPECT_LT(b - a, 1000);
    EXPECT_GT(MillisekundenZaehler(), 0);
}

}  // namespace

}  // namespace tx::common
