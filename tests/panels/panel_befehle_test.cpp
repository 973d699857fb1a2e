// The variable, information, text, number, file, clipboard and add-on panels: every line they
// write comes back the same through the read-back, their messages in order, what they show, and
// the faults of their notation.
#include <gtest/gtest.h>

#include <map>

#include "befehls_host.h"
#include "common/befehlszeile.h"
#include "interpreter/befehle/befehle.h"
#include "panels/addons/panel_addon.h"
#include "panels/dateien/panel_datei.h"
#include "panels/texte/panel_strings.h"
#include "panels/rahmen/panel_tabelle.h"
#include "panels/variablen/panel_variablen.h"
#include "panel_test_hilfen.h"
#include "support/makrozeilen.h"

namespace tx::panels {

namespace {

using test::Kw;
using test::Lit;
using test::Var;
using test::Zeile;

// Drives panels through their descriptions, without a window: a state is filled by Mit or read
// from a line by Gelesen, then BaueZeile turns it into a line or into messages, which are compared
// with tables of rows. Other tests look at lists, labels and visibility, or call the handlers
// Geaendert and VorDemEinfuegen by hand, as the editor would on a change or before inserting.
// BefehlsHost holds what outlives a panel state, such as variables, named texts and the unsaved
// mark, so a test that changes these must mind the order of its steps.
PanelState Mit(const PanelBeschreibung& b, const std::map<std::wstring, std::wstring>& werte) {
    PanelState st = Anfangszustand(b);
    for (const auto& [n, w] : werte) st.Setzen(n, w);
    return st;
}

// Splits a line without any panel, so a panel that reads and writes wrongly in the same way is
// still noticed.
std::vector<std::wstring> Args(const std::wstring& zeile) { return common::ParameterZerlegen(zeile, L"\u201A", true); }

const std::wstring J = Kw(L"Ja"), N = Kw(L"Nein");

// Gives the 26 arguments of a file search line, with those in anders replaced, keyed by index from
// 0. Indices 0 to 5 are written out, 6 to 17 come from the loop and 18 to 25 from the insert, so
// 22 is the attribute string and 25 the result variable. An argument added in front would shift
// the keys used by the tests. Keys must stay below 26, since a[i] checks no range.
std::vector<std::wstring> DateiSucheMit(std::map<size_t, std::wstring> anders) {
    std::vector<std::wstring> a = {Lit(L"*.txt"), Lit(L"C:\\"), J, Lit(L""), N, N};
    for (int i = 0; i < 12; ++i) a.push_back(Lit(L""));
    a.insert(a.end(), {L"0", Kw(L"Bytes"), L"0", Kw(L"Bytes"), L"220200222222222", Lit(L""), L"0", Var(L"e")});
    for (const auto& [i, w] : anders) a[i] = w;
    return a;
}

}  // namespace

// A line written by a panel, read back and built again, is the same line; the interpreter splits
// it into the intended arguments and finds the command.
TEST(PanelBefehle, JedeZeileKommtGleichZurueck) {
    BefehlsHost host;
    host.VariablenListe = {Var(L"a"), Var(L"b"), Var(L"e")};
    host.Texte = {{L"Gruss", {L"Hallo", L"Welt"}}};
    // A row keeps the address of a description. That works because the functions return
    // references; the objects behind them must outlive the table.
    struct Fall {
        const PanelBeschreibung* b;
        std::vector<std::wstring> args;
    };
    // The rows cover forms that are easily lost on the way: 007 keeps its zeros in an assignment,
    // a variable in text brackets stays a text while a bare one is followed by its field, and the
    // prefixes "Datei: " and "Text: " stand outside the brackets. Empty arguments also differ:
    // nothing, an empty text and an empty keyword must each come back as they were.
    const Fall faelle[] = {
        {&VarZuweisenBeschreibung(), {Var(L"a"), L"007"}},
        {&VarZuweisenBeschreibung(), {Var(L"a"), Lit(L"")}},
        {&VarZuweisenBeschreibung(), {Var(L"a"), Lit(Var(L"b"))}},
        {&VarZuweisenBeschreibung(), {Var(L"a"), Var(L"b"), Kw(L"Alles kopieren")}},
        {&VarZuweisenBeschreibung(), {Var(L"a"), Var(L"b"), Kw(L"FensterGr\u00F6\u00DFe")}},
        {&VarZuweisenBeschreibung(), {Var(L"a"), L"Datei: " + Lit(L"C:\\a.bmp")}},
        {&VarZuweisenBeschreibung(), {Var(L"a"), L"Datei: " + Var(L"b")}},
        {&VarZuweisenBeschreibung(), {Var(L"a"), L"Text: " + Lit(L"Gruss")}},
        {&VarPruefenBeschreibung(),
         {Var(L"a"), Kw(L"Wert"), Kw(L"gleich"), Lit(L"Abc"), L"", Kw(L"Gro\u00DFKleinschreibung"), Var(L"e")}},
        {&VarPruefenBeschreibung(), {Var(L"a"), Kw(L"Titel"), Kw(L"leer"), Var(L"b"), Kw(L"Klasse"), L"", Var(L"e")}},
        {&VarZwischenablageBeschreibung(), {Kw(L"Speichern"), Var(L"a"), Kw(L"Wert"), Kw(L"Als Dateien")}},
        {&VarZwischenablageBeschreibung(), {Kw(L"Laden"), Var(L"a"), Kw(L"Bild"), L"\u00AB\u00BB"}},
        {&VarDateiBeschreibung(), {Kw(L"Laden"), Var(L"a"), Kw(L"Alles"), Lit(L"C:\\x.txt")}},
        {&VarDateiBeschreibung(), {Kw(L"Speichern"), Var(L"a"), L"", Var(L"b")}},
        {&VarDruckenBeschreibung(),
         {Var(L"a"), Kw(L"Wert"), Lit(L""), Lit(L"Titel"), L"10", L"20", L"", L"", L"0", L"-5", J, N, Lit(L"Arial"),
          L"12", L"255", Lit(L"Fett, Kursiv")}},
        {&InfosSystemBeschreibung(), {Kw(L"Laufwerk Typ"), L"c:\\", Var(L"e")}},
        {&InfosSystemBeschreibung(), {Kw(L"Verzeichnis"), Kw(L"CSIDL_FONTS"), Var(L"e")}},
        {&InfosSystemBeschreibung(), {Kw(L"Datum und Zeit"), L"", Var(L"e")}},
        {&InfosMakroBeschreibung(), {Kw(L"Makro Name"), Var(L"e")}},
        {&StringsSuchenBeschreibung(), {Var(L"a"), Lit(L"x"), L"1", J, N, J, Var(L"e")}},
        {&StringsSuchenBeschreibung(), {Var(L"a"), Kw(L"Tabulator"), Var(L"b"), N, J, N, Var(L"e")}},
        {&StringsPruefsummeBeschreibung(), {Var(L"a"), Var(L"e")}},
        {&StringsTrimmenBeschreibung(), {Var(L"a"), Lit(L"x"), Kw(L"Alle"), Lit(L"y"), L"1", N, Var(L"e")}},
        {&StringsEinfuegenBeschreibung(), {Var(L"a"), Lit(L""), Kw(L"Anh\u00E4ngen"), Var(L"e")}},
        {&StringsErsetzenBeschreibung(), {Var(L"a"), Kw(L"Ziffern"), Lit(L""), J, N, Var(L"e")}},
        {&StringsKopierenBeschreibung(), {Var(L"a"), L"", L"7", Kw(L"Ende"), Kw(L"Ende"), L"", Lit(L""), Var(L"e")}},
        {&StringsLoeschenBeschreibung(), {Var(L"a"), L"2", L"1", L"3", L"x", L"4", Kw(L"Tabulator"), Var(L"e")}},
        {&StringsGrossKleinschreibungBeschreibung(), {Var(L"a"), L"", Var(L"e")}},
        {&StringsSortierenBeschreibung(), {Var(L"a"), Kw(L"Dubletten l\u00F6schen"), Var(L"e")}},
        {&StringsDateinamenBeschreibung(), {Var(L"a"), Lit(L"Kurz"), Var(L"e")}},
        {&ZahlenRechnenBeschreibung(), {Kw(L"Division"), Var(L"a"), Lit(L" / "), L"4", Kw(L"Ohne Rest"), Var(L"e")}},
        {&ZahlenRechnenBeschreibung(), {Kw(L"Quadratwurzel"), L"2", L"", L"", L"", Var(L"e")}},
        {&ZahlenRechnenBeschreibung(), {Kw(L"Runden"), L"1,25", L"", L"", Kw(L"Abrunden"), Var(L"e")}},
        {&DateiSuchenBeschreibung(), DateiSucheMit({})},
        {&DateiSuchenBeschreibung(),
         DateiSucheMit({{6, Lit(L"01.03.2008")}, {7, Lit(L"09:05:00")}, {17, Var(L"b")}, {22, L"012012012012012"}})},
        {&DateiOeffnenBeschreibung(), {Lit(L"notepad.exe"), N, L"0", Kw(L"MilliSekunden"), Lit(L"")}},
        {&DateiOeffnenBeschreibung(), {Var(L"a"), J, L"5", Kw(L"Sekunden"), Lit(L"C:\\")}},
        {&DateiOperationBeschreibung(), {Kw(L"Existiert?"), L"", Lit(L"C:\\a"), Lit(L""), Var(L"e")}},
        {&DateiOperationBeschreibung(), {Kw(L"Kopieren"), Kw(L"Nummer"), Lit(L"a"), Lit(L"b"), L""}},
        {&DateiOperationBeschreibung(), {Kw(L"L\u00F6schen"), Kw(L"Papierkorb"), Lit(L"a"), Lit(L""), L""}},
        {&ZwischenablageBeschreibung(), {Kw(L"Leeren"), Lit(L"")}},
        {&ZwischenablageBeschreibung(), {Kw(L"Formate lesen"), Var(L"a")}},
        {&AddonsBeschreibung(), {Kw(L"Textwerkzeug"), Lit(L"Hallo Welt"), Kw(L"Umkehren"), Var(L"e")}},
        {&AddonsBeschreibung(), {Lit(L"Tool"), Var(L"a"), Lit(L""), L""}},
    };
    for (const Fall& f : faelle) {
        const std::wstring zeile = Zeile(common::SprachText(f.b->Befehl), f.args);
        // The state is the only link between reading and building, so whatever the reader fails to
        // put into it is missing from the new line.
        const BauErgebnis e = BaueZeile(*f.b, Gelesen(*f.b, host, zeile), host);
        ASSERT_TRUE(e.Ok) << S(zeile);
        EXPECT_EQ(e.Text, zeile) << S(zeile);
        EXPECT_EQ(Args(zeile), f.args) << S(zeile);
        const auto& satz = interpreter::Befehlssatz::Programm();
        // A negative result would mean that the interpreter does not know the command the panel
        // writes.
        EXPECT_GE(satz.Finden(common::BefehlsnameAusZeile(zeile), zeile), 0) << S(zeile);
    }
}

// Where a panel normalises what it reads, the second build writes what the first one did.
TEST(PanelBefehle, NormalisierteZeilenBleibenAbDemZweitenBau) {
    BefehlsHost host;
    host.VariablenListe = {Var(L"a"), Var(L"e")};
    struct Fall {
        const PanelBeschreibung* b;
        std::vector<std::wstring> ein, aus;
    };
    // Worked examples: a search line with six arguments gets the missing Nein in front of the
    // result, and its 007 becomes 7. In trimming, a bare x is wrapped as text and 000 becomes 0,
    // but -05 stays. The drive "Daten" is cut to its first letter, D:\. A bare 9:05 becomes a
    // wrapped 09:05:00. Papierkorb is no option of Kopieren, so the first option of that
    // operation, Ersetzen, takes its place.
    const Fall faelle[] = {
        {&StringsSuchenBeschreibung(), {Var(L"a"), Lit(L"x"), L"007", J, J, Var(L"e")},
         {Var(L"a"), Lit(L"x"), L"7", J, J, N, Var(L"e")}},
        {&StringsTrimmenBeschreibung(), {Var(L"a"), L"x", L"-05", L"", L"000", N, Var(L"e")},
         {Var(L"a"), Lit(L"x"), L"-05", Lit(L""), L"0", N, Var(L"e")}},
        {&InfosSystemBeschreibung(), {Kw(L"Laufwerk Typ"), L"Daten", Var(L"e")},
         {Kw(L"Laufwerk Typ"), L"D:\\", Var(L"e")}},
        {&DateiSuchenBeschreibung(), DateiSucheMit({{6, Lit(L"1.3.2008")}, {9, L"9:05"}, {18, Lit(L"")}, {24, L"007"}}),
         DateiSucheMit({{6, Lit(L"01.03.2008")}, {9, Lit(L"09:05:00")}, {18, L"0"}, {24, L"007"}})},
        {&DateiOperationBeschreibung(), {Kw(L"Kopieren"), Kw(L"Papierkorb"), Lit(L"a"), Lit(L"b"), L""},
         {Kw(L"Kopieren"), Kw(L"Ersetzen"), Lit(L"a"), Lit(L"b"), L""}},
        {&AddonsBeschreibung(), {L"Tool", Lit(L"x"), L"", Var(L"e")}, {Lit(L"Tool"), Lit(L"x"), Lit(L""), Var(L"e")}},
    };
    for (const Fall& f : faelle) {
        const std::wstring ein = Zeile(f.b->Befehl, f.ein), aus = Zeile(f.b->Befehl, f.aus);
        const BauErgebnis e1 = BaueZeile(*f.b, Gelesen(*f.b, host, ein), host);
        ASSERT_TRUE(e1.Ok) << S(ein);
        EXPECT_EQ(e1.Text, aus) << S(ein);
        // Reads the panel's own output, not the input again: a normalisation that went one step
        // further on each pass would show here.
        EXPECT_EQ(BaueZeile(*f.b, Gelesen(*f.b, host, e1.Text), host).Text, aus) << S(ein);
    }
}

// A panel state gives its line, or its messages in the order of the checks.
TEST(PanelBefehle, ZeilenUndMeldungen) {
    BefehlsHost host;
    host.VariablenListe = {Var(L"a"), Var(L"e")};
    const std::wstring q = L"cmbxQuelle", r = L"cmbxErgebnis";
    // werte is laid over a new panel's state, so a row names just what differs. Mit does not
    // release the other radio buttons; a row that picks a mode must also empty the button ticked
    // at the start.
    struct Fall {
        const PanelBeschreibung* b;
        std::map<std::wstring, std::wstring> werte;
        std::vector<std::wstring> args;  // empty: refused
        std::vector<std::wstring> meldungen;
    };
    const std::wstring keinInt = L"Sie m\u00FCssen die Startposition als ganzzahligen (Integer) Wert eingeben.";
    const std::wstring bisPos = L"Sie m\u00FCssen \"Bis Position\" als ganzzahligen (Integer) Wert eingeben.";
    const std::wstring laenge = L"Sie m\u00FCssen die L\u00E4nge als ganzzahligen (Integer) Wert eingeben.";
    const std::wstring option = L"Sie m\u00FCssen eine Option w\u00E4hlen.";
    // Several checks depend on other controls. In copying, a length of 3 lets the end position "x"
    // through unchecked, while without a length the same "x" is refused. The timeout "abc" is an
    // error only once waiting is ticked. Sin asks for Zahl1 and an option but not for Zahl2; with
    // no operation chosen, Zahl2 is asked for as well. In the input mode a variable is written as
    // text in brackets, not as a reference, and the drive letter c is completed to c:\.
    const Fall faelle[] = {
        {&VarZuweisenBeschreibung(), {{L"cmbxVariable", Var(L"a")}, {L"cmbxZuweisung", L"abc"}},
         {Var(L"a"), Lit(L"abc")}, {}},
        {&VarZuweisenBeschreibung(), {{L"cmbxVariable", Var(L"a")}, {L"cmbxZuweisung", Var(L"e")}},
         {Var(L"a"), Lit(Var(L"e"))}, {}},
        {&VarZuweisenBeschreibung(),
         {{L"cmbxVariable", Var(L"a")}, {L"rbtnEingabe", L""}, {L"rbtnVariable", L"1"}, {L"cmbxZuweisung", Var(L"e")}},
         {}, {L"Sie haben die Option \"Variable\" gew\u00E4hlt, aber kein Feld der Variable ausgew\u00E4hlt."}},
        {&VarZuweisenBeschreibung(), {{L"rbtnEingabe", L""}, {L"rbtnDatei", L"1"}, {L"cmbxZuweisung", L"  "}}, {},
         {L"Sie m\u00FCssen eine Variable w\u00E4hlen.",
          L"Sie haben die Option \"aus Datei laden\" gew\u00E4hlt, aber keine Datei angegeben."}},
        // The name check of the "Text" mode waits for the others.
        {&VarZuweisenBeschreibung(), {{L"rbtnEingabe", L""}, {L"rbtnText", L"1"}}, {},
         {L"Sie m\u00FCssen eine Variable w\u00E4hlen."}},
        {&VarZuweisenBeschreibung(), {{L"cmbxVariable", Var(L"a")}, {L"rbtnEingabe", L""}, {L"rbtnText", L"1"}}, {},
         {L"Sie m\u00FCssen eine Bezeichnung f\u00FCr den Text angeben. Diese dient nur der Identifikation, und wird nicht in "
          L"der Variable gespeichert."}},
        {&VarPruefenBeschreibung(), {}, {},
         {L"Sie m\u00FCssen \"Variable 1\" w\u00E4hlen.", L"Sie m\u00FCssen \"Feld 1\" w\u00E4hlen.", L"Sie m\u00FCssen eine Pr\u00FCfung w\u00E4hlen.",
          L"Sie m\u00FCssen eine Ergebnis-Variable w\u00E4hlen."}},
        {&VarPruefenBeschreibung(),
         {{L"cmbxVariable1", Var(L"a")}, {L"cmbxFeld1", Kw(L"Wert")}, {L"cmbxPruefung", Kw(L"leer")}, {r, Var(L"e")}},
         {Var(L"a"), Kw(L"Wert"), Kw(L"leer"), Lit(L""), L"", L"", Var(L"e")}, {}},
        {&VarZwischenablageBeschreibung(),
         {{L"rbtnSpeichern", L""}, {L"rbtnLaden", L"1"}, {L"cmbxVariable", Var(L"a")}, {L"cmbxFeld", Kw(L"Wert")},
          {L"chbxDateiNamen", L"1"}},
         {Kw(L"Laden"), Var(L"a"), Kw(L"Wert"), Kw(L"Als Dateien")}, {}},
        {&VarDateiBeschreibung(), {{L"cmbxVariable", Var(L"a")}, {L"cmbxDatei", Var(L"e")}},
         {Kw(L"Speichern"), Var(L"a"), L"", Var(L"e")}, {}},
        {&VarDateiBeschreibung(), {}, {}, {L"Sie m\u00FCssen eine Variable w\u00E4hlen.", L"Sie m\u00FCssen eine Datei w\u00E4hlen."}},
        {&InfosSystemBeschreibung(), {{L"cmbxInformation", Kw(L"Laufwerk Typ")}, {L"cmbxOption", Var(L"a")}}, {},
         {L"Sie m\u00FCssen ein Laufwerk (A..Z) angeben.",
          L"Sie m\u00FCssen eine Variable w\u00E4hlen, in der die Information gespeichert werden soll."}},
        {&InfosSystemBeschreibung(), {{L"cmbxInformation", Kw(L"Laufwerk Typ")}, {L"cmbxOption", L"c"}, {L"cmbxZielVar", Var(L"e")}},
         {Kw(L"Laufwerk Typ"), L"c:\\", Var(L"e")}, {}},
        {&InfosSystemBeschreibung(), {{L"cmbxInformation", Kw(L"Verzeichnis")}, {L"cmbxZielVar", Var(L"e")}},
         {Kw(L"Verzeichnis"), L"", Var(L"e")}, {}},
        {&StringsSuchenBeschreibung(), {{q, Var(L"a")}, {L"cmbxStartposition", L"1,5"}, {r, Var(L"e")}}, {},
         {keinInt}},
        {&StringsSuchenBeschreibung(), {{q, Var(L"a")}, {L"cmbxStartposition", L"abc"}}, {},
         {keinInt, L"Sie m\u00FCssen eine Ergebnis-Variable w\u00E4hlen."}},
        {&StringsPruefsummeBeschreibung(), {}, {},
         {L"Sie m\u00FCssen eine QuellVariable w\u00E4hlen.", L"Sie m\u00FCssen eine Ergebnis-Variable w\u00E4hlen."}},
        {&StringsKopierenBeschreibung(),
         {{q, Var(L"a")}, {L"cmbxVonPos", L"1"}, {L"cmbxBisPos", L"x"}, {L"cmbxLaenge", L"3"}, {r, Var(L"e")}},
         {Var(L"a"), L"", L"1", L"", L"x", L"3", Lit(L""), Var(L"e")}, {}},
        {&StringsKopierenBeschreibung(), {{q, Var(L"a")}, {L"cmbxVonPos", L"1"}, {L"cmbxBisPos", L"x"}, {r, Var(L"e")}},
         {}, {bisPos}},
        {&StringsKopierenBeschreibung(),
         {{q, Var(L"a")}, {L"cmbxVonPos", L"1"}, {L"cmbxLaenge", L"x"}, {r, Var(L"e")}}, {}, {laenge}},
        {&StringsKopierenBeschreibung(),
         {{q, Var(L"a")}, {L"cmbxVonPos", L"01"}, {L"cmbxBisZeile", L"007"}, {L"cmbxLaenge", Var(L"a")}, {r, Var(L"e")}},
         {Var(L"a"), L"", L"1", L"7", L"", Var(L"a"), Lit(L""), Var(L"e")}, {}},
        {&StringsGrossKleinschreibungBeschreibung(), {{q, Var(L"a")}, {r, Var(L"e")}}, {Var(L"a"), L"", Var(L"e")}, {}},
        {&StringsSortierenBeschreibung(), {{q, Var(L"a")}, {r, Var(L"e")}}, {}, {option}},
        {&ZahlenRechnenBeschreibung(),
         {{L"cmbxAktion", Kw(L"Quadratwurzel")}, {L"cmbxZahl1", L"2"}, {r, Var(L"e")}},
         {Kw(L"Quadratwurzel"), L"2", L"", L"", L"", Var(L"e")}, {}},
        {&ZahlenRechnenBeschreibung(), {{L"cmbxAktion", Kw(L"Division")}, {L"cmbxZahl1", L"7"}, {L"cmbxZahl2", L"2"}},
         {}, {option, L"Sie m\u00FCssen eine Ergebnis-Variable w\u00E4hlen."}},
        {&ZahlenRechnenBeschreibung(), {{L"cmbxAktion", Kw(L"Sin")}}, {},
         {L"Sie m\u00FCssen Zahl1 w\u00E4hlen.", option, L"Sie m\u00FCssen eine Ergebnis-Variable w\u00E4hlen."}},
        {&ZahlenRechnenBeschreibung(),
         {{L"cmbxAktion", Kw(L"Runden")}, {L"cmbxZahl1", L"1,5"}, {L"cmbxOption", Kw(L"Normal")}, {r, Var(L"e")}},
         {Kw(L"Runden"), L"1,5", L"", L"", Kw(L"Normal"), Var(L"e")}, {}},
        {&ZahlenRechnenBeschreibung(), {}, {},
         {L"Sie m\u00FCssen eine Operation w\u00E4hlen.", L"Sie m\u00FCssen Zahl1 w\u00E4hlen.", L"Sie m\u00FCssen Zahl2 w\u00E4hlen.",
          L"Sie m\u00FCssen eine Ergebnis-Variable w\u00E4hlen."}},
        {&DateiOeffnenBeschreibung(), {{L"cmbxDatei", L"x"}, {L"cmbxTimeOut", L"abc"}},
         {Lit(L"x"), N, L"abc", Kw(L"MilliSekunden"), Lit(L"")}, {}},
        {&DateiOeffnenBeschreibung(), {{L"chbxWarten", L"1"}, {L"cmbxTimeOut", L"abc"}}, {},
         {L"Sie m\u00FCssen eine Datei angeben.", L"Sie m\u00FCssen TimeOut als ganzzahligen (Integer) Wert eingeben."}},
        {&DateiOperationBeschreibung(), {}, {}, {L"Sie m\u00FCssen eine Variable f\u00FCr das Ergebnis w\u00E4hlen."}},
        {&DateiOperationBeschreibung(), {{L"cmbxOperation", L""}}, {},
         {L"Sie m\u00FCssen eine Operation w\u00E4hlen."}},
        {&ZwischenablageBeschreibung(), {{L"rbtnSpeichern", L""}, {L"rbtnLeeren", L"1"}}, {Kw(L"Leeren"), Lit(L"")}, {}},
        {&ZwischenablageBeschreibung(), {{L"rbtnSpeichern", L""}, {L"rbtnFormate", L"1"}}, {},
         {L"Sie m\u00FCssen eine Variable w\u00E4hlen, die die Formate speichern soll."}},
        {&ZwischenablageBeschreibung(), {}, {}, {L"Sie m\u00FCssen eine Datei w\u00E4hlen."}},
        {&ZwischenablageBeschreibung(), {{L"cmbxDatei", L"\u00ABx\u00BB"}}, {Kw(L"Speichern"), Lit(L"\u00ABx\u00BB")}, {}},
        {&AddonsBeschreibung(), {}, {}, {L"Sie m\u00FCssen das Addon ausw\u00E4hlen."}},
        {&AddonsBeschreibung(), {{L"cmbxAddon", L"Tool"}}, {Lit(L"Tool"), Lit(L""), Lit(L""), L""}, {}},
    };
    for (const Fall& f : faelle) {
        const BauErgebnis e = BaueZeile(*f.b, Mit(*f.b, f.werte), host);
        // Empty args mark a refused row, so a command expected to build without arguments could
        // not be written in this table.
        if (f.args.empty()) {
            EXPECT_FALSE(e.Ok) << S(f.b->Befehl);
        } else {
            ASSERT_TRUE(e.Ok) << S(f.b->Befehl);
            EXPECT_EQ(e.Text, Zeile(f.b->Befehl, f.args));
        }
        // Compared for built rows too: a line that succeeds must leave no message behind.
        EXPECT_EQ(e.Meldungen, f.meldungen) << S(f.b->Befehl);
    }
}

// A literal that would split the line elsewhere than it was built is refused with the
// reserved-characters notice: a«b, a lone "›" or "·", a state character typed in, a "‚" in a raw
// argument.
TEST(PanelBefehle, TexteDieDieZeileZerbrechenWerdenAbgelehnt) {
    BefehlsHost host;
    host.VariablenListe = {Var(L"s"), Var(L"r")};
    const auto& b = StringsErsetzenBeschreibung();
    // Source and result are valid in each round, so cmbxAlt is the one ground for refusal, and the
    // whole message list must be the notice.
    for (const std::wstring& alt : std::vector<std::wstring>{L"a\u00ABb", L"a\u203Ab", L"a\u00B7b", L"a\u0081b", L"\u00AB"}) {
        const BauErgebnis e = BaueZeile(
            b,
            Mit(b, {{L"cmbxQuelle", Var(L"s")}, {L"cmbxAlt", alt}, {L"cmbxNeu", L"x"}, {L"cmbxErgebnis", Var(L"r")}}),
            host);
        EXPECT_FALSE(e.Ok) << S(alt);
        EXPECT_EQ(e.Meldungen, common::ReservierteZeichenMeldung()) << S(alt);
    }
    // The Addon's keyword boxes write a text holding "«" as it stands, and refuse it the same way.
    const auto& a = AddonsBeschreibung();
    EXPECT_FALSE(BaueZeile(a, Mit(a, {{L"cmbxAddon", L"\u00ABT\u00BB"}, {L"cmbxDaten", L"a\u00ABb"}}), host).Ok);
    // Var_Drucken raw numbers with a separator.
    const auto& d = VarDruckenBeschreibung();
    // cmbxX is written without brackets. "1‚ 2" would therefore become two arguments and push
    // those behind it one place along.
    EXPECT_FALSE(
        BaueZeile(d, Mit(d, {{L"cmbxVariable", Var(L"s")}, {L"cmbxFeld", Kw(L"Wert")}, {L"cmbxX", L"1\u201A 2"}}), host)
            .Ok);
}

// A radio argument that matches no value checks no button and is written back as it was read,
// until a button is clicked: a hand-edited «speichern» never becomes «Speichern».
TEST(PanelBefehle, UnbekannteOptionBleibtWieGelesen) {
    BefehlsHost host;
    host.VariablenListe = {Var(L"a"), Var(L"e")};
    struct Fall {
        const PanelBeschreibung* b;
        std::vector<std::wstring> args;
        std::vector<std::wstring> knoepfe;
    };
    // Each first or second argument here comes close to a known value without being one: another
    // letter case, nothing at all, a keyword where the panel writes a text, and «Leer» for
    // «Leeren».
    const Fall faelle[] = {
        {&VarDateiBeschreibung(), {Kw(L"speichern"), Var(L"a"), L"", Lit(L"x")}, {L"rbtnSpeichern", L"rbtnLaden"}},
        {&VarZwischenablageBeschreibung(), {L"", Var(L"a"), Kw(L"Wert"), L"\u00AB\u00BB"}, {L"rbtnSpeichern", L"rbtnLaden"}},
        {&StringsDateinamenBeschreibung(), {Var(L"a"), Kw(L"Name"), Var(L"e")},
         {L"rbtnPfad", L"rbtnName", L"rbtnErweiterung", L"rbtnKurz", L"rbtnLang"}},
        {&ZwischenablageBeschreibung(), {Kw(L"Leer"), Lit(L"x")},
         {L"rbtnSpeichern", L"rbtnLaden", L"rbtnLeeren", L"rbtnFormate"}},
    };
    for (const Fall& f : faelle) {
        const std::wstring zeile = Zeile(f.b->Befehl, f.args);
        PanelState st = Gelesen(*f.b, host, zeile);
        // A new panel starts with a button ticked, so the reader has to release it; left ticked,
        // it would replace the unknown argument on the next build.
        for (const std::wstring& k : f.knoepfe) EXPECT_FALSE(st.Gehakt(k)) << S(zeile) << S(k);
        EXPECT_EQ(BaueZeile(*f.b, st, host).Text, zeile);
        // A click on the first button writes its value.
        st.Haken(f.knoepfe.front(), true);
        // After the click the argument kept from reading must no longer win over the button.
        EXPECT_NE(BaueZeile(*f.b, st, host).Text, zeile);
    }
}

// Date bounds take a date, optionally followed by a time; time bounds a time, optionally after a
// date; their messages give an example of their own kind.
TEST(PanelBefehle, DatumsUndZeitgrenzenDerDateisuche) {
    BefehlsHost host;
    host.VariablenListe = {Var(L"v")};
    struct Fall {
        std::wstring text;
        bool datum;
        std::optional<std::wstring> aus;
    };
    // aus is the argument written, or nullopt for a refusal. The part of the other kind is
    // dropped: 1.3.2008 10:00 gives 01.03.2008 as a date bound, and 1.3.2008 9:05:07 gives
    // 09:05:07 as a time bound. Missing zeros and seconds are filled in. 31.2.2008 and 25:00 have
    // the right shape but do not exist. An empty bound is allowed and a variable passes unchanged,
    // since its value is not known yet.
    const Fall faelle[] = {
        {L"1.3.2008", true, Lit(L"01.03.2008")},      {L"1.3.2008 10:00", true, Lit(L"01.03.2008")},
        {L"9:05", true, std::nullopt},                {L"31.2.2008", true, std::nullopt},
        {L"9:05", false, Lit(L"09:05:00")},           {L"1.3.2008 9:05:07", false, Lit(L"09:05:07")},
        {L"1.3.2008", false, std::nullopt},           {L"25:00", false, std::nullopt},
        {L"", true, Lit(L"")},                        {Var(L"v"), false, Var(L"v")},
        {L"1.3.2008 x", true, std::nullopt},
    };
    for (const Fall& f : faelle) EXPECT_EQ(GrenzeSchreiben(f.text, f.datum, host), f.aus) << S(f.text);

    const auto& b = DateiSuchenBeschreibung();
    // CBT wants a time and gets a date, MAD wants a date and gets a time. ABD holds an unusable x,
    // but its box is not ticked. The messages follow the order of the checks, so MAD is reported
    // before CBT.
    PanelState st = Mit(b, {{L"cmbxLocation", L"C:\\"}, {L"cmbxErgebnis", Var(L"v")}, {L"cmbxCBT", L"1.3.2008"},
                            {L"chbxCBT", L"1"}, {L"cmbxMAD", L"9:05"}, {L"chbxMAD", L"1"}, {L"cmbxABD", L"x"}});
    // An unticked bound is not read.
    EXPECT_EQ(BaueZeile(b, st, host).Meldungen,
              (std::vector<std::wstring>{L"Geben Sie ein GeaendertNachDatum an (Beispiel: 12.03.2008).",
                                         L"Geben Sie eine ErstelltVorZeit an (Beispiel: 13:26:03)."}));
    // Read back, a bound is ticked exactly when it holds a text; a short attribute argument
    // leaves the boxes as they are.
    std::vector<std::wstring> args = DateiSucheMit({{7, Lit(L"10:00:00")}, {22, L"11111111111111"}});
    // Among the twelve bounds just number 7 holds a text, so CBT is ticked and CBD is not.
    st = Gelesen(b, host, Zeile(b.Befehl, args));
    EXPECT_TRUE(st.Gehakt(L"chbxCBT"));
    EXPECT_FALSE(st.Gehakt(L"chbxCBD"));
    // A tick box here has three states, kept as empty, "1" and "2". Had the short string of ones
    // been taken over, neither this box nor the next could show what it does.
    EXPECT_EQ(st.Wert(L"chbxArchive"), L"2");
    EXPECT_EQ(st.Wert(L"chbxSystem"), L"");
    args[22] = L"10x100000000000";
    st = Gelesen(b, host, Zeile(b.Befehl, args));
    // At full length each place is read for itself: the x in the third place comes out as 2, and
    // the digits around it are kept.
    EXPECT_EQ(BaueZeile(b, st, host).Argumente[22], L"102100000000000");
}

// A line cut short by hand reads without fault, and the controls of its missing arguments keep
// the state the panel was created with (the variable, text, number, file, clipboard and add-on
// panels; other panels read a missing argument as empty).
TEST(PanelBefehle, KurzeZeilenLassenDieUebrigenFelderWieNeu) {
    BefehlsHost host;
    for (const PanelBeschreibung* b :
         {&VarVerwaltenBeschreibung(), &VarZuweisenBeschreibung(), &VarPruefenBeschreibung(),
          &VarZwischenablageBeschreibung(), &VarDateiBeschreibung(), &VarDruckenBeschreibung(),
          &InfosSystemBeschreibung(), &InfosMakroBeschreibung(), &StringsSuchenBeschreibung(),
          &StringsPruefsummeBeschreibung(), &StringsTrimmenBeschreibung(), &StringsEinfuegenBeschreibung(),
          &StringsErsetzenBeschreibung(), &StringsKopierenBeschreibung(), &StringsLoeschenBeschreibung(),
          &StringsGrossKleinschreibungBeschreibung(), &StringsSortierenBeschreibung(),
          &StringsDateinamenBeschreibung(), &ZahlenRechnenBeschreibung(), &DateiSuchenBeschreibung(),
          &DateiOeffnenBeschreibung(), &DateiOperationBeschreibung(), &ZwischenablageBeschreibung(),
          &AddonsBeschreibung()}) {
        // One line without arguments and one with just the first, so the cut falls both before and
        // after the first control.
        for (const std::wstring& zeile : {Zeile(b->Befehl, {}), Zeile(b->Befehl, {Var(L"a")})}) {
            PanelState st = Gelesen(*b, host, zeile);
            const PanelState neu = Anfangszustand(*b);
            for (const ArgRow& row : b->Zeilen) {
                if (row.Art == Steuerung::Optionen || row.Name == L"memoInfo") continue;
                // The "a·" tells the line with one argument from the empty one. That argument
                // fills a control and may change others through its handler, so just the tick
                // boxes are compared with the new state here.
                if (zeile.find(L"a\u00B7") != std::wstring::npos && row.Art != Steuerung::Haken) continue;
                EXPECT_EQ(st.Wert(row.Name), neu.Wert(row.Name)) << S(zeile) << " " << S(row.Name);
            }
            // The result does not matter; building from a half-read state must merely come to an
            // end.
            BaueZeile(*b, st, host);
        }
    }
    const auto& o = DateiOeffnenBeschreibung();
    // The line ends after the tick for waiting, so timeout and unit count but were not given. They
    // must hold the values of a new panel, not be empty.
    const PanelState st = Gelesen(o, host, Zeile(o.Befehl, {Lit(L"x"), J}));
    EXPECT_EQ(st.Wert(L"cmbxTimeOut"), L"0");
    EXPECT_EQ(st.Wert(L"cmbxEinheit"), Kw(L"MilliSekunden"));
}

// What the panels show for a state: the Zahl 2 and option boxes, the wait boxes, the clipboard
// file box, the operation layouts, the assignment modes.
TEST(PanelBefehle, SichtbarkeitUndBeschriftungen) {
    struct Fall {
        const PanelBeschreibung* b;
        std::map<std::wstring, std::wstring> werte;
        std::map<std::wstring, bool> sichtbar;
        std::map<std::wstring, std::wstring> texte;
    };
    // Visibility follows the chosen keyword, not the bare word: a variable named Sin is not the
    // operation Sin, so Zahl 2 stays and the option box is hidden. Runden uses the Zahl 2 box for
    // the decimal places and relabels it. Formate keeps the file box, which then takes the
    // variable for the formats, but hides the button for choosing a file.
    const Fall faelle[] = {
        {&ZahlenRechnenBeschreibung(), {{L"cmbxAktion", Kw(L"Quadratwurzel")}},
         {{L"cmbxZahl2", false}, {L"cmbxOption", false}}, {{L"lablOperator", L""}}},
        {&ZahlenRechnenBeschreibung(), {{L"cmbxAktion", Kw(L"Runden")}}, {{L"cmbxZahl2", true}, {L"cmbxOption", true}},
         {{L"lablZahl2", Kw(L"Nachkommastellen")}}},
        {&ZahlenRechnenBeschreibung(), {{L"cmbxAktion", Kw(L"Division")}},
         {{L"cmbxZahl2", true}, {L"cmbxOption", true}}, {{L"lablOperator", L"/"}, {L"lablZahl2", Kw(L"Zahl 2")}}},
        {&ZahlenRechnenBeschreibung(), {{L"cmbxAktion", Var(L"Sin")}}, {{L"cmbxZahl2", true}, {L"cmbxOption", false}},
         {}},
        {&DateiOeffnenBeschreibung(), {}, {{L"cmbxTimeOut", false}, {L"lablEinheit", false}}, {}},
        {&DateiOeffnenBeschreibung(), {{L"chbxWarten", L"1"}}, {{L"cmbxTimeOut", true}, {L"cmbxEinheit", true}}, {}},
        {&ZwischenablageBeschreibung(), {{L"rbtnSpeichern", L""}, {L"rbtnLeeren", L"1"}},
         {{L"cmbxDatei", false}, {L"butnDatei", false}, {L"lablDatei", false}}, {}},
        {&ZwischenablageBeschreibung(), {{L"rbtnSpeichern", L""}, {L"rbtnFormate", L"1"}},
         {{L"cmbxDatei", true}, {L"butnDatei", false}}, {{L"lablDatei", L"Formate"}}},
        {&VarZwischenablageBeschreibung(), {{L"rbtnSpeichern", L""}, {L"rbtnLaden", L"1"}},
         {{L"chbxDateiNamen", false}}, {}},
        {&VarZuweisenBeschreibung(), {{L"rbtnEingabe", L""}, {L"rbtnVariable", L"1"}},
         {{L"cmbxVariableFelder", true}, {L"memoText", false}, {L"butnDatei", false}},
         {{L"lablZuweisung", L"Quell-Variable"}}},
        {&VarZuweisenBeschreibung(), {{L"rbtnEingabe", L""}, {L"rbtnText", L"1"}},
         {{L"cmbxVariableFelder", false}, {L"memoText", true}}, {{L"lablZuweisung", L"Bezeichnung"}}},
        {&VarZuweisenBeschreibung(), {{L"rbtnEingabe", L""}, {L"rbtnDatei", L"1"}}, {{L"butnDatei", true}},
         {{L"lablZuweisung", L"Datei"}}},
        {&InfosSystemBeschreibung(), {{L"cmbxInformation", Kw(L"Verzeichnis")}}, {{L"cmbxOption", true}},
         {{L"lablOption", L"Typ"}}},
        {&InfosSystemBeschreibung(), {{L"cmbxInformation", Kw(L"Benutzername")}}, {{L"cmbxOption", false}}, {}},
    };
    for (const Fall& f : faelle) {
        const PanelState st = Mit(*f.b, f.werte);
        const auto sichtbar = SichtbarkeitFuer(*f.b, st);
        // at throws for a control the panel does not report, so a misspelt name in the table fails
        // instead of passing as hidden.
        for (const auto& [n, an] : f.sichtbar) EXPECT_EQ(sichtbar.at(n), an) << S(f.b->Befehl) << " " << S(n);
        const auto texte = BeschriftungenFuer(*f.b, st);
        for (const auto& [n, t] : f.texte) EXPECT_EQ(texte.at(n), t) << S(f.b->Befehl) << " " << S(n);
    }
    // The ten operation layouts: option list and its choice, the labels, the second path.
    struct Layout {
        std::wstring op, erste, p1, p2;
    };
    // erste is the option that stands in the box after the operation changes. For Löschen it is
    // empty although Papierkorb can be chosen, so sending files there has to be picked on purpose.
    const Layout layouts[] = {
        {Kw(L"Existiert?"), L"", L"Datei oder Ordner", L""},
        {Kw(L"Kopieren"), Kw(L"Ersetzen"), L"Quelle (Datei oder Ordner)", L"Ziel (Datei oder Ordner)"},
        {Kw(L"Verschieben"), Kw(L"Ersetzen"), L"Quelle (Datei oder Ordner)", L"Ziel (Datei oder Ordner)"},
        {Kw(L"Umbenennen"), Kw(L"Ersetzen"), L"Quelle (Datei oder Ordner)", L"Neuer Name"},
        {Kw(L"L\u00F6schen"), L"", L"Datei oder Ordner", L""},
        {Kw(L"Erstellen"), Kw(L"Ersetzen"), L"Datei oder Ordner", L""},
        {Kw(L"L\u00E4uft?"), L"", L"Datei (EXE)", L""},
        {Kw(L"Beenden"), L"", L"Datei (EXE)", L""},
        {Kw(L"G\u00FCltigenNamenSuchen"), Kw(L"Ersetzen"), L"Datei oder Ordner", L""},
        {Kw(L"Pr\u00FCfsumme"), L"", L"Datei", L""},
    };
    BefehlsHost host;
    const auto& op = DateiOperationBeschreibung();
    for (const Layout& l : layouts) {
        PanelState st = Anfangszustand(op);
        st.Setzen(L"cmbxOperation", l.op);
        // Setting the operation leaves the old option in place; this handler is what puts the new
        // operation's first choice into the box.
        op.Geaendert(L"cmbxOperation", st, host);
        EXPECT_EQ(st.Wert(L"cmbxOption"), l.erste) << S(l.op);
        EXPECT_EQ(BeschriftungenFuer(op, st).at(L"lablP1"), l.p1);
        EXPECT_EQ(BeschriftungenFuer(op, st).at(L"lablP2"), l.p2);
        // The second path box is shown exactly when the layout has a label for it.
        EXPECT_EQ(SichtbarkeitFuer(op, st).at(L"cmbxP2"), !l.p2.empty());
    }
}

// The lists the panels offer: fixed entries, then the variables sorted; the lists that follow
// another control; the host's printers and named texts.
TEST(PanelBefehle, Listen) {
    BefehlsHost host;
    // Registered as z, A and expected as A, z: the variables come out sorted, while the printers
    // and text names below keep the host's order.
    host.VariablenListe = {Var(L"z"), Var(L"A")};
    host.DruckerListe = {L"PDF", L"Laser"};
    host.Texte = {{L"T2", {}}, {L"T1", {}}};
    const std::vector<std::wstring> vars = {Var(L"A"), Var(L"z")};
    const auto liste = [&](const PanelBeschreibung& b, const std::wstring& n, std::map<std::wstring, std::wstring> w) {
        return ListeFuellen(b, n, Mit(b, w), host);
    };
    EXPECT_EQ(liste(VarDruckenBeschreibung(), L"cmbxDrucker", {}),
              (std::vector<std::wstring>{L"PDF", L"Laser", Var(L"A"), Var(L"z")}));
    EXPECT_EQ(liste(VarZuweisenBeschreibung(), L"cmbxZuweisung", {}), std::vector<std::wstring>{});
    // The mode decides what the box offers: nothing for typed input, the named texts here, the
    // variables in the next check. A wrong mode would offer names that the line cannot use.
    EXPECT_EQ(liste(VarZuweisenBeschreibung(), L"cmbxZuweisung", {{L"rbtnEingabe", L""}, {L"rbtnText", L"1"}}),
              (std::vector<std::wstring>{L"T2", L"T1"}));
    EXPECT_EQ(liste(VarZuweisenBeschreibung(), L"cmbxZuweisung", {{L"rbtnEingabe", L""}, {L"rbtnVariable", L"1"}}),
              vars);
    // For the long lists just the length is checked, so an entry added or dropped on purpose means
    // changing the number here.
    EXPECT_EQ(liste(VarDateiBeschreibung(), L"cmbxFeld", {}).size(), 31u);
    EXPECT_EQ(liste(VarPruefenBeschreibung(), L"cmbxPruefung", {}).size(), 20u);
    EXPECT_EQ(liste(InfosSystemBeschreibung(), L"cmbxOption", {{L"cmbxInformation", Kw(L"Verzeichnis")}}).size(),
              53u);
    EXPECT_EQ(liste(InfosSystemBeschreibung(), L"cmbxOption", {{L"cmbxInformation", Kw(L"Laufwerk Typ")}}), vars);
    EXPECT_EQ(liste(ZahlenRechnenBeschreibung(), L"cmbxOption", {{L"cmbxAktion", Kw(L"ArcTan")}}),
              (std::vector<std::wstring>{Kw(L"Rad"), Kw(L"Deg"), Kw(L"Grad"), Var(L"A"), Var(L"z")}));
    EXPECT_EQ(liste(ZahlenRechnenBeschreibung(), L"cmbxOption", {{L"cmbxAktion", Kw(L"Addition")}}), vars);
    // This list starts with an empty entry, so the option can be taken back, and it ends without
    // the variables that most others append.
    EXPECT_EQ(liste(DateiOperationBeschreibung(), L"cmbxOption", {{L"cmbxOperation", Kw(L"L\u00E4uft?")}}),
              (std::vector<std::wstring>{L"", Kw(L"Kompletter Pfadvergleich")}));
    EXPECT_EQ(liste(DateiSuchenBeschreibung(), L"cmbxAbbruchTreffer", {}), std::vector<std::wstring>{});
    // Reading a line back runs the refilling handler before the argument it governs.
    const auto& z = ZahlenRechnenBeschreibung();
    PanelState st = Mit(z, {{L"cmbxAktion", Kw(L"Division")}, {L"cmbxOption", Kw(L"Nur Rest")}});
    // The handler empties the option even though Nur Rest fits Division, the operation already
    // chosen. Run after the option was read, it would wipe out the value from the line.
    z.Geaendert(L"cmbxAktion", st, host);
    EXPECT_EQ(st.Wert(L"cmbxOption"), L"");
    const auto& i = InfosSystemBeschreibung();
    st = Gelesen(i, host, Zeile(i.Befehl, {Kw(L"Verzeichnis"), Kw(L"CSIDL_FONTS"), Var(L"z")}));
    EXPECT_EQ(st.Wert(L"cmbxOption"), Kw(L"CSIDL_FONTS"));
}

// "Text" stores the named text only for a line that will be inserted; an existing name (in other
// letter case) asks first.
TEST(PanelBefehle, VarZuweisenText) {
    const auto& b = VarZuweisenBeschreibung();
    // Gives a state in the "Text" mode: name is what the line will carry, memo the content that
    // goes to the host.
    const auto zustand = [&](const std::wstring& name, const std::wstring& memo) {
        return Mit(b, {{L"cmbxVariable", Var(L"a")}, {L"rbtnEingabe", L""}, {L"rbtnText", L"1"},
                       {L"cmbxZuweisung", name}, {L"memoText", memo}});
    };
    BefehlsHost host;
    host.VariablenListe = {Var(L"a")};
    // Refused by the reserved-character check: nothing stored, nothing asked.
    EXPECT_FALSE(BaueZeile(b, zustand(L"begin", L"neu"), host).Ok);
    // Building alone never writes to the host; that is left to VorDemEinfuegen, so a line that is
    // refused or just previewed leaves the texts as they were.
    EXPECT_TRUE(host.Texte.empty());
    // A new name is stored without a question.
    PanelState st = zustand(L"Gruss", L"eins\r\nzwei");
    BauErgebnis e = BaueZeile(b, st, host);
    ASSERT_TRUE(e.Ok);
    EXPECT_EQ(e.Text, Zeile(b.Befehl, {Var(L"a"), L"Text: " + Lit(L"Gruss")}));
    // The result says whether the insertion may go on. The memo is stored as lines, split at CR
    // LF, without a question because the name is new.
    EXPECT_TRUE(b.VorDemEinfuegen(st, host));
    EXPECT_EQ(host.TextLesen(L"Gruss"), (std::vector<std::wstring>{L"eins", L"zwei"}));
    EXPECT_TRUE(host.Gefragt.empty());
    // An existing name asks: Nein keeps the old text, Ja replaces it, Abbrechen ends.
    struct Fall {
        std::wstring antwort;
        bool weiter;
        std::vector<std::wstring> text;
    };
    // The order matters, as the rounds share one host: Nein and Abbrechen both expect the old
    // lines, so Ja, which replaces them, has to come last. Nein still lets the line in, which then
    // refers to the old text; just Abbrechen stops it.
    for (const Fall& f : {Fall{L"Nein", true, {L"eins", L"zwei"}}, Fall{L"Abbrechen", false, {L"eins", L"zwei"}},
                          Fall{L"Ja", true, {L"drei"}}}) {
        host.Antworten = {{f.antwort, L""}};
        // GRUSS finds the text stored as Gruss, because names are compared without regard to case.
        EXPECT_EQ(b.VorDemEinfuegen(zustand(L"GRUSS", L"drei"), host), f.weiter) << S(f.antwort);
        EXPECT_EQ(host.TextLesen(L"Gruss"), f.text) << S(f.antwort);
        EXPECT_EQ(host.Gefragt.back().Ueberschrift, L"Text in Variable speichern");
    }
    // Replacing changed the entry in place; a second one under GRUSS would make the lookup depend
    // on the order.
    EXPECT_EQ(host.Texte.size(), 1u);
    // Read back, the text's content fills the memo.
    st = Gelesen(b, host, e.Text);
    EXPECT_TRUE(st.Gehakt(L"rbtnText"));
    // The line built earlier carries just the name. The memo shows the later text, so the content
    // comes from the host at the time of reading.
    EXPECT_EQ(st.Wert(L"memoText"), L"drei");
    // A mode click empties the assignment box.
    st = zustand(L"Gruss", L"");
    // The handler gets the name of the clicked button and does the work of a radio group itself:
    // it ticks this one and releases the others.
    b.Geaendert(L"rbtnVariable", st, host);
    EXPECT_EQ(st.Wert(L"cmbxZuweisung"), L"");
    EXPECT_TRUE(st.Gehakt(L"rbtnVariable"));
    EXPECT_FALSE(st.Gehakt(L"rbtnText"));
}

// Managing variables with answers given in advance: existing names in any letter case, names that
// would break the notation or the registry, rename and delete.
TEST(PanelBefehle, VarVerwalten) {
    const std::wstring reserviert =
        L"Die folgenden Zeichen sind reseviert und d\u00FCrfen nicht direkt im Makro verwendet werden:\r\n\r\n\u00B7 \u2039 \u203A \u00AB \u00BB "
        L"\u201A\r\n\r\nSie k\u00F6nnen als Text in einer Variablen gespeichert, und diese dann verwendet werden.";
    const std::wstring vorhanden =
        L"Es existiert bereits eine Variable mit diesem Namen.\r\nBitte w\u00E4hlen Sie einen anderen Namen f\u00FCr die "
        L"Variable:";
    struct Fall {
        std::vector<std::wstring> eingaben;  // each answered "Ok"
        std::optional<std::wstring> neu;
        std::vector<std::wstring> texte;  // the texts asked, in order
    };
    // An existing name, in any letter case, leads to a second question for another name, and an
    // empty answer ends it. Line breaks and tabs are taken out, so "x, line break, y, tab" becomes
    // xy. Other control characters and the marks of the notation bring the notice on reserved
    // characters, and the attempt ends there, without asking for a new name.
    const Fall faelle[] = {
        {{L"a", L"b"}, Var(L"b"), {L"Geben Sie einen Namen an:", vorhanden}},
        {{L"A", L""}, std::nullopt, {L"Geben Sie einen Namen an:", vorhanden}},
        {{L"x\r\ny\t"}, Var(L"xy"), {L"Geben Sie einen Namen an:"}},
        {{L"a\u00ABb"}, std::nullopt, {L"Geben Sie einen Namen an:", reserviert}},
        {{L"a\u201Ab"}, std::nullopt, {L"Geben Sie einen Namen an:", reserviert}},
        {{L"a\u008Db"}, std::nullopt, {L"Geben Sie einen Namen an:", reserviert}},
        {{L"a\x01"}, std::nullopt, {L"Geben Sie einen Namen an:", reserviert}},
        {{L""}, std::nullopt, {L"Geben Sie einen Namen an:"}},
    };
    for (const Fall& f : faelle) {
        BefehlsHost host;
        host.VariablenListe = {Var(L"a")};
        for (const std::wstring& e : f.eingaben) host.Antworten.push_back({L"Ok", e});
        EXPECT_EQ(VariableNeu(host), f.neu) << S(f.eingaben[0]);
        std::vector<std::wstring> texte;
        for (const PanelFrage& q : host.Gefragt) texte.push_back(q.Text);
        EXPECT_EQ(texte, f.texte) << S(f.eingaben[0]);
        // The unsaved mark appears exactly when a variable was added; a refused or cancelled
        // attempt must not make the macro look changed.
        EXPECT_EQ(host.IstGespeichert, !f.neu);
        EXPECT_EQ(host.VariablenListe.size(), f.neu ? 2u : 1u);
        EXPECT_EQ(host.Gefragt.front().MitEingabe, true);
        // The size is checked first because some rows ask once. The notice has no input box,
        // unlike the question for another name.
        if (host.Gefragt.size() > 1 && host.Gefragt[1].Text == reserviert) {
            EXPECT_FALSE(host.Gefragt[1].MitEingabe);
        }
    }
    // A fresh host has no answers queued, so the first question gets Abbrechen.
    BefehlsHost host;
    host.VariablenListe = {Var(L"a"), Var(L"b")};
    // Cancelled: nothing changes.
    EXPECT_FALSE(VariableNeu(host));
    // A rename to its own name, in any letter case, is refused as an existing name.
    host.Antworten = {{L"Ok", L"A"}, {L"Abbrechen", L""}};
    // The variable being renamed counts as taken too. The second answer ends the question for
    // another name, which would otherwise come again.
    EXPECT_FALSE(VariableUmbenennenFragen(host, Var(L"a")));
    EXPECT_EQ(host.Gefragt.back().Text, vorhanden);
    host.Antworten = {{L"Ok", L"c"}};
    EXPECT_EQ(VariableUmbenennenFragen(host, Var(L"a")), Var(L"c"));
    // The new name takes the old one's place in the list; it is not moved to the end.
    EXPECT_EQ(host.VariablenListe, (std::vector<std::wstring>{Var(L"c"), Var(L"b")}));
    EXPECT_EQ(host.Gefragt.back().Ueberschrift, L"Variable umbenennen");
    EXPECT_FALSE(VariableUmbenennenFragen(host, L""));
    // Delete asks once.
    host.Antworten = {{L"Abbrechen", L""}};
    EXPECT_FALSE(VariableLoeschenFragen(host, Var(L"b")));
    host.Antworten = {{L"Ok", L""}};
    EXPECT_TRUE(VariableLoeschenFragen(host, Var(L"b")));
    EXPECT_EQ(host.VariablenListe, (std::vector<std::wstring>{Var(L"c")}));
    EXPECT_EQ(host.Gefragt.back().Text, L"Soll die Variable wirklich gel\u00F6scht werden?");
    // The last successful step was the deletion, so the macro must count as changed.
    EXPECT_FALSE(host.IstGespeichert);
}

// The font boxes of Var_Drucken to the dialog and back.
TEST(PanelBefehle, VarDruckenSchrift) {
    const auto& b = VarDruckenBeschreibung();
    // Unusable boxes fall back instead of failing: the size x gives 10 and the colour 1,5 gives 0.
    // The style is found by its words within the text, in any letter case, so "fett und
    // unterstrichen" sets two of the four flags.
    PanelSchrift f = SchriftAusZustand(Mit(b, {{L"cmbxSchriftart", L"Arial"}, {L"cmbxSchriftgroesse", L"x"},
                                               {L"cmbxSchriftfarbe", L"1,5"}, {L"cmbxSchriftstyle", L"fett und unterstrichen"}}));
    EXPECT_EQ(f.Name, L"Arial");
    EXPECT_EQ(f.Groesse, 10);
    EXPECT_EQ(f.Farbe, 0);
    EXPECT_TRUE(f.Fett && f.Unterstrichen && !f.Kursiv && !f.Durchgestrichen);
    f = SchriftAusZustand(Mit(b, {{L"cmbxSchriftgroesse", L"14"}, {L"cmbxSchriftfarbe", L"255"}}));
    EXPECT_EQ(f.Groesse, 14);
    EXPECT_EQ(f.Farbe, 255);
    PanelState st = Anfangszustand(b);
    // The four flags stand for bold, italic, underlined and struck out, in that order; false,
    // true, false, true therefore gives "Kursiv, Durchgestrichen". The colour goes into its box as
    // a decimal number.
    SchriftInZustand({L"Courier", 9, 16711680, false, true, false, true}, st);
    EXPECT_EQ(st.Wert(L"cmbxSchriftart"), L"Courier");
    EXPECT_EQ(st.Wert(L"cmbxSchriftgroesse"), L"9");
    EXPECT_EQ(st.Wert(L"cmbxSchriftfarbe"), L"16711680");
    EXPECT_EQ(st.Wert(L"cmbxSchriftstyle"), L"Kursiv, Durchgestrichen");
    // The same state is used again with no style flags, so the style text from the last choice has
    // to be cleared, not left standing.
    SchriftInZustand({L"A", 9, 0}, st);
    EXPECT_EQ(st.Wert(L"cmbxSchriftstyle"), L"");
}

}  // namespace tx::panels
