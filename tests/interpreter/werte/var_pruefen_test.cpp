/*
 * Checks a function that applies a named test to one or two texts and answers in text: Ja, Nein, a
 * count, or nothing for an unknown name. A table covers the tests that need only texts. The window
 * test gets a callback that stands in for the lookup and records which handle it was asked about.
 */
#include <gtest/gtest.h>

#include "interpreter/werte/var_pruefen.h"

namespace tx::interpreter {

namespace {

// Tests of a single value leave wert2 empty. The result is text and not a bool because the ANZAHL
// tests return numbers.
struct PruefFall {
    const wchar_t* pruefung;
    const wchar_t* wert1;
    const wchar_t* wert2;
    const wchar_t* option;
    const wchar_t* ergebnis;
};

// KLEINER compares by what both values are: 9 is below 10 as a number, and 9:00 lies before
// 10:00:00 as a time, though text order would say otherwise. Failing that, length decides, so zz
// is greater than a. Parity works on words too: Wort has four characters and is even, abc has
// three and is odd. The value 2147483648 is one above the largest signed 32-bit integer.
TEST(VarPruefen, TextTests) {
    const PruefFall faelle[] = {
        {L"", L"", L"", L"", L"Ja"},
        {L"", L"x", L"", L"", L"Nein"},
        {L"GLEICH", L"", L"", L"", L"Ja"},
        {L"GLEICH", L"Abc", L"aBC", L"", L"Ja"},
        {L"GLEICH", L"Abc", L"aBC", L"GRO\u00DFKLEINSCHREIBUNG", L"Nein"},
        {L"GLEICH", L"\u00E4", L"\u00C4", L"", L"Ja"},
        {L"UNGLEICH", L"a", L"b", L"", L"Ja"},
        {L"KLEINER", L"9", L"10", L"", L"Ja"},  // numbers
        {L"KLEINER", L"1,5", L"1,25", L"", L"Nein"},
        {L"KLEINER", L"01.02.2010", L"15.01.2010", L"", L"Nein"},  // date-times
        {L"KLEINER", L"15.01.2010 10:00:00", L"15.01.2010 9:00", L"", L"Nein"},
        {L"KLEINER", L"abc", L"abcd", L"", L"Ja"},  // lengths
        {L"GR\u00D6\u00DFER", L"10", L"9", L"", L"Ja"},
        {L"GR\u00D6\u00DFER", L"zz", L"a", L"", L"Ja"},
        {L"IST ENTHALTEN", L"B", L"abc", L"", L"Ja"},
        {L"IST ENTHALTEN", L"B", L"abc", L"GRO\u00DFKLEINSCHREIBUNG", L"Nein"},
        {L"IST ENTHALTEN", L"", L"abc", L"", L"Nein"},
        {L"ENTH\u00C4LT", L"abc", L"BC", L"", L"Ja"},
        {L"GERADE", L"Wort", L"", L"", L"Ja"},
        {L"GERADE", L"-3", L"", L"", L"Nein"},
        {L"UNGERADE", L"-3", L"", L"", L"Ja"},
        {L"UNGERADE", L"abc", L"", L"", L"Ja"},
        {L"NUR GRO\u00DFBUCHSTABEN", L"ABC 1", L"", L"", L"Ja"},
        {L"NUR GRO\u00DFBUCHSTABEN", L"ABc", L"", L"", L"Nein"},
        {L"NUR KLEINBUCHSTABEN", L"stra\u00DFe", L"", L"", L"Ja"},
        {L"IST INTEGER", L"0000002500", L"", L"", L"Ja"},
        {L"IST INTEGER", L"12 34", L"", L"", L"Nein"},
        {L"IST INTEGER", L"12 34", L"", L"LEERZEICHEN IGNORIEREN", L"Ja"},
        {L"IST INTEGER", L"2147483648", L"", L"", L"Nein"},
        {L"NUR ZIFFERN", L"0x1F", L"", L"", L"Nein"},
        {L"IST GLEITKOMMAZAHL", L"3,5", L"", L"", L"Ja"},
        {L"IST GLEITKOMMAZAHL", L"3.5", L"", L"", L"Nein"},
        {L"NUR BUCHSTABEN", L"Gr\u00FC\u00DFe", L"", L"", L"Ja"},
        {L"NUR BUCHSTABEN", L"abc1", L"", L"", L"Nein"},
        {L"NUR BUCHSTABEN", L"a b", L"", L"", L"Nein"},
        {L"NUR BUCHSTABEN", L"a b", L"", L"LEERZEICHEN IGNORIEREN", L"Ja"},
        {L"NUR BUCHSTABEN", L"", L"", L"", L"Ja"},
        {L"ANZAHL ZEICHEN", L"a\r\nb", L"", L"", L"4"},
        {L"ANZAHL ZEILEN", L"a\r\nb\r\n", L"", L"", L"2"},
        {L"ANZAHL ZEILEN", L"", L"", L"", L"0"},
        {L"UNBEKANNT", L"a", L"a", L"", L""},
    };
    for (const auto& f : faelle) {
        // The table has no IST FENSTER row, so it needs no callback.
        EXPECT_EQ(VarPruefenText(f.pruefung, f.wert1, f.wert2, f.option, nullptr), f.ergebnis)
            << testing::PrintToString(std::wstring(f.pruefung)) << " " << testing::PrintToString(std::wstring(f.wert1));
    }
}

TEST(VarPruefen, WindowTestReadsTheValueAsHandle) {
    long long gefragt = -1;
    auto istFenster = [&](long long h) {
        gefragt = h;
        return h == 1234;
    };
    EXPECT_EQ(VarPruefenText(L"IST FENSTER", L"1234", L"", L"", istFenster), L"Ja");
    EXPECT_EQ(VarPruefenText(L"IST FENSTER", L"kein", L"", L"", istFenster), L"Nein");
    // The first call left 1234 here, so the 0 shows that the callback was asked again and that a
    // text which is no number reaches it as handle 0.
    EXPECT_EQ(gefragt, 0);
}

}  // namespace

}  // namespace tx::interpreter
