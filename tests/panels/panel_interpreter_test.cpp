// Panel state → the line the panel builds → what the interpreter makes of it.
#include <gtest/gtest.h>

#include <ctime>
#include <map>

#include "befehls_host.h"
#include "common/datumzeit.h"
#include "common/dialogprogramm.h"
#include "interpreter/ablauf_fixture.h"
#include "interpreter/anfragen/anfragen_texte.h"
#include "panels/dateien/panel_datei.h"
#include "panels/texte/panel_strings.h"
#include "panels/variablen/panel_variablen.h"
#include "support/makrozeilen.h"
#include "support/zeitzone.h"

namespace tx::panels {

namespace {

using test::Kw;
using test::Var;

// The names carry their middle dots, as in ·s·, so the same constants serve as panel input, as
// entries of the variable list and as keys into ende.
const std::wstring Vs = Var(L"s"), R = Var(L"r"), Vn = Var(L"n");

// Takes a panel state to its result in two steps: Gebaut turns field values into a command line,
// and Ergebnis plays that line in a macro and reads ·r· from the snapshot taken by the hook that
// SetUp installs. Tests chain the two, so the interpreter gets the very text the panel wrote.
class PanelBefehlLauf : public interpreter::Ablauf {
protected:
    // Variables by name as they stood at the macro's last line; Ergebnis empties the map before
    // each run.
    std::map<std::wstring, interpreter::TVariable> ende;
    BefehlsHost panelHost;

    void SetUp() override {
        Ablauf::SetUp();
        panelHost.VariablenListe = {Vs, R, Vn};
        beiZeile = [this](interpreter::TMakroThread& th, int z) {
            // Earlier lines return at once, so ende holds no intermediate values: with a source of
            // 8 lines the copy happens at z == 7.
            if (z != static_cast<int>(th.Quelltext.size()) - 1) return;
            // The read lock is held until the lambda returns, so the whole copy shows one
            // consistent state of the macro's variables.
            interpreter::LeseSperre s(th.Daten.SyncVariablen);
            for (const interpreter::TVariable& v : th.Variablen) ende[v.Name] = v;
        };
    }

    // The panel's line for the state; it must build.
    std::wstring Gebaut(const PanelBeschreibung& b, const std::map<std::wstring, std::wstring>& werte) {
        PanelState st = Anfangszustand(b);
        // The values overlay the panel's initial state. A map is walked in the sorted order of its
        // keys, not in the order written in the test, so a case must not depend on which field is
        // set first.
        for (const auto& [n, w] : werte) st.Setzen(n, w);
        const BauErgebnis e = BefehlErstellen(b, st, BauKontext{panelHost, true});
        // ASSERT_TRUE cannot be used in a function that returns a value, so a refused build
        // reports its messages here and the text is returned all the same.
        EXPECT_TRUE(e.Ok) << testing::PrintToString(e.Meldungen);
        return e.Text;
    }

