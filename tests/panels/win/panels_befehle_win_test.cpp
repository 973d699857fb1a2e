// The variable, information, text, number, file, clipboard and add-on panels in their windows:
// every one opens, is filled by designed names and inserts its line, reads the line back, refuses
// in the error window, switches pick list and edit field, filters keys, shows add-on descriptions
// while typing, and draws the search's active tab.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "common/zwischenablage_text_win.h"
#include "panel_fenster_win.h"
#include "panels/rahmen/panel_tabelle.h"
#include "shell/fenster/formfehlermeldung_win.h"
#include "support/makrozeilen.h"

namespace tx::panels {

namespace {

using test::Kw;
using test::Lit;
using test::Var;
using test::Zeile;

// The yes and no cells of a macro line. Both are set up at run time through Kw, and BefehlsFaelle
// reads them only when it is called from a test, after this file's globals have been built.
const std::wstring J = Kw(L"Ja"), N = Kw(L"Nein");

// One round trip: the panel class to open, the designed names with the values to enter, and the
// macro line that must come out. The order of `werte` counts, because a mode button empties the
// box it governs. In the first case rbtnVariable therefore comes before cmbxZuweisung; the other
// way round the chosen variable would be wiped again.
struct BefehlsFall {
    std::wstring klasse;
    std::vector<std::pair<std::wstring, std::wstring>> werte;  // in the order a user fills them
    // The expected macro line. It also serves as the trace text, since two cases share the class
    // TframeVar_Zuweisen.
    std::wstring text;
};

std::vector<BefehlsFall> BefehlsFaelle() {
    // The arguments of Datei_Suchen are put together here because most of them are blanks: 6
    // leading cells, 12 empty literals and 8 closing cells give 26 in all.
    std::vector<std::wstring> suche = {Lit(L"*.txt"), Lit(L"C:\\"), J, Lit(L""), N, N};
    for (int i = 0; i < 12; ++i) suche.push_back(Lit(L""));
    // Index 7 is the second of the twelve blanks, which start at index 6. The value must be
    // written after the loop: before it the vector holds six entries and index 7 does not exist.
    suche[7] = Lit(L"09:05:00");
    // «KB» comes from the unit the case chooses. «Bytes» and the remaining cells before the result
    // variable are what the panel writes for controls the case leaves alone.
    suche.insert(suche.end(), {L"0", Kw(L"KB"), L"0", Kw(L"Bytes"), L"220200222222222", Lit(L""), L"0", Var(L"e")});
    // The expected lines fix how a value becomes a cell. Typed text is wrapped as a literal (Abc
    // becomes Lit(Abc)), digits stay bare and keep their zeros (007), and keywords and variables
    // pass unchanged. A control left empty still holds its place, as an empty cell or an empty
    // literal depending on the argument: in Strings_Löschen the start 1 and the length 2 land at
    // indexes 2 and 5, with blanks between them.
    return {
        {L"TframeVar_Zuweisen",
         {{L"cmbxVariable", Var(L"a")}, {L"rbtnVariable", L"1"}, {L"cmbxZuweisung", Var(L"e")},
          {L"cmbxVariableFelder", Kw(L"Titel")}},
         Zeile(L"Var_Zuweisen", {Var(L"a"), Var(L"e"), Kw(L"Titel")})},
        {L"TframeVar_Zuweisen", {{L"cmbxVariable", Var(L"a")}, {L"cmbxZuweisung", L"007"}},
         Zeile(L"Var_Zuweisen", {Var(L"a"), L"007"})},
        {L"TframeVar_Pruefen",
         {{L"cmbxVariable1", Var(L"a")}, {L"cmbxFeld1", Kw(L"Wert")}, {L"cmbxPruefung", Kw(L"gleich")},
          {L"cmbxVariable2", L"Abc"}, {L"cmbxOption", Kw(L"Gro\u00DFKleinschreibung")}, {L"cmbxErgebnis", Var(L"e")}},
         Zeile(L"Var_Pr\u00FCfen",
               {Var(L"a"), Kw(L"Wert"), Kw(L"gleich"), Lit(L"Abc"), L"", Kw(L"Gro\u00DFKleinschreibung"), Var(L"e")})},
        {L"TframeVar_Zwischenablage",
         {{L"chbxDateiNamen", L"1"}, {L"rbtnLaden", L"1"}, {L"cmbxVariable", Var(L"a")}, {L"cmbxFeld", Kw(L"Wert")}},
         Zeile(L"Var_Zwischenablage", {Kw(L"Laden"), Var(L"a"), Kw(L"Wert"), Kw(L"Als Dateien")})},
        {L"TframeVar_Datei", {{L"cmbxVariable", Var(L"a")}, {L"cmbxFeld", Kw(L"Alles")}, {L"cmbxDatei", L"C:\\v.txt"}},
         Zeile(L"Var_Datei", {Kw(L"Speichern"), Var(L"a"), Kw(L"Alles"), Lit(L"C:\\v.txt")})},
        {L"TframeVar_Drucken",
         {{L"cmbxVariable", Var(L"a")}, {L"cmbxFeld", Kw(L"Wert")}, {L"cmbxX", L"10"}, {L"chbxDialog", L"1"},
          {L"cmbxSchriftart", L"Arial"}},
         Zeile(L"Var_Drucken", {Var(L"a"), Kw(L"Wert"), Lit(L""), Lit(L""), L"10", L"", L"", L"", L"", L"", N, J,
                                Lit(L"Arial"), L"", L"", Lit(L"")})},
        {L"TframeInfos_System",
         {{L"cmbxInformation", Kw(L"Laufwerk Typ")}, {L"cmbxOption", L"C:\\"}, {L"cmbxZielVar", Var(L"e")}},
         Zeile(L"Infos_System", {Kw(L"Laufwerk Typ"), L"C:\\", Var(L"e")})},
        {L"TframeInfos_Makro", {{L"cmbxInformation", Kw(L"Makro Name")}, {L"cmbxZielVar", Var(L"e")}},
         Zeile(L"Infos_Makro", {Kw(L"Makro Name"), Var(L"e")})},
        {L"TframeStrings_Suchen",
         {{L"cmbxQuelle", Var(L"a")}, {L"cmbxTeilstring", Kw(L"Tabulator")}, {L"cmbxStartposition", L"1"},
          {L"chbxZeilenNr", L"1"}, {L"cmbxErgebnis", Var(L"e")}},
         Zeile(L"Strings_Suchen", {Var(L"a"), Kw(L"Tabulator"), L"1", N, N, J, Var(L"e")})},
        {L"TframeStrings_Pruefsumme", {{L"cmbxQuelle", Var(L"a")}, {L"cmbxErgebnis", Var(L"e")}},
         Zeile(L"Strings_Pr\u00FCfsumme", {Var(L"a"), Var(L"e")})},
        {L"TframeStrings_Trimmen",
         {{L"cmbxQuelle", Var(L"a")}, {L"cmbxTextLinks", L"x"}, {L"cmbxAnzahlLinks", Kw(L"Alle")},
          {L"cmbxAnzahlRechts", L"1"}, {L"cmbxErgebnis", Var(L"e")}},
         Zeile(L"Strings_Trimmen", {Var(L"a"), Lit(L"x"), Kw(L"Alle"), Lit(L""), L"1", N, Var(L"e")})},
        {L"TframeStrings_Einfuegen",
         {{L"cmbxQuelle", Var(L"a")}, {L"cmbxZeichenfolge", L"z"}, {L"cmbxPosition", L"2"}, {L"cmbxErgebnis", Var(L"e")}},
         Zeile(L"Strings_Einf\u00FCgen", {Var(L"a"), Lit(L"z"), L"2", Var(L"e")})},
        {L"TframeStrings_Ersetzen",
         {{L"cmbxQuelle", Var(L"a")}, {L"cmbxAlt", Kw(L"Ziffern")}, {L"chbxGanzesWort", L"1"},
          {L"cmbxErgebnis", Var(L"e")}},
         Zeile(L"Strings_Ersetzen", {Var(L"a"), Kw(L"Ziffern"), Lit(L""), N, J, Var(L"e")})},
        {L"TframeStrings_Kopieren",
         {{L"cmbxQuelle", Var(L"a")}, {L"cmbxVonZeile", L"1"}, {L"cmbxVonPos", L"7"}, {L"cmbxBisZeile", Kw(L"Ende")},
          {L"cmbxBisPos", Kw(L"Ende")}, {L"cmbxErgebnis", Var(L"e")}},
         Zeile(L"Strings_Kopieren", {Var(L"a"), L"1", L"7", Kw(L"Ende"), Kw(L"Ende"), L"", Lit(L""), Var(L"e")})},
        {L"TframeStrings_Loeschen",
         {{L"cmbxQuelle", Var(L"a")}, {L"cmbxVonPos", L"1"}, {L"cmbxLaenge", L"2"}, {L"cmbxErgebnis", Var(L"e")}},
         Zeile(L"Strings_L\u00F6schen", {Var(L"a"), L"", L"1", L"", L"", L"2", Lit(L""), Var(L"e")})},
        {L"TframeStrings_GrossKleinschreibung",
         {{L"cmbxQuelle", Var(L"a")}, {L"cmbxOption", Kw(L"Klein")}, {L"cmbxErgebnis", Var(L"e")}},
         Zeile(L"Strings_GrossKleinschreibung", {Var(L"a"), Kw(L"Klein"), Var(L"e")})},
        {L"TframeStrings_Sortieren",
         {{L"cmbxQuelle", Var(L"a")}, {L"cmbxOption", Kw(L"Absteigend")}, {L"cmbxErgebnis", Var(L"e")}},
         Zeile(L"Strings_Sortieren", {Var(L"a"), Kw(L"Absteigend"), Var(L"e")})},
        {L"TframeStrings_Dateinamen", {{L"cmbxQuelle", Var(L"a")}, {L"rbtnLang", L"1"}, {L"cmbxErgebnis", Var(L"e")}},
         Zeile(L"Strings_Dateinamen", {Var(L"a"), Lit(L"Lang"), Var(L"e")})},
        {L"TframeZahlen_Rechnen",
         {{L"cmbxAktion", Kw(L"Division")}, {L"cmbxZahl1", L"7"}, {L"cmbxZahl2", L"2"},
          {L"cmbxOption", Kw(L"Ohne Rest")}, {L"cmbxErgebnis", Var(L"e")}},
         Zeile(L"Zahlen_Rechnen", {Kw(L"Division"), L"7", Lit(L" / "), L"2", Kw(L"Ohne Rest"), Var(L"e")})},
        {L"TframeDatei_Suchen",
         {{L"cmbxFileName", L"*.txt"}, {L"cmbxLocation", L"C:\\"}, {L"chbxCBT", L"1"},
          {L"cmbxCBT", L"09:05:00"}, {L"cmbxSizeMinUnit", Kw(L"KB")}, {L"cmbxErgebnis", Var(L"e")}},
         Zeile(L"Datei_Suchen", suche)},
        {L"TframeDatei_Oeffnen",
         {{L"cmbxDatei", L"notepad.exe"}, {L"chbxWarten", L"1"}, {L"cmbxTimeOut", L"1"},
          {L"cmbxEinheit", Kw(L"Sekunden")}},
         Zeile(L"Datei_\u00D6ffnen", {Lit(L"notepad.exe"), J, L"1", Kw(L"Sekunden"), Lit(L"")})},
        {L"TframeDatei_Operation",
         {{L"cmbxOperation", Kw(L"Kopieren")}, {L"cmbxOption", Kw(L"Nummer")}, {L"cmbxP1", L"a"}, {L"cmbxP2", L"b"}},
         Zeile(L"Datei_Operation", {Kw(L"Kopieren"), Kw(L"Nummer"), Lit(L"a"), Lit(L"b"), L""})},
        {L"TframeZwischenablage", {{L"rbtnFormate", L"1"}, {L"cmbxDatei", Var(L"e")}},
         Zeile(L"Zwischenablage", {Kw(L"Formate lesen"), Var(L"e")})},
        {L"TframeAddons",
         {{L"cmbxAddon", Kw(L"Textwerkzeug")}, {L"cmbxDaten", L"Hallo Welt"}, {L"cmbxOptionen", Kw(L"Umkehren")},
          {L"cmbxErgebnis", Var(L"e")}},
         Zeile(L"Addon_Ausf\u00FChren", {Kw(L"Textwerkzeug"), Lit(L"Hallo Welt"), Kw(L"Umkehren"), Var(L"e")})},
    };
}

// Gives the tests of this file a host that knows two variables and an add-on folder. The cases use
// just these two names, so the pick lists have them to offer.
class PanelBefehlsFenster : public PanelFensterTest {
protected:
    // Runs before every test. The base set-up goes first, so these two values stand whatever it
    // puts into the host.
    void SetUp() override {
        PanelFensterTest::SetUp();
        host->VariablenListe = {Var(L"a"), Var(L"e")};
        // The add-on tests need the add-on Textwerkzeug from this folder, which lies below the
        // directory of the test binaries. The path ends with its backslash.
        host->Addons = test::BinDir() + L"\\Addons\\";
    }
};

}  // namespace

TEST_F(PanelBefehlsFenster, JedesPanelOeffnet) {
    // These are 24 classes: the 23 that BefehlsFaelle covers and TframeVar_Verwalten, which has no
    // line to insert and so appears in no case there.
    const std::vector<std::wstring> klassen = {
        L"TframeVar_Verwalten", L"TframeVar_Zuweisen", L"TframeVar_Pruefen", L"TframeVar_Zwischenablage",
        L"TframeVar_Datei", L"TframeVar_Drucken", L"TframeInfos_System", L"TframeInfos_Makro",
        L"TframeStrings_Suchen", L"TframeStrings_Pruefsumme", L"TframeStrings_Trimmen", L"TframeStrings_Einfuegen",
        L"TframeStrings_Ersetzen", L"TframeStrings_Kopieren", L"TframeStrings_Loeschen",
        L"TframeStrings_GrossKleinschreibung", L"TframeStrings_Sortieren", L"TframeStrings_Dateinamen",
        L"TframeZahlen_Rechnen", L"TframeDatei_Suchen", L"TframeDatei_Oeffnen", L"TframeDatei_Operation",
        L"TframeZwischenablage", L"TframeAddons"};
    for (const std::wstring& k : klassen) {
        SCOPED_TRACE(S(k));
        PanelFrame* p = host->Oeffnen(k);
        // An assertion rather than an expectation, because the lines after it use the pointer.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Klasse(p->Handle()), k);
        EXPECT_TRUE(IsWindowVisible(p->Handle()));
        for (const ArgRow& row : p->Beschreibung().Zeilen) {
            // A row of options is a group whose members carry names of their own, so no control is
            // looked up under the name of the row itself.
            if (row.Art != Steuerung::Optionen) {
                EXPECT_NE(p->Control(row.Name), nullptr) << S(row.Name);
            }
        }
        // Managing variables writes no macro line, so the controls for inserting, replacing, the
        // time code and marking all lines must be hidden on this one panel and visible on the
        // other 23.
        const bool verwalten = k == L"TframeVar_Verwalten";
        for (const wchar_t* n : {L"butnEinfuegen", L"butnErsetzen", L"chbxTimeCode", L"butnAlleMarkieren"})
            EXPECT_EQ(IsWindowVisible(Steuerelement(*p, n)) != 0, !verwalten) << S(n);
    }
}

TEST_F(PanelBefehlsFenster, EinfuegenUndZuruecklesen) {
    // Every case runs on the same host, one after another, so a panel may not carry anything over
    // that would change the next line. TframeVar_Zuweisen shows this: its second case expects no
    // field cell, although the first one chose «Titel».
    for (const BefehlsFall& f : BefehlsFaelle()) {
        SCOPED_TRACE(S(f.text));
        PanelFrame* p = host->Oeffnen(f.klasse);
        ASSERT_NE(p, nullptr);
        EinfuegenWiederOeffnenErsetzen(p, f.werte, f.text);
    }
}

TEST_F(PanelBefehlsFenster, AblehnungImFehlerfenster) {
    // A panel, what is entered into it, and the lines the error window must then show, in that
    // order.
    struct Ablehnung {
        std::wstring klasse;
        std::vector<std::pair<std::wstring, std::wstring>> werte;
        std::vector<std::wstring> zeilen;
    };
    // The first case enters nothing and expects one line for each missing choice, four in all. The
    // second fills what the command needs but types a « into the search text. That character marks
    // keywords in a macro line, so the panel must turn it down with the notice on reserved
    // characters.
    const Ablehnung faelle[] = {
        {L"TframeVar_Pruefen", {},
         {L"Sie m\u00FCssen \"Variable 1\" w\u00E4hlen.", L"Sie m\u00FCssen \"Feld 1\" w\u00E4hlen.", L"Sie m\u00FCssen eine Pr\u00FCfung w\u00E4hlen.",
          L"Sie m\u00FCssen eine Ergebnis-Variable w\u00E4hlen."}},
        {L"TframeStrings_Ersetzen",
         {{L"cmbxQuelle", Var(L"a")}, {L"cmbxAlt", L"a\u00ABb"}, {L"cmbxErgebnis", Var(L"e")}},
         // The error window leaves out the notice's first, empty line.
         {common::ReservierteZeichenMeldung().begin() + 1, common::ReservierteZeichenMeldung().end()}},
    };
    // The same error window serves both cases. It is asked for its handle before it is shown, and
    // for its texts after it has been closed.
    shell::TformFehlerMeldungTavolex& f = shell::FehlerFenster();
    for (const Ablehnung& a : faelle) {
        PanelFrame* p = host->Oeffnen(a.klasse);
        for (const auto& [name, wert] : a.werte) Eintragen(*p, name, wert);
        HWND ok = f.Control(L"butnOK");
        host->Log.clear();
        // The click on OK is posted before the insert is triggered. The insert button's click does
        // not return until the error window has been answered, and the window's own message loop
        // takes the waiting click from the queue. In the other order the test would stand still at
        // the next line.
        PostMessageW(f.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(ok), BN_CLICKED), reinterpret_cast<LPARAM>(ok));
        SendMessageW(Steuerelement(*p, L"butnEinfuegen"), BM_CLICK, 0, 0);
        // An empty log means that nothing was handed to the editor. It was cleared just before the
        // click, so older entries cannot be mistaken for an insert.
        EXPECT_TRUE(host->Log.empty());
        EXPECT_EQ(f.Text(L"lablFehlerOrt"), L"Editor");
        EXPECT_EQ(f.Zeilen(), a.zeilen);
    }
}

