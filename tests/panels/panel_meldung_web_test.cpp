// The message-window, dialog and web command panels: what each writes for a state, the messages it
// refuses with, every line read back and built again, and what the interpreter makes of the lines.
#include <gtest/gtest.h>

#include "common/befehlszeile.h"
#include "common/elementtext.h"
#include "common/webbefehle.h"
#include "interpreter/anfragen/anfragen_texte.h"
#include "interpreter/befehle/befehle.h"
#include "interpreter/fakehost.h"
#include "panels/meldungen/panel_meldung.h"
#include "panels/rahmen/panel_tabelle.h"
#include "panels/web/panel_web.h"
#include "support/makrozeilen.h"
#include "test_panel_host.h"

namespace tx::panels {

namespace {

using test::Kw;
using test::Lit;
using test::Var;
using test::Zeile;

// Looks a command up by its exact name, first among the fixed panel descriptions and then among
// the web panels. An unknown name throws, so a misspelled command in a test ends that test with an
// error and no null pointer is dereferenced.
const PanelBeschreibung& Panel(const std::wstring& befehl) {
    for (const PanelBeschreibung* b : AllePanelBeschreibungen())
        if (b->Befehl == befehl) return *b;
    // Web panels are found in two steps: the name gives the panel class, and class and name
    // together give the description.
    const PanelBeschreibung* web = PanelBeschreibungFuer(WebPanelKlasse(befehl), befehl);
    if (!web) throw std::runtime_error("kein Panel");
    return *web;
}

// The macro of the examples: messages Start and Ende, variables ·b·, ·a·, ·e·.
TestPanelHost Host() {
    // The variables are entered as b, a, e, while the tests expect lists in the order a, b, e, so
    // a list that merely copied the host's order would fail. The messages work the other way
    // round: Start stays before Ende, as entered.
    TestPanelHost host;
    host.MeldungsNamen = {L"Start", L"Ende"};
    host.VariablenListe = {Var(L"b"), Var(L"a"), Var(L"e")};
    return host;
}

// The refusal texts are compared whole and letter for letter with what the panels return, so a
// changed wording in a panel has to be changed here too. The umlauts are written as escapes, which
// keeps the comparison independent of the encoding the source is read in.
const std::wstring kMeldungFehlt =
    L"Sie m\u00FCssen eine Meldung w\u00E4hlen oder eine Variable, die den Namen der Meldung enth\u00E4lt.";
const std::wstring kElementFehlt =
    L"Sie m\u00FCssen ein Element w\u00E4hlen oder eine Variable, die den Namen des Elements enth\u00E4lt.";
const std::wstring kEigenschaftFehlt =
    L"Sie m\u00FCssen eine Eigenschaft w\u00E4hlen oder eine Variable, die den Namen der Eigenschaft enth\u00E4lt.";
// Builds the refusal for a number field from the field's label: Ganzzahl(L"X") gives "Sie müssen X
// als ganzzahligen (Integer) Wert eingeben." The label may be a phrase with its article, as for
// the height of the upper text area.
std::wstring Ganzzahl(const std::wstring& was) {
    return L"Sie m\u00FCssen " + was + L" als ganzzahligen (Integer) Wert eingeben.";
}
const std::wstring kKnoepfe =
    L"Sie m\u00FCssen mindestenst eine Schaltfl\u00E4che anzeigen lassen (Ja, Nein, Ok, Abbrechen).";
const std::wstring kVariable = L"Sie m\u00FCssen eine Variable w\u00E4hlen.";

}  // namespace

// Checks the choices offered by the message boxes before anything is selected, since each list is
// filled from the panel's initial state. The lists join fixed or designed entries with the macro's
// variables, and the order is part of the expectation.
TEST(MeldungPanels, ListenDerMeldungenUndEigenschaften) {
    const TestPanelHost host = Host();
    for (const wchar_t* befehl : {L"Meldung_Anzeigen", L"Meldung_Schlie\u00DFen", L"Meldung_Element_Abfragen",
                                  L"Meldung_Element_Anpassen"}) {
        const PanelBeschreibung& b = Panel(befehl);
        // The message names come first, in brackets and in the host's order, followed by the
        // variables in alphabetical order. With this host that makes 2 + 3 = 5 entries for all
        // four commands.
        EXPECT_EQ(ListeFuellen(b, L"cmbxMeldung", Anfangszustand(b), host),
                  (std::vector<std::wstring>{Lit(L"Start"), Lit(L"Ende"), Var(L"a"), Var(L"b"), Var(L"e")}))
            << S(befehl);
    }
    // The command is spelled with ß but its class with ss, so the class name can't be derived by
    // joining a prefix to the command.
    EXPECT_EQ(Panel(L"Meldung_Schlie\u00DFen").Klasse, L"TframeMeldung_Schliessen");

    // The expected property keywords in list order. The order counts because the vectors are
    // compared element by element.
    std::vector<std::wstring> abfrage;
    for (const wchar_t* k :
         {L"Objekt", L"Name", L"Klasse", L"Kontainer", L"Position", L"AnkerLinks", L"AnkerOben", L"AnkerRechts",
          L"AnkerUnten", L"X", L"Y", L"Breite", L"Hoehe", L"Text", L"RahmenStil", L"KanteAussen", L"KanteInnen",
          L"KantenBreite", L"IconSys", L"IconMin", L"IconMax", L"FormStil", L"Ctl3D", L"Zentrieren", L"Strecken",
          L"Proportional", L"Schriftart", L"SchriftFarbe", L"SchriftGroesse", L"SchriftFett", L"SchriftKursiv",
          L"SchriftUnterstrichen", L"SchriftDurchgestrichen", L"Farbe", L"Magnetisch", L"Durchsichtigkeit",
          L"TransparenteFarbe", L"FensterStatus", L"Items", L"BildVariable", L"Datei", L"NurListe", L"Checked",
          L"TabIndex", L"ItemIndex", L"Variable", L"Aktion"})
        abfrage.push_back(Kw(k));
    // Changing an element offers the same properties as querying it, without the first three:
    // Objekt, Name and Klasse. The slice depends on these three staying at the front of the list
    // above.
    const std::vector<std::wstring> anpassen(abfrage.begin() + 3, abfrage.end());
    const std::vector<std::wstring> vars = {Var(L"a"), Var(L"b"), Var(L"e")};
    // Takes the list by value, so appending the variables leaves abfrage and anpassen unchanged
    // for the size checks below.
    const auto mitVariablen = [&](std::vector<std::wstring> l) {
        l.insert(l.end(), vars.begin(), vars.end());
        return l;
    };
    const PanelBeschreibung& ab = Panel(L"Meldung_Element_Abfragen");
    const PanelBeschreibung& an = Panel(L"Meldung_Element_Anpassen");
    // 47 properties and 3 variables make 50 entries here; the list for changing has 44 + 3 = 47.
    EXPECT_EQ(ListeFuellen(ab, L"cmbxEigenschaft", Anfangszustand(ab), host), mitVariablen(abfrage));
    EXPECT_EQ(ListeFuellen(an, L"cmbxEigenschaft", Anfangszustand(an), host), mitVariablen(anpassen));
    EXPECT_EQ(abfrage.size(), 47u);
    EXPECT_EQ(anpassen.size(), 44u);
    // Neither box lists names from the message itself, so only the three variables are offered. An
    // element name such as Button1 has to be typed.
    for (const wchar_t* box : {L"cmbxElement", L"cmbxVariable"})
        EXPECT_EQ(ListeFuellen(ab, box, Anfangszustand(ab), host), vars) << S(box);
}

// A state (values by control) built into a line, or refused with these messages.
TEST(MeldungDialogWebPanels, ZeilenUndMeldungen) {
    const TestPanelHost host = Host();
    // One row of the table. A row with arguments expects a built line; a row without them expects
    // a refusal with exactly the given messages.
    struct Fall {
        const char* name;
        std::wstring befehl;
        // Pairs of control name and text, set on top of the panel's initial state. Controls left
        // out keep their preset, which is why several web rows expect "Browser 1" without setting
        // it. Check boxes are given as the text "1".
        std::vector<std::pair<std::wstring, std::wstring>> werte;
        std::vector<std::wstring> args;  // the line's arguments
        // The order matters: messages are expected in the order the panel checks its fields. For
        // Dialog_Meldung with Y = "a" and no button chosen, the complaint about Y comes before the
        // one about the buttons.
        std::vector<std::wstring> meldungen;
    };
    const std::wstring j = Kw(L"Ja"), n = Kw(L"Nein");
    // The refusal for values that would break the line apart. It is fetched from the common code,
    // so these rows follow a change of its wording.
    const std::vector<std::wstring> reserviert = common::ReservierteZeichenMeldung();
    // Number boxes are normalised: "0050" becomes 50, "000" becomes 0, "-7" and a variable stay as
    // they are, and "12a" or an empty box is refused. A coordinate whose axis is centred skips
    // this: Dialog_Farbwahl then writes "0050" and "x" as typed, or leaves the argument empty.
    // Skipping the number check doesn't lift the check for the separator, so "10‚ 20" is still
    // refused there. Typed texts get brackets, while variables and keywords are written bare.
    const Fall faelle[] = {
        {"Anzeigen", L"Meldung_Anzeigen", {{L"cmbxMeldung", Lit(L"Start")}, {L"chbxPause", L"1"}, {L"cmbxErgebnis", Var(L"a")}},
         {Lit(L"Start"), j, Var(L"a")}, {}},
        {"Anzeigen ohne Ergebnis", L"Meldung_Anzeigen", {{L"cmbxMeldung", Lit(L"Start")}, {L"chbxPause", L"1"}},
         {Lit(L"Start"), j, L""}, {}},
        {"Anzeigen leer", L"Meldung_Anzeigen", {}, {}, {kMeldungFehlt}},
        {"Schliessen Variable", L"Meldung_Schlie\u00DFen", {{L"cmbxMeldung", Var(L"b")}}, {Var(L"b")}, {}},
        {"Abfragen", L"Meldung_Element_Abfragen",
         {{L"cmbxMeldung", Lit(L"Start")}, {L"cmbxElement", L"Button1"}, {L"cmbxEigenschaft", Kw(L"Text")}},
         {Lit(L"Start"), Lit(L"Button1"), Kw(L"Text"), Lit(L"")}, {}},
        {"Abfragen Element als Variable", L"Meldung_Element_Abfragen",
         {{L"cmbxMeldung", Lit(L"Ende")}, {L"cmbxElement", Var(L"a")}, {L"cmbxEigenschaft", Var(L"b")},
          {L"cmbxVariable", Var(L"e")}},
         {Lit(L"Ende"), Var(L"a"), Var(L"b"), Var(L"e")}, {}},
        {"Abfragen leer", L"Meldung_Element_Abfragen", {}, {}, {kMeldungFehlt, kElementFehlt, kEigenschaftFehlt}},
        {"Anpassen leerer Wert", L"Meldung_Element_Anpassen",
         {{L"cmbxMeldung", Lit(L"Start")}, {L"cmbxElement", L"Edit1"}, {L"cmbxEigenschaft", Kw(L"Farbe")}},
         {Lit(L"Start"), Lit(L"Edit1"), Kw(L"Farbe"), Lit(L"")}, {}},
        {"Farbwahl zentriert ohne X und Y", L"Dialog_Farbwahl",
         {{L"chbxHZentrieren", L"1"}, {L"chbxVZentrieren", L"1"}, {L"cmbxErgebnis", Var(L"e")}},
         {Lit(L""), Lit(L""), L"", L"", j, j, Var(L"e")}, {}},
        {"Farbwahl X leer, nicht zentriert", L"Dialog_Farbwahl", {{L"chbxVZentrieren", L"1"}}, {}, {Ganzzahl(L"X")}},
        {"Farbwahl zentriert wie getippt", L"Dialog_Farbwahl",
         {{L"cmbxX", L"0050"}, {L"cmbxY", L"x"}, {L"chbxHZentrieren", L"1"}, {L"chbxVZentrieren", L"1"}},
         {Lit(L""), Lit(L""), L"0050", L"x", j, j, L""}, {}},
        {"Nullen und Vorzeichen", L"Dialog_Datei_Speichern",
         {{L"cmbxX", L"0050"}, {L"cmbxY", L"000"}, {L"cmbxBreite", L"-7"}, {L"cmbxHoehe", Var(L"a")},
          {L"cmbxTitel", Var(L"b")}, {L"cmbxVorgabe", L"C:\\x"}},
         {Var(L"b"), Lit(L"C:\\x"), L"50", L"0", L"-7", Var(L"a"), n, n, L""}, {}},
        {"12a und leere Breite", L"Dialog_Verzeichniswahl", {{L"cmbxX", L"12a"}, {L"cmbxY", L"1"}, {L"cmbxHoehe", L"2"}},
         {}, {Ganzzahl(L"X"), Ganzzahl(L"Breite")}},
        {"Meldung ohne Knopf nach den Koordinaten", L"Dialog_Meldung",
         {{L"cmbxX", L"1"}, {L"cmbxY", L"a"}, {L"cmbxBreite", L"1"}, {L"cmbxHoehe", L"1"}}, {},
         {Ganzzahl(L"Y"), kKnoepfe}},
        {"Meldung", L"Dialog_Meldung",
         {{L"cmbxTitel", L"T"}, {L"cmbxText", L"Hallo"}, {L"chbxOk", L"1"}, {L"cmbxX", L"1"}, {L"cmbxY", L"2"},
          {L"cmbxBreite", L"300"}, {L"cmbxHoehe", L"200"}, {L"chbxZeilenUmbruch", L"1"}, {L"cmbxErgebnis", Var(L"e")}},
         {Lit(L"T"), Lit(L"Hallo"), n, n, j, n, L"1", L"2", L"300", L"200", n, n, j, Var(L"e")}, {}},
        {"Eingabe alle Zahlen falsch", L"Dialog_Eingabe", {}, {},
         {Ganzzahl(L"X"), Ganzzahl(L"Y"), Ganzzahl(L"Breite"), Ganzzahl(L"Hoehe"),
          Ganzzahl(L"die Hoehe des oberen Textbereichs")}},
        {"Menue leer", L"Dialog_Men\u00FC", {}, {},
         {L"Sie m\u00FCssen eine Variable w\u00E4hlen, die die Men\u00FCkonfiguration enth\u00E4lt.", Ganzzahl(L"X"),
          Ganzzahl(L"Y"),
          L"Sie m\u00FCssen eine Variable w\u00E4hlen, in der das Ergebnis des Dialogs gespeichert werden soll."}},
        {"Menue Konfig nicht deklariert", L"Dialog_Men\u00FC",
         {{L"cmbxX", L"5"}, {L"cmbxY", L"006"}, {L"cmbxKonfig", Var(L"z")}, {L"cmbxErgebnis", Var(L"e")}}, {},
         {L"Sie m\u00FCssen eine Variable w\u00E4hlen, die die Men\u00FCkonfiguration enth\u00E4lt."}},
        {"Menue", L"Dialog_Men\u00FC",
         {{L"cmbxX", L"5"}, {L"cmbxY", L"006"}, {L"cmbxKonfig", Var(L"a")}, {L"cmbxErgebnis", Var(L"e")}},
         {L"5", L"6", Var(L"a"), Var(L"e")}, {}},
        // A raw argument that carries the separator would add an argument and move the later ones.
        {"zentriertes X mit Trenner", L"Dialog_Farbwahl",
         {{L"cmbxX", L"10\u201A 20"}, {L"chbxHZentrieren", L"1"}, {L"cmbxY", L"1"}}, {}, reserviert},
        {"Oeffnen", L"Web_\u00D6ffnen",
         {{L"cmbxParam_2", L"http://x.de/a"}, {L"cmbxParam_3", Kw(L"Einzeln")}, {L"cmbxParam_4", L"100"},
          {L"cmbxParam_5", L"1000"}},
         {Lit(L"Browser 1"), Lit(L"http://x.de/a"), Kw(L"Einzeln"), L"100", L"1000"}, {}},
        {"Oeffnen nur Name", L"Web_\u00D6ffnen", {}, {},
         {L"Sie m\u00FCssen angeben, welche Seite (URL) geladen werden soll.",
          L"Sie m\u00FCssen die Anordnung der Browserfensters festlegen.",
          L"Sie m\u00FCssen den Zoom des Browserfensters angeben.",
          L"Sie m\u00FCssen angeben, wie lange maximal auf die Seite gewartet wird (TimeOut)."}},
        {"Oeffnen TimeOut mit Trenner", L"Web_\u00D6ffnen",
         {{L"cmbxParam_2", L"a"}, {L"cmbxParam_3", Kw(L"Einzeln")}, {L"cmbxParam_4", L"1"},
          {L"cmbxParam_5", L"10\u201A 20"}},
         {}, reserviert},
        {"Groesse nur die erste", L"Web_Gr\u00F6\u00DFe", {{L"cmbxParam_1", Kw(L"Minimiert")}},
         {Kw(L"Minimiert"), L"", L"", L"", L""}, {}},
        {"Groesse leer", L"Web_Gr\u00F6\u00DFe", {}, {}, {L"Sie m\u00FCssen die Fenstergr\u00F6\u00DFe w\u00E4hlen."}},
        {"WarteBisGeladen ohne TimeOut", L"Web_WarteBisGeladen", {}, {Lit(L"Browser 1"), L"0"}, {}},
        {"Seitenname Variable, Zahl, Komma", L"Web_Download",
         {{L"cmbxParam_1", Var(L"a")}, {L"cmbxParam_2", L"12"}, {L"cmbxParam_3", L"1,5"}},
         {Var(L"a"), L"12", L"1,5"}, {}},
        {"Seitenname leer", L"Web_Stopp", {{L"cmbxParam_1", L""}}, {},
         {L"Sie m\u00FCssen den Namen des Browserfensters angeben."}},
        {"Seitenname BEGIN", L"Web_Stopp", {{L"cmbxParam_1", L"BEGIN"}}, {}, reserviert},
        {"Schliessen Alles", L"Web_Schlie\u00DFen", {{L"cmbxParam_1", Kw(L"Alles")}}, {Kw(L"Alles")}, {}},
        {"CacheLeeren", L"Web_CacheLeeren", {}, {Lit(L"")}, {}},
        {"Ergebnis nicht deklariert", L"Web_Titel_Abfragen", {{L"cmbxParam_2", Var(L"z")}}, {}, {kVariable}},
        {"Element_Abfragen leer", L"Web_Element_Abfragen", {{L"cmbxNameFenster", L""}}, {},
         {L"Sie m\u00FCssen den Namen des Zielfensters angeben.", L"Sie m\u00FCssen die gesuchte Eigenschaft angeben.",
          kVariable}},
        {"Element_Anpassen leer", L"Web_Element_Anpassen", {{L"cmbxNameFenster", L""}}, {},
         {L"Sie m\u00FCssen den Namen des Zielfensters angeben.",
          L"Sie m\u00FCssen zu \u00E4ndernde Eigenschaft angeben."}},
    };
    for (const Fall& f : faelle) {
        const PanelBeschreibung& b = Panel(f.befehl);
        // A fresh initial state for each row keeps values of one case from leaking into the next.
        PanelState st = Anfangszustand(b);
        for (const auto& [name, wert] : f.werte) st.Setzen(name, wert);
        const BauErgebnis e = BefehlErstellen(b, st, BauKontext{host});
        // An empty argument list marks a refusal, so a row that expects success must name at least
        // one argument. A command without parameters does so with one empty bracketed text, as
        // Web_CacheLeeren shows.
        if (!f.args.empty()) {
            // Stops the test at the first unexpected refusal and prints its first message. The
            // guard for an empty list is needed because Meldungen[0] would otherwise be read from
            // an empty vector.
            ASSERT_TRUE(e.Ok) << f.name << ": " << (e.Meldungen.empty() ? "" : S(e.Meldungen[0]));
            EXPECT_EQ(e.Text, Zeile(f.befehl, f.args)) << f.name;
        } else {
            EXPECT_FALSE(e.Ok) << f.name;
            // Compares the whole list, so a missing, additional or reordered message fails as
            // well.
            EXPECT_EQ(e.Meldungen, f.meldungen) << f.name;
        }
    }
}

// Every panel's line read back and built again is the same line; the interpreter splits it into its
// intended arguments and finds the command.
TEST(MeldungDialogWebPanels, JedeZeileKommtGleichZurueck) {
    const TestPanelHost host = Host();
    const std::wstring j = Kw(L"Ja"), n = Kw(L"Nein");
    // No separate expectation is needed here: the line made from the arguments is both the input
    // and the result.
    struct Fall {
        std::wstring befehl;
        std::vector<std::wstring> args;
    };
    // A vector, because the loop over the web commands below appends its generated lines to the
    // ones written out here. The written lines include values the lists don't offer, which must
    // survive reading and building unchanged.
    std::vector<Fall> faelle = {
        {L"Meldung_Anzeigen", {Lit(L"Start"), j, Var(L"a")}},
        {L"Meldung_Anzeigen", {Var(L"b"), n, L""}},
        // A message no longer designed stays chosen.
        {L"Meldung_Anzeigen", {Lit(L"Weg"), n, L""}},
        {L"Meldung_Schlie\u00DFen", {Lit(L"Ende")}},
        {L"Meldung_Element_Abfragen", {Lit(L"Start"), Lit(L"Button1"), Kw(L"Text"), Lit(L"")}},
        {L"Meldung_Element_Abfragen", {Lit(L"Start"), Var(L"a"), Kw(L"Objekt"), Var(L"e")}},
        // Out of the lists: a hand-written keyword, an undeclared variable, a literal property.
        {L"Meldung_Element_Abfragen", {Lit(L"Start"), Lit(L"B"), Kw(L"Unbekannt"), Var(L"z")}},
        {L"Meldung_Element_Anpassen", {Lit(L"Ende"), Lit(L"Edit1"), Lit(L"Farbe"), Lit(L"255")}},
        {L"Meldung_Element_Anpassen", {Lit(L"Ende"), Var(L"a"), Kw(L"Aktion"), Var(L"b")}},
        {L"Dialog_Meldung", {Lit(L"T"), Lit(L"x"), j, n, j, n, L"1", L"2", L"3", L"4", n, j, j, Var(L"e")}},
        {L"Dialog_Meldung", {Var(L"a"), Lit(L""), n, n, n, j, L"oben", L"", L"3", L"4", j, j, n, L""}},
        {L"Dialog_Eingabe", {Lit(L"T"), Lit(L"F"), L"40", Lit(L"v"), L"-5", L"6", L"300", L"100", n, n, Var(L"e")}},
        {L"Dialog_Verzeichniswahl", {Lit(L"T"), Lit(L"C:\\"), L"1", L"2", L"3", L"4", n, n, Var(L"e")}},
        {L"Dialog_Datei_\u00D6ffnen", {Lit(L"T"), Var(L"b"), Var(L"a"), L"2", L"3", L"4", n, n, Var(L"e")}},
        {L"Dialog_Datei_Speichern", {Lit(L"T"), Lit(L"d.txt"), L"1", L"2", L"3", L"4", n, n, L""}},
        {L"Dialog_Farbwahl", {Lit(L"F"), Lit(L"$FF"), L"", L"", j, j, Var(L"e")}},
        {L"Dialog_Men\u00FC", {L"5", Var(L"a"), Var(L"b"), Var(L"e")}},
        {L"Web_Element_Abfragen",
         {Lit(L"Browser 1"), Lit(L"f"), Lit(L""), Lit(L"n"), Lit(L""), Lit(L"id"), Lit(L""), Lit(L""), Lit(L""),
          Lit(L""), Lit(L""), Lit(L""), Lit(L""), Kw(L"leer"), L"1", L"2", L"3", L"4", L"19", L"20", L"", L"",
          L"", L"", L"", Kw(L"leer"), Kw(L"Value"), j, n, Var(L"e")}},
        {L"Web_Element_Anpassen",
         {Var(L"a"), Lit(L""), Lit(L"t"), Lit(L""), Lit(L""), Lit(L""), Lit(L"INPUT"), Lit(L""), Lit(L""),
          Lit(L""), Lit(L""), Lit(L""), Lit(L""), Lit(L""), L"", L"", L"", L"", L"7", L"8", L"", L"", L"",
          L"", L"", L"", Lit(L"Farbe"), n, j, Kw(L"leer")}},
        {L"Web_Element_Anpassen",
         {Lit(L"Browser 1"), Lit(L""), Lit(L""), Lit(L""), Lit(L""), Lit(L""), Lit(L""), Lit(L""), Lit(L""),
          Lit(L""), Lit(L""), Lit(L""), Lit(L""), Lit(L""), L"", L"", L"", L"", L"", L"", L"", L"", L"", L"",
          L"", L"", Kw(L"Klick ausl\u00F6sen"), n, n, Lit(L"")}},
        // A keyword no list offers.
        {L"Web_Fokus", {Lit(L"Browser 1"), Kw(L"Fenster")}},
        {L"Web_\u00D6ffnen", {Lit(L"Browser 1"), Lit(L"http://x.de/?a=1"), Kw(L"Einzeln"), L"100", L"1000"}},
    };
    // One line for each web command from its schema.
    for (const common::WebBefehl& w : common::WebBefehle()) {
        // The schema supplies the type of each parameter, so a command newly added to the common
        // table is covered here without a written line. One without a schema stops the test.
        const WebSchema* schema = WebSchemaSuchen(std::wstring(w.name));
        ASSERT_NE(schema, nullptr) << S(std::wstring(w.name));
        // The commands of this class are the two element commands, whose 30 arguments are written
        // out in the table above.
        if (schema->Klasse == kWebKlasse3) continue;
        Fall f{schema->Befehl, {}};
        for (const WebParameter& p : schema->Parameter) {
            switch (p.Typ) {
                // A page name in first position is a bracketed text, a later one a variable, so
                // both forms are read back. "Browser 2" differs from the preset "Browser 1"; a
                // panel that ignored the line and kept its preset would be noticed.
                case WebTyp::Seitenname: f.args.push_back(f.args.empty() ? Lit(L"Browser 2") : Var(L"a")); break;
                case WebTyp::Ergebnis: f.args.push_back(Var(L"e")); break;
                // The last entry of the list rather than the first, so that a box falling back to
                // its first choice would change the line whenever the list has more than one
                // entry.
                case WebTyp::Schluessel: f.args.push_back(p.Eintraege.back()); break;
                // Umschlossen decides whether the text stands in brackets in the line. A bracketed
                // one may contain a blank, as in "x y"; the other kind is written raw, here as 5.
                case WebTyp::FreierText: f.args.push_back(p.Umschlossen ? Lit(L"x y") : L"5"); break;
            }
        }
        // A command without parameters still carries one empty bracketed argument in its line.
        // Without this the argument count checked below would be 0 for Web_CacheLeeren, whose line
        // has one.
        if (f.args.empty()) f.args = {Lit(L"")};
        faelle.push_back(f);
    }
    const auto& satz = interpreter::Befehlssatz::Programm();
    for (const Fall& f : faelle) {
        // The line is composed by the test helper, not by the panel, so the comparison below
        // doesn't measure the panel against itself.
        const std::wstring zeile = Zeile(f.befehl, f.args);
        const PanelBeschreibung& b = Panel(f.befehl);
        // Reads the line into a state and builds from that state alone. Whatever the reading drops
        // is therefore missing from the result, and the comparison with the original line shows
        // it.
        const BauErgebnis e = BefehlErstellen(b, Gelesen(b, host, zeile), BauKontext{host, false});
        ASSERT_TRUE(e.Ok) << S(zeile) << ": " << (e.Meldungen.empty() ? "" : S(e.Meldungen[0]));
        EXPECT_EQ(e.Text, zeile);
        // Splits the line without the panel, at the separator U+201A, which looks like a comma but
        // is another character. An ordinary comma, as in "1,5", stays inside its argument.
        EXPECT_EQ(common::ParameterZerlegen(zeile, L"\u201A", true), f.args) << S(zeile);
        if (const common::WebBefehl* w = common::WebBefehlSuchen(f.befehl)) {
            // Ties the panel's argument count to the one in the common command table. Commands
            // that are not web commands have no entry there and skip this check.
            EXPECT_EQ(f.args.size(), static_cast<size_t>(w->argumente)) << S(zeile);
        }
        // Looks up the command by its name and the whole line. A negative row means not found, and
        // has to be ruled out before the row is used as an index.
        const int row = satz.Finden(common::BefehlsnameAusZeile(zeile), zeile);
        ASSERT_GE(row, 0) << S(zeile);
        const std::wstring gefunden(satz.Zeile(row).Text);
        // For web commands the row found only has to be some Web_ entry; for the others its text
        // must be exactly the command. The gtest macros are built so that the unbraced else still
        // belongs to this if.
        if (f.befehl.starts_with(L"Web_"))
            EXPECT_TRUE(gefunden.starts_with(L"Web_")) << S(zeile);
        else
            EXPECT_EQ(gefunden, f.befehl) << S(zeile);
    }
}

// Looks at the state between reading and building, which a round trip alone can't show: two
// mistakes that cancel out would still give back the same line.
TEST(MeldungDialogWebPanels, LesenEinzelnerArgumente) {
    const TestPanelHost host = Host();
    // Button1 back in the element box, «Text» chosen.
    const PanelBeschreibung& ab = Panel(L"Meldung_Element_Abfragen");
    // The brackets belong to the line, not to the box: Lit(L"Button1") is shown as plain Button1,
    // while the keyword keeps its guillemets.
    PanelState st = Gelesen(ab, host, Zeile(ab.Befehl, {Lit(L"Start"), Lit(L"Button1"), Kw(L"Text"), Lit(L"")}));
    EXPECT_EQ(st.Wert(L"cmbxElement"), L"Button1");
    EXPECT_EQ(st.Wert(L"cmbxEigenschaft"), Kw(L"Text"));
    // The list already offers «Text», so reading it leaves no entry for this box in Zusatz.
    EXPECT_TRUE(st.Zusatz.count(L"cmbxEigenschaft") == 0);

    // The older 13-argument Dialog_Meldung: no line break, the 13th is the result; rebuilt with «Nein».
    const PanelBeschreibung& dm = Panel(L"Dialog_Meldung");
    // The argument count tells the two forms of this line apart. With 13 arguments the last one,
    // ·e·, is the result and the line break counts as off.
    std::vector<std::wstring> args = {Lit(L"T"), Lit(L"x"), Kw(L"Ja"), Kw(L"Nein"), Kw(L"Ja"), Kw(L"Nein"), L"1",
                                      L"2", L"3", L"4", Kw(L"Nein"), Kw(L"Ja"), Var(L"e")};
    st = Gelesen(dm, host, Zeile(dm.Befehl, args));
    EXPECT_FALSE(st.Gehakt(L"chbxZeilenUmbruch"));
    EXPECT_EQ(st.Wert(L"cmbxErgebnis"), Var(L"e"));
    // Inserts before the last element, so «Nein» takes index 12 and ·e· moves to index 13. The
    // line now has the 14 arguments that building is expected to write.
    args.insert(args.end() - 1, Kw(L"Nein"));
    EXPECT_EQ(BefehlErstellen(dm, st, BauKontext{host}).Text, Zeile(dm.Befehl, args));
    // With 14, argument 13 is the line break.
    args[12] = Kw(L"Ja");
    // Index 12 is argument 13. The same position held the result in the shorter line, so reading
    // it has to depend on the count.
    EXPECT_TRUE(Gelesen(dm, host, Zeile(dm.Befehl, args)).Gehakt(L"chbxZeilenUmbruch"));

    // Web_Element_Anpassen: 19 to HScrollPos, 20 to VScrollPos; "Ja" without guillemets unchecked;
    // a typed property is text.
    const PanelBeschreibung& wa = Panel(L"Web_Element_Anpassen");
    // Thirty empty arguments, of which only the interesting ones are filled. Indexes count from 0
    // and arguments from 1: w[18] is argument 19.
    std::vector<std::wstring> w(30, L"");
    w[0] = Lit(L"Browser 1");
    w[18] = L"19";
    w[19] = L"20";
    w[26] = Lit(L"Farbe");
    // Argument 28 carries the bare word and argument 29 the keyword «Ja». Only the second ticks
    // its box, which is what the two checks on chbxGrossKlein and chbxGenau below tell apart.
    w[27] = L"Ja";
    w[28] = Kw(L"Ja");
    st = Gelesen(wa, host, Zeile(wa.Befehl, w));
    EXPECT_EQ(st.Wert(L"cmbxHScrollPos"), L"19");
    EXPECT_EQ(st.Wert(L"cmbxVScrollPos"), L"20");
    EXPECT_EQ(st.Wert(L"cmbxEigenschaft"), L"Farbe");
    EXPECT_FALSE(st.Gehakt(L"chbxGrossKlein"));
    EXPECT_TRUE(st.Gehakt(L"chbxGenau"));

    // Short lines read without failing; what is missing reads as empty.
    for (const PanelBeschreibung* b : {&dm, &wa, &ab, &Panel(L"Web_\u00D6ffnen"), &Panel(L"Dialog_Men\u00FC")}) {
        // One argument is given where these panels read at least four, so nearly all of their
        // boxes have nothing to read.
        st = Gelesen(*b, host, Zeile(b->Befehl, {Lit(L"a")}));
        const BauErgebnis e = BefehlErstellen(*b, st, BauKontext{host});
        // Either outcome is accepted, but a refusal must come with at least one message; otherwise
        // the user would get neither a line nor a reason.
        EXPECT_TRUE(e.Ok || !e.Meldungen.empty()) << S(b->Befehl);
    }
}

// Checks that the web schemas, the common command table and the panel descriptions describe the
// same commands. Equal sizes together with a schema found for each command rule out both missing
// and surplus schemas, as long as no name occurs twice.
TEST(WebPanels, SchemaNachGenauemNamen) {
    EXPECT_EQ(WebSchemata().size(), common::WebBefehle().size());
    size_t anzahl[3] = {};
    for (const common::WebBefehl& w : common::WebBefehle()) {
        const WebSchema* s = WebSchemaSuchen(std::wstring(w.name));
        ASSERT_NE(s, nullptr);
        // The last character of the class name selects the counter: '1' gives index 0 and '3'
        // gives index 2. This needs every class name to end in one of the digits 1 to 3, or the
        // index would leave the array.
        anzahl[s->Klasse.back() - L'1']++;
        const PanelBeschreibung* b = PanelBeschreibungFuer(s->Klasse, s->Befehl);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Befehl, s->Befehl);
        // The query's result is the argument the web module answers into.
        if (s->Klasse != kWebKlasse2) continue;
        for (size_t i = 0; i < s->Parameter.size(); ++i) {
            // ergebnisArgument counts from 1, hence i + 1. The comparison works in both
            // directions: a query must have its result parameter at exactly this position, and a
            // command that is no query must not have one at all.
            EXPECT_EQ(s->Parameter[i].Typ == WebTyp::Ergebnis, w.abfrage && w.ergebnisArgument == int(i) + 1)
                << S(s->Befehl);
        }
    }
    // The three counts add up to 6 + 31 + 2 = 39 commands. A new web command changes one of them,
    // and this number has to be raised with it.
    EXPECT_EQ(anzahl[0], 6u);
    EXPECT_EQ(anzahl[1], 31u);
    EXPECT_EQ(anzahl[2], 2u);
    // Parts of names, other letter case, nothing: no panel.
    for (const wchar_t* name : {L"", L"Web_Zoom", L"Web_", L"web_stopp", L"Web_Stopp ", L"Dialog,Web_Stopp"})
        EXPECT_EQ(WebPanelKlasse(name), L"") << S(name);
    EXPECT_EQ(WebPanelKlasse(L"Web_CacheLeeren"), kWebKlasse1);
    // The class has to fit the command: Web_CacheLeeren belongs to the first class, so asking for
    // it in the second gives null.
    EXPECT_EQ(PanelBeschreibungFuer(kWebKlasse2, L"Web_CacheLeeren"), nullptr);
    // The third class behaves differently: a name it doesn't know gives the description of
    // Web_Element_Abfragen instead of null.
    EXPECT_EQ(PanelBeschreibungFuer(kWebKlasse3, L"Web_Irgendwas")->Befehl, L"Web_Element_Abfragen");
}

