#include "common/hook_warteschlange.h"

#include <gtest/gtest.h>

#include <vector>

namespace tx::common {
namespace {

TEST(HookTastenCode, GenericModifiersBecomeTheirLeftOrRightKey) {
    struct Fall {
        std::uint32_t vk, scan;
        bool erweitert;
        std::uint32_t code;
    } faelle[] = {
        {16, 0x2A, false, 160}, {16, 0x36, false, 161}, {17, 0x1D, false, 162}, {17, 0x1D, true, 163},
        {18, 0x38, false, 164}, {18, 0x38, true, 165}, {65, 0x1E, false, 65},  {162, 0x1D, false, 162},
    };
    for (const Fall& f : faelle) EXPECT_EQ(HookTastenCode(f.vk, f.scan, f.erweitert), f.code) << f.vk;
}

TEST(HookMausNachricht, OnlyTheThreeButtonsMovesAndTheVerticalWheelGoOut) {
    for (std::uint32_t m = 0x1F0; m <= 0x2FF; ++m) {
        const bool erwartet = m == 0x200 || m == 0x201 || m == 0x202 || m == 0x204 || m == 0x205 || m == 0x207 ||
                              m == 0x208 || m == 0x20A;
        EXPECT_EQ(HookMausNachricht(m), erwartet) << std::hex << m;
    }
    // Negative coordinates of a monitor left of the main one survive as signed 16-bit values.
    const auto lp = static_cast<std::uint32_t>(HookMausLParam(0x201, -5, 600, 0));
    EXPECT_EQ(static_cast<std::int16_t>(lp & 0xFFFF), -5);
    EXPECT_EQ(static_cast<std::int16_t>(lp >> 16), 600);
    EXPECT_EQ(HookMausLParam(0x20A, 1, 2, -120), -120);
}

TEST(HookWarteschlange, KeepsKeysAndButtonsInOrderAndMergesOnlyTrailingMoves) {
    HookWarteschlange q;
    auto notiz = [](bool maus, std::uintptr_t wp, std::intptr_t lp) { return HookNotiz{maus, wp, lp}; };
    q.Anhaengen(notiz(true, 0x200, 1));
    q.Anhaengen(notiz(true, 0x200, 2));  // merges into the pending move
    q.Anhaengen(notiz(false, 65, 1));
    q.Anhaengen(notiz(true, 0x200, 3));  // a new move after the key
    q.Anhaengen(notiz(true, 0x201, 3));
    q.Anhaengen(notiz(true, 0x200, 4));
    q.Anhaengen(notiz(true, 0x200, 5));
    ASSERT_EQ(q.Anzahl(), 5u);

    // The receiver's queue is full: nothing is lost, the first stays first.
    std::vector<HookNotiz> gepostet;
    int erlaubt = 2;
    EXPECT_FALSE(q.Senden([&](const HookNotiz& n) {
        if (erlaubt-- <= 0) return false;
        gepostet.push_back(n);
        return true;
    }));
    EXPECT_EQ(q.Anzahl(), 3u);
    EXPECT_TRUE(q.Senden([&](const HookNotiz& n) {
        gepostet.push_back(n);
        return true;
    }));
    EXPECT_TRUE(q.Leer());
    const std::vector<std::intptr_t> lps = {2, 1, 3, 3, 5};
    const std::vector<std::uintptr_t> wps = {0x200, 65, 0x200, 0x201, 0x200};
    ASSERT_EQ(gepostet.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(gepostet[i].lParam, lps[i]) << i;
        EXPECT_EQ(gepostet[i].wParam, wps[i]) << i;
    }
}

TEST(HookWarteschlange, ABurstOfKeysWhileTheReceiverIsBlockedArrivesWhole) {
    HookWarteschlange q;
    for (int i = 0; i < 2000; ++i) {
        q.Anhaengen({false, static_cast<std::uintptr_t>(65 + i % 26), i % 2});
        for (int m = 0; m < 10; ++m) q.Anhaengen({true, 0x200, m});
    }
    std::vector<std::uintptr_t> tasten;
    q.Senden([&](const HookNotiz& n) {
        if (!n.maus) tasten.push_back(n.wParam);
        return true;
    });
    ASSERT_EQ(tasten.size(), 2000u);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(tasten[static_cast<size_t>(i)], static_cast<std::uintptr_t>(65 + i % 26));
}

// The hook thread may see an event late; the event's own tick stamp tells how late, as far as the
// tick's step can show it.
TEST(HookEreignisZaehler, CountsBackOnlyTheAgeTheTicksSurelyShow) {
    struct Fall {
        std::uint32_t tickJetzt, tickEreignis, schritt;
        std::int64_t zurueckMs;
    } faelle[] = {
        {5000, 5000, 1, 0},            // seen at once
        {5001, 5000, 1, 0},            // within one step
        {5012, 5000, 1, 11},           // seen 12 ms late on a 1 ms tick
        {5016, 5000, 16, 0},           // one step of a 16 ms tick: maybe no age at all
        {5031, 5000, 16, 15},          // two steps
        {5, 0xFFFFFFF6u, 1, 14},       // across the tick count's wrap
        {5000, 5010, 1, 0},            // a stamp from the future
        {50000, 5000, 1, 0},           // a stamp far older than any wait: another origin
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(HookEreignisZaehler(1'000'000'000, 10'000'000, f.tickJetzt, f.tickEreignis, f.schritt),
                  1'000'000'000 - f.zurueckMs * 10'000)
            << f.tickJetzt << " " << f.tickEreignis;
}

// The tick's step is the smallest advance seen: a wait for the processor between two looks makes one
// advance look longer, and a step taken too long would leave an event's lateness uncounted.
TEST(TickSchrittAus, TheSmallestAdvanceSeen) {
    const struct {
        std::vector<std::uint32_t> gesehen;
        std::uint32_t schritt;
    } faelle[] = {
        {{1, 1, 1, 1}, 1},     // a tick of one millisecond
        {{1, 42, 1, 1}, 1},    // the watching thread waited 42 ms in between
        {{42, 1}, 1},          // … before its first look
        {{16, 15, 16, 16}, 15},
        {{47}, 47},            // one advance only: all it knows
        {{}, 16},              // none within the time: the usual step
    };
    for (const auto& f : faelle) EXPECT_EQ(TickSchrittAus(f.gesehen), f.schritt) << f.gesehen.size();
}

// The hook library notes each event's time as it queues it; the receiver picks the times up in the
// order it handles the posted notifications.
TEST(HookStempel, EachHandledNotificationGetsTheTimeItsOwnEventWasSeen) {
    HookWarteschlange q;
    HookStempel st;
    auto melden = [&](bool maus, std::uintptr_t wp, std::intptr_t lp, std::int64_t zeit) {
        const HookNotiz n{maus, wp, lp, zeit};
        st.Merken(n, q.Anhaengen(n));
    };
    // A held key repeats: equal notifications, each with its own time, oldest first.
    melden(false, 65, 1, 100);
    melden(false, 65, 1, 130);
    melden(true, 0x200, 10, 140);
    melden(true, 0x200, 11, 150);  // merges: the posted move carries this point and time
    melden(false, 65, 0, 170);
    std::vector<HookNotiz> gepostet;
    q.Senden([&](const HookNotiz& n) {
        gepostet.push_back(n);
        return true;
    });
    ASSERT_EQ(gepostet.size(), 4u);
    const std::int64_t erwartet[] = {100, 130, 150, 170};
    for (size_t i = 0; i < gepostet.size(); ++i) {
        const HookNotiz& n = gepostet[i];
        EXPECT_EQ(st.Abholen(n.maus, n.wParam, n.lParam), erwartet[i]) << i;
    }
    EXPECT_EQ(st.Anzahl(), 0u);
    // Asked again, or for an event never seen: no time; the receiver then goes by its own clock.
    EXPECT_EQ(st.Abholen(false, 65, 0), std::nullopt);
}

TEST(HookStempel, TimesOfNotificationsNeverHandledAreSkippedAndTheOldestGiveWayWhenFull) {
    HookStempel st(4);
    // Posted while no receiver was set (dropped), then a key handled: the dropped ones go with it.
    st.Merken({false, 66, 1, 10}, false);
    st.Merken({true, 0x201, 5, 20}, false);
    st.Merken({false, 67, 1, 30}, false);
    st.Merken({true, 0x202, 5, 40}, false);
    EXPECT_EQ(st.Abholen(false, 67, 1), 30);
    EXPECT_EQ(st.Anzahl(), 1u);
    // A time not kept leaves the others where they are.
    EXPECT_EQ(st.Abholen(false, 99, 1), std::nullopt);
    EXPECT_EQ(st.Anzahl(), 1u);
    EXPECT_EQ(st.Abholen(true, 0x202, 5), 40);

    // Six events into four places, around the end of the ring: the two oldest times are given up.
    for (std::int64_t i = 0; i < 6; ++i) st.Merken({false, static_cast<std::uintptr_t>(70 + i), 1, 100 + i}, false);
    EXPECT_EQ(st.Anzahl(), 4u);
    EXPECT_EQ(st.Abholen(false, 70, 1), std::nullopt);
    EXPECT_EQ(st.Abholen(false, 71, 1), std::nullopt);
    for (std::int64_t i = 2; i < 6; ++i) EXPECT_EQ(st.Abholen(false, static_cast<std::uintptr_t>(70 + i), 1), 100 + i);
    EXPECT_EQ(st.Anzahl(), 0u);

    // A merged move whose own time was already given up is noted as a new one.
    st.Merken({false, 65, 1, 200}, false);
    st.Merken({true, 0x200, 7, 210}, true);
    EXPECT_EQ(st.Abholen(false, 65, 1), 200);
    EXPECT_EQ(st.Abholen(true, 0x200, 7), 210);
}

}  // namespace
}  // namespace tx::common
