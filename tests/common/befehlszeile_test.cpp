/*
 * Pins down how a macro line is taken apart: whether it has the bracketed ten-digit prefix, where
 * its command starts, which name it bears, and whether it begins with a given word. It also covers
 * the text helpers and the test for a flag within a sum. The cases are tables run through one
 * loop, and positions count from 1, with 0 for nothing found.
 */
#include "common/befehlszeile.h"

#include <gtest/gtest.h>

namespace tx::common {

namespace {

TEST(Befehlszeile, CommandStartAndName) {
    // The prefix takes 12 characters, so two blanks put the command at 15 and six put it at 19.
    // The name is the text up to "(", which is why "begin" has none. With only nine digits the
    // bracket is ordinary text and becomes part of the name. An ellipsis at the command start or a
    // \x008F in the line turns only the last column into "Kommentar".
    const struct {
        std::wstring zeile;
        bool befehlsZeile;
        int anfang;
        std::wstring name;
        std::wstring nameOderKommentar;
    } faelle[] = {
        {L"[0000000000]  Pause_Intervall(\x2039"
         L"5\x203A)",
         true, 15, L"Pause_Intervall", L"Pause_Intervall"},
        {L"[0000001000]      Maus_Position_Setzen(1)", true, 19, L"Maus_Position_Setzen", L"Maus_Position_Setzen"},
        {L"[0000000000]  begin", true, 15, L"", L""},
        {L"[0000000000]  \x2026( Titel )", true, 15, L"\x2026", L"Kommentar"},
        {L"[0000000000]  Var_Zuweisen(a)\x008F", true, 15, L"Var_Zuweisen", L"Kommentar"},
        {L"  Tastatur_Text_Senden(x)", false, 3, L"Tastatur_Text_Senden", L"Tastatur_Text_Senden"},
        {L"[0000000000]", true, 1, L"", L""},    // not longer than 14 characters
        {L"[0000000000]  ", true, 1, L"", L""},  // 14 characters: counted from 1, past the blanks
        {L"[000000000]  X(1)", false, 1, L"[000000000]  X", L"[000000000]  X"},
        {L"", false, 0, L"", L""},
        {L"   ", false, 4, L"", L""},
        {L"\x2026 Notiz", false, 1, L"", L"Kommentar"},
    };
    for (const auto& f : faelle) {
        const auto z = testing::PrintToString(f.zeile);
        EXPECT_EQ(IstBefehlsZeile(f.zeile), f.befehlsZeile) << z;
        EXPECT_EQ(BefehlsAnfang(f.zeile), f.anfang) << z;
        EXPECT_EQ(BefehlsnameAusZeile(f.zeile), f.name) << z;
        EXPECT_EQ(BefehlsnameOderKommentar(f.zeile), f.nameOderKommentar) << z;
    }
}

TEST(Befehlszeile, BeginntMitBefehl) {
    // The prefix is compared at the command itself, after the number and the blanks on both sides
    // of it. An empty prefix matches even an empty line.
    const struct {
        std::wstring praefix, zeile;
        bool ja;
    } faelle[] = {
        {L"end", L"[0000000000]    end", true},
        {L"end", L"   end", true},
        {L"end", L"[0000000000]  begin", false},
        {L"Web_", L"[0000000500]  Web_Navigieren(x)", true},
        {L"end", L"  [0000000000]  end", true},
        {L"end", L"[0000]", false},
        {L"", L"", true},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(BeginntMitBefehl(f.praefix, f.zeile), f.ja) << testing::PrintToString(f.zeile);
}

TEST(Befehlszeile, TextPositionAndZeichenEntfernen) {
    EXPECT_EQ(TextPosition(L"abcabc", L"ca"), 3);
    // The search is case-sensitive, and an empty search text counts as not found.
    EXPECT_EQ(TextPosition(L"abc", L"C"), 0);
    EXPECT_EQ(TextPosition(L"abc", L""), 0);
    EXPECT_EQ(TextPosition(L"abc", L"abc"), 1);
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(ZeichenEntfernen(L"a\x0081"
                               L"b\x0081",
                               L'\x0081'),
              L"ab");
    EXPECT_EQ(ZeichenEntfernen(L"", L'x'), L"");
}

TEST(Befehlszeile, FlagEnthalten) {
    // A flag must be a single power of two, except 0x0FFFFFFF, which is found even in sums below
    // 1, where other flags are not.
    const struct {
        int64_t flag, summe;
        bool ja;
    } faelle[] = {
        {1, 1, true},
        {2, 3, true},
        {4, 3, false},
        {1 << 27, 0x0FFFFFFF, true},
        {1 << 27, (1 << 27) - 1, false},
        {8, 1 + 8 + 64, true},
        {16, 1 + 8 + 64, false},
        {0, 5, false},
        {1, 0, false},
        {1, -1, false},
        {0x0FFFFFFF, 0, true},
        {0x0FFFFFFF, -7, true},
        {3, 3, false},  // not a power of two
    };
    for (const auto& f : faelle) EXPECT_EQ(FlagEnthalten(f.flag, f.summe), f.ja) << f.flag << " in " << f.summe;
    // Every flag against sums below, at and above 2^28, as the greedy decomposition gives it.
    const auto greedy = [](int64_t flag, int64_t summe) {
        if (summe < 1) return false;
        // Each power is taken at most once, starting at 2^27. Below 2^28 this equals a plain bit
        // test; from there on every power fits. For 2^28 + 5, taking all 28 powers leaves 6, so
        // flag 2 is contained although its bit is not set.
        for (int64_t potenz = int64_t{1} << 27; potenz >= 1; potenz >>= 1)
            if (summe >= potenz) {
                summe -= potenz;
                if (potenz == flag) return true;
            }
        return false;
    };
    // Bit 28 lies above the largest power tried, so the expected answer for it is false with every
    // sum.
    for (const int64_t summe : {int64_t{1}, int64_t{0x5A5A5A5}, (int64_t{1} << 28) - 1, int64_t{1} << 28,
                                (int64_t{1} << 28) + 5, (int64_t{1} << 29) + (int64_t{1} << 27), int64_t{0x7FFFFFFF}})
        for (int bit = 0; bit <= 28; ++bit)
            EXPECT_EQ(FlagEnthalten(int64_t{1} << bit, summe), greedy(int64_t{1} << bit, summe)) << bit << " in " << summe;
}

}  // namespace

}  // namespace tx::common