// The assignment box is a pick list in the "Variable" mode only; every mode click empties it.
TEST_F(PanelBefehlsFenster, ZuweisungWechseltZwischenListeUndEingabe) {
    PanelFrame* p = host->Oeffnen(L"TframeVar_Zuweisen");
    // Text is typed first so that the empty box after the mode click proves the wiping and not
    // merely an untouched box.
    Eintragen(*p, L"cmbxZuweisung", L"getippt");
    EXPECT_FALSE(ui::IsPickList(p->Control(L"cmbxZuweisung")));
    Eintragen(*p, L"rbtnVariable", L"1");
    EXPECT_TRUE(ui::IsPickList(p->Control(L"cmbxZuweisung")));
    EXPECT_EQ(Wert(*p, L"cmbxZuweisung"), L"");
    EXPECT_TRUE(p->IsShown(L"cmbxVariableFelder"));
    EXPECT_EQ(p->Text(L"lablZuweisung"), L"Quell-Variable");
    // Again a value is chosen before the mode changes, this time from the pick list, so that the
    // switch back to an edit field has something to empty.
    Eintragen(*p, L"cmbxZuweisung", Var(L"e"));
    Eintragen(*p, L"rbtnText", L"1");
    EXPECT_FALSE(ui::IsPickList(p->Control(L"cmbxZuweisung")));
    EXPECT_EQ(Wert(*p, L"cmbxZuweisung"), L"");
    EXPECT_FALSE(p->IsShown(L"cmbxVariableFelder"));
    EXPECT_TRUE(p->IsShown(L"memoText"));
    // The clipboard panel's file box the same way for "Formate abfragen".
    p = host->Oeffnen(L"TframeZwischenablage");
    // This mode turns the file box into a list of variables. The button for choosing a file has no
    // use then and disappears, and the caption changes with it.
    Eintragen(*p, L"rbtnFormate", L"1");
    EXPECT_TRUE(ui::IsPickList(p->Control(L"cmbxDatei")));
    EXPECT_FALSE(p->IsShown(L"butnDatei"));
    EXPECT_EQ(p->Text(L"lablDatei"), L"Formate");
    // Emptying the clipboard needs no operand: the box goes back to an edit field and is hidden
    // altogether.
    Eintragen(*p, L"rbtnLeeren", L"1");
    EXPECT_FALSE(ui::IsPickList(p->Control(L"cmbxDatei")));
    EXPECT_FALSE(p->IsShown(L"cmbxDatei"));
    // Opened under a variant name, the matching mode is chosen.
    p = host->Oeffnen(L"TframeZwischenablage", -1, L"Zwischenablage_Laden");
    EXPECT_TRUE(p->Checked(L"rbtnLaden"));
    EXPECT_FALSE(p->Checked(L"rbtnSpeichern"));
}

