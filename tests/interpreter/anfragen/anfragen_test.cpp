// Request texts to the dialog program, add-ons, the web module and message
// windows, built from a line's arguments.
#include <gtest/gtest.h>

#include "interpreter/anfragen/anfragen_texte.h"
#include "support/makrozeilen.h"

namespace tx::interpreter {

namespace {

using tx::test::Kw;
using tx::test::Lit;

// Resolves like ParameterWert for the variables ·v· (two lines) and ·n· (names
// ·v·); everything else loses one pair of its brackets.
std::wstring Wert(const std::wstring& a) {
    // The line break in this value shows whether a builder encodes it: in the request it has to
    // appear as U+00AC U+00A4, because a bare CRLF separates fields.
    if (a == L"\u00B7v\u00B7") return L"eins\r\nzwei";
    // The value is itself a variable name, so the result tells how often a builder resolves: once
    // leaves the name, twice gives the two lines.
    if (a == L"\u00B7n\u00B7") return L"\u00B7v\u00B7";
    if (a == L"\u00ABleer\u00BB") return L"";
    std::wstring s = a;
    // Both ends must belong to the same kind of bracket, and the length test keeps a single
    // bracket character from counting as a pair.
    if (s.size() >= 2 &&
        ((s.front() == L'\u2039' && s.back() == L'\u203A') || (s.front() == L'\u00AB' && s.back() == L'\u00BB')))
        s = s.substr(1, s.size() - 2);
    return s;
}

const std::wstring V = L"\u00B7v\u00B7";

struct Fall {
    const char* Name;
    std::wstring Befehl;
    std::vector<std::wstring> Args;
    std::wstring Text;
};

// Each expected text is the command, one field per line and a closing 0. The last field is the
// result variable's name, since the answer has to say where its value goes.
TEST(Anfragen, DialogTexte) {
    // The two message cases differ by one argument: with 13 arguments the builder inserts "Nein"
    // before the result variable, so both requests have the same number of fields.
    const Fall faelle[] = {
        {"Meldung_14_Argumente",
         L"Dialog_Meldung",
         {V, Lit(L"T"), Kw(L"Ja"), Kw(L"Nein"), Kw(L"Ok"), Kw(L"Abbrechen"), Lit(L"1"), Lit(L"2"), Lit(L"3"), Lit(L"4"),
          Kw(L"Ja"), Kw(L"Nein"), Kw(L"Ja"), L"\u00B7e\u00B7"},
         L"Dialog_"
         L"Meldung\r\neins\u00AC\u00A4zwei\r\nT\r\nJa\r\nNein\r\nOk\r\nAbbrechen\r\n1\r\n2\r\n3\r\n4\r\nJa\r\nNein\r\nJ"
         L"a\r\n\u00B7e\u00B7\r\n0"},
        {"Meldung_13_Argumente_ohne_Umbruch",
         L"Dialog_Meldung",
         {Lit(L"A"), Lit(L"T"), Kw(L"Ja"), Kw(L"Nein"), Kw(L"Ok"), Kw(L"Abbrechen"), Lit(L"1"), Lit(L"2"), Lit(L"3"),
          Lit(L"4"), Kw(L"Ja"), Kw(L"Nein"), L"\u00B7e\u00B7"},
         L"Dialog_"
         L"Meldung\r\nA\r\nT\r\nJa\r\nNein\r\nOk\r\nAbbrechen\r\n1\r\n2\r\n3\r\n4\r\nJa\r\nNein\r\nNein\r\n\u00B7e"
         L"\u00B7\r\n0"},
        {"Eingabe",
         L"Dialog_Eingabe",
         {Lit(L"Titel"), Lit(L"Frage"), Kw(L"Nein"), V, Lit(L"10"), Lit(L"20"), Lit(L"300"), Lit(L"100"), Kw(L"Ja"),
          Kw(L"Ja"), L"\u00B7e\u00B7"},
         L"Dialog_"
         L"Eingabe\r\nTitel\r\nFrage\r\nNein\r\neins\u00AC\u00A4zwei\r\n10\r\n20\r\n300\r\n100\r\nJa\r\nJa\r\n\u00B7e"
         L"\u00B7\r\n0"},
        {"Farbwahl",
         L"Dialog_Farbwahl",
         {Lit(L"F"), Lit(L"$FF"), Lit(L"1"), Lit(L"2"), Kw(L"Nein"), Kw(L"Nein"), L"\u00B7c\u00B7"},
         L"Dialog_Farbwahl\r\nF\r\n$FF\r\n1\r\n2\r\nNein\r\nNein\r\n\u00B7c\u00B7\r\n0"},
        {"Menue_schickt_Konfig_vor_X_und_Y",
         L"Dialog_Men\u00FC",
         {Lit(L"5"), Lit(L"6"), V, L"\u00B7m\u00B7"},
         L"Dialog_Men\u00FC\r\neins\u00AC\u00A4zwei\r\n5\r\n6\r\n\u00B7m\u00B7\r\n0"},
        {"Datei_Oeffnen",
         L"Dialog_Datei_\u00D6ffnen",
         {Lit(L"O"), Lit(L"C:\\x"), Lit(L"1"), Lit(L"2"), Lit(L"3"), Lit(L"4"), Kw(L"Ja"), Kw(L"Nein"),
          L"\u00B7d\u00B7"},
         L"Dialog_Datei_\u00D6ffnen\r\nO\r\nC:\\x\r\n1\r\n2\r\n3\r\n4\r\nJa\r\nNein\r\n\u00B7d\u00B7\r\n0"},
    };
    // The name is attached to each check because all cases share one test; the ASSERT guards the
    // dereference below it and ends the test at the first command without a request.
    for (const Fall& f : faelle) {
        const std::optional<std::wstring> t = DialogAnfrage(f.Befehl, f.Args, Wert);
        ASSERT_TRUE(t) << f.Name;
        EXPECT_EQ(*t, f.Text) << f.Name;
    }
    EXPECT_FALSE(DialogAnfrage(L"Dialog_Unbekannt", {}, Wert));
}

TEST(Anfragen, AddonWebUndMeldungTexte) {
    // The options go before the data although the line gives the data first. The add-on's name is
    // not part of the text; AddonName delivers it separately.
    EXPECT_EQ(AddonAnfrage({Kw(L"Rechner"), V, Lit(L"opt"), L"\u00B7x\u00B7"}, Wert),
              L"opt\r\neins\u00AC\u00A4zwei\r\n\u00B7x\u00B7\r\n0");
    EXPECT_EQ(AddonAnfrage({Kw(L"Rechner"), Lit(L"d"), Lit(L"o"), Lit(L"x")}, Wert), L"o\r\nd\r\nx\r\n0");
    EXPECT_EQ(AddonName({Kw(L"Rechner")}, Wert), L"Rechner");

    struct WebFall {
        std::wstring Befehl;
        std::vector<std::wstring> Args;
        std::wstring Text;
    };
    // The last argument goes out as written, the others resolved once. The second case shows both:
    // the same argument becomes its value in the middle and stays a name at the end. In the third,
    // the keyword keeps its brackets, where the resolver would have given an empty text.
    const WebFall web[] = {
        {L"Web_Text_Abfragen",
         {Lit(L"1"), V, L"\u00B7t\u00B7"},
         L"Web_Text_Abfragen\r\n1\r\neins\u00AC\u00A4zwei\r\n\u00B7t\u00B7\r\n0"},
        {L"Web_URL_Abfragen",
         {Lit(L"1"), L"\u00B7n\u00B7", L"\u00B7n\u00B7"},
         L"Web_URL_Abfragen\r\n1\r\n\u00B7v\u00B7\r\n\u00B7n\u00B7\r\n0"},
        {L"Web_Navigieren", {Lit(L"http://x"), Kw(L"leer")}, L"Web_Navigieren\r\nhttp://x\r\n\u00ABleer\u00BB\r\n0"},
    };
    for (const WebFall& w : web) EXPECT_EQ(WebAnfrage(w.Befehl, w.Args, Wert), w.Text);

    // Requests to message windows have no closing 0, and the first argument does not appear in
    // them.
    EXPECT_EQ(*MeldungAnfrage(L"Meldung_Anzeigen", {Lit(L"M"), Kw(L"Ja"), L"\u00B7e\u00B7"}, Wert),
              L"Einblenden\r\n\u00B7e\u00B7");
    EXPECT_EQ(*MeldungAnfrage(L"Meldung_Schlie\u00DFen", {Lit(L"M")}, Wert), L"Ausblenden");
    // For BildVariable the name of the variable is sent, for other properties such as Text its
    // value; the next check passes the same variable and gets the two lines.
    EXPECT_EQ(*MeldungAnfrage(L"Meldung_Element_Anpassen", {Lit(L"M"), Lit(L"E"), Kw(L"BildVariable"), V}, Wert),
              L"Element_Anpassen\r\nE\r\nBildVariable\r\n\u00B7v\u00B7");
    EXPECT_EQ(*MeldungAnfrage(L"Meldung_Element_Anpassen", {Lit(L"M"), Lit(L"E"), Kw(L"Text"), V}, Wert),
              L"Element_Anpassen\r\nE\r\nText\r\neins\u00AC\u00A4zwei");
    // The property is resolved twice: a value that names a variable gives its value.
    EXPECT_EQ(
        *MeldungAnfrage(L"Meldung_Element_Abfragen", {Lit(L"M"), Lit(L"E"), L"\u00B7n\u00B7", L"\u00B7z\u00B7"}, Wert),
        L"Element_Abfragen\r\nE\r\neins\u00AC\u00A4zwei\r\n\u00B7z\u00B7");
    // Element and property with line breaks stay one field each, so the result variable stays the last.
    EXPECT_EQ(*MeldungAnfrage(L"Meldung_Element_Abfragen", {Lit(L"M"), V, V, L"\u00B7z\u00B7"}, Wert),
              L"Element_Abfragen\r\neins\u00AC\u00A4zwei\r\neins\u00AC\u00A4zwei\r\n\u00B7z\u00B7");
    // Line breaks in element and property must be encoded here too, or the new value would slip
    // out of the fourth line.
    EXPECT_EQ(*MeldungAnfrage(L"Meldung_Element_Anpassen", {Lit(L"M"), V, V, Lit(L"x")}, Wert),
              L"Element_Anpassen\r\neins\u00AC\u00A4zwei\r\neins\u00AC\u00A4zwei\r\nx");
}

}  // namespace

}  // namespace tx::interpreter
