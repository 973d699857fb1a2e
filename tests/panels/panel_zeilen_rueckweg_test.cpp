// The keyboard, mouse, pause and structure panels: every line they write comes back unchanged
// through read-back and build, splits into the intended arguments and is the interpreter's; the
// keyword lists are the interpreter's keywords.
#include <gtest/gtest.h>

#include "common/befehlszeile.h"
#include "common/deutsch.h"
#include "interpreter/befehle/befehle.h"
#include "interpreter/fenster/fensterdaten_tabelle.h"
#include "panels/ablauf/panel_block.h"
#include "panels/eingabe/panel_eingabe.h"
#include "panels/pause/panel_pause.h"
#include "panels/beschreibung/panel_schluessel.h"
#include "panels/rahmen/panel_tabelle.h"
#include "panel_test_hilfen.h"
#include "support/makrozeilen.h"

namespace tx::panels {

namespace {

using test::Kw;
using test::Lit;
using test::Var;
using test::Zeile;

// One line to be read and built again. The last three members are usually left empty, which means
// that the line must come back unchanged, that it starts with the command name, and that nothing
// follows the closing bracket.
struct Fall {
    // Not owned. The table keeps the address, so the description functions must return references
    // to objects that outlive it.
    const PanelBeschreibung* beschreibung;
    // Written as they stand in the line, marks included, because they are later compared directly
    // with what the splitter returns.
    std::vector<std::wstring> args;
    std::wstring normal;  // the line the first build writes, when it normalises the read one
    std::wstring name;    // the text before "(", when not the command name
    std::wstring anhang;  // after ")"
};

}  // namespace

TEST(PanelRueckweg, EingabePauseUndBlockZeilenKommenGleichZurueck) {
    TestPanelHost host;
    // The host declares each variable the cases use, along with the position P and the block B
    // that the jump lines name. The names Q and C of the defining lines are left undeclared, since
    // those lines introduce them.
    host.VariablenListe = {Var(L"v"), Var(L"f"), Var(L"s"), Var(L"x"), Var(L"y"), Var(L"e"), Var(L"q"), Var(L"Fenster"),
                           Var(L"Text"), Var(L"u")};
    host.Marken = {L"P"};
    host.Bloecke = {L"B"};
    const std::wstring ts = L"Tastatur_Taste_Senden", ta = L"Tastatur_Taste_Abfragen";
    // Cases with a third entry are rewritten by the first build: "0050" becomes 50, "1.2.2011"
    // becomes "01.02.2011" and "9:3" becomes "09:03:00". The others must return character for
    // character, so the time "12:00" of Wiederholungen gets no seconds. The mark of a defining
    // line follows the closing bracket for a position but stands before the opening one for a
    // block, hence the two ways to place it.
    const Fall faelle[] = {
        {&TastaturTasteSendenBeschreibung(), {Lit(L"F5"), L"116", Kw(L"Unten"), Kw(L"Erweitert")}},
        {&TastaturTasteSendenBeschreibung(), {Var(L"v"), L"0", Kw(L"Unten + Oben"), L""}},
        {&TastaturTextSendenBeschreibung(), {Lit(L"Hallo Welt"), Kw(L"Ja")}},
        {&TastaturTextSendenBeschreibung(), {Var(L"v"), Kw(L"Nein")}},
        {&TastaturTextSendenBeschreibung(), {Lit(L""), Kw(L"Nein")}},
        {&TastaturTasteAbfragenBeschreibung(), {Lit(L"A"), L"65", Var(L"s"), Kw(L"UntenOben")}},
        {&TastaturTasteAbfragenBeschreibung(), {Lit(L"NUM-FESTSTELL"), L"144", Var(L"s"), Kw(L"AnAus")}},
        // Three arguments: "Unten / Oben" stays checked (marked: the build adds the option).
        {&TastaturTasteAbfragenBeschreibung(),
         {Lit(L"A"), L"65", Var(L"s")},
         Zeile(ta, {Lit(L"A"), L"65", Var(L"s"), Kw(L"UntenOben")})},
        {&MausTasteSendenBeschreibung(), {Kw(L"Links"), Kw(L"Unten"), L"rel 10", L"-5", Var(L"f")}},
        {&MausTasteSendenBeschreibung(), {Var(L"v"), Kw(L"Unten + Oben"), Var(L"x"), L"rel -5"}},
        {&MausPositionSetzenBeschreibung(), {L"100", L"200"}},
        {&MausPositionSetzenBeschreibung(), {L"rel 5", Var(L"y"), Var(L"f")}},
        {&MausScrollRadBeschreibung(), {Var(L"f"), L"-120"}},
        {&MausPositionRelativierenBeschreibung(), {Kw(L"An")}},
        {&MausPositionRelativierenBeschreibung(), {Kw(L"Aus")}},
        {&MausTasteAbfragenBeschreibung(), {Kw(L"Rechts"), Var(L"s")}},
        {&MausPositionAbfragenBeschreibung(), {Var(L"x"), Var(L"y")}},
        {&PauseIntervallBeschreibung(), {L"250", Kw(L"MilliSekunden")}},
        {&PauseIntervallBeschreibung(), {Var(L"v"), Kw(L"Stunden")}},
        {&PauseIntervallBeschreibung(),
         {L"0050", Kw(L"Sekunden")},
         Zeile(L"Pause_Intervall", {L"50", Kw(L"Sekunden")})},
        {&PauseDatumZeitBeschreibung(), {Lit(L"24.12.2010"), Lit(L"18:00:00")}},
        {&PauseDatumZeitBeschreibung(), {Var(L"v"), Lit(L"")}},
        {&PauseDatumZeitBeschreibung(), {Lit(L""), Lit(L"")}},
        {&PauseDatumZeitBeschreibung(),
         {Lit(L"1.2.2011"), Lit(L"9:3")},
         Zeile(L"Pause_DatumZeit", {Lit(L"01.02.2011"), Lit(L"09:03:00")})},
        {&PauseFensterBeschreibung(), {Var(L"Fenster"), Kw(L"Titel"), Lit(L"Rechner"), Kw(L"Nein"), Kw(L"Ja")}},
        {&PauseFensterBeschreibung(),
         {Kw(L"Desktop"), Kw(L"FensterGr\u00F6\u00DFe"), Kw(L"leer"), Kw(L"Ja"), Kw(L"Nein")}},
        {&PauseFensterBeschreibung(), {Kw(L"KXWebBrowser"), Var(L"v"), Var(L"v"), Kw(L"Nein"), Kw(L"Nein")}},
        {&PauseFensterBeschreibung(), {Var(L"f"), Kw(L"H\u00F6he"), Lit(L""), Kw(L"Nein"), Kw(L"Nein")}},
        {&PauseMausBeschreibung(),
         {Kw(L"Links"), Kw(L"Unten"), L"\u00AB X > \u00BB", L"100", L"\u00AB Y = \u00BB", L"0", Kw(L"Nein"), Kw(L"Nein"),
          Kw(L"Nein"), Kw(L"Nein"), L"", L""}},
        {&PauseMausBeschreibung(),
         {Kw(L"Jede Taste"), Kw(L"Unten oder Oben"), L"\u00AB X < \u00BB", L"-5", L"\u00AB Y > \u00BB", Var(L"y"),
          Kw(L"Ja"), Kw(L"Nein"), Kw(L"Ja"), Kw(L"Nein"), Var(L"e"), Var(L"s")}},
        {&PauseTastaturBeschreibung(),
         {Lit(L"F5"), L"116", Kw(L"Unten"), Kw(L"Ja"), Kw(L"Nein"), Kw(L"Nein"), Kw(L"Ja"), Var(L"e"), Var(L"s")}},
        {&PauseTastaturBeschreibung(),
         {Kw(L"Jede Taste"), L"0", Kw(L"Unten oder Oben"), Kw(L"Nein"), Kw(L"Nein"), Kw(L"Nein"), Kw(L"Nein"), L"", L""}},
        {&PauseNachrichtBeschreibung(),
         {Kw(L"WM_COPYDATA"), Kw(L"ID vergleichen"), Lit(L"7"), Kw(L"Text speichern"), Var(L"Text")}},
        {&PauseNachrichtBeschreibung(),
         {Lit(L"MeinSignal"), Kw(L"P1 ignorieren"), Lit(L""), Kw(L"P2 vergleichen"), Lit(L"12")}},
        {&PauseNachrichtBeschreibung(), {Var(L"v"), Kw(L"P1 speichern"), Var(L"x"), Kw(L"P2 speichern"), Var(L"y")}},
        {&PauseScrollRadBeschreibung(), {Kw(L"Hoch oder Runter"), Var(L"e")}},
        {&PauseScrollRadBeschreibung(), {Kw(L"Runter"), L""}},
        {&PauseZwischenablageBeschreibung(), {}},
        {&PauseZwischenablageBeschreibung(), {Var(L"e")}},
        {&VarWennDannBeschreibung(),
         {Var(L"q"), Kw(L"Wert"), Kw(L"NICHT"), Kw(L"Gro\u00DFKleinschreibung"), Lit(L"Hallo")}},
        {&VarWennDannBeschreibung(), {Var(L"q"), Kw(L"Screen_X"), Kw(L""), L"", L"5"}},
        {&VarWennDannBeschreibung(), {Var(L"q"), Var(L"f"), Kw(L""), Var(L"s"), Var(L"v")}},
        {&WiederholungenBeschreibung(), {Kw(L"Intervall"), L"5", Kw(L"Sekunden")}},
        {&WiederholungenBeschreibung(), {Kw(L"Intervall"), Var(L"v"), Var(L"u")}},
        {&WiederholungenBeschreibung(), {Kw(L"DatumZeit"), Lit(L""), Lit(L"")}},
        {&WiederholungenBeschreibung(), {Kw(L"DatumZeit"), Lit(L"24.12.2030"), Lit(L"12:00")}},
        {&WiederholungenBeschreibung(), {Kw(L"Anzahl"), L"5", Lit(L"")}},
        {&WiederholungenBeschreibung(), {Kw(L"BisVariable"), Var(L"q"), Lit(L"x")}},
        {&WiedergabePositionBeschreibung(), {Kw(L"Setzen"), Lit(L"Q")}, L"", L"", kMarke},
        {&WiedergabePositionBeschreibung(), {Kw(L"GeheZu"), Lit(L"P")}},
        {&WiedergabePositionBeschreibung(), {Kw(L"Zur\u00FCck"), Lit(L"P")}},
        {&WiedergabeBlockBeschreibung(), {Kw(L"Erstellen"), Lit(L"C"), Kw(L"\u00DCberspringen")}, L"",
         L"WiedergabeBlock" + kMarke},
        {&WiedergabeBlockBeschreibung(), {Kw(L"Erstellen"), Lit(L"C"), L""}, L"", L"WiedergabeBlock" + kMarke},
        {&WiedergabeBlockBeschreibung(), {Kw(L"GeheZu"), Lit(L"B"), L""}},
    };
    const auto& satz = interpreter::Befehlssatz::Programm();
    for (const Fall& f : faelle) {
        // Only the defining lines of a block need a name of their own, since the mark belongs to
        // the text before the bracket.
        const std::wstring name = f.name.empty() ? f.beschreibung->Befehl : f.name;
        const std::wstring zeile = Zeile(name, f.args) + f.anhang;
        // The whole way in one step: the line is split and read into a state that starts from the
        // preset, and that state is built again. The same host serves both halves, so a variable
        // known while reading is also known while building.
        const BauErgebnis e = BaueZeile(*f.beschreibung, LeseZeile(*f.beschreibung, host, zeile), host, false);
        // The first line that does not build ends the test. Its first message is printed, and the
        // check for an empty list keeps the index valid when there is none.
        ASSERT_TRUE(e.Ok) << S(zeile) << (e.Meldungen.empty() ? "" : S(e.Meldungen[0]));
        const std::wstring erwartet = f.normal.empty() ? zeile : f.normal;
        EXPECT_EQ(e.Text, erwartet) << S(zeile);
        // The normalised line stays as it is.
        if (!f.normal.empty()) {
            // Normalising must settle after one pass: the line with 50 is read and built again and
            // still has 50.
            EXPECT_EQ(BaueZeile(*f.beschreibung, LeseZeile(*f.beschreibung, host, e.Text), host, false).Text, e.Text);
        }
        std::vector<std::wstring> args = common::ParameterZerlegen(erwartet, L"\u201A", true);
        std::vector<std::wstring> gemeint = f.args;
        // One empty argument and no argument at all are both written as "()", and the splitter
        // returns nothing for it. The intended list is emptied to match.
        if (gemeint.size() == 1 && gemeint[0].empty()) gemeint.clear();
        // For a rewritten line the arguments rightly differ from those of the case, 50 against
        // "0050" for example, so only unchanged lines are compared here.
        if (f.normal.empty()) {
            EXPECT_EQ(args, gemeint) << S(zeile);
        }
        // The interpreter finds its row; a position's defining line has none.
        const int row = satz.Finden(common::BefehlsnameAusZeile(erwartet), erwartet);
        // Only a position's defining line carries the mark as an appendix. That of a block has it
        // in the name, takes the other branch and must be found by the interpreter.
        if (f.anhang == kMarke) {
            EXPECT_LT(row, 0) << S(zeile);
        } else {
            // The row is used as an index right below, so a negative one has to stop the test
            // first.
            ASSERT_GE(row, 0) << S(zeile);
            // Rows of one command by its first argument carry it after the name.
            EXPECT_TRUE(std::wstring(satz.Zeile(row).Text).starts_with(f.beschreibung->Befehl)) << S(zeile);
        }
    }
}

TEST(PanelRueckweg, JedesPanelIstInDerTabelleUnterSeinerKlasse) {
    for (const wchar_t* klasse :
         {L"TframeTastatur_Taste_Senden", L"TframeTastatur_Text_Senden", L"TframeTastatur_Taste_Abfragen",
          L"TframeMaus_Taste_Senden", L"TframeMaus_Position_Setzen", L"TframeMaus_ScrollRad",
          L"TframeMaus_Position_Relativieren", L"TframeMaus_Taste_Abfragen", L"TframeMaus_Position_Abfragen",
          L"TframePause_Intervall", L"TframePause_DatumZeit", L"TframePause_Fenster", L"TframePause_Maus",
          L"TframePause_Tastatur", L"TframePause_Nachricht", L"TframePause_ScrollRad", L"TframePause_Zwischenablage",
          L"TframeVar_Wenn_Dann", L"TframeWiederholungen", L"TframeWiedergabePosition", L"TframeWiedergabeBlock"}) {
        // The lookup uses the class name as plain text, so a panel left out of the table or
        // entered under another spelling shows up here as a null pointer.
        const PanelBeschreibung* b = PanelBeschreibungFuer(klasse);
        // Stops before the pointer is used.
        ASSERT_NE(b, nullptr) << S(klasse);
        // The key in the table and the class in the description must agree, as a lookup could
        // otherwise lead to the description of another panel.
        EXPECT_EQ(b->Klasse, klasse);
    }
}

// The property keywords are the interpreter's, in the order of the window data; the field keywords
// are WERT, BILD or such keys.
TEST(PanelSchluessel, EigenschaftenUndFelderSindDieDesInterpreters) {
    // These are the keywords as the panels write them, each between a pair of marks.
    const auto& eigenschaften = FensterEigenschaften();
    // The count is fixed on purpose of comparison: the loop below only runs over the panel's own
    // list and would not notice entries missing from its end.
    ASSERT_EQ(eigenschaften.size(), 28u);
    // Drops the first and the last character, which are the marks. The key must therefore have at
    // least two characters.
    const auto ohneKlammern = [](const std::wstring& k) { return k.substr(1, k.size() - 2); };
    // The search returns the index of the entry in the interpreter's window data, and it has to
    // equal the place in the panel's list. Two swapped keywords fail here even though both exist.
    // The key is put in capitals before the search.
    for (size_t i = 0; i < eigenschaften.size(); ++i)
        EXPECT_EQ(interpreter::FensterEintragNachFeld(common::GrossSchreiben(ohneKlammern(eigenschaften[i]))),
                  static_cast<int>(i))
            << S(eigenschaften[i]);
    const auto& felder = FeldSchluessel();
    // Guards against a keyword silently added or dropped, which the loop would accept as long as
    // each remaining one is known.
    ASSERT_EQ(felder.size(), 30u);
    for (const std::wstring& f : felder) {
        // Unlike the properties, the fields are only tested for being known, not for their order.
        // WERT and BILD are accepted by name, and any other key must have an entry, which is an
        // index of zero or more.
        const std::wstring gross = common::GrossSchreiben(ohneKlammern(f));
        EXPECT_TRUE(gross == L"WERT" || gross == L"BILD" || interpreter::FensterEintragNachFeld(gross) >= 0) << S(f);
    }
}

}  // namespace tx::panels