// "Text" mode: a named text's name typed into the assignment box asks nothing; the same name chosen
// from the list asks whether its text is to be loaded.
TEST_F(PanelBefehlsFenster, ZuweisungFragtNurBeimWaehlenEinesTextes) {
    // One named text with its lines. Its name is what the assignment box offers, and its lines are
    // what the memo receives on a yes.
    host->Texte = {{L"Gruss", {L"Hallo", L"Welt"}}};
    PanelFrame* p = host->Oeffnen(L"TframeVar_Zuweisen");
    Eintragen(*p, L"rbtnText", L"1");
    host->Log.clear();
    Tippen(*p, L"cmbxZuweisung", L"Gruss");
    // Checked first, since an empty log would prove nothing if the typed name had not arrived.
    ASSERT_EQ(Wert(*p, L"cmbxZuweisung"), L"Gruss");
    // The message is built only when the expectation fails, and then the log has an entry. On
    // success Log[0] is not evaluated, so the empty log is not indexed.
    EXPECT_TRUE(host->Log.empty()) << std::string(host->Log[0].begin(), host->Log[0].end());
    EXPECT_EQ(Wert(*p, L"memoText"), L"");

    HWND box = p->Control(L"cmbxZuweisung");
    // The list gets its entries when it drops down, so the notification is sent before the name is
    // looked up in it.
    Befehl(box, CBN_DROPDOWN);
    ASSERT_GE(ui::ComboSelectExact(box, L"Gruss"), 0);
    // The answer is laid ready before the notification, because the question is asked while that
    // notification is being handled.
    host->Antworten = {{L"Ja", L""}};
    // Selecting an entry by program raises no CBN_SELCHANGE, so it is sent by hand, as a user's
    // choice would raise it.
    Befehl(box, CBN_SELCHANGE);
    ASSERT_EQ(host->Log.size(), 1u);
    EXPECT_EQ(host->Log[0], L"Fragen|Best\u00E4tigen|Soll der zugeh\u00F6rige Text geladen werden?");
    // The two lines of the named text arrive joined by a carriage return and line feed, the form a
    // multi-line edit control uses.
    EXPECT_EQ(Wert(*p, L"memoText"), L"Hallo\r\nWelt");
}

