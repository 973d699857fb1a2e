// The arguments of the web commands as the module reads them: criteria, actions, addresses and the
// file of a page's picture.
#include "webmodule/web_befehle.h"

#include <gtest/gtest.h>

#include <set>

#include "common/utf8.h"

namespace tx::webmodule {
namespace {

// Checks how the text arguments of the web commands become typed values, without a browser, a
// window or the disk. Each test calls one or two parsing functions directly and compares the whole
// result, so a shifted position or a swapped flag shows up. Where a function needs the outside
// world, the test passes a lambda for it: one turns a path into an address, another says whether a
// file exists. kLeer is the marker a user writes for an empty text that is meant, as opposed to an
// argument left empty.
const std::wstring kLeer = L"\u00ABleer\u00BB";

// The position in the argument list is the number of the criterion, so 25 entries cover 0 to 24.
TEST(WebBefehle, KriterienAusDenArgumenten) {
    std::vector<std::wstring> a(25);
    a[1] = L"Benutzername";  // Titel
    a[12] = kLeer;           // Value: the empty text, in use
    a[24] = L"3";            // Count
    // Only the exact spelling "Ja" sets a flag: the second argument gives true, the third, "ja",
    // gives false.
    const ElementSuchDaten k = KriterienLesen(a, L"Ja", L"ja");
    // An empty argument means the criterion is unused, which is why position 12 needs the marker
    // to ask for an empty text.
    for (size_t i = 0; i < kKriterienAnzahl; ++i) EXPECT_EQ(k[i].has_value(), i == 1 || i == 12 || i == 24) << i;
    EXPECT_EQ(*k[1], (ElementKriterium{L"Benutzername", true, false}));
    EXPECT_EQ(*k[12], (ElementKriterium{L"", true, false}));
    EXPECT_EQ(std::wstring(KriterienNamen()[24]), L"Count");
    // Fewer arguments leave the rest unused.
    const ElementSuchDaten kurz = KriterienLesen({L"", L"x"}, L"Nein", L"Ja");
    EXPECT_EQ(*kurz[1], (ElementKriterium{L"x", false, true}));
    EXPECT_FALSE(kurz[2]);
}

TEST(WebBefehle, AktionenUndNeuerWert) {
    EXPECT_EQ(ElementAktionVon(L"Klick ausl\u00F6sen"), ElementAktion::Klick);
    EXPECT_EQ(ElementAktionVon(L"Fokus setzen"), ElementAktion::Fokus);
    EXPECT_EQ(ElementAktionVon(L"In Sichtbereich scrollen"), ElementAktion::ScrollIntoView);
    EXPECT_EQ(ElementAktionVon(L"Event ausl\u00F6sen"), ElementAktion::Event);
    // Property names are no actions here: neither the plain word nor the word in marks is
    // recognised, and the result stays empty.
    EXPECT_FALSE(ElementAktionVon(L"value"));
    EXPECT_FALSE(ElementAktionVon(L"\u00ABValue\u00BB"));
    EXPECT_EQ(NeuerWert(kLeer), L"");
    // The line separator passes through untouched; only the marker for the empty text is replaced.
    EXPECT_EQ(NeuerWert(L"a\u00AC\u00A4b"), L"a\u00AC\u00A4b");
    EXPECT_TRUE(JaNein(L"Ja"));
    for (const wchar_t* n : {L"ja", L"JA", L"1", L"", L"Ja "}) EXPECT_FALSE(JaNein(n)) << n;
}

TEST(WebBefehle, Adressen) {
    // The brackets show which inputs were taken for a file path and went through the callback.
    const auto datei = [](const std::wstring& p) { return L"[" + p + L"]"; };
    const std::pair<std::wstring, std::wstring> faelle[] = {
        {L"http://a.de/x", L"http://a.de/x"},
        {L"https://a.de", L"https://a.de"},
        {L"file:///tmp/a.html", L"file:///tmp/a.html"},
        {L"about:blank", L"about:blank"},
        {L"www.a.de/x?y=1", L"http://www.a.de/x?y=1"},
        {L"localhost:8080/seite.html", L"http://localhost:8080/seite.html"},
        {L"127.0.0.1:8080", L"http://127.0.0.1:8080"},
        {L"C:\\Web\\seite.html", L"[C:\\Web\\seite.html]"},
        {L"c:/web/seite.html", L"[c:/web/seite.html]"},
        {L"\\\\server\\freigabe\\a.html", L"[\\\\server\\freigabe\\a.html]"},
        {L"", L""},
    };
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(AdresseVon(ein, datei), aus);
}

TEST(WebBefehle, DateiUrls) {
    // Characters outside ASCII are escaped byte by byte in UTF-8, so one umlaut becomes %C3%A4.
    EXPECT_EQ(DateiUrl(L"/tmp/a b/s\u00E4ite.html"), L"file:///tmp/a%20b/s%C3%A4ite.html");
    EXPECT_EQ(DateiUrl(L"C:\\Web\\seite.html"), L"file:///C:/Web/seite.html");
    // Left as they are, # would start a fragment and % an escape, and the address would name
    // another file.
    EXPECT_EQ(DateiUrl(L"/a/#100%.html"), L"file:///a/%23100%25.html");
}

TEST(WebBefehle, GroesseDesFensters) {
    using Z = GroessenPlan::Zustand;
    EXPECT_EQ(GroessePlanen(L"Maximiert", L"Ja", L"Nein", L"Ja", L"Nein"),
              (GroessenPlan{Z::Maximiert, true, false, true, false, true}));
    // With all four flag texts empty the last field is false; in the other two cases, where they
    // are filled, it is true.
    EXPECT_EQ(GroessePlanen(L"Minimiert", L"", L"", L"", L""), (GroessenPlan{Z::Minimiert, false, false, false, false, false}));
    // An unknown state leaves the window's state as it is, and the flags are still read.
    EXPECT_EQ(GroessePlanen(L"gross", L"ja", L"Ja", L"Nein", L"Ja"), (GroessenPlan{Z::Bleibt, false, true, false, true, true}));
}

TEST(WebBefehle, BildDateiZaehltHoch) {
    std::set<std::wstring> da;
    const auto existiert = [&](const std::wstring& d) { return da.count(d) > 0; };
    EXPECT_EQ(WebBildDatei(L"C:\\T\\", L"14:05:09", existiert), L"C:\\T\\140509.bmp");
    // The digits of the time are read as one number, so the leading zero goes: 09:05:09 becomes
    // 90509.
    EXPECT_EQ(WebBildDatei(L"C:\\T\\", L"09:05:09", existiert), L"C:\\T\\90509.bmp");
    da = {L"C:\\T\\90509.bmp", L"C:\\T\\90510.bmp"};
    // A taken name raises the number by one until a free one is found: 90509 and 90510 exist, so
    // 90511.
    EXPECT_EQ(WebBildDatei(L"C:\\T\\", L"09:05:09", existiert), L"C:\\T\\90511.bmp");
    // A time that cannot be read counts as 0 instead of failing.
    EXPECT_EQ(WebBildDatei(L"C:\\T\\", L"kaputt", existiert), L"C:\\T\\0.bmp");
}

TEST(WebBefehle, DruckSeitenUndDateiname) {
    using S = DruckStreifen;
    // Each strip is a start and a height; the last one takes what is left, here 2500 - 2000 = 500.
    EXPECT_EQ(DruckSeitenTeilen(2500, 1000), (std::vector<S>{{0, 1000}, {1000, 1000}, {2000, 500}}));
    // An exact multiple must not leave an empty strip at the end.
    EXPECT_EQ(DruckSeitenTeilen(2000, 1000), (std::vector<S>{{0, 1000}, {1000, 1000}}));
    EXPECT_EQ(DruckSeitenTeilen(10, 1000), (std::vector<S>{{0, 10}}));
    EXPECT_EQ(DruckSeitenTeilen(0, 1000), (std::vector<S>{{0, 0}}));
    // A page height of 0 puts everything on one page, since no step forward could be made with it.
    EXPECT_EQ(DruckSeitenTeilen(500, 0), (std::vector<S>{{0, 500}}));
    EXPECT_EQ(SeitenZaehler(2, 3), L"Seite 2 von 3");

    const std::pair<std::wstring, std::wstring> namen[] = {
        {L"KX Testseite", L"KX Testseite"},
        {L"a/b\\c: d*e?f\"g<h>i|j", L"a_b_c_ d_e_f_g_h_i_j"},
        {L"  Titel. ", L"Titel"},
        {L"Zeile\tzwei", L"Zeile_zwei"},
        {L"", L"Webseite"},
        {L" ... ", L"Webseite"},
        {L"???", L"Webseite"},
    };
    for (const auto& [titel, name] : namen) EXPECT_EQ(DateinameAusTitel(titel), name) << common::Utf8Kodieren(titel);
}

}  // namespace
}  // namespace tx::webmodule