    // Runs the lines with ·s· holding `quelle` and returns ·r·.
    std::wstring Ergebnis(const std::wstring& quelle, const std::vector<std::wstring>& zeilen,
                          const std::vector<std::wstring>& davor = {}) {
        // ·r· starts as "alt", so a command that leaves its result unwritten shows up as "alt" and
        // not as an empty text.
        werte = {{Vs, quelle}, {R, L"alt"}, {Vn, L""}};
        ende.clear();
        // The parameter zeilen hides the fixture's member of that name, hence the this->.
        this->zeilen.clear();
        // The table test calls this once per case, so the macros of earlier runs are dropped
        // before a new one starts.
        interpreter::Prg().Wiedergabe.Makros.clear();
        // Extra blocks such as the [Texte<] block of VarZuweisenText go ahead of the variables
        // block.
        std::vector<std::wstring> kopf = davor;
        for (const wchar_t* z : {L"[Variablen<]", L"\u00B7s\u00B7", L"\u00B7r\u00B7", L"\u00B7n\u00B7", L"[>Variablen]"})
            kopf.push_back(z);
        const int slot = Starten(interpreter::Makrodatei(zeilen, kopf));
        EXPECT_GE(slot, 0);
        if (slot >= 0) EXPECT_TRUE(Ende(slot));
        // operator[] creates the entry when no snapshot was taken, so a failed run gives the
        // caller a default variable's value instead of an invalid access.
        return ende[R].Wert;
    }
};

}  // namespace

TEST_F(PanelBefehlLauf, TextUndZahlenbefehle) {
    const std::wstring j = L"1";
    using W = std::map<std::wstring, std::wstring>;
    struct Fall {
        const PanelBeschreibung* b;
        std::wstring quelle;
        W werte;
        std::wstring ergebnis;
    };
    const W sr = {{L"cmbxQuelle", Vs}, {L"cmbxErgebnis", R}};
    // insert leaves existing keys alone, so a case that names its own source or result field wins
    // over sr. The map is taken by value and handed back extended.
    const auto mit = [&](W w) {
        w.insert(sr.begin(), sr.end());
        return w;
    };
    // Positions count from 1: in "Hallo Welt" position 7 is the W, so copying from there gives
    // "Welt" and deleting leaves "Hallo ". Trimming "xxabcyy" takes both x but a single y, giving
    // "abcy". Removing duplicates keeps the first occurrence and the order. 7 / 2 is written "3,5"
    // with a decimal comma, while "1.5" is accepted as input. Assigning Vs in input mode yields
    // the name itself; in variable mode it yields the value.
    const Fall faelle[] = {
        {&StringsErsetzenBeschreibung(), L"Ab ab AB",
         mit({{L"cmbxAlt", L"ab"}, {L"cmbxNeu", L"x"}, {L"chbxGrossKlein", j}}), L"Ab x AB"},
        {&StringsErsetzenBeschreibung(), L"Ab ab AB", mit({{L"cmbxAlt", L"ab"}, {L"cmbxNeu", L"x"}}), L"x x x"},
        {&StringsErsetzenBeschreibung(), L"abc ab",
         mit({{L"cmbxAlt", L"ab"}, {L"cmbxNeu", L"x"}, {L"chbxGanzesWort", j}}), L"abc x"},
        {&StringsErsetzenBeschreibung(), L"a1b2", mit({{L"cmbxAlt", Kw(L"Ziffern")}}), L"ab"},
        {&StringsTrimmenBeschreibung(), L"xxabcyy",
         mit({{L"cmbxTextLinks", L"x"}, {L"cmbxAnzahlLinks", Kw(L"Alle")}, {L"cmbxTextRechts", L"y"},
              {L"cmbxAnzahlRechts", L"1"}}),
         L"abcy"},
        {&StringsKopierenBeschreibung(), L"Hallo Welt",
         mit({{L"cmbxVonZeile", L"1"}, {L"cmbxVonPos", L"7"}, {L"cmbxBisZeile", Kw(L"Ende")},
              {L"cmbxBisPos", Kw(L"Ende")}}),
         L"Welt"},
        {&StringsLoeschenBeschreibung(), L"Hallo Welt",
         mit({{L"cmbxVonZeile", L"1"}, {L"cmbxVonPos", L"7"}, {L"cmbxBisZeile", Kw(L"Ende")},
              {L"cmbxBisPos", Kw(L"Ende")}}),
         L"Hallo "},
        {&StringsSuchenBeschreibung(), L"ab cd", mit({{L"cmbxTeilstring", L"cd"}, {L"cmbxStartposition", L"01"}}),
         L"4"},
        {&StringsPruefsummeBeschreibung(), L"", sr, L"d41d8cd98f00b204e9800998ecf8427e"},
        {&StringsEinfuegenBeschreibung(), L"ab", mit({{L"cmbxZeichenfolge", L"x"}, {L"cmbxPosition", L"2"}}), L"axb"},
        {&StringsGrossKleinschreibungBeschreibung(), L"aB", mit({{L"cmbxOption", Kw(L"Gross")}}), L"AB"},
        {&StringsSortierenBeschreibung(), L"b\r\na\r\nb", mit({{L"cmbxOption", Kw(L"Dubletten l\u00F6schen")}}),
         L"b\r\na\r\n"},
        {&StringsDateinamenBeschreibung(), L"C:\\a\\b.txt", sr, L"b.txt\r\n"},
        {&ZahlenRechnenBeschreibung(), L"",
         {{L"cmbxAktion", Kw(L"Division")}, {L"cmbxZahl1", L"7"}, {L"cmbxZahl2", L"2"},
          {L"cmbxOption", Kw(L"Normal")}, {L"cmbxErgebnis", R}},
         L"3,5"},
        {&ZahlenRechnenBeschreibung(), L"",
         {{L"cmbxAktion", Kw(L"Division")}, {L"cmbxZahl1", L"7"}, {L"cmbxZahl2", L"2"},
          {L"cmbxOption", Kw(L"Ohne Rest")}, {L"cmbxErgebnis", R}},
         L"3"},
        {&ZahlenRechnenBeschreibung(), L"",
         {{L"cmbxAktion", Kw(L"Addition")}, {L"cmbxZahl1", L"1.5"}, {L"cmbxZahl2", L"2"}, {L"cmbxErgebnis", R}},
         L"3,5"},
        {&VarPruefenBeschreibung(), L"Abc",
         {{L"cmbxVariable1", Vs}, {L"cmbxFeld1", Kw(L"Wert")}, {L"cmbxPruefung", Kw(L"gleich")},
          {L"cmbxVariable2", L"aBC"}, {L"cmbxErgebnis", R}},
         L"Ja"},
        {&VarPruefenBeschreibung(), L"Abc",
         {{L"cmbxVariable1", Vs}, {L"cmbxFeld1", Kw(L"Wert")}, {L"cmbxPruefung", Kw(L"gleich")},
          {L"cmbxVariable2", L"aBC"}, {L"cmbxOption", Kw(L"Gro\u00DFKleinschreibung")}, {L"cmbxErgebnis", R}},
         L"Nein"},
        {&VarZuweisenBeschreibung(), L"", {{L"cmbxVariable", R}, {L"cmbxZuweisung", Vs}}, Vs},
        {&VarZuweisenBeschreibung(), L"", {{L"cmbxVariable", R}, {L"cmbxZuweisung", L"007"}}, L"007"},
        {&VarZuweisenBeschreibung(), L"Quelle",
         {{L"cmbxVariable", R}, {L"rbtnEingabe", L""}, {L"rbtnVariable", j}, {L"cmbxZuweisung", Vs},
          {L"cmbxVariableFelder", Kw(L"Wert")}},
         L"Quelle"},
    };
    for (const Fall& f : faelle) {
        const std::wstring zeile = Gebaut(*f.b, f.werte);
        // The built line is printed on a mismatch, since the case table alone does not show what
        // the interpreter was given.
        EXPECT_EQ(Ergebnis(f.quelle, {zeile}), f.ergebnis) << testing::PrintToString(zeile);
    }
}

// The "Text" mode: the named text stored while building is what the interpreter assigns.
TEST_F(PanelBefehlLauf, VarZuweisenText) {
    const std::wstring zeile = Gebaut(VarZuweisenBeschreibung(), {{L"cmbxVariable", R},
                                                                 {L"rbtnEingabe", L""},
                                                                 {L"rbtnText", L"1"},
                                                                 {L"cmbxZuweisung", L"Gruss"},
                                                                 {L"memoText", L"Hallo\r\nWelt"}});
    // Gebaut keeps its PanelState to itself, so the same fields are set again on a state that can
    // be passed to VorDemEinfuegen.
    PanelState st = Anfangszustand(VarZuweisenBeschreibung());
    st.Setzen(L"rbtnEingabe", L"");
    st.Setzen(L"rbtnText", L"1");
    st.Setzen(L"cmbxZuweisung", L"Gruss");
    st.Setzen(L"memoText", L"Hallo\r\nWelt");
    // This must succeed before Texte[0] is read below, hence ASSERT.
    ASSERT_TRUE(VarZuweisenBeschreibung().VorDemEinfuegen(st, panelHost));
    // An entry of panelHost.Texte is a pair of name and lines; it is written out here as the first
    // text of a macro's text block, name first.
    std::vector<std::wstring> texte = {L"[Texte<]", L"[Text<1]", panelHost.Texte[0].first};
    for (const std::wstring& z : panelHost.Texte[0].second) texte.push_back(z);
    texte.insert(texte.end(), {L"[1>Text]", L"[>Texte]"});
    // The two stored lines come back joined by a line break, as they were typed into memoText.
    EXPECT_EQ(Ergebnis(L"", {zeile}, texte), L"Hallo\r\nWelt");
}

#ifndef _WIN32
// The start of the macro as local time, in a zone far from UTC.
TEST_F(PanelBefehlLauf, InfosMakroGibtOrtszeit) {
    // In POSIX notation the offset is what must be added to local time to reach UTC, so -5 is a
    // zone five hours ahead: 12:00 UTC reads 17:00 here. A result given in UTC would miss both
    // clock readings below.
    test::Zeitzone zone("<+05>-5");
    const std::wstring zeile =
        Gebaut(InfosMakroBeschreibung(), {{L"cmbxInformation", Kw(L"Datum, Zeit des Makrostarts")}, {L"cmbxZielVar", R}});
    // The clock is read before and after the run, because the time text may tick over in between;
    // the start time may match either reading.
    const std::wstring vorher = common::DatumZeitText(common::LokaleZeitJetzt());
    const std::wstring wert = Ergebnis(L"", {zeile});
    const std::wstring nachher = common::DatumZeitText(common::LokaleZeitJetzt());
    EXPECT_TRUE(wert == vorher || wert == nachher) << testing::PrintToString(wert);
}
#endif

// The requests the interpreter sends for a built print or search line carry the panel's fields.
TEST(PanelAnfragen, DruckUndSuche) {
    BefehlsHost host;
    host.VariablenListe = {Vs, R};
    // Drops the first and last character of a text that opens with ‹ or «, so ‹Laser› becomes
    // Laser. The size check keeps a lone opening sign from being cut, and other texts, variable
    // names included, pass unchanged.
    const auto wert = [](const std::wstring& a) {
        if (a.size() >= 2 && (a.front() == L'\u2039' || a.front() == L'\u00AB')) return a.substr(1, a.size() - 2);
        return a;
    };
    // Arguments are separated by U+201A, the low quotation mark that looks like a comma, so an
    // ordinary comma does not split a value.
    const auto args = [](const BauErgebnis& e) { return common::ParameterZerlegen(e.Text, L"\u201A", true); };
    PanelState st = Anfangszustand(VarDruckenBeschreibung());
    for (const auto& [n, w] : std::map<std::wstring, std::wstring>{{L"cmbxVariable", Vs},
                                                                   {L"cmbxFeld", Kw(L"Wert")},
                                                                   {L"cmbxDrucker", L"Laser"},
                                                                   {L"cmbxX", L"10"},
                                                                   {L"chbxDialog", L"1"},
                                                                   {L"cmbxSchriftart", L"Arial"},
                                                                   {L"cmbxSchriftstyle", L"Fett"}})
        st.Setzen(n, w);
    // The request is written by the interpreter and parsed again by DialogAnfrageLesen, so the
    // checks below see it as its reader does.
    const common::DialogprogrammAnfrage druck = common::DialogAnfrageLesen(
        interpreter::DruckAnfrage(L"Text", L"", args(BefehlErstellen(VarDruckenBeschreibung(), st, {host})), wert));
    // The loop below indexes 16 fields, so a wrong count has to stop the test here.
    ASSERT_EQ(druck.Felder.size(), 16u);
    // Fields are matched by position: the printer stands at index 2, the X value at 4, the font at
    // 12 and its style at 15. Fields left blank in the panel keep their place as empty texts.
    const std::wstring erwartet[16] = {L"Text", L"", L"Laser", L"", L"10", L"", L"", L"", L"", L"", L"Nein",
                                       L"Ja",   L"Arial", L"", L"", L"Fett"};
    for (size_t i = 0; i < 16; ++i) EXPECT_EQ(druck.Wert(i), erwartet[i]) << i;

    st = Anfangszustand(DateiSuchenBeschreibung());
    for (const auto& [n, w] : std::map<std::wstring, std::wstring>{{L"cmbxFileName", L"*.txt"},
                                                                   {L"cmbxLocation", L"C:\\Daten"},
                                                                   {L"chbxCAD", L"1"},
                                                                   {L"cmbxCAD", L"1.2.2020"},
                                                                   {L"chbxCAT", L"1"},
                                                                   {L"cmbxCAT", L"10:00"},
                                                                   {L"cmbxSizeMin", L"2"},
                                                                   {L"cmbxSizeMinUnit", Kw(L"KB")},
                                                                   {L"cmbxAbbruchTreffer", L"7"},
                                                                   {L"cmbxErgebnis", R}})
        st.Setzen(n, w);
    const common::DateiSuche s = common::DateiSucheLesen(common::DialogAnfrageLesen(
        interpreter::DateiSuchAnfrage(args(BefehlErstellen(DateiSuchenBeschreibung(), st, {host})), wert)));
    EXPECT_EQ(s.Masken, std::vector<std::wstring>{L"*.txt"});
    EXPECT_EQ(s.Orte, std::vector<std::wstring>{L"C:\\Daten"});
    // No value above concerns subfolders, so this pins the default.
    EXPECT_TRUE(s.Unterordner);
    // Date and time come from two separate fields and are merged; the day stands first, so
    // 1.2.2020 is the first of February.
    EXPECT_EQ(s.ErstelltNach, common::Zeitpunkt(2020, 2, 1, 10, 0, 0));
    // 2 KB counts as 2 * 1024 bytes.
    EXPECT_EQ(s.GroesseMin, 2048u);
    EXPECT_EQ(s.Attribute, L"220200222222222");
    EXPECT_EQ(s.AbbruchTreffer, 7);
    // The variable keeps its dots, because wert strips the ‹› and «» pairs and nothing else.
    EXPECT_EQ(s.Ergebnis, R);
}

}  // namespace tx::panels