// What the panels show follows the choices: Warten, «Quadratwurzel», «Runden».
TEST_F(PanelBefehlsFenster, SichtbarkeitFolgtDerWahl) {
    PanelFrame* p = host->Oeffnen(L"TframeDatei_Oeffnen");
    // The time-out and its unit appear together with the check mark for waiting and are hidden in
    // a fresh panel.
    EXPECT_FALSE(p->IsShown(L"cmbxTimeOut"));
    Eintragen(*p, L"chbxWarten", L"1");
    EXPECT_TRUE(p->IsShown(L"cmbxTimeOut"));
    EXPECT_TRUE(p->IsShown(L"cmbxEinheit"));
    p = host->Oeffnen(L"TframeZahlen_Rechnen");
    // A square root takes one number, so the second box and the options go. Rounding takes a
    // second value again, but under the caption for decimal places.
    Eintragen(*p, L"cmbxAktion", Kw(L"Quadratwurzel"));
    EXPECT_FALSE(p->IsShown(L"cmbxZahl2"));
    EXPECT_FALSE(p->IsShown(L"cmbxOption"));
    Eintragen(*p, L"cmbxAktion", Kw(L"Runden"));
    EXPECT_TRUE(p->IsShown(L"cmbxZahl2"));
    EXPECT_EQ(p->Text(L"lablZahl2"), Kw(L"Nachkommastellen"));
    // «Abrunden» is an option of rounding. Division does not offer it, so the change of action
    // must empty the box instead of carrying the choice into the line.
    Eintragen(*p, L"cmbxOption", Kw(L"Abrunden"));
    Eintragen(*p, L"cmbxAktion", Kw(L"Division"));
    EXPECT_EQ(Wert(*p, L"cmbxOption"), L"");
    EXPECT_EQ(p->Text(L"lablOperator"), L"/");
}