// Covers what the boxes offer and whether they accept typed text. The two element panels share
// control names but differ in both respects, because one stores a result and the other takes a
// value.
TEST(WebPanels, ListenUndKastenArten) {
    TestPanelHost host = Host();
    const PanelBeschreibung& ab = Panel(L"Web_Element_Abfragen");
    const PanelBeschreibung& an = Panel(L"Web_Element_Anpassen");
    const std::vector<std::wstring> vars = {Var(L"a"), Var(L"b"), Var(L"e")};
    // The sums separate the fixed properties from the host's three variables: 25 + 3 when
    // querying, 9 + 3 when changing.
    EXPECT_EQ(ListeFuellen(ab, L"cmbxEigenschaft", Anfangszustand(ab), host).size(), 25u + 3);
    EXPECT_EQ(ListeFuellen(an, L"cmbxEigenschaft", Anfangszustand(an), host).size(), 9u + 3);
    // A query needs a variable to put its result into, so nothing else is offered. When changing,
    // the same box holds the new value, and its list starts with «leer».
    EXPECT_EQ(ListeFuellen(ab, L"cmbxWertErgebnis", Anfangszustand(ab), host), vars);
    EXPECT_EQ(ListeFuellen(an, L"cmbxWertErgebnis", Anfangszustand(an), host).front(), Kw(L"leer"));
    EXPECT_EQ(ListeFuellen(ab, L"cmbxNameFenster", Anfangszustand(ab), host), vars);
    EXPECT_EQ(ListeFuellen(ab, L"cmbxCount", Anfangszustand(ab), host).front(), Kw(L"leer"));
    // The kind of box follows from this use: when querying, property and result can only be chosen
    // from the list; when changing, both may also be typed.
    EXPECT_EQ(ab.Zeile(L"cmbxEigenschaft")->Art, Steuerung::Auswahlliste);
    EXPECT_EQ(ab.Zeile(L"cmbxWertErgebnis")->Art, Steuerung::Auswahlliste);
    EXPECT_EQ(an.Zeile(L"cmbxEigenschaft")->Art, Steuerung::Kombibox);
    EXPECT_EQ(an.Zeile(L"cmbxWertErgebnis")->Art, Steuerung::Kombibox);
    EXPECT_FALSE(ab.ListenBeimEinrichten);

    const PanelBeschreibung& oe = Panel(L"Web_\u00D6ffnen");
    EXPECT_TRUE(oe.ListenBeimEinrichten);
    std::vector<std::wstring> captions;
    // Rows of the kind Fest are left out, as they are no input of the user. The remaining captions
    // must appear in the order of the line's arguments.
    for (const ArgRow& r : oe.Zeilen)
        if (r.Art != Steuerung::Fest) captions.push_back(r.Beschriftung);
    EXPECT_EQ(captions, (std::vector<std::wstring>{L"Name des Fensters", L"URL/Adresse", L"Anordnung", L"Zoom",
                                                   L"TimeOut"}));
    EXPECT_EQ(Anfangszustand(oe).Wert(L"cmbxParam_1"), L"Browser 1");
    EXPECT_EQ(ListeFuellen(Panel(L"Web_Schlie\u00DFen"), L"cmbxParam_1", {}, host).front(), Kw(L"Alles"));
    // The panel of a command without parameters still has one row.
    EXPECT_EQ(Panel(L"Web_CacheLeeren").Zeilen.size(), 1u);
}

