/*
 * Checks three steps of decimal-comma arithmetic against tables: a number turned into text, a text
 * read as a number, and a named action applied to operands that arrive and leave as text. Each
 * test walks its own table and adds the failing input to the message. The tests share no state, so
 * rows can be added or moved freely.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "interpreter/werte/zahlen_rechnen.h"
#include "interpreter/werte/zahltext.h"

namespace tx::interpreter {

namespace {

// The switch to an exponent sits at fifteen digits: 999999999999999 stays plain, while
// 1234567890123456 has sixteen, is rounded and becomes 1,23456789012346E15. On the small side
// 0,0001 stays plain and 0,00001 turns into 1E-5.
TEST(GleitkommaText, GeneralFormWithFifteenDigits) {
    const struct {
        long double wert;
        const wchar_t* text;
    } faelle[] = {
        {0.0L, L"0"},
        {3.75L, L"3,75"},
        {-2.5L, L"-2,5"},
        {100.0L, L"100"},
        {0.1L + 0.2L, L"0,3"},
        {1.0L / 3.0L, L"0,333333333333333"},
        {2.0L / 3.0L, L"0,666666666666667"},
        {123456789012345.0L, L"123456789012345"},
        {999999999999999.0L, L"999999999999999"},
        {1234567890123456.0L, L"1,23456789012346E15"},
        {1e20L, L"1E20"},
        {2.5e-7L, L"2,5E-7"},
        {0.0001L, L"0,0001"},
        {0.00001L, L"1E-5"},
        {-0.000012345L, L"-1,2345E-5"},
        {1e-300L, L"1E-300"},
    };
    for (const auto& f : faelle) EXPECT_EQ(GleitkommaText(f.wert), f.text) << static_cast<double>(f.wert);
    EXPECT_EQ(GleitkommaText(NAN), L"NAN");
    EXPECT_EQ(GleitkommaText(-INFINITY), L"-INF");
    // The general form above writes this same value as 1E-5; the fixed form never falls back to an
    // exponent here.
    EXPECT_EQ(FestkommaText(0.00001L), L"0,00001");
}

TEST(GleitkommaLesen, DecimalCommaOnly) {
    const struct {
        const wchar_t* text;
        // No value means the text is refused as a whole, not read up to its first bad character:
        // 1,2,3 does not yield 1,2.
        std::optional<long double> wert;
    } faelle[] = {
        {L"2,25", 2.25L},
        {L"-3", -3.0L},
        {L" 3", std::nullopt},
        {L"+7", 7.0L},
        {L",5", 0.5L},
        {L"1,", 1.0L},
        {L"2,5E-7", 2.5e-7L},
        {L"1e3", 1000.0L},
        {L"0000002500", 2500.0L},
        {L"1.5", std::nullopt},
        {L"", std::nullopt},
        {L"abc", std::nullopt},
        {L"1,2,3", std::nullopt},
        {L"1E", std::nullopt},
        {L"-", std::nullopt},
        {L"1 000", std::nullopt},
        {L"1E99999", std::nullopt},
    };
    for (const auto& f : faelle) {
        auto r = GleitkommaLesen(f.text);
        // Ends the test on a mismatch, because the comparison below dereferences both optionals.
        ASSERT_EQ(r.has_value(), f.wert.has_value()) << testing::PrintToString(std::wstring(f.text));
        if (r) {
            // Near 2,25 neighbouring doubles lie about 4E-16 apart, so this tolerance demands the
            // same double there. Only the row 2,5E-7 is small enough to leave it some room.
            EXPECT_NEAR(static_cast<double>(*r), static_cast<double>(*f.wert), 1e-18);
        }
    }
}

// For Runden b is the place count, and actions on one operand leave it empty.
struct RechenFall {
    const wchar_t* aktion;
    const wchar_t* a;
    const wchar_t* b;
    const wchar_t* option;
    std::optional<std::wstring> ergebnis;
};

// Ohne Rest cuts toward zero, so -7 by 2 gives -3, and Nur Rest gives the fraction of the
// quotient, 0,5 for 7 by 2. Grad counts 400 to the full circle, which makes 200 a half turn with
// cosine -1. Normal rounds halves away from zero, and Aufrunden moves away from zero too, -1,231
// to -1,24, but only if digits are cut off.
TEST(ZahlenRechnen, ActionsOptionsAndFaults) {
    // Failed calculations expect an empty optional, which differs from the empty text that Potenz
    // yields.
    const std::optional<std::wstring> fehler;
    const RechenFall faelle[] = {
        {L"Addition", L"1,5", L"2,25", L"", L"3,75"},
        {L"addition", L"abc", L"2", L"", L"2"},  // a text that is no number counts as 0
        {L"Subtraktion", L"1", L"3", L"", L"-2"},
        {L"Multiplikation", L"1,5", L"-4", L"", L"-6"},
        {L"Division", L"1", L"3", L"", L"0,333333333333333"},
        {L"Division", L"7", L"2", L"ohne Rest", L"3"},
        {L"Division", L"-7", L"2", L"Ohne Rest", L"-3"},
        {L"Division", L"7", L"2", L"Nur Rest", L"0,5"},
        {L"Division", L"1", L"0", L"", fehler},
        {L"Division", L"0", L"0", L"", fehler},
        {L"Quadratwurzel", L"16", L"", L"", L"4"},
        {L"Quadratwurzel", L"-1", L"", L"", fehler},
        {L"Sin", L"90", L"", L"Deg", L"1"},
        {L"Cos", L"200", L"", L"Grad", L"-1"},
        {L"Sin", L"0", L"", L"Rad", L"0"},
        {L"ArcSin", L"1", L"", L"", L"1,5707963267949"},
        {L"ArcCos", L"2", L"", L"", fehler},
        {L"ArcTan", L"1", L"", L"", L"0,785398163397448"},
        {L"Runden", L"2,5", L"0", L"Normal", L"3"},
        {L"Runden", L"-2,5", L"0", L"Normal", L"-3"},
        {L"Runden", L"1,236", L"2", L"", L"1,24"},
        {L"Runden", L"1,234", L"-2", L"", L"1,23"},  // the sign of the place count is dropped
        {L"Runden", L"1,005", L"2", L"", L"1,01"},
        {L"Runden", L"1,231", L"2", L"Aufrunden", L"1,24"},
        {L"Runden", L"1,231", L"2", L"Abrunden", L"1,23"},
        {L"Runden", L"1,239", L"2", L"Abschneiden", L"1,23"},
        {L"Runden", L"1,2", L"2", L"Aufrunden", L"1,2"},
        {L"Runden", L"5", L"2", L"Aufrunden", L"5"},
        {L"Runden", L"-1,231", L"2", L"Aufrunden", L"-1,24"},
        {L"Runden", L"1E30", L"2", L"", fehler},  // beyond 64 bits when scaled
        {L"Potenz", L"2", L"3", L"", L""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(ZahlenRechnen(f.aktion, f.a, f.b, f.option), f.ergebnis)
            << testing::PrintToString(std::wstring(f.aktion)) << " " << testing::PrintToString(std::wstring(f.a));
    }
}

}  // namespace

}  // namespace tx::interpreter