// Typed by a user: the time-out takes digits only unless Ctrl is held; typing an add-on's name
// shows its description.
TEST_F(PanelBefehlsFenster, TastenfilterUndBeschreibungBeimTippen) {
    PanelFrame* p = host->Oeffnen(L"TframeDatei_Oeffnen");
    // The time-out box is hidden until waiting is checked, so this has to come before the box is
    // given the focus.
    Eintragen(*p, L"chbxWarten", L"1");
    HWND feld = ui::ComboEditField(p->Control(L"cmbxTimeOut"));
    ASSERT_NE(feld, nullptr);
    SetWindowTextW(feld, L"");
    // Real key strokes go to the foreground window, hence the window is brought forward and the
    // edit field gets the focus before every typed sequence.
    Vordergrund();
    SetFocus(feld);
    // The filter swallows a and b, and 12 is left of a1b2.
    Eingabe({L"t:a1b2"});
    EXPECT_EQ(Wert(*p, L"cmbxTimeOut"), L"12");
    ASSERT_TRUE(common::ZwischenablageTextSetzen(L"x3"));
    SetFocus(feld);
    // END puts the caret behind 12 so that the paste is appended. The result 12x3 shows two
    // things: Ctrl+V passes the filter, and pasted text is not filtered character by character.
    Eingabe({L"k:END", L"k:C+V"});
    EXPECT_EQ(Wert(*p, L"cmbxTimeOut"), L"12x3");

    p = host->Oeffnen(L"TframeAddons");
    EXPECT_EQ(p->Text(L"memoInfo"), L"Beschreibung (falls vorhanden)");
    HWND addon = ui::ComboEditField(p->Control(L"cmbxAddon"));
    Vordergrund();
    SetFocus(addon);
    Eingabe({L"t:Textwerkzeug"});
    EXPECT_EQ(Wert(*p, L"cmbxAddon"), L"Textwerkzeug");
    // rfind with position 0 tests for a prefix. The description may go on after these words
    // without failing the test.
    EXPECT_EQ(p->Text(L"memoInfo").rfind(L"Textwerkzeug \u2013 ein Beispiel-Addon", 0), 0u)
        << S(p->Text(L"memoInfo"));
    // The option list depends on the add-on just typed and is filled when it drops down.
    Befehl(p->Control(L"cmbxOptionen"), CBN_DROPDOWN);
    const std::vector<std::wstring> optionen = ui::ComboItems(p->Control(L"cmbxOptionen"));
    ASSERT_FALSE(optionen.empty());
    EXPECT_EQ(optionen[0], Kw(L"Gro\u00DFbuchstaben"));
}

