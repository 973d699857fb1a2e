/*
 * Pins down which texts are read as whole numbers, decimal numbers, dates and times, and how dates
 * and times are written. Tables pair a text with its expected value, where nullopt means that the
 * whole text is refused; a valid beginning is not enough. For the numbers in the tables the yes/no
 * check must agree with the reader. The last test feeds read values back into the writers.
 */
#include "common/zahlen.h"

#include <gtest/gtest.h>

#include <clocale>

namespace tx::common {

namespace {

// The range applies to the value, not to the number of digits: 00000000002147483647 has twenty
// digits and is read, while 2147483648 is one too many. The negative side reaches one further, so
// -2147483648 is read and -2147483649 refused. Spaces, prefixes and separators are refused, and so
// are digits outside 0 to 9, even where Unicode calls them digits.
TEST(Ganzzahl, OnlyDecimalDigitsWithOptionalSignWithin32Bits) {
    const struct {
        const wchar_t* text;
        std::optional<int32_t> wert;
    } faelle[] = {
        {L"0", 0},
        {L"42", 42},
        {L"+42", 42},
        {L"-42", -42},
        {L"0000002500", 2500},  // a time code: leading zeros are no octal prefix
        {L"010", 10},
        {L"-0", 0},
        {L"2147483647", 2147483647},
        {L"-2147483648", INT32_MIN},
        {L"00000000002147483647", 2147483647},
        {L"2147483648", std::nullopt},
        {L"-2147483649", std::nullopt},
        {L"9999999999", std::nullopt},  // ten nines, a time code beyond 32 bits
        {L"99999999999999999999999", std::nullopt},
        {L"", std::nullopt},
        {L"+", std::nullopt},
        {L"-", std::nullopt},
        {L" 1", std::nullopt},
        {L"1 ", std::nullopt},
        {L"0x1A", std::nullopt},
        {L"$1A", std::nullopt},
        {L"1,0", std::nullopt},
        {L"1e3", std::nullopt},
        {L"--1", std::nullopt},
        {L"\x0661", std::nullopt},  // a digit of another script
        {L"\xFF11", std::nullopt},  // a full-width digit
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(GanzzahlLesen(f.text), f.wert) << '"' << testing::PrintToString(std::wstring(f.text)) << '"';
        EXPECT_EQ(IstGanzzahl(f.text), f.wert.has_value());
    }
}

// 9999999999, refused by the 32-bit reader, fits here. Both ends of the range are tried together
// with the first value beyond each.
TEST(Ganzzahl, SixtyFourBitRange) {
    EXPECT_EQ(Ganzzahl64Lesen(L"9999999999"), 9999999999LL);
    EXPECT_EQ(Ganzzahl64Lesen(L"9223372036854775807"), INT64_MAX);
    EXPECT_EQ(Ganzzahl64Lesen(L"-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(Ganzzahl64Lesen(L"9223372036854775808"), std::nullopt);
    EXPECT_EQ(Ganzzahl64Lesen(L"-9223372036854775809"), std::nullopt);
}

// Digits may be missing on one side of the comma but not on both: ",5" is 0.5 and "5," is 5, while
// "," is refused. An exponent needs at least one digit, so "1E+" fails; "1,5e-2" is 1.5 times
// 0.01, or 0.015. The two extremes differ: 1E400 is refused as too large, whereas 1E-400 is read
// as 0.
TEST(Gleitkommazahl, DecimalCommaAndExponent) {
    const struct {
        const wchar_t* text;
        std::optional<double> wert;
    } faelle[] = {
        {L"1", 1.0},
        {L"-2,5", -2.5},
        {L"+0,125", 0.125},
        {L",5", 0.5},
        {L"5,", 5.0},
        {L"1,5E3", 1500.0},
        {L"1,5e-2", 0.015},
        {L"2E+2", 200.0},
        {L"0000002500", 2500.0},
        {L"1.5", std::nullopt},  // the decimal separator is the comma
        {L"1,5,0", std::nullopt},
        {L"1.000,5", std::nullopt},
        {L",", std::nullopt},
        {L"", std::nullopt},
        {L"-", std::nullopt},
        {L"E5", std::nullopt},
        {L"1E", std::nullopt},
        {L"1E+", std::nullopt},
        {L" 1", std::nullopt},
        {L"1 ", std::nullopt},
        {L"INF", std::nullopt},
        {L"NAN", std::nullopt},
        {L"0x10", std::nullopt},
        {L"1E400", std::nullopt},  // not finite
        {L"1E-400", 0.0},          // too small to hold
    };
    for (const auto& f : faelle) {
        const auto wert = GleitkommazahlLesen(f.text);
        EXPECT_EQ(wert.has_value(), f.wert.has_value()) << testing::PrintToString(std::wstring(f.text));
        // The check above does not stop the test on failure, and an empty optional must not be
        // dereferenced.
        if (wert && f.wert) {
            // Allows for the last bits of rounding, as values such as 0.015 have no exact binary
            // form.
            EXPECT_DOUBLE_EQ(*wert, *f.wert) << testing::PrintToString(std::wstring(f.text));
        }
        EXPECT_EQ(IstGleitkommazahl(f.text), f.wert.has_value());
    }
}

TEST(Gleitkommazahl, DoesNotDependOnTheProcessLocale) {
    // A locale whose decimal point is the comma must not change what is read.
    const char* vorher = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because the next setlocale call may overwrite the string that was returned.
    const std::string gemerkt = vorher ? vorher : "C";
    // Systems name the locale differently; the second name is tried only if the first fails. A
    // failed call changes nothing, so skipping needs no restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "German_Germany.1252"))
        GTEST_SKIP() << "no German locale installed";
    EXPECT_EQ(GleitkommazahlLesen(L"2,5"), 2.5);
    EXPECT_EQ(GleitkommazahlLesen(L"2.5"), std::nullopt);
    // The locale belongs to the whole process and would otherwise carry over into later tests.
    std::setlocale(LC_NUMERIC, gemerkt.c_str());
}

// Day and month take one or two digits, the year of these cases four, and spaces around the date
// are allowed, unlike with numbers. The day must exist: 2000 is divisible by 400 and has a 29
// February, 1900 only by 100 and has none.
TEST(Datum, ReadsGermanDatesOfRealCalendarDays) {
    const struct {
        const wchar_t* text;
        std::optional<Kalenderdatum> datum;
    } faelle[] = {
        {L"24.12.2026", Kalenderdatum{2026, 12, 24}},
        {L"1.2.2020", Kalenderdatum{2020, 2, 1}},
        {L" 01.02.2020 ", Kalenderdatum{2020, 2, 1}},
        {L"29.02.2024", Kalenderdatum{2024, 2, 29}},
        {L"29.02.2000", Kalenderdatum{2000, 2, 29}},
        {L"29.02.1900", std::nullopt},
        {L"29.02.2023", std::nullopt},
        {L"31.04.2026", std::nullopt},
        {L"00.01.2026", std::nullopt},
        {L"01.13.2026", std::nullopt},
        {L"1.2.20", std::nullopt},
        {L"2026-12-24", std::nullopt},
        {L"24.12.", std::nullopt},
        {L"24.12.2026.", std::nullopt},
        {L"024.12.2026", std::nullopt},
        {L"", std::nullopt},
    };
    for (const auto& f : faelle) EXPECT_EQ(DatumLesen(f.text), f.datum) << testing::PrintToString(std::wstring(f.text));
}

// Fields take one or two digits, and missing seconds count as 0, so "7:5" is 07:05:00. A colon
// must be followed by a field, which is why "12:" is refused although seconds are optional.
TEST(Uhrzeit, ReadsHoursMinutesAndOptionalSeconds) {
    const struct {
        const wchar_t* text;
        std::optional<Tageszeit> zeit;
    } faelle[] = {
        {L"07:05:00", Tageszeit{7, 5, 0}},
        {L"7:5", Tageszeit{7, 5, 0}},
        {L"23:59:59", Tageszeit{23, 59, 59}},
        {L"0:0:0", Tageszeit{0, 0, 0}},
        {L"24:00:00", std::nullopt},
        {L"12:60", std::nullopt},
        {L"12:00:60", std::nullopt},
        {L"12", std::nullopt},
        {L"12:", std::nullopt},
        {L"1:2:3:4", std::nullopt},
        {L"123:00", std::nullopt},
        {L"12.00", std::nullopt},
        {L"", std::nullopt},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(UhrzeitLesen(f.text), f.zeit) << testing::PrintToString(std::wstring(f.text));
}

TEST(DatumUhrzeit, WrittenWithLeadingZerosAndReadBack) {
    EXPECT_EQ(DatumText({2026, 3, 7}), L"07.03.2026");
    EXPECT_EQ(UhrzeitText({7, 5, 0}), L"07:05:00");
    // The edges of the fields: no digit lost, the year always four wide.
    EXPECT_EQ(DatumText({1, 1, 1}), L"01.01.0001");
    // Four digits are a minimum width for the year: a fifth is kept, not cut off.
    EXPECT_EQ(DatumText({10000, 12, 31}), L"31.12.10000");
    EXPECT_EQ(UhrzeitText({0, 0, 0}), L"00:00:00");
    EXPECT_EQ(UhrzeitText({23, 59, 59}), L"23:59:59");
    // Reading and writing bring short forms to the full width. The dereference relies on the text
    // being readable, as the tables above check.
    EXPECT_EQ(DatumText(*DatumLesen(L"1.2.2020")), L"01.02.2020");
    EXPECT_EQ(UhrzeitText(*UhrzeitLesen(L"7:5")), L"07:05:00");
    // The earlier date has the larger month and day, so this holds only if the year is compared
    // first.
    EXPECT_LT((Kalenderdatum{2025, 12, 31}), (Kalenderdatum{2026, 1, 1}));
    // Likewise the hour decides before minutes and seconds.
    EXPECT_LT((Tageszeit{9, 59, 59}), (Tageszeit{10, 0, 0}));
}

}  // namespace

}  // namespace tx::common