// What the interpreter sends for each built line, with ·a· declared.
TEST(MeldungDialogWebPanels, AnfragenDesInterpreters) {
    // Sets up a macro thread without a real file: the fake host holds the lines of m.kx2, and the
    // declaration between the section marks makes ·a· known. File name and host have to be set
    // before Laden, and the variable gets its value only after that.
    interpreter::FakeHost fake;
    interpreter::TMakroDaten daten;
    interpreter::TMakroThread t{daten};
    fake.Makrodateien[L"m.kx2"] = {L"[Variablen<]", Var(L"a"), L"[>Variablen]"};
    t.Datei = L"m.kx2";
    t.Seam = &fake;
    t.Laden();
    ASSERT_TRUE(t.VariableSetzen(interpreter::WertVariable(Var(L"a"), L"Inhalt")));
    // Resolves an argument through the macro thread: here ·a· would become "Inhalt". The lambda
    // holds t by reference, so it must not be used beyond the life of t.
    const interpreter::ParameterAufloeser wert = [&t](const std::wstring& a) { return t.ParameterWert(a); };
    // Splits a request at its line breaks (CR LF, hence p + 2) and keeps empty fields: "a", two
    // breaks and "b" give three fields, the middle one empty. The rest after the last break is
    // always added, so an empty text still gives one field.
    const auto felder = [](const std::wstring& text) {
        std::vector<std::wstring> f;
        size_t von = 0;
        for (size_t p; (p = text.find(L"\r\n", von)) != std::wstring::npos; von = p + 2) f.push_back(text.substr(von, p - von));
        f.push_back(text.substr(von));
        return f;
    };
    TestPanelHost host = Host();
    // Brings the panel host in line with the macro above, which declares ·a· alone. Panels then
    // accept just the variable the interpreter knows.
    host.VariablenListe = {Var(L"a")};

    const PanelBeschreibung& ab = Panel(L"Meldung_Element_Abfragen");
    const std::wstring zeile = Zeile(ab.Befehl, {Lit(L"Start"), Lit(L"Button1"), Kw(L"Text"), Lit(L"")});
    const auto args = common::ParameterZerlegen(zeile, L"\u201A", true);
    const auto m = interpreter::MeldungAnfrage(ab.Befehl, args, wert);
    ASSERT_TRUE(m);
    // The request drops the prefix Meldung_ and doesn't carry the message name Start among its
    // fields. Element and property arrive without their marks, but the argument for the result
    // keeps its brackets, because it names a target and is not resolved.
    EXPECT_EQ(felder(*m), (std::vector<std::wstring>{L"Element_Abfragen", L"Button1", L"Text", Lit(L"")}));

    // Each dialog: the flags travel as "Ja"/"Nein", the result unresolved.
    for (const PanelBeschreibung* b : DialogBeschreibungen()) {
        PanelState st = Anfangszustand(*b);
        // One set of values for all dialogs, even where a dialog has no such control:
        // Dialog_Farbwahl, for example, has no width or height. Without the numbers the dialogs
        // would refuse to build.
        for (const wchar_t* c : {L"cmbxX", L"cmbxY", L"cmbxBreite", L"cmbxHoehe", L"cmbxTextbereich"}) st.Setzen(c, L"1");
        // Dialog_Meldung refuses a state without any button, so one has to be ticked. The choice
        // of Ok is what the check of the four button fields below relies on.
        st.Haken(L"chbxOk", true);
        // Dialog_Menü requires both a declared configuration variable and a result variable.
        st.Setzen(L"cmbxKonfig", Var(L"a"));
        st.Setzen(L"cmbxErgebnis", Var(L"a"));
        const BauErgebnis e = BefehlErstellen(*b, st, BauKontext{host});
        ASSERT_TRUE(e.Ok) << S(b->Befehl);
        const auto a = common::ParameterZerlegen(e.Text, L"\u201A", true);
        const auto d = interpreter::DialogAnfrage(b->Befehl, a, wert);
        ASSERT_TRUE(d) << S(b->Befehl);
        const auto f = felder(*d);
        EXPECT_EQ(f.front(), b->Befehl);
        // The field before the last is the result. It must still read ·a·; the resolved "Inhalt"
        // would leave the interpreter without a variable to store the answer in.
        EXPECT_EQ(f[f.size() - 2], Var(L"a")) << S(b->Befehl);
        EXPECT_EQ(f.back(), L"0");
        // Checks the fields between the command name and the result: none may start with a
        // guillemet, so «Ja» has to have become Ja. Writing i + 2 < size rather than subtracting
        // from the unsigned size avoids a wrap-around for very short requests.
        for (size_t i = 1; i + 2 < f.size(); ++i) EXPECT_NE(f[i].find(L'\u00AB'), 0u) << S(b->Befehl);
        if (b->Befehl == L"Dialog_Meldung") {
            // Field 0 is the command, 1 the title and 2 the text, so fields 3 to 6 are the buttons
            // Ja, Nein, Ok and Abbrechen. With only Ok ticked the third of them is "Ja".
            EXPECT_EQ(std::vector<std::wstring>(f.begin() + 3, f.begin() + 7),
                      (std::vector<std::wstring>{L"Nein", L"Nein", L"Ja", L"Nein"}));
        }
    }

    // Each web command's line: one field per argument, «leer» passed on, the queries' result unresolved.
    for (const WebSchema& s : WebSchemata()) {
        const PanelBeschreibung& b = Panel(s.Befehl);
        PanelState st = Anfangszustand(b);
        for (const ArgRow& r : b.Zeilen) {
            // Fixed rows have nothing to set, and check boxes keep their preset.
            if (r.Art == Steuerung::Fest || r.Art == Steuerung::Haken) continue;
            // A box with entries of its own takes the last one. Without entries, a pure selection
            // list only accepts a variable, and any other box gets "1", which passes as text and
            // as a number.
            if (!r.Eintraege.empty()) st.Setzen(r.Name, r.Eintraege.back());
            else st.Setzen(r.Name, r.Art == Steuerung::Auswahlliste ? Var(L"a") : L"1");
        }
        // These two controls belong to the element panels. They are set after the loop because
        // their general filling has to be replaced: the window gets a proper page name and the
        // result box the declared variable.
        st.Setzen(L"cmbxNameFenster", L"Browser 1");
        st.Setzen(L"cmbxWertErgebnis", Var(L"a"));
        const BauErgebnis e = BefehlErstellen(b, st, BauKontext{host});
        ASSERT_TRUE(e.Ok) << S(s.Befehl) << (e.Meldungen.empty() ? "" : S(e.Meldungen[0]));
        const auto a = common::ParameterZerlegen(e.Text, L"\u201A", true);
        const auto f = felder(interpreter::WebAnfrage(s.Befehl, a, wert));
        const common::WebBefehl* w = common::WebBefehlSuchen(s.Befehl);
        // The two additional fields are one before the arguments and one after them.
        ASSERT_EQ(f.size(), static_cast<size_t>(w->argumente) + 2) << S(s.Befehl);
        if (w->abfrage) {
            // ergebnisArgument counts from 1 and field 0 precedes the arguments, so the number can
            // be used as the field index directly: argument 2 is f[2], while in the split line it
            // is a[1].
            EXPECT_EQ(f[static_cast<size_t>(w->ergebnisArgument)], Var(L"a")) << S(s.Befehl);
        }
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i] != Kw(L"leer")) continue;
            EXPECT_EQ(f[i + 1], Kw(L"leer"));
        }
    }
}