// The search's active tab is painted in its own colour, the others in the button face.
TEST_F(PanelBefehlsFenster, AktiverSuchreiterIstBlau) {
    PanelFrame* p = host->Oeffnen(L"TframeDatei_Suchen");
    HWND tabs = p->Control(L"pgctSuchen");
    ASSERT_NE(tabs, nullptr);
    // A bound's box stands beside its check box on the inner page.
    EXPECT_EQ(Klasse(p->Control(L"cmbxCBD")), L"ComboBox");
    // Both rectangles are in screen coordinates, so they can be compared although one could not
    // tell from them which page holds the controls. The parent is checked separately below.
    RECT haken{}, feld{};
    GetWindowRect(p->Control(L"chbxCBD"), &haken);
    GetWindowRect(p->Control(L"cmbxCBD"), &feld);
    EXPECT_GE(feld.left, haken.right);
    EXPECT_EQ(GetParent(p->Control(L"cmbxCBD")), p->Control(L"tabsErstellt"));
    p->SelectPage(L"pgctSuchen", 1);
    Pumpen(50);
    RECT client{};
    GetClientRect(tabs, &client);
    HDC fenster = GetDC(tabs);
    HDC dc = CreateCompatibleDC(fenster);
    // The bitmap is made from the window's device context. A fresh memory context holds a
    // monochrome bitmap, and one made to match that would lose the colours this test reads.
    HBITMAP bild = CreateCompatibleBitmap(fenster, client.right, client.bottom);
    HGDIOBJ alt = SelectObject(dc, bild);
    // The tab control paints into the memory bitmap, so other windows lying over it on the screen
    // cannot change the result.
    SendMessageW(tabs, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    // Samples a tab near its right edge, 4 pixels in and at half height, to read the background
    // and not the caption.
    const auto farbe = [&](int index) {
        RECT r{};
        TabCtrl_GetItemRect(tabs, index, &r);
        return GetPixel(dc, r.right - 4, (r.top + r.bottom) / 2);
    };
    EXPECT_EQ(farbe(1), RGB(184, 190, 250));
    EXPECT_EQ(farbe(0), GetSysColor(COLOR_BTNFACE));
    // The old bitmap goes back into the context before the new one is deleted, because a bitmap
    // cannot be deleted while it is selected.
    SelectObject(dc, alt);
    DeleteObject(bild);
    DeleteDC(dc);
    ReleaseDC(tabs, fenster);
}

// Managing variables through the panel's buttons with answers given in advance.
TEST_F(PanelBefehlsFenster, VariablenVerwalten) {
    PanelFrame* p = host->Oeffnen(L"TframeVar_Verwalten");
    // Two answers for one click: A adds nothing, since a is already declared and differs only in
    // case, and b is then taken. The list must end as a, e, b, with the new variable shown in the
    // box.
    host->Antworten = {{L"Ok", L"A"}, {L"Ok", L"b"}};
    SendMessageW(p->Control(L"butnNeu"), BM_CLICK, 0, 0);
    EXPECT_EQ(host->VariablenListe, (std::vector<std::wstring>{Var(L"a"), Var(L"e"), Var(L"b")}));
    EXPECT_EQ(Wert(*p, L"cmbxVariable"), Var(L"b"));
    // Renaming works on the variable shown in the box, which is b from the step before, and the
    // box follows to the new name.
    host->Antworten = {{L"Ok", L"c"}};
    SendMessageW(p->Control(L"butnUmbenennen"), BM_CLICK, 0, 0);
    EXPECT_EQ(Wert(*p, L"cmbxVariable"), Var(L"c"));
    // Deletes c, the renamed variable. The list is back to its first two names and the box is
    // empty instead of showing a name that no longer exists.
    host->Antworten = {{L"Ok", L""}};
    SendMessageW(p->Control(L"butnLoeschen"), BM_CLICK, 0, 0);
    EXPECT_EQ(host->VariablenListe, (std::vector<std::wstring>{Var(L"a"), Var(L"e")}));
    EXPECT_EQ(Wert(*p, L"cmbxVariable"), L"");
}

}  // namespace tx::panels
