#include <gtest/gtest.h>

#include "interpreter/werte/textarbeit.h"
#include "interpreter/werte/textregeln.h"
#include "support/laufzeit.h"

namespace tx::interpreter {

namespace {

struct SuchFall {
    const wchar_t* s;
    const wchar_t* t;
    int start;
    bool grossKlein, ganzesWort, zeilennummer;
    int erwartet;
};

TEST(StringsSuchen, FindsPositionsWordsAndLines) {
    const SuchFall faelle[] = {
        {L"abcd", L"bc", 1, false, false, false, 2},
        {L"abcd", L"bc", 1, false, true, false, 0},
        {L"ab cd", L"cd", 1, false, true, false, 4},  // the end of the text bounds a word
        {L"xa, a", L"a", 1, false, true, false, 5},   // the rejected match inside xa is skipped
        {L"ABC abc", L"abc", 1, true, false, false, 5},
        {L"ABC abc", L"abc", 1, false, false, false, 1},
        {L"abcabc", L"abc", 2, false, false, false, 4},
        {L"abcabc", L"abc", -5, false, false, false, 1},
        {L"abc", L"", 1, false, false, false, 0},
        {L"a-b", L"b", 1, false, true, false, 0},  // a hyphen separates no words
        {L"a\r\nb\r\ncx", L"x", 1, false, false, true, 3},
        {L"a\nb\ncx", L"x", 1, false, false, true, 3},  // single line feeds count as one break each
        {L"a\rb\rcx", L"x", 1, false, false, true, 3},
        {L"a\r\n\r\nx", L"x", 1, false, false, true, 3},
        {L"xyz", L"q", 1, false, false, true, 0},
        {L"\u00E4rger", L"\u00C4R", 1, false, false, false, 1},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(StringsSuchen(f.s, f.t, f.start, f.grossKlein, f.ganzesWort, f.zeilennummer), f.erwartet)
            << "s=" << testing::PrintToString(std::wstring(f.s)) << " t=" << testing::PrintToString(std::wstring(f.t));
    }
}

struct BereichFall {
    const wchar_t* s;
    int vonZeile, vonPosition;
    int bisZeile;  // kEnde: "«Ende»"
    int bisPosition, laenge;
    const wchar_t* trenner;
    const wchar_t* kopie;      // nullptr: no result
    const wchar_t* geloescht;  // nullptr: no result
};

constexpr int kEnde = -1000;

std::optional<std::wstring> Erwartet(const wchar_t* s) { return s ? std::optional<std::wstring>(s) : std::nullopt; }

TEST(StringsKopierenLoeschen, RangesOverLines) {
    const BereichFall faelle[] = {
        // line 2, position 1 to the end
        {L"ab\r\ncde", 2, 1, kEnde, 0, 0, L"", L"cde", L"ab\r\n"},
        // from line 5 of two lines: empty copy, deleting stores nothing
        {L"ab\r\ncde", 5, 1, kEnde, 0, 0, L"", L"", nullptr},
        // to line beyond the last: no result for either
        {L"ab\r\ncde", 1, 1, 7, 0, 0, L"", nullptr, nullptr},
        // within one line, to line below 1: the from line when copying, line 1 when deleting
        {L"abcdef", 1, 2, 0, 4, 0, L"", L"bcd", L"aef"},
        // explicit length wins over the range
        {L"abcdef", 1, 2, 1, 6, 2, L"", L"bc", L"adef"},
        // a negative length shortens the deleted range; copying takes the whole range
        {L"abcdef", 1, 2, 1, 5, -1, L"", L"bcde", L"aef"},
        // lines split by single line feeds keep their positions in the text
        {L"ab\ncd\nef", 3, 1, kEnde, 0, 0, L"", L"ef", L"ab\ncd\n"},
        {L"ab\ncd\nef", 2, 2, 3, 1, 0, L"", L"d\ne", L"ab\ncf"},
        // a separator splits like a line break; its own length counts
        {L"aa;bb;cc", 2, 1, 2, 0, 0, L";", L"bb", L"aa;;cc"},
        {L"aa||bb||cc", 3, 1, kEnde, 0, 0, L"||", L"cc", L"aa||bb||"},
        {L"a\tb", 2, 1, kEnde, 0, 0, L"\t", L"b", L"a\t"},
        {L"", 1, 1, kEnde, 0, 0, L"", L"", nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(f.s)));
        StringsBereich b;
        b.vonZeile = f.vonZeile;
        b.vonPosition = f.vonPosition;
        if (f.bisZeile != kEnde) b.bisZeile = f.bisZeile;
        b.bisPosition = f.bisPosition;
        b.laenge = f.laenge;
        b.trenner = f.trenner;
        EXPECT_EQ(StringsKopieren(f.s, b), Erwartet(f.kopie));
        EXPECT_EQ(StringsLoeschen(f.s, b), Erwartet(f.geloescht));
    }
}

struct ErsetzenFall {
    const wchar_t* s;
    const wchar_t* alt;
    const wchar_t* neu;
    ZeichenKlasse klasse;
    bool grossKlein, ganzesWort;
    const wchar_t* erwartet;
};

TEST(StringsErsetzen, TextsAndClasses) {
    using K = ZeichenKlasse;
    const ErsetzenFall faelle[] = {
        {L"aaa", L"a", L"aa", K::Keine, true, false, L"aaaaaa"},  // resumes after each inserted text
        {L"xa a", L"a", L"", K::Keine, true, true, L"xa "},
        {L"Abc abc ABC", L"abc", L"x", K::Keine, false, false, L"x x x"},
        {L"Abc abc ABC", L"abc", L"x", K::Keine, true, false, L"Abc x ABC"},
        {L"abc", L"", L"x", K::Keine, false, false, L"abc"},  // an empty search text replaces nothing
        {L"Abc123def", L"", L"", K::Ziffern, true, false, L"Abcdef"},
        {L"Ab-1 \u00E4!", L"", L"", K::Sonstige, true, false, L"Ab1\u00E4"},
        {L"Stra\u00DFe 12 \u00E9t\u00E9", L"", L"", K::Buchstaben, true, false, L" 12 "},
        {L"Ma\u00DF", L"\u00DF", L"ss", K::Keine, false, false, L"Mass"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(StringsErsetzen(f.s, f.alt, f.neu, f.klasse, f.grossKlein, f.ganzesWort, false),
                  std::wstring(f.erwartet))
            << testing::PrintToString(std::wstring(f.s));
    }
}

TEST(StringsErsetzen, LineBreakKeywordsReplaceBreaks) {
    auto umbruch = SonderzeichenSchluesselwort(L"\u00ABZeilenumbruch\u00BB", false);
    ASSERT_TRUE(umbruch);
    EXPECT_EQ(StringsErsetzen(L"a\r\nb", *umbruch, L" ", ZeichenKlasse::Keine, true, false, true), L"a b");
    EXPECT_EQ(SonderzeichenSchluesselwort(L"\u00ABChr(13)\u00BB", true), std::optional<std::wstring>(L"\r"));
    EXPECT_EQ(SonderzeichenSchluesselwort(L"\u00ABChr(13)\u00BB", false), std::nullopt);
    EXPECT_EQ(SonderzeichenSchluesselwort(L"Zeilenumbruch", true), std::nullopt);
}

TEST(StringsEinfuegen, PositionsAppendAndPrefix) {
    EXPECT_EQ(StringsEinfuegen(L"abc", L"X", 0), L"abcX");
    EXPECT_EQ(StringsEinfuegen(L"abc", L"X", 1), L"Xabc");
    EXPECT_EQ(StringsEinfuegen(L"abc", L"X", 3), L"abXc");
    EXPECT_EQ(StringsEinfuegen(L"abc", L"X", 4), L"abcX");
    EXPECT_EQ(StringsEinfuegen(L"abc", L"X", 99), L"abcX");
    EXPECT_EQ(StringsEinfuegen(L"abc", L"X", -2), L"Xabc");
}

TEST(StringsSortieren, OrderDuplicatesAndFinalBreak) {
    EXPECT_EQ(StringsSortieren(L"B\r\na\r\nb", L"Dubletten l\u00F6schen", TextVergleichen), L"B\r\na\r\n");
    EXPECT_EQ(StringsSortieren(L"b\r\nA\r\na\r\n\u00E4\r\nB\r\n1", L"\u00ABAufsteigend\u00BB", TextVergleichen),
              L"1\r\na\r\nA\r\n\u00E4\r\nb\r\nB\r\n");
    EXPECT_EQ(StringsSortieren(L"a\nc\nb", L"Absteigend", TextVergleichen), L"c\r\nb\r\na\r\n");
    EXPECT_EQ(StringsSortieren(L"Stra\u00DFe\r\nStrasse\r\nStrand", L"", TextVergleichen),
              L"Strand\r\nStrasse\r\nStra\u00DFe\r\n");
    EXPECT_EQ(StringsSortieren(L"", L"", TextVergleichen), L"");
}

// Each line is looked up among the kept ones at once, not compared with each of them: 100,000 lines, half
// of them repeated in other letter case, take about as long as reading them.
TEST(StringsSortieren, DublettenLoeschenHunderttausendZeilen) {
    std::wstring text, erwartet;
    for (int i = 0; i < 50000; ++i) {
        const std::wstring z = L"Zeile " + std::to_wstring(i) + L" \u00E4";
        text += z + L"\r\n";
        erwartet += z + L"\r\n";
    }
    for (int i = 0; i < 50000; ++i) text += L"ZEILE " + std::to_wstring(i) + L" \u00C4\r\n";
    std::wstring ergebnis;
    const long long ms = test::KuerzesteRechenzeitMs(
        [&] { ergebnis = StringsSortieren(text, L"Dubletten l\u00F6schen", TextVergleichen); });
    EXPECT_EQ(ergebnis, erwartet);
    // Well above what this build's sanitizers need (about half a second); a comparison with every kept
    // line took minutes.
    EXPECT_LT(ms, 5000);
}

TEST(StringsGrossKlein, GermanLettersKeepTheirLength) {
    EXPECT_EQ(StringsGrossKlein(L"stra\u00DFe \u00E4\u00F6\u00FC \u00E9", L"Gross"),
              L"STRA\u00DFE \u00C4\u00D6\u00DC \u00C9");
    EXPECT_EQ(StringsGrossKlein(L"\u00C4RGER Stra\u00DFe", L"klein"), L"\u00E4rger stra\u00DFe");
    EXPECT_EQ(StringsGrossKlein(L"Abc", L"Mittel"), L"Abc");
}

TEST(StringsDateinamen, PartsOfEveryLine) {
    const std::wstring s = L"C:\\Daten\\bericht.txt\r\nnur.name\r\nD:ohne\r\n\\\\srv\\share\\archiv.tar.gz";
    EXPECT_EQ(StringsDateinamen(s, L"Pfad", nullptr, nullptr), L"C:\\Daten\\\r\n\r\nD:\r\n\\\\srv\\share\\\r\n");
    EXPECT_EQ(StringsDateinamen(s, L"Name", nullptr, nullptr), L"bericht.txt\r\nnur.name\r\nohne\r\narchiv.tar.gz\r\n");
    EXPECT_EQ(StringsDateinamen(s, L"Erweiterung", nullptr, nullptr), L".txt\r\n.name\r\n\r\n.gz\r\n");
    EXPECT_EQ(StringsDateinamen(L"C:\\a.b\\datei", L"Erweiterung", nullptr, nullptr), L"\r\n");
    auto kurz = [](const std::wstring& p) { return L"K(" + p + L")"; };
    EXPECT_EQ(StringsDateinamen(L"x\r\ny", L"Kurz", kurz, nullptr), L"K(x)\r\nK(y)\r\n");
    EXPECT_EQ(StringsDateinamen(L"x", L"pfad", nullptr, nullptr), L"x\r\n");  // parts are compared exactly
}

}  // namespace

}  // namespace tx::interpreter