// Every text box of every web panel: a value read from a line, built, read and built again stays the
// same value and the same line, whatever blanks, brackets or separators the value carries.
TEST(WebPanels, TextwerteUeberstehenLesenUndBauen) {
    const TestPanelHost host = Host();
    // A valid line of a command together with the boxes that may be varied. An empty name in
    // kaesten marks an argument that keeps its value; args and kaesten must stay equally long, as
    // one index serves both.
    struct Panelzeile {
        std::wstring befehl;
        std::vector<std::wstring> args;
        std::vector<std::wstring> kaesten;  // the boxes that take text, by argument
    };
    std::vector<Panelzeile> zeilen;
    for (const WebSchema& s : WebSchemata()) {
        if (s.Klasse == kWebKlasse3) continue;
        Panelzeile z{s.Befehl, {}, {}};
        for (size_t i = 0; i < s.Parameter.size(); ++i) {
            const WebParameter& p = s.Parameter[i];
            const bool text = p.Typ == WebTyp::Seitenname || p.Typ == WebTyp::FreierText;
            // Gives each parameter a value its panel accepts, so a refusal later on comes from the
            // varied argument and not from its neighbours.
            z.args.push_back(p.Typ == WebTyp::Ergebnis     ? Var(L"e")
                             : p.Typ == WebTyp::Schluessel ? p.Eintraege.back()
                             : text                        ? Lit(L"Browser 2")
                                                           : L"");
            // The boxes are numbered from 1: the parameter at index 0 belongs to cmbxParam_1.
            z.kaesten.push_back(text ? L"cmbxParam_" + std::to_wstring(i + 1) : L"");
        }
        if (z.args.empty()) continue;
        zeilen.push_back(std::move(z));
    }
    for (const bool anpassen : {false, true}) {
        Panelzeile z{anpassen ? L"Web_Element_Anpassen" : L"Web_Element_Abfragen", {}, {}};
        const PanelBeschreibung& b = Panel(z.befehl);
        // LeseFolge names the controls in the order in which the line's arguments are read.
        // Building args in the same order makes index k stand for the same argument in the line
        // and in kaesten.
        for (const std::wstring& name : b.LeseFolge({})) {
            const ArgRow* row = b.Zeile(name);
            // Only boxes that accept typed text are varied. The property box is therefore varied
            // for Web_Element_Anpassen, but not for Web_Element_Abfragen, where it is a selection
            // list.
            const bool text = row->Art == Steuerung::Kombibox;
            z.args.push_back(name == L"cmbxEigenschaft"                 ? Kw(L"Value")
                             : row->Art == Steuerung::Haken             ? Kw(L"Ja")
                             : name == L"cmbxWertErgebnis" && !anpassen ? Var(L"e")
                                                                        : Lit(L"x"));
            z.kaesten.push_back(text ? name : L"");
        }
        zeilen.push_back(std::move(z));
    }
    // Arguments as a line may carry them.
    const std::vector<std::wstring> werte = {Lit(L"a "),
                                             Lit(L" a"),
                                             Lit(L" a b "),
                                             Lit(L"\ta"),
                                             Lit(L"a\x01"),
                                             Lit(L"  "),
                                             Lit(Lit(L"x")),
                                             Lit(Lit(L"x") + L" "),
                                             Lit(L"a\u201A b"),
                                             Lit(L" 5"),
                                             Lit(L"5 "),
                                             Lit(L"1,5 "),
                                             Lit(L"5"),
                                             Lit(Var(L"a")),
                                             Lit(L""),
                                             L"5",
                                             L"a b",
                                             Var(L"a"),
                                             Kw(L"leer"),
                                             L"-7"};
    for (const Panelzeile& z : zeilen) {
        const PanelBeschreibung& b = Panel(z.befehl);
        for (size_t k = 0; k < z.args.size(); ++k) {
            if (z.kaesten[k].empty()) continue;
            for (const std::wstring& wert : werte) {
                // A copy for each value, so one argument at a time differs from the valid line.
                // Every text box goes through all 20 values.
                std::vector<std::wstring> args = z.args;
                args[k] = wert;
                const std::wstring zeile = Zeile(z.befehl, args);
                const PanelState erster = Gelesen(b, host, zeile);
                const BauErgebnis eins = BefehlErstellen(b, erster, BauKontext{host, false});
                // A box may be refused by its check ("‹  ›" is no page name), never for a value
                // it read that the line carried safely.
                if (!eins.Ok) {
                    // A refusal for another reason ends this value's check. The one for reserved
                    // characters is not allowed, because the value came out of a line that already
                    // carried it.
                    EXPECT_NE(eins.Meldungen, common::ReservierteZeichenMeldung()) << S(zeile);
                    continue;
                }
                const PanelState zweiter = Gelesen(b, host, eins.Text);
                // An empty box may be written as its preset ("0" for a missing time-out).
                if (!erster.Wert(z.kaesten[k]).empty())
                    EXPECT_EQ(zweiter.Wert(z.kaesten[k]), erster.Wert(z.kaesten[k])) << S(zeile);
                // The second build is compared with the first one, not with the original line,
                // because the first may normalise: an empty time-out becomes 0. From then on the
                // text must stay fixed, so opening and saving a line again can't keep altering it.
                const BauErgebnis zwei = BefehlErstellen(b, zweiter, BauKontext{host, false});
                EXPECT_TRUE(zwei.Ok) << S(eins.Text);
                EXPECT_EQ(zwei.Text, eins.Text) << S(zeile);
            }
        }
    }
}

}  // namespace tx::panels
