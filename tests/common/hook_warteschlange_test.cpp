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

}  // namespace
}  // namespace tx::common
