// The panels in their windows, opened as the editor's loader opens them: filled by designed names,
// inserted, opened again with the line, replaced; the bars, the lists, the key filters, the
// highlight toggle and a panel replaced from inside its own insert.
#include <windows.h>

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "common/makrodatei.h"
#include "common/zwischenablage_text_win.h"
#include "formpaneltesthost_win.h"
#include "panel_fenster_win.h"
#include "panels/ablauf/panel_makro.h"
#include "panels/rahmen/panel_tabelle.h"
#include "panels/web/panel_web.h"
#include "shell/fenster/formfehlermeldung_win.h"
#include "shell/start/programmfenster_win.h"
#include "support/gezeigte_pixel_win.h"
#include "support/makrozeilen.h"
#include "support/prozess_win.h"
#include "support/testbin.h"
#include "ui/combo_box_win.h"
#include "ui/combo_pool_win.h"

namespace tx::panels {

namespace {

using test::Kw;
using test::Lit;
using test::Var;

// The one character U+008F that ends each line a comment panel writes. The reopening test below
// shows that it is taken off again when a line is read into the memo.
const std::wstring kMarke(1, L'\x8F');

// A panel with a whole-number box, for the key filters.
const PanelBeschreibung& ZahlBeschreibung() {
    // Built at the first call and kept to the end of the program, so every frame the factory makes
    // gets the same description.
    static const PanelBeschreibung beschreibung = [] {
        PanelBeschreibung s;
        s.Befehl = L"Test_Zahl";
        s.Klasse = L"TframeTest_Zahl";
        s.Titel = s.Befehl;
        // The panel's single row. Its key set for whole numbers is what the typing test needs; the
        // row has no other special setting.
        s.Zeilen = {
            {.Name = L"cmbxZahl", .Beschriftung = L"Zahl", .Art = Steuerung::Kombibox, .Tasten = Tastensatz::Ganzzahl}};
        return s;
    }();
    return beschreibung;
}

// The fixture for most tests of this file. Its host is static and so outlives a single test, which
// is why tests set the variable list and lines they depend on and put back what would disturb
// others.
class PanelFenster : public PanelFensterTest {
protected:
    // Hides the function of the same name in the base class, so the test framework calls this one
    // alone and the base's has to be called here. The factory for the test panel is registered
    // before that call, so the class is known by the time the base sets up its part.
    static void SetUpTestSuite() {
        PanelFabrikSetzen(L"TframeTest_Zahl",
                          [](PanelHost& h) { return std::make_unique<PanelFrame>(ZahlBeschreibung(), h); });
        PanelFensterTest::SetUpTestSuite();
    }
};

// A round trip with up to five parts. Cases that need no variant leave out the last two members,
// which are then empty strings.
struct Fall {
    std::wstring klasse;
    std::vector<std::pair<std::wstring, std::wstring>> werte;  // in the order a user fills them
    std::wstring text;                                         // what Einfügen hands the editor
    std::wstring variante;                                     // the palette's variant it opens with
    std::wstring ersetzVariante;                               // the block variant Ersetzen passes
};

// The two lines that follow the head of a block when it is inserted. Replacing an existing head
// must not add them again, so the cases with a block give the bare head as the text for replacing.
const std::wstring kBeginEnd = L"\r\n[0000000000]  begin\r\n[0000000000]  end";

std::vector<Fall> Faelle() {
    // The cases show where a control ends up in the line. A caption such as "Code: 116" yields the
    // bare number 116. A check mark for relative coordinates puts "rel " before the number, so 10
    // becomes "rel 10" while -5 beside it stays as typed. In the whole block cases the inserted
    // text is the head plus kBeginEnd. Makro_Tavolex_Beenden and Pause_Zwischenablage have no
    // input at all and must still insert a line with empty brackets.
    return {
        {L"TframeKommentar",
         {{L"editUeberschrift", L"Kopf"}, {L"memoKommentar", L"eins\r\nzwei"}},
         L"\u2026( Kopf )" + kMarke + L"\r\n\u201E" + kMarke + L"\r\n  eins" + kMarke + L"\r\n  zwei" + kMarke +
             L"\r\n\u201C" + kMarke},
        {L"TframeMakro_Aufnahme",
         {{L"cmbxAktion", Kw(L"Start")}, {L"cmbxDatei", Var(L"d")}, {L"chbxRecMausNurMitTaste", L"1"}},
         test::Zeile(L"Makro_Aufnahme",
                     {Kw(L"Start"), Var(L"d"), Kw(L"Ja"), Kw(L"Ja"), Kw(L"Ja"), Kw(L"Ja"), Kw(L"Nein"), Kw(L"Nein")})},
        {L"TframeMakro_Wiedergabe",
         {{L"cmbxAktion", Kw(L"Start")}, {L"cmbxDatei", L"C:\\m.kx2"}, {L"cmbxParameter", L"p"}, {L"chbxPause", L"1"}},
         test::Zeile(L"Makro_Wiedergabe", {Kw(L"Start"), Lit(L"C:\\m.kx2"), Lit(L"p"), Kw(L"Ja")})},
        {L"TframeMakro_Hotkeys", {{L"rbtnAktivieren", L"1"}}, test::Zeile(L"Makro_Hotkeys", {Kw(L"Aktivieren")})},
        {L"TframeMakro_Tavolex_Beenden", {}, L"[0000000000]  Makro_Tavolex_Beenden()"},
        {L"TframeMakro_Nachricht",
         {{L"cmbxMakro", L"Ziel"},
          {L"cmbxNachricht", Kw(L"WM_COPYDATA")},
          {L"cmbxParameter_1", L"5"},
          {L"cmbxParameter_2", L"Hallo"},
          {L"cmbxSendeOption", Kw(L"SendTimeOut")},
          {L"cmbxTimeOut", L"250"}},
         test::Zeile(L"Makro_Nachricht",
                     {Lit(L"Ziel"), Kw(L"WM_COPYDATA"), L"5", Lit(L"Hallo"), Kw(L"SendTimeOut"), L"250"})},
        {L"TframeTastatur_Taste_Senden",
         {{L"cmbxTaste", Lit(L"F5")}, {L"lablCode", L"Code: 116"}, {L"cmbxStatus", Kw(L"Unten")}, {L"chbxExt", L"1"}},
         test::Zeile(L"Tastatur_Taste_Senden", {Lit(L"F5"), L"116", Kw(L"Unten"), Kw(L"Erweitert")})},
        {L"TframeTastatur_Text_Senden",
         {{L"cmbxText", L"Hallo"}, {L"chbxPos1", L"1"}},
         test::Zeile(L"Tastatur_Text_Senden", {Lit(L"Hallo"), Kw(L"Ja")})},
        {L"TframeTastatur_Taste_Abfragen",
         {{L"cmbxTaste", Lit(L"A")}, {L"lablCode", L"Code: 65"}, {L"cmbxStatus", Var(L"d")}, {L"rbtnAnAus", L"1"}},
         test::Zeile(L"Tastatur_Taste_Abfragen", {Lit(L"A"), L"65", Var(L"d"), Kw(L"AnAus")})},
        {L"TframeMaus_Taste_Senden",
         {{L"cmbxTaste", Kw(L"Links")}, {L"cmbxStatus", Kw(L"Unten")}, {L"cmbxX", L"10"}, {L"chbxRelativX", L"1"},
          {L"cmbxY", L"-5"}, {L"cmbxFenster", Var(L"d")}},
         test::Zeile(L"Maus_Taste_Senden", {Kw(L"Links"), Kw(L"Unten"), L"rel 10", L"-5", Var(L"d")})},
        {L"TframeMaus_Position_Setzen",
         {{L"cmbxX", L"3"}, {L"cmbxY", L"4"}, {L"chbxRelativY", L"1"}},
         test::Zeile(L"Maus_Position_Setzen", {L"3", L"rel 4"})},
        {L"TframeMaus_ScrollRad",
         {{L"cmbxFenster", Var(L"d")}, {L"cmbxDelta", L"-120"}},
         test::Zeile(L"Maus_ScrollRad", {Var(L"d"), L"-120"})},
        {L"TframeMaus_Position_Relativieren",
         {{L"rbtnAUS", L"1"}},
         test::Zeile(L"Maus_Position_Relativieren", {Kw(L"Aus")})},
        {L"TframeMaus_Taste_Abfragen",
         {{L"cmbxTaste", Kw(L"Mitte")}, {L"cmbxStatus", Var(L"d")}},
         test::Zeile(L"Maus_Taste_Abfragen", {Kw(L"Mitte"), Var(L"d")})},
        {L"TframeMaus_Position_Abfragen",
         {{L"cmbxX", Var(L"d")}, {L"cmbxY", Var(L"d")}},
         test::Zeile(L"Maus_Position_Abfragen", {Var(L"d"), Var(L"d")})},
        {L"TframePause_Intervall",
         {{L"cmbxIntervall", L"250"}, {L"cmbxEinheit", Kw(L"Sekunden")}},
         test::Zeile(L"Pause_Intervall", {L"250", Kw(L"Sekunden")})},
        {L"TframePause_DatumZeit",
         {{L"cmbxDatum", L"24.12.2010"}, {L"cmbxZeit", L"18:00:00"}},
         test::Zeile(L"Pause_DatumZeit", {Lit(L"24.12.2010"), Lit(L"18:00:00")})},
        {L"TframePause_Fenster",
         {{L"cmbxFenster", Var(L"d")}, {L"cmbxEigenschaft", Kw(L"Titel")}, {L"cmbxWert", L"Rechner"}, {L"chbxGenau", L"1"}},
         test::Zeile(L"Pause_Fenster", {Var(L"d"), Kw(L"Titel"), Lit(L"Rechner"), Kw(L"Nein"), Kw(L"Ja")})},
        {L"TframePause_Maus",
         {{L"cmbxTaste", Kw(L"Links")}, {L"cmbxStatus", Kw(L"Unten")}, {L"cmbxX", L"100"}, {L"cmbxY", L"0"},
          {L"chbxALT", L"1"}, {L"cmbxErgebnisTaste", Var(L"d")}},
         test::Zeile(L"Pause_Maus", {Kw(L"Links"), Kw(L"Unten"), L"\u00AB X = \u00BB", L"100", L"\u00AB Y = \u00BB", L"0",
                                     Kw(L"Nein"), Kw(L"Nein"), Kw(L"Ja"), Kw(L"Nein"), Var(L"d"), L""})},
        {L"TframePause_Tastatur",
         {{L"cmbxTaste", Kw(L"Jede Taste")}, {L"cmbxStatus", Kw(L"Oben")}, {L"chbxSHIFT", L"1"}},
         test::Zeile(L"Pause_Tastatur", {Kw(L"Jede Taste"), L"0", Kw(L"Oben"), Kw(L"Ja"), Kw(L"Nein"), Kw(L"Nein"),
                                         Kw(L"Nein"), L"", L""})},
        {L"TframePause_Nachricht",
         {{L"cmbxNachricht", Kw(L"WM_COPYDATA")}, {L"rbtnP1Vergleichen", L"1"}, {L"cmbxParameter1", L"7"},
          {L"rbtnP2Speichern", L"1"}, {L"cmbxParameter2", Var(L"d")}},
         test::Zeile(L"Pause_Nachricht",
                     {Kw(L"WM_COPYDATA"), Kw(L"ID vergleichen"), Lit(L"7"), Kw(L"Text speichern"), Var(L"d")})},
        {L"TframePause_ScrollRad",
         {{L"cmbxRichtung", Kw(L"Runter")}, {L"cmbxErgebnis", Var(L"d")}},
         test::Zeile(L"Pause_ScrollRad", {Kw(L"Runter"), Var(L"d")})},
        {L"TframePause_Zwischenablage", {}, L"[0000000000]  Pause_Zwischenablage()"},
        {L"TframeVar_Wenn_Dann",
         {{L"cmbxQuelle", Var(L"d")}, {L"cmbxFeld", Kw(L"Titel")}, {L"chbxNegieren", L"1"}, {L"cmbxWert", L"Rechner"}},
         test::Zeile(L"Var_Wenn_Dann", {Var(L"d"), Kw(L"Titel"), Kw(L"NICHT"), L"", Lit(L"Rechner")}) + kBeginEnd,
         L"", test::Zeile(L"Var_Wenn_Dann", {Var(L"d"), Kw(L"Titel"), Kw(L"NICHT"), L"", Lit(L"Rechner")})},
        // The unit shows after the line is read back.
        {L"TframeWiederholungen",
         {{L"cmbxParam1", L"5"}, {L"cmbxParam2", Kw(L"Sekunden")}},
         test::Zeile(L"Wiederholungen", {Kw(L"Intervall"), L"5", Kw(L"Sekunden")}) + kBeginEnd,
         L"Wiederholungen_Intervall", test::Zeile(L"Wiederholungen", {Kw(L"Intervall"), L"5", Kw(L"Sekunden")})},
        {L"TframeWiederholungen",
         {{L"cmbxParam1", L"3"}},
         test::Zeile(L"Wiederholungen", {Kw(L"Anzahl"), L"3", Lit(L"")}) + kBeginEnd,
         L"Wiederholungen_Anzahl", test::Zeile(L"Wiederholungen", {Kw(L"Anzahl"), L"3", Lit(L"")})},
        {L"TframeWiedergabePosition",
         {{L"cmbxWiedergabePosition", L"Hier"}},
         test::Zeile(L"WiedergabePosition", {Kw(L"Setzen"), Lit(L"Hier")}) + L"\x81",
         L"WiedergabePosition_Setzen"},
        {L"TframeWiedergabePosition",
         {{L"cmbxWiedergabePosition", L"Hier"}},
         test::Zeile(L"WiedergabePosition", {Kw(L"Zur\u00FCck"), Lit(L"Hier")}),
         L"WiedergabePosition_Zur\u00FCck"},
        {L"TframeWiedergabeBlock",
         {{L"cmbxWiedergabeBlock", L"B"}},
         test::Zeile(L"WiedergabeBlock", {Kw(L"GeheZu"), Lit(L"B"), L""}),
         L"WiedergabeBlock_GeheZu"},
    };
}

}  // namespace

TEST_F(PanelFenster, JedesPanelEinfuegenWiederOeffnenErsetzen) {
    // The cases fill their variable boxes with d, so it has to be declared before the panels open.
    host->VariablenListe = {Var(L"d")};
    for (const Fall& f : Faelle()) {
        SCOPED_TRACE(S(f.klasse));
        // The index -1 opens the panel without a line to read. The third argument is the variant
        // from the palette; it is empty for most classes and decides the mode for the repeat,
        // position and block panels.
        PanelFrame* p = host->Oeffnen(f.klasse, -1, f.variante);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Klasse(p->Handle()), f.klasse);
        HWND oben = KindDerKlasse(p->Handle(), L"TframeBefehlsDetailsMenueOben");
        HWND unten = KindDerKlasse(p->Handle(), L"TframeBefehlsDetailsMenueUnten");
        // Both bars must exist before they are used: the title is read from the upper one and the
        // buttons are part of the lower one.
        ASSERT_TRUE(oben && unten);
        EXPECT_TRUE(IsWindowVisible(unten));
        EXPECT_EQ(p->frameBefehlsDetailsMenueOben()->Text(L"lablBezeichnung"), p->Beschreibung().Titel);
        EinfuegenWiederOeffnenErsetzen(p, f.werte, f.text, f.ersetzVariante);
    }
}

// A kept panel opened for a line shows that line and nothing of the line it showed before: the
// same as a panel reset to its presets and then filled.
TEST_F(PanelFenster, WiederGeoeffnetZeigtNurDieNeueZeile) {
    // Two names, so that a value left over from the first line can be told from the value of the
    // second.
    host->VariablenListe = {Var(L"d"), Var(L"e")};
    // Local to this test and different from the cases above: `voll` sets many controls, `kurz`
    // few. What `kurz` leaves out is where remains of the first line would show.
    struct Fall {
        std::wstring klasse;
        std::vector<std::pair<std::wstring, std::wstring>> voll, kurz;
    };
    // The last pair of each short list is the result variable, because the check after reopening
    // reads it with back(). The first list of each case touches text, check marks and pick lists,
    // so several kinds of control have something to leave behind.
    const Fall faelle[] = {
        {L"TframeFenster_Suchen_Details",
         {{L"cmbxTitel", L"Rechner"}, {L"chbxTitelGrossKlein", L"1"}, {L"cmbxIndex", L"3"},
          {L"cmbxSichtbar", Kw(L"Ja")}, {L"chbxIndexGenau", L"1"}, {L"cmbxErgebnis", Var(L"d")},
          {L"editTimeOut", L"10"}, {L"chbxAlleFenster", L"1"}},
         {{L"cmbxKlasse", L"Edit"}, {L"cmbxErgebnis", Var(L"e")}}},
        {L"TframePause_FensterEreignis",
         {{L"cmbxEreignis", Kw(L"Show")}, {L"cmbxTitel", Var(L"e")}, {L"chbxTitelGenau", L"1"},
          {L"cmbxErgebnis", Var(L"d")}, {L"editTimeOut", L"5"}},
         {{L"cmbxEreignis", Kw(L"Hide")}, {L"cmbxErgebnis", Var(L"d")}}},
        {L"TframeDatei_Suchen",
         {{L"cmbxFileName", L"*.txt"}, {L"cmbxLocation", L"C:\\"}, {L"chbxCBD", L"1"}, {L"cmbxCBD", L"01.03.2008"},
          {L"chbxHidden", L"1"}, {L"cmbxErgebnis", Var(L"d")}},
         {{L"cmbxLocation", L"D:\\"}, {L"cmbxErgebnis", Var(L"e")}}},
    };
    // Builds a macro line from the description alone, without a window: presets, then the given
    // values, then the same builder the panels are based on. The lines are therefore valid for the
    // panel that reads them.
    const auto zeile = [](const PanelBeschreibung& b, const std::vector<std::pair<std::wstring, std::wstring>>& werte) {
        PanelState st = Anfangszustand(b);
        for (const auto& [name, wert] : werte) st.Setzen(name, wert);
        const BauErgebnis e = BefehlErstellen(b, st, BauKontext{*host});
        EXPECT_TRUE(e.Ok) << S(b.Klasse);
        return e.Text;
    };
    // Takes down the whole state of a panel as a map from control name to value: the rows, the
    // single options of each row and the controls that stand outside the rows. Two panels can then
    // be compared in one step, and a difference in a control that no case mentions is still found.
    const auto zustand = [](PanelFrame& p) {
        const PanelState st = p.Zustand();
        std::map<std::wstring, std::wstring> werte;
        for (const ArgRow& row : p.Beschreibung().Zeilen) {
            werte[row.Name] = st.Wert(row.Name);
            for (const Option& o : row.Optionen) werte[o.Name] = st.Wert(o.Name);
        }
        for (const Seitensteuerung& s : p.Beschreibung().Seitensteuerungen) werte[s.Name] = st.Wert(s.Name);
        return werte;
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(S(f.klasse));
        const PanelBeschreibung& b = *PanelBeschreibungFuer(f.klasse);
        host->Zeilen = {zeile(b, f.voll), zeile(b, f.kurz)};
        ASSERT_NE(host->Oeffnen(f.klasse, 0), nullptr);
        host->Oeffnen(L"TframeMakro_Hotkeys");
        PanelFrame* p = host->Oeffnen(f.klasse, 1);
        ASSERT_NE(p, nullptr);
        // Copied now, because p is about to show something else and the comparison at the end
        // needs this state.
        const std::map<std::wstring, std::wstring> wiedergeoeffnet = zustand(*p);
        EXPECT_EQ(Wert(*p, L"cmbxErgebnis"), f.kurz.back().second);
        // What the new line holds where the old one held other values.
        PanelState gelesen = Anfangszustand(b);
        ZeileLesen(b, LadeArgumente(b, host->Zeilen[1]), *host, gelesen);
        for (const auto& [name, wert] : f.voll) EXPECT_EQ(wiedergeoeffnet.at(name), gelesen.Wert(name)) << S(name);

        p = host->Oeffnen(f.klasse);
        p->Fill(LadeArgumente(b, host->Zeilen[1]), 1);
        EXPECT_EQ(wiedergeoeffnet, zustand(*p));
    }
}

TEST_F(PanelFenster, EinfuegenPerMausklickAusEinemAnderenProzess) {
    PanelFrame* p = host->Oeffnen(L"TframeMakro_Hotkeys");
    ASSERT_NE(p, nullptr);
    // Gives the window time to be laid out and drawn, since the click goes to a point on the
    // screen and not to a handle.
    Pumpen(100);
    // Moves the pointer to the middle of the button, then presses and releases the left button.
    Eingabe({L"m:" + Mitte(Steuerelement(*p, L"butnEinfuegen")), L"ld", L"lu"});
    // One click must give one entry. Nothing was chosen, so the line holds the preset
    // «Deaktivieren». The end of the entry names the two settings in force: insert at the
    // selection and keep the time code.
    ASSERT_EQ(host->Log.size(), 1u);
    EXPECT_EQ(host->Log[0],
              L"Einfuegen|" + test::Zeile(L"Makro_Hotkeys", {Kw(L"Deaktivieren")}) + L"|Auswahl,TimeCode|");
}

TEST_F(PanelFenster, LeeresSendenZeigtDreiZeilenImFehlerfenster) {
    PanelFrame* p = host->Oeffnen(L"TframeMakro_Nachricht");
    ASSERT_NE(p, nullptr);
    shell::TformFehlerMeldungTavolex& f = shell::FehlerFenster();
    HWND ok = f.Control(L"butnOK");
    // Posted ahead of the insert for the modal error window to find in its queue. The next line
    // would otherwise not come back.
    PostMessageW(f.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(ok), BN_CLICKED), reinterpret_cast<LPARAM>(ok));
    SendMessageW(Steuerelement(*p, L"butnEinfuegen"), BM_CLICK, 0, 0);
    EXPECT_TRUE(host->Log.empty());
    EXPECT_EQ(f.Text(L"lablFehlerOrt"), L"Editor");
    // With nothing filled in, all missing choices are reported at once and in the order of the
    // panel, not just the first one.
    EXPECT_EQ(f.Zeilen(),
              (std::vector<std::wstring>{L"Sie müssen ein Makro wählen.", L"Sie müssen eine Nachricht wählen.",
                                         L"Sie müssen eine SendeOption wählen."}));
}

TEST_F(PanelFenster, MarkerGiltImNaechstenPanelUndDasLabelSchaltetTimeCode) {
    PanelFrame* p = host->Oeffnen(L"TframeMakro_Hotkeys");
    // The choice of where to insert is kept in the host's values and not in the panel, so the next
    // panel opened must show the marker button set and the selection button clear.
    SendMessageW(Steuerelement(*p, L"rbtnMarker"), BM_CLICK, 0, 0);
    EXPECT_FALSE(host->Werte.EinfuegenAnAuswahl);
    p = host->Oeffnen(L"TframeMakro_Aufnahme");
    EXPECT_TRUE(p->frameBefehlsDetailsMenueUnten()->Checked(L"rbtnMarker"));
    EXPECT_FALSE(p->frameBefehlsDetailsMenueUnten()->Checked(L"rbtnAuswahl"));

    // The starting point for the toggling: without it the two clicks on the label would prove
    // nothing.
    ASSERT_TRUE(host->Werte.TimeCodeBehalten);
    Pumpen(100);
    // A real click on the caption switches the check box off and takes the stored setting with it.
    Eingabe({L"m:" + Mitte(Steuerelement(*p, L"lablTimeCode")), L"ld", L"lu"});
    EXPECT_FALSE(p->frameBefehlsDetailsMenueUnten()->Checked(L"chbxTimeCode"));
    EXPECT_FALSE(host->Werte.TimeCodeBehalten);
    // The same through the notification a static control sends to its parent. This second switch
    // also restores the setting for later tests that share the host.
    Befehl(Steuerelement(*p, L"lablTimeCode"), STN_CLICKED);
    EXPECT_TRUE(p->frameBefehlsDetailsMenueUnten()->Checked(L"chbxTimeCode"));
    EXPECT_TRUE(host->Werte.TimeCodeBehalten);
}

TEST_F(PanelFenster, DateilisteBeimAufklappenNeuGefuelltUndGetippterTextBleibt) {
    // Declared in the order zwei, Eins, so that the list below can show that variables are sorted
    // before they are offered.
    host->VariablenListe = {Var(L"zwei"), Var(L"Eins")};
    PanelFrame* p = host->Oeffnen(L"TframeMakro_Wiedergabe");
    Eintragen(*p, L"cmbxAktion", Kw(L"Stopp"));
    HWND datei = p->Control(L"cmbxDatei");
    // Text that is no entry of the list. Filling a combo box again can easily lose it, which is
    // the point of the check after closing.
    SetWindowTextW(datei, L"getippt");
    SendMessageW(datei, CB_SHOWDROPDOWN, TRUE, 0);
    Pumpen(20);
    // The fixed keywords for the chosen action come first, then the variables in sorted order.
    EXPECT_EQ(ui::ComboItems(datei),
              (std::vector<std::wstring>{Kw(L"Dieses Makro"), Kw(L"Alle Makros"), Var(L"Eins"), Var(L"zwei")}));
    SendMessageW(datei, CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_EQ(Wert(*p, L"cmbxDatei"), L"getippt");
    // Visible controls follow the action.
    EXPECT_FALSE(p->IsShown(L"chbxPause"));
    // The check box for pausing belongs to starting a playback. It is hidden while «Stopp» is
    // chosen and returns with the start action.
    Eintragen(*p, L"cmbxAktion", kStart);
    EXPECT_TRUE(p->IsShown(L"chbxPause"));
}

TEST_F(PanelFenster, GanzzahlfeldNimmtNurZiffernAberStrgV) {
    PanelFrame* p = host->Oeffnen(L"TframeTest_Zahl");
    ASSERT_NE(p, nullptr);
    // Filter and focus concern the edit field inside the combo box and not the combo box itself,
    // which is why its handle is asked for.
    HWND feld = ui::ComboEditField(p->Control(L"cmbxZahl"));
    ASSERT_NE(feld, nullptr);
    Vordergrund();
    SetFocus(feld);
    // The letter is dropped by the filter and the digit gets through.
    Eingabe({L"t:a5"});
    EXPECT_EQ(Wert(*p, L"cmbxZahl"), L"5");
    ASSERT_TRUE(common::ZwischenablageTextSetzen(L"x42"));
    // The focus is set once more before the second sequence. END moves the caret behind the 5, so
    // the pasted x42 gives 5x42: the shortcut reaches the box and its text is taken unfiltered.
    SetFocus(feld);
    Eingabe({L"k:END", L"k:C+V"});
    EXPECT_EQ(Wert(*p, L"cmbxZahl"), L"5x42");
}

TEST_F(PanelFenster, HervorhebenMarkiertNurDieZeilenDesBefehls) {
    // Two lines of the panel's command with another command between them, so both marking and
    // leaving alone are tested.
    host->Zeilen = {test::Zeile(L"Makro_Hotkeys", {Kw(L"Aktivieren")}), test::Zeile(L"Makro_Aufnahme", {Kw(L"Stopp")}),
                    test::Zeile(L"Makro_Hotkeys", {Kw(L"Deaktivieren")})};
    const std::vector<std::wstring> vorher = host->Zeilen;
    PanelFrame* p = host->Oeffnen(L"TframeMakro_Hotkeys");
    SendMessageW(Steuerelement(*p, L"butnAlleMarkieren"), BM_CLICK, 0, 0);
    // A marked line is the old line with one character, U+007F, at its end. Nothing else in it
    // changes.
    EXPECT_EQ(host->Zeilen[0], vorher[0] + L"\x7F");
    EXPECT_EQ(host->Zeilen[1], vorher[1]);
    EXPECT_EQ(host->Zeilen[2], vorher[2] + L"\x7F");
    // The command name stands between commas. A search for the name with its commas then finds
    // whole names, not parts of longer ones.
    EXPECT_EQ(host->Werte.HervorgehobeneBefehle, L",Makro_Hotkeys,");
    // The second click takes everything back: the lines equal their copies and the command is gone
    // from the stored list, which is empty again and has no comma left over.
    SendMessageW(Steuerelement(*p, L"butnAlleMarkieren"), BM_CLICK, 0, 0);
    EXPECT_EQ(host->Zeilen, vorher);
    EXPECT_EQ(host->Werte.HervorgehobeneBefehle, L"");
}

TEST_F(PanelFenster, EinfuegenZeigtEinAnderesPanel) {
    PanelFrame* alt = host->Oeffnen(L"TframeMakro_Hotkeys");
    // Kept apart from the frame, since the frame may be given up once the other panel has taken
    // its place.
    HWND altFenster = alt->Handle();
    // Called by the host after an insert. The other panel is only requested here and opens later,
    // when messages are handled, so the click handler of the old panel can finish first.
    host->NachEinfuegen = [] { host->SpaeterOeffnen(L"TframeMakro_Aufnahme"); };
    SendMessageW(Steuerelement(*alt, L"butnEinfuegen"), BM_CLICK, 0, 0);
    // Handles messages until the host names the new panel as the current one, with an upper limit
    // so that a failure does not stop the run.
    ASSERT_TRUE(PumpenBis(
        [] { return host->Aktuell() && host->Aktuell()->Beschreibung().Klasse == L"TframeMakro_Aufnahme"; }, 2000));
    // The host is shared by the tests, and a callback left in place would open this panel after
    // their inserts too.
    host->NachEinfuegen = nullptr;
    EXPECT_FALSE(IsWindowVisible(altFenster));
    PanelFrame* neu = host->Aktuell();
    EXPECT_TRUE(IsWindowVisible(neu->Handle()));
    // The new panel must be fully working and not just visible. «Pause» writes a single argument,
    // whereas «Start» in the cases above writes eight.
    Eintragen(*neu, L"cmbxAktion", Kw(L"Pause"));
    host->Log.clear();
    SendMessageW(Steuerelement(*neu, L"butnEinfuegen"), BM_CLICK, 0, 0);
    ASSERT_EQ(host->Log.size(), 1u);
    EXPECT_EQ(host->Log[0], L"Einfuegen|" + test::Zeile(L"Makro_Aufnahme", {Kw(L"Pause")}) + L"|Auswahl,TimeCode|");
}

TEST_F(PanelFenster, EinAufgegebenesPanelGehtAusDerSichtUndWirdAnOrtUndStelleNeuGefuellt) {
    // Another panel takes its place: the old one is hidden before the new one shows.
    PanelFrame* alt = host->Oeffnen(L"TframeMakro_Hotkeys");
    // The window handle is taken while the first panel is current and is asked for its visibility
    // after the change.
    HWND altFenster = alt->Handle();
    PanelFrame* neu = host->Oeffnen(L"TframeKommentar");
    EXPECT_FALSE(IsWindowVisible(altFenster));
    EXPECT_TRUE(IsWindowVisible(neu->Handle()));
    // Given up alone: out of view once the waiting messages are handled.
    PanelFreigeben(neu);
    // Giving up a panel hides it with a delay, once waiting messages run. This pause lets that
    // happen; the next part leaves it out on purpose.
    Pumpen(50);
    EXPECT_FALSE(IsWindowVisible(neu->Handle()));
    // Opened again with another line right after being given up: the same window, never hidden,
    // shows the new line and none of the old one.
    host->Zeilen = {L"Erste Zeile\u008F", L"Zweite\u201A Zeile\u008F"};
    PanelFrame* k = host->Oeffnen(L"TframeKommentar", 0);
    EXPECT_EQ(Wert(*k, L"memoKommentar"), L"Erste Zeile");
    PanelFreigeben(k);
    // No messages are handled between giving up the panel and asking for it again, so the pending
    // hiding has not taken place. The same object must come back, still visible, but already
    // emptied of the old text.
    PanelFrame* wieder = CreatePanel(L"TframeKommentar", *host, GetParent(k->Handle()));
    ASSERT_EQ(wieder, k);
    EXPECT_TRUE(IsWindowVisible(k->Handle()));
    EXPECT_EQ(Wert(*k, L"memoKommentar"), L"");
    // The memo keeps the focus the user gave it; the new text shows with the caret at its start.
    HWND memo = k->Control(L"memoKommentar");
    SetFocus(memo);
    // Whether the focus is really granted depends on the state of the desktop, so the later check
    // applies only if the memo had it.
    const bool hatteFokus = GetFocus() == memo;
    // SetUp brings back the presets and Fill then reads the new line on top of them. Filling alone
    // would leave the old value in every control the line does not mention.
    wieder->SetUp();
    wieder->Fill(LadeArgumente(wieder->Beschreibung(), host->Zeilen[1]), 1);
    Pumpen(50);
    EXPECT_TRUE(IsWindowVisible(k->Handle()));
    EXPECT_TRUE(IsWindowVisible(memo));
    if (hatteFokus) EXPECT_EQ(GetFocus(), memo);
    // Started at 1 so that the zeros checked below must have been written by the message.
    DWORD von = 1, bis = 1;
    SendMessageW(memo, EM_GETSEL, reinterpret_cast<WPARAM>(&von), reinterpret_cast<LPARAM>(&bis));
    EXPECT_EQ(von, 0u);
    EXPECT_EQ(bis, 0u);
    // The character ‚ separates arguments in a command line. In a plain comment line it is
    // ordinary text and must not cut the line short.
    EXPECT_EQ(Wert(*k, L"memoKommentar"), L"Zweite\u201A Zeile");
}

// A panel shown where another stood keeps the other's bars as they stand on screen where they look
// alike and draws only its title; what differs, or what was not drawn yet, is drawn whole. Either
// way the screen then equals a drawing of everything anew.
TEST_F(PanelFenster, DieLeistenDesVorigenBleibenStehenWoSieGleichAussehen) {
    // Two panels with the same bars and different titles. This is what makes keeping the bars
    // possible at all.
    const wchar_t* const alt = L"TframeMaus_Position_Setzen";
    const wchar_t* const neu = L"TframeTastatur_Text_Senden";
    // The area that holds the panels. The pixel comparisons cover it as a whole, bars and content
    // together.
    HWND bereich = host->Control(L"panlBefehlsDetails");
    // Fetches a control of the lower bar; the cases and the check use it for their buttons and the
    // check box.
    const auto unten = [](PanelFrame& p, const wchar_t* name) {
        return p.frameBefehlsDetailsMenueUnten()->Control(name);
    };
    // One way of changing the old panel before the switch, whether that change has been drawn by
    // then, and whether the new panel may keep the lower bar as it stands on the screen.
    struct Fall {
        const char* name;
        std::function<void(PanelFrame&)> vorher;  // done to the shown panel before the next takes its place
        bool gezeichnet;                          // the shown panel drawn after that
        bool uebernommen;
    };
    // Only the first case allows the bar to be kept. The others each break one condition: the
    // check box looks different, a button shows the focus, or the screen does not match what the
    // bar should show. BM_SETCHECK alone sends no click, so the stored setting stays on and the
    // next panel's box is checked where the old one is not.
    const Fall faelle[] = {
        {"gleiche Leisten", [](PanelFrame&) {}, true, true},
        {"ein anderer Haken",
         [&](PanelFrame& p) { SendMessageW(unten(p, L"chbxTimeCode"), BM_SETCHECK, BST_UNCHECKED, 0); }, true, false},
        {"der Fokus im Panel", [&](PanelFrame& p) { SetFocus(unten(p, L"butnEinfuegen")); }, true, false},
        {"noch nicht gezeichnet",
         [&](PanelFrame& p) {
             // What stands on screen is not what the bar shows until it has been drawn.
             HWND knopf = unten(p, L"butnErsetzen");
             // Black is painted over the button and the button is then marked as needing a
             // repaint. If the new panel took these pixels over, the black would stay on the
             // screen and the comparison at the end would find it.
             HDC dc = GetDC(knopf);
             RECT r{};
             GetClientRect(knopf, &r);
             FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
             ReleaseDC(knopf, dc);
             InvalidateRect(knopf, nullptr, TRUE);
         },
         false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Both panels made, set up and drawn, the focus outside; the one shown last takes the case.
        SetFocus(host->Handle());
        // The target panel is opened first and the starting panel last. Both are then made and
        // drawn, and the starting one is current when the case is applied.
        for (const wchar_t* k : {neu, alt}) {
            ASSERT_NE(host->Oeffnen(k), nullptr);
            UpdateWindow(host->Handle());
        }
        PanelFrame& vorher = *host->Aktuell();
        f.vorher(vorher);
        // Left out for the case that needs a pending repaint at the moment of the switch.
        if (f.gezeichnet) UpdateWindow(host->Handle());
        PanelFrame* p = host->Oeffnen(neu);
        ASSERT_NE(p, nullptr);
        // GetUpdateRect returns FALSE when nothing waits to be painted, which here means that the
        // button was taken over. It has to be asked before the next UpdateWindow, which would
        // clear that information.
        EXPECT_EQ(GetUpdateRect(unten(*p, L"butnEinfuegen"), nullptr, FALSE) == FALSE, f.uebernommen);
        // The title differs between the two panels, so it waits for painting in every case.
        EXPECT_TRUE(GetUpdateRect(p->frameBefehlsDetailsMenueOben()->Control(L"lablBezeichnung"), nullptr, FALSE));
        UpdateWindow(host->Handle());
        // First the screen as the switch left it, then the screen after everything was drawn anew.
        // Equal pixels prove that keeping the bars left nothing stale behind.
        const std::vector<uint32_t> gezeigt = test::GezeigtePixel(bereich, false);
        RedrawWindow(host->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        // The comparison sits inside EXPECT_TRUE, so a failure does not print two whole lists of
        // pixels.
        EXPECT_TRUE(gezeigt == test::GezeigtePixel(bereich, false));
    }
}

}  // namespace tx::panels

namespace tx::panels {

TEST_F(PanelFenster, KommentarMemoMenue) {
    PanelFrame* p = host->Oeffnen(L"TframeKommentar");
    ASSERT_NE(p, nullptr);
    // The memo has a menu of its own, and the test drives its items by name without opening it on
    // the screen.
    ui::PopupMenu* menue = p->MemoMenue();
    ASSERT_NE(menue, nullptr);
    for (const wchar_t* name : {L"itemAusschneiden", L"itemKopieren", L"itemEinfuegen", L"itemAllesAuswaehlen"})
        EXPECT_NE(menue->Find(name), nullptr) << S(name);
    HWND memo = p->Control(L"memoKommentar");
    SetWindowTextW(memo, L"eins\r\nzwei");
    // Selecting all spans 10 characters: four letters, carriage return and line feed, four
    // letters.
    ASSERT_TRUE(menue->Click(L"itemAllesAuswaehlen"));
    DWORD von = 0, bis = 0;
    SendMessageW(memo, EM_GETSEL, reinterpret_cast<WPARAM>(&von), reinterpret_cast<LPARAM>(&bis));
    EXPECT_EQ(von, 0u);
    EXPECT_EQ(bis, 10u);
    // Cutting relies on the selection made before. It empties the memo and leaves the text on the
    // clipboard, from which the paste below must bring back both lines with their break.
    ASSERT_TRUE(menue->Click(L"itemAusschneiden"));
    EXPECT_EQ(Wert(*p, L"memoKommentar"), L"");
    ASSERT_TRUE(menue->Click(L"itemEinfuegen"));
    EXPECT_EQ(Wert(*p, L"memoKommentar"), L"eins\r\nzwei");
}

}  // namespace tx::panels

// ---- the message-window, dialog and web panels

namespace tx::panels {

namespace {

// The designed messages of a macro text whose "[Meldungen<]" section holds Start and Ende.
std::vector<std::wstring> MeldungenDesMakros() {
    // A small macro file as a list of lines: a source section with one command and a section with
    // two message definitions. The command in the source mentions Start as well, but the names
    // returned come from the definitions.
    const std::vector<std::wstring> text = {
        L"[QuellCode<]", L"[0000000000]  Meldung_Anzeigen(\u2039Start\u203A\u201A \u00ABNein\u00BB\u201A )",
        L"[>QuellCode]", L"[Meldungen<]", L"[Meldung<]", L"\"Start\"", L"[<\"Start\"]", L"Name=Start",
        L"[>\"Start\"]", L"[>Meldung]", L"[Meldung<]", L"\"Ende\"", L"[<\"Ende\"]", L"Name=Ende",
        L"[>\"Ende\"]", L"[>Meldung]", L"[>Meldungen]"};
    std::vector<std::wstring> namen;
    // Uses the program's own reader for macro files, so the names reach the panel by way of the
    // real format. They come back in file order, Start before Ende.
    for (const common::MakroDateiMeldung& m : common::MakroDateiLesen(text, common::MakroLeseArt::Editor).Meldungen)
        namen.push_back(m.Name);
    return namen;
}

// Drops a list down and returns what it then offers. Many lists are filled at that moment, so
// reading them without dropping them down could give old entries. The list is closed again, so the
// box is left ready for the next step.
std::vector<std::wstring> Aufgeklappt(HWND box) {
    SendMessageW(box, CB_SHOWDROPDOWN, TRUE, 0);
    Pumpen(20);
    std::vector<std::wstring> eintraege = ui::ComboItems(box);
    SendMessageW(box, CB_SHOWDROPDOWN, FALSE, 0);
    Pumpen(20);
    return eintraege;
}

// The panel's controls inside its scroll box that are shown.
std::vector<HWND> Sichtbar(PanelFrame& p) {
    // Walks the direct children of the scroll box and leaves out deeper levels. The web test uses
    // this to prove that a command without parameters shows a single control.
    std::vector<HWND> h;
    for (HWND c = GetWindow(p.Control(L"ScrollBox"), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (IsWindowVisible(c)) h.push_back(c);
    return h;
}

// Clicks a button of the lower bar and returns the first log entry, or an empty string if the
// panel refused. The log is cleared first, so the entry belongs to this click. When a refusal is
// expected, the answer to the error window has to be posted before the call.
std::wstring Einfuegen(PanelFrame& p, TformPanelTestHost& h, const wchar_t* knopf = L"butnEinfuegen") {
    h.Log.clear();
    SendMessageW(Steuerelement(p, knopf), BM_CLICK, 0, 0);
    Pumpen(20);
    return h.Log.empty() ? L"" : h.Log[0];
}

}  // namespace

TEST_F(PanelFenster, MeldungElementAbfragenListenEinfuegenUndErsetzen) {
    host->MeldungsNamen = MeldungenDesMakros();
    // Checked here so that a change in the macro reader is not taken for a mistake of the panel.
    ASSERT_EQ(host->MeldungsNamen, (std::vector<std::wstring>{L"Start", L"Ende"}));
    host->VariablenListe = {Var(L"b"), Var(L"a")};
    PanelFrame* p = host->Oeffnen(L"TframeMeldung_Element_Abfragen");
    ASSERT_NE(p, nullptr);
    // Messages come first as literals and in file order, variables after them and sorted: b and a
    // were declared the other way round.
    EXPECT_EQ(Aufgeklappt(p->Control(L"cmbxMeldung")),
              (std::vector<std::wstring>{Lit(L"Start"), Lit(L"Ende"), Var(L"a"), Var(L"b")}));
    const std::vector<std::wstring> eigenschaften = Aufgeklappt(p->Control(L"cmbxEigenschaft"));
    // 47 keywords at indexes 0 to 46 and the two variables behind them make 49 entries.
    ASSERT_EQ(eigenschaften.size(), 49u);
    EXPECT_EQ(eigenschaften[0], Kw(L"Objekt"));
    EXPECT_EQ(eigenschaften[46], Kw(L"Aktion"));
    EXPECT_EQ(eigenschaften[47], Var(L"a"));
    // The result can only go into a declared variable, hence the pick list. The element is a free
    // name and stays editable.
    EXPECT_TRUE(ui::IsPickList(p->Control(L"cmbxVariable")));
    EXPECT_FALSE(ui::IsPickList(p->Control(L"cmbxElement")));

    Eintragen(*p, L"cmbxMeldung", Lit(L"Start"));
    Eintragen(*p, L"cmbxElement", L"Button1");
    Eintragen(*p, L"cmbxEigenschaft", Kw(L"Text"));
    // Its list dropping down keeps what was typed into the element box.
    EXPECT_EQ(Aufgeklappt(p->Control(L"cmbxElement")), (std::vector<std::wstring>{Var(L"a"), Var(L"b")}));
    EXPECT_EQ(Wert(*p, L"cmbxElement"), L"Button1");
    // The result variable was not chosen, and the line is inserted all the same with an empty
    // literal in its place.
    const std::wstring zeile =
        test::Zeile(L"Meldung_Element_Abfragen", {Lit(L"Start"), Lit(L"Button1"), Kw(L"Text"), Lit(L"")});
    EXPECT_EQ(Einfuegen(*p, *host), L"Einfuegen|" + zeile + L"|Auswahl,TimeCode|");

    host->Zeilen = {zeile};
    p = host->Oeffnen(L"TframeMeldung_Element_Abfragen", 0);
    EXPECT_EQ(Wert(*p, L"cmbxElement"), L"Button1");
    EXPECT_EQ(Wert(*p, L"cmbxEigenschaft"), Kw(L"Text"));
    EXPECT_EQ(Einfuegen(*p, *host, L"butnErsetzen"), L"Ersetzen|" + zeile + L"|Auswahl,TimeCode|");

    p = host->Oeffnen(L"TframeMeldung_Element_Anpassen");
    const std::vector<std::wstring> anpassen = Aufgeklappt(p->Control(L"cmbxEigenschaft"));
    // The panel for changing an element offers 46 entries against the 49 of the querying panel,
    // and its list starts with «Kontainer» instead of «Objekt».
    ASSERT_EQ(anpassen.size(), 46u);
    EXPECT_EQ(anpassen[0], Kw(L"Kontainer"));
}

TEST_F(PanelFenster, DialogMeldungOhneKnopfUndGetipptesXWerdenAbgelehnt) {
    host->VariablenListe = {Var(L"e")};
    PanelFrame* p = host->Oeffnen(L"TframeDialog_Meldung");
    ASSERT_NE(p, nullptr);
    // Valid numbers in the other three boxes make sure that X is the only one reported.
    for (const wchar_t* name : {L"cmbxY", L"cmbxBreite", L"cmbxHoehe"}) Eintragen(*p, name, L"10");
    // Typed by a user: the box has no key filter.
    Tippen(*p, L"cmbxX", L"abc");
    EXPECT_EQ(Wert(*p, L"cmbxX"), L"abc");

    shell::TformFehlerMeldungTavolex& f = shell::FehlerFenster();
    HWND ok = f.Control(L"butnOK");
    // Waits in the queue for the error window that the following insert opens.
    PostMessageW(f.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(ok), BN_CLICKED), reinterpret_cast<LPARAM>(ok));
    EXPECT_EQ(Einfuegen(*p, *host), L"");
    EXPECT_EQ(f.Text(L"lablFehlerOrt"), L"Editor");
    // Both problems appear together: the letters in X and the lack of a button. The user sees the
    // full list after one attempt.
    EXPECT_EQ(f.Zeilen(),
              (std::vector<std::wstring>{
                  L"Sie m\u00FCssen X als ganzzahligen (Integer) Wert eingeben.",
                  L"Sie m\u00FCssen mindestenst eine Schaltfl\u00E4che anzeigen lassen (Ja, Nein, Ok, Abbrechen)."}));

    // A line of the older form (13 arguments) opens with the line break unchecked, even after one
    // that had it checked.
    const std::wstring j = Kw(L"Ja"), n = Kw(L"Nein");
    // The present form with 14 arguments. Index 12, the j before the result variable, is the line
    // break.
    std::vector<std::wstring> args = {Lit(L"T"), Lit(L"x"), j, n, n, n, L"1", L"2", L"3", L"4", n, n, j, Var(L"e")};
    host->Zeilen = {test::Zeile(L"Dialog_Meldung", args)};
    p = host->Oeffnen(L"TframeDialog_Meldung", 0);
    EXPECT_EQ(Wert(*p, L"chbxZeilenUmbruch"), L"1");
    // Erasing index 12 leaves 13 arguments and moves the result variable from index 13 to 12. The
    // panel has to tell the two forms apart by their number, or it would read the variable as the
    // line break.
    args.erase(args.begin() + 12);
    host->Zeilen = {test::Zeile(L"Dialog_Meldung", args)};
    p = host->Oeffnen(L"TframeDialog_Meldung", 0);
    // The panel has just shown a line with the box checked, so an unchecked box also proves that
    // nothing was carried over. The result variable must still be found at its new place.
    EXPECT_EQ(Wert(*p, L"chbxZeilenUmbruch"), L"");
    EXPECT_EQ(Wert(*p, L"cmbxErgebnis"), Var(L"e"));
}

TEST_F(PanelFenster, WebPanelsJeBefehl) {
    // Several web commands share one panel class, so the fourth argument names the command. Title,
    // captions and number of boxes depend on it.
    PanelFrame* p = host->Oeffnen(kWebKlasse2, -1, L"", L"Web_\u00D6ffnen");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Klasse(p->Handle()), kWebKlasse2);
    EXPECT_EQ(p->frameBefehlsDetailsMenueOben()->Text(L"lablBezeichnung"), L"Web_\u00D6ffnen");
    std::vector<std::wstring> beschriftungen;
    // The captions are numbered from 1, and the expected list follows the same order.
    for (int i = 1; i <= 5; ++i) beschriftungen.push_back(p->Text(L"lablParam_" + std::to_wstring(i)));
    EXPECT_EQ(beschriftungen, (std::vector<std::wstring>{L"Name des Fensters", L"URL/Adresse", L"Anordnung", L"Zoom",
                                                          L"TimeOut"}));
    EXPECT_EQ(Wert(*p, L"cmbxParam_1"), L"Browser 1");
    // Boxes 1, 3, 5 on the left, 2 and 4 on the right.
    RECT r[6]{};
    for (int i = 1; i <= 5; ++i) GetWindowRect(p->Control(L"cmbxParam_" + std::to_wstring(i)), &r[i]);
    EXPECT_EQ(r[1].left, r[3].left);
    EXPECT_EQ(r[3].left, r[5].left);
    EXPECT_EQ(r[2].left, r[4].left);
    EXPECT_GT(r[2].left, r[1].right);
    EXPECT_EQ(r[1].top, r[2].top);
    EXPECT_GT(r[3].top, r[1].bottom);

    // A 300-character address typed from another process arrives whole.
    std::wstring adresse = L"http";
    while (adresse.size() < 300) adresse += L"abcdefghij0123456789";
    // The loop adds blocks of 20 to the first 4 characters and stops at 304, which is then cut to
    // exactly 300.
    adresse.resize(300);
    Tippen(*p, L"cmbxParam_2", adresse);
    EXPECT_EQ(Wert(*p, L"cmbxParam_2"), adresse);
    Eintragen(*p, L"cmbxParam_3", Kw(L"Einzeln"));
    Eintragen(*p, L"cmbxParam_4", L"100");
    Eintragen(*p, L"cmbxParam_5", L"1000");
    EXPECT_EQ(Einfuegen(*p, *host),
              L"Einfuegen|" +
                  test::Zeile(L"Web_\u00D6ffnen", {Lit(L"Browser 1"), Lit(adresse), Kw(L"Einzeln"), L"100", L"1000"}) +
                  L"|Auswahl,TimeCode|");

    // Web_CacheLeeren shows its description alone.
    p = host->Oeffnen(kWebKlasse1, -1, L"", L"Web_CacheLeeren");
    ASSERT_NE(p, nullptr);
    const std::vector<HWND> sichtbar = Sichtbar(*p);
    // Checked as an assertion because the next line reads the first element.
    ASSERT_EQ(sichtbar.size(), 1u);
    EXPECT_EQ(sichtbar[0], p->Control(L"lablBeschreibung"));
    // Even a command without visible boxes writes one argument, an empty literal.
    EXPECT_EQ(Einfuegen(*p, *host),
              L"Einfuegen|" + test::Zeile(L"Web_CacheLeeren", {Lit(L"")}) + L"|Auswahl,TimeCode|");

    // The box kinds follow the command.
    const auto stil = [](HWND h) { return GetWindowLongW(h, GWL_STYLE) & 3; };
    p = host->Oeffnen(kWebKlasse3, -1, L"", L"Web_Element_Abfragen");
    for (const wchar_t* name : {L"cmbxEigenschaft", L"cmbxWertErgebnis"})
        EXPECT_EQ(stil(p->Control(name)), CBS_DROPDOWNLIST) << S(name);
    EXPECT_EQ(p->Text(L"lablWertErgebnis"), L"Ergebnis");
    PanelFrame* abfragen = p;
    p = host->Oeffnen(kWebKlasse3, -1, L"", L"Web_Element_Anpassen");
    // Same class, other command: the panel must be a separate one, because the two need different
    // kinds of boxes under the same names. It is not the querying panel with new captions.
    EXPECT_NE(p, abfragen);
    for (const wchar_t* name : {L"cmbxEigenschaft", L"cmbxWertErgebnis"})
        EXPECT_EQ(stil(p->Control(name)), CBS_DROPDOWN) << S(name);
    EXPECT_EQ(p->Text(L"lablWertErgebnis"), L"Neuer Wert");
    // Typed into a criterion box, kept when its list drops down.
    Eintragen(*p, L"cmbxName", L"Button1");
    // The list of a criterion starts with «leer», and dropping it down must not replace what was
    // typed.
    EXPECT_EQ(Aufgeklappt(p->Control(L"cmbxName")).front(), Kw(L"leer"));
    EXPECT_EQ(Wert(*p, L"cmbxName"), L"Button1");

    // A name that is only part of a command opens nothing.
    EXPECT_EQ(host->Oeffnen(WebPanelKlasse(L"Web_Zoom"), -1, L"", L"Web_Zoom"), nullptr);
}

TEST_F(PanelFenster, WebListenEinmalBeimEinrichtenAusserBeimElementPanel) {
    host->VariablenListe = {Var(L"a")};
    PanelFrame* p = host->Oeffnen(kWebKlasse2, -1, L"", L"Web_URL_Abfragen");
    ASSERT_NE(p, nullptr);
    // Added after the panel was set up. This panel fills its list once at set-up, so the new name
    // is missing at first and appears when the panel is opened again.
    host->VariablenListe.push_back(Var(L"neu"));
    EXPECT_EQ(Aufgeklappt(p->Control(L"cmbxParam_2")), std::vector<std::wstring>{Var(L"a")});
    p = host->Oeffnen(kWebKlasse2, -1, L"", L"Web_URL_Abfragen");
    EXPECT_EQ(Aufgeklappt(p->Control(L"cmbxParam_2")), (std::vector<std::wstring>{Var(L"a"), Var(L"neu")}));

    // A keyword the list does not offer stays chosen, and the line comes back unchanged.
    const std::wstring fokus = test::Zeile(L"Web_Fokus", {Lit(L"Browser 1"), Kw(L"Fenster")});
    // «Fenster» is not among the entries offered for this box. The panel must still keep it, or
    // replacing an untouched line would change its meaning.
    host->Zeilen = {fokus};
    p = host->Oeffnen(kWebKlasse2, 0, L"", L"Web_Fokus");
    EXPECT_EQ(Wert(*p, L"cmbxParam_2"), Kw(L"Fenster"));
    EXPECT_EQ(Einfuegen(*p, *host, L"butnErsetzen"), L"Ersetzen|" + fokus + L"|Auswahl,TimeCode|");

    // Back to one variable for the element panel. Here the name added after opening is offered at
    // once, since this panel fills its lists when they drop down.
    host->VariablenListe = {Var(L"a")};
    p = host->Oeffnen(kWebKlasse3, -1, L"", L"Web_Element_Abfragen");
    host->VariablenListe.push_back(Var(L"neu"));
    EXPECT_EQ(Aufgeklappt(p->Control(L"cmbxForm")), (std::vector<std::wstring>{Kw(L"leer"), Var(L"a"), Var(L"neu")}));
}

}  // namespace tx::panels

// ---- the window panels and the two panels of window criteria

namespace tx::panels {

namespace {

// Builds the line of either criteria command. Both share 28 criteria cells, most of them empty, so
// a case names only those it sets, by index from 0 to 27. With `vorne` empty the result is
// Fenster_Suchen_Details; otherwise `vorne` becomes the first argument of Pause_FensterEreignis.
// Then comes `rest`: the search case has 28 + 6 = 34 arguments, the event case 1 + 28 + 4 = 33.
std::wstring Suchzeile(const std::vector<std::pair<int, std::wstring>>& kriterien, const std::vector<std::wstring>& rest,
                       const std::wstring& vorne = L"") {
    std::vector<std::wstring> a(28);
    for (const auto& [i, k] : kriterien) a[static_cast<size_t>(i)] = k;
    // Done after the criteria are filled in, so that their indexes mean the same for both
    // commands. The title given as index 1 ends up at index 2 of the event line.
    if (!vorne.empty()) a.insert(a.begin(), vorne);
    a.insert(a.end(), rest.begin(), rest.end());
    return test::Zeile(vorne.empty() ? L"Fenster_Suchen_Details" : L"Pause_FensterEreignis", a);
}

// The examples of the window panels' lines, and a few more.
std::vector<Fall> FensterFaelle() {
    // The names of the four variables the cases use. The tests that run the cases have to declare
    // them, or the pick lists would not offer them.
    const std::wstring d = Var(L"Fenster"), e = Var(L"Eltern"), bild = Var(L"Bild"), editor = Var(L"Editor");
    // A few cells are worked out by the panels. Low 1 and high 2 make 2 * 65536 + 1 = 131073, and
    // the line keeps the combined value and both halves. The check marks for case and exact match
    // are gathered as numbers, one bit for each criterion: the class has index 2 and gives 4 in
    // both cells, the title has index 1 and gives 2 for the exact match and 0 for the case.
    // Fenster_Anpassen writes its last cell depending on the property: «Ersetzen» for a title,
    // nothing for X.
    return {
        {L"TframeFenster_Suchen_Standard",
         {{L"cmbxFensterTyp", Kw(L"Parent")}, {L"cmbxQuellVariable", d}, {L"cmbxZielVariable", e}},
         test::Zeile(L"Fenster_Suchen_Standard", {Kw(L"Parent"), d, e})},
        {L"TframeFenster_Suchen_Standard",
         {{L"cmbxFensterTyp", Kw(L"Fenster im Vordergrund")}, {L"cmbxZielVariable", d}},
         test::Zeile(L"Fenster_Suchen_Standard", {Kw(L"Fenster im Vordergrund"), L"", d})},
        {L"TframeFenster_Abfragen",
         {{L"cmbxFenster", d}, {L"cmbxErgebnis", e}},
         test::Zeile(L"Fenster_Abfragen", {d, e})},
        {L"TframeFenster_Anpassen",
         {{L"cmbxFenster", d}, {L"cmbxEigenschaft", Kw(L"Titel")}, {L"cmbxWert", L"Neuer Titel"}},
         test::Zeile(L"Fenster_Anpassen", {d, Kw(L"Titel"), Lit(L"Neuer Titel"), L"", Kw(L"Ersetzen")})},
        {L"TframeFenster_Anpassen",
         {{L"cmbxFenster", d}, {L"cmbxEigenschaft", Kw(L"X")}, {L"cmbxWert", L"100"}},
         test::Zeile(L"Fenster_Anpassen", {d, Kw(L"X"), L"100", L"", L""})},
        {L"TframeFenster_Anpassen",
         {{L"cmbxFenster", d},
          {L"cmbxEigenschaft", Kw(L"Fensterform")},
          {L"cmbxWert", e},
          {L"cmbxTranspFarbe", L"255"},
          {L"chbxFensterRahmen", L"1"}},
         test::Zeile(L"Fenster_Anpassen", {d, Kw(L"Fensterform"), e, L"255", Kw(L"kein Fensterrahmen")})},
        {L"TframeFenster_Schlie\u00DFen",
         {{L"cmbxFenster", d}, {L"cmbxTimeOut", L"5"}, {L"cmbxEinheit", Kw(L"Sekunden")}, {L"chbxAnwendung", L"1"}},
         test::Zeile(L"Fenster_Schlie\u00DFen", {d, L"5", Kw(L"Sekunden"), Kw(L"Ja")})},
        {L"TframeFenster_Scrollen",
         {{L"cmbxFenster", d}, {L"cmbxRichtung", Kw(L"Ganz oben")}, {L"cmbxEinheiten", L"3"}},
         test::Zeile(L"Fenster_Scrollen", {d, Kw(L"Ganz oben"), L"3"})},
        {L"TframeFenster_Nachricht",
         {{L"cmbxFenster", d},
          {L"cmbxNachricht", Kw(L"WM_KEYDOWN")},
          {L"cmbxParameter_1", L"13"},
          {L"cmbxParameter_2", L"0"},
          {L"cmbxSendeOption", Kw(L"Post")}},
         test::Zeile(L"Fenster_Nachricht",
                     {d, Kw(L"WM_KEYDOWN"), L"13", L"", L"", L"0", L"", L"", Kw(L"Post"), L"", L""})},
        {L"TframeFenster_Nachricht",
         {{L"cmbxFenster", d},
          {L"cmbxNachricht", L"273"},
          {L"chbxLowHigh1", L"1"},
          {L"cmbxParameter_1LOW", L"1"},
          {L"cmbxParameter_1HIGH", L"2"},
          {L"cmbxSendeOption", Kw(L"SendTimeOut")},
          {L"cmbxTimeOut", L"500"},
          {L"cmbxErgebnis", e}},
         test::Zeile(L"Fenster_Nachricht",
                     {d, L"273", L"131073", L"1", L"2", L"", L"", L"", Kw(L"SendTimeOut"), L"500", e})},
        {L"TframeFarbePruefen",
         {{L"cmbxFenster", L"42"}, {L"cmbxX", L"10"}, {L"cmbxY", L"20"}, {L"cmbxErgebnis", e}},
         test::Zeile(L"FarbePr\u00FCfen", {L"42", L"10", L"20", e})},
        {L"TframeBildschirmFoto",
         {{L"cmbxX", L"0"}, {L"cmbxY", L"0"}, {L"cmbxBreite", L"0"}, {L"cmbxHoehe", L"0"}, {L"cmbxErgebnis", bild}},
         test::Zeile(L"BildschirmFoto", {L"", Kw(L"Nein"), L"0", L"0", L"0", L"0", bild})},
        {L"TframeFenster_Suchen_Details",
         {{L"cmbxKlasse", L"Notepad"},
          {L"cmbxSichtbar", Kw(L"Ja")},
          {L"chbxKlasseGrossKlein", L"1"},
          {L"chbxKlasseGenau", L"1"},
          {L"cmbxErgebnis", editor},
          {L"chbxWiederholung", L"1"},
          {L"editTimeOut", L"10"}},
         Suchzeile({{2, Lit(L"Notepad")}, {17, Kw(L"Ja")}},
                   {editor, Kw(L"4"), Kw(L"4"), Kw(L"Ja"), L"10", Kw(L"Nein")})},
        {L"TframePause_FensterEreignis",
         {{L"cmbxEreignis", Kw(L"Close")},
          {L"cmbxTitel", L"Rechner"},
          {L"cmbxFensterGroesse", Kw(L"Maximiert")},
          {L"chbxTitelGenau", L"1"},
          {L"cmbxErgebnis", d},
          {L"editTimeOut", L"5"}},
         Suchzeile({{1, Lit(L"Rechner")}, {27, Kw(L"Maximiert")}}, {d, Kw(L"0"), Kw(L"2"), L"5"}, Kw(L"Close"))},
    };
}

}  // namespace

TEST_F(PanelFenster, FensterPanelsEinfuegenWiederOeffnenErsetzen) {
    host->VariablenListe = {Var(L"Fenster"), Var(L"Eltern"), Var(L"Bild"), Var(L"Editor")};
    for (const Fall& f : FensterFaelle()) {
        SCOPED_TRACE(S(f.text));
        PanelFrame* p = host->Oeffnen(f.klasse);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Klasse(p->Handle()), f.klasse);
        // Entered in the given order, as some boxes appear or are emptied by an earlier choice,
        // such as the low and high halves after their check mark.
        for (const auto& [name, wert] : f.werte) Eintragen(*p, name, wert);
        host->Log.clear();
        SendMessageW(Steuerelement(*p, L"butnEinfuegen"), BM_CLICK, 0, 0);
        ASSERT_EQ(host->Log.size(), 1u);
        EXPECT_EQ(host->Log[0], L"Einfuegen|" + f.text + L"|Auswahl,TimeCode|");

        // From here on the inserted text is the input. Every control must show the value once
        // entered, including those whose content was combined into one number.
        host->Zeilen = {f.text};
        p = host->Oeffnen(f.klasse, 0);
        ASSERT_NE(p, nullptr);
        for (const auto& [name, wert] : f.werte) EXPECT_EQ(Wert(*p, name), wert) << S(name);
        host->Log.clear();
        // Replacing the line as it was read must give the same text again, so opening and
        // confirming a line does not alter a macro.
        SendMessageW(Steuerelement(*p, L"butnErsetzen"), BM_CLICK, 0, 0);
        ASSERT_EQ(host->Log.size(), 1u);
        EXPECT_EQ(host->Log[0], L"Ersetzen|" + f.text + L"|Auswahl,TimeCode|");
    }
}

TEST_F(PanelFenster, FensterPanelsZeigenWasZurWahlGehoert) {
    host->VariablenListe = {Var(L"d")};
    // Asks Windows and not the panel. A control inside a hidden parent counts as hidden too.
    const auto sichtbar = [](PanelFrame& p, const wchar_t* n) { return IsWindowVisible(p.Control(n)) != FALSE; };
    // Only a search that starts from another window needs the source variable, so the box and its
    // caption come with «Parent» and go with «Desktop».
    PanelFrame* p = host->Oeffnen(L"TframeFenster_Suchen_Standard");
    EXPECT_FALSE(sichtbar(*p, L"cmbxQuellVariable"));
    Eintragen(*p, L"cmbxFensterTyp", Kw(L"Parent"));
    EXPECT_TRUE(sichtbar(*p, L"cmbxQuellVariable"));
    EXPECT_TRUE(sichtbar(*p, L"lablQuellVariable"));
    Eintragen(*p, L"cmbxFensterTyp", Kw(L"Desktop"));
    EXPECT_FALSE(sichtbar(*p, L"cmbxQuellVariable"));
    EXPECT_FALSE(sichtbar(*p, L"lablQuellVariable"));

    p = host->Oeffnen(L"TframeFenster_Anpassen");
    // The preset is in place although the buttons are hidden until a text property such as the
    // title is chosen.
    EXPECT_TRUE(p->Checked(L"rbtnErsetzen"));
    EXPECT_FALSE(sichtbar(*p, L"rbtnErsetzen"));
    // For each property, the groups of controls that must show and the caption of the value box.
    // The colour box always comes with its own caption, so one flag covers both.
    struct Fall {
        std::wstring eigenschaft;
        bool optionen, rahmen, farbe;
        const wchar_t* label;
    };
    const Fall faelle[] = {{Kw(L"Fensterform"), false, true, true, L"Bild als Vorlage"},
                           {Kw(L"Transp. Farbe"), false, true, false, L"Wert"},
                           {Kw(L"Titel"), true, false, false, L"Wert"},
                           {Kw(L"Style"), false, false, false, L"Wert"}};
    // The rows run on the same open panel, so every step also checks that the controls of the
    // property before have been hidden again. «Style» comes last and must leave only its own
    // button.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(S(f.eigenschaft));
        Eintragen(*p, L"cmbxEigenschaft", f.eigenschaft);
        EXPECT_EQ(sichtbar(*p, L"rbtnErsetzen"), f.optionen);
        EXPECT_EQ(sichtbar(*p, L"rbtnEinfuegen"), f.optionen);
        EXPECT_EQ(sichtbar(*p, L"chbxFensterRahmen"), f.rahmen);
        EXPECT_EQ(sichtbar(*p, L"cmbxTranspFarbe"), f.farbe);
        EXPECT_EQ(sichtbar(*p, L"lablTranspFarbe"), f.farbe);
        EXPECT_EQ(sichtbar(*p, L"butnStyle"), f.eigenschaft == Kw(L"Style"));
        EXPECT_EQ(p->Text(L"lablWert"), f.label);
    }

    p = host->Oeffnen(L"TframeFenster_Nachricht");
    EXPECT_TRUE(sichtbar(*p, L"chbxLowHigh1"));
    EXPECT_FALSE(sichtbar(*p, L"cmbxParameter_1LOW"));
    EXPECT_EQ(p->Text(L"lablParameter1"), L"Parameter 1 (Integer)");
    Eintragen(*p, L"cmbxParameter_1", L"7");
    Eintragen(*p, L"chbxLowHigh1", L"1");
    // The single value is replaced by a pointer to the two halves and locked, since it is now
    // derived from them. The 7 typed before is gone.
    EXPECT_EQ(Wert(*p, L"cmbxParameter_1"), L"siehe Low/High");
    EXPECT_FALSE(IsWindowEnabled(p->Control(L"cmbxParameter_1")));
    EXPECT_TRUE(sichtbar(*p, L"cmbxParameter_1LOW"));
    EXPECT_TRUE(sichtbar(*p, L"cmbxParameter_1HIGH"));
    Eintragen(*p, L"cmbxParameter_1LOW", L"5");
    // Typed «WM_COPYDATA»: both boxes unchecked and hidden, the words gone, the labels changed.
    HWND nachricht = p->Control(L"cmbxNachricht");
    // Setting the text by program raises no CBN_EDITCHANGE, so the notification is sent
    // separately, as typing would cause it.
    SetWindowTextW(nachricht, Kw(L"WM_COPYDATA").c_str());
    Befehl(nachricht, CBN_EDITCHANGE);
    EXPECT_FALSE(p->Checked(L"chbxLowHigh1"));
    EXPECT_FALSE(sichtbar(*p, L"chbxLowHigh1"));
    EXPECT_FALSE(sichtbar(*p, L"chbxLowHigh2"));
    EXPECT_FALSE(sichtbar(*p, L"cmbxParameter_1LOW"));
    // The words "siehe Low/High" must not stay behind as a value, and the box has to be enabled
    // again. The halves are emptied too, so the 5 cannot reach the line from a hidden box.
    EXPECT_EQ(Wert(*p, L"cmbxParameter_1"), L"");
    EXPECT_EQ(Wert(*p, L"cmbxParameter_1LOW"), L"");
    EXPECT_TRUE(IsWindowEnabled(p->Control(L"cmbxParameter_1")));
    EXPECT_EQ(p->Text(L"lablParameter1"), L"ID (Integer)");
    EXPECT_EQ(p->Text(L"lablParameter2"), L"Text");
    EXPECT_EQ(Wert(*p, L"cmbxNachricht"), Kw(L"WM_COPYDATA"));
}

TEST_F(PanelFenster, KriterienlistenBeimAufklappen) {
    host->VariablenListe = {Var(L"zwei"), Var(L"Eins")};
    PanelFrame* p = host->Oeffnen(L"TframePause_FensterEreignis");
    ASSERT_NE(p, nullptr);
    // Drops down a list found by name and returns its entries. The control is looked up again on
    // every call, so a box that has been replaced meanwhile does no harm.
    const auto aufklappen = [&](const wchar_t* name) {
        HWND h = p->Control(name);
        SendMessageW(h, CB_SHOWDROPDOWN, TRUE, 0);
        Pumpen(20);
        std::vector<std::wstring> items = ui::ComboItems(h);
        SendMessageW(h, CB_SHOWDROPDOWN, FALSE, 0);
        Pumpen(20);
        return items;
    };
    // Typed text stays while the list is filled.
    HWND titel = p->Control(L"cmbxTitel");
    SetWindowTextW(titel, L"Rechner");
    // An empty entry for "no criterion" comes first, then «leer», then the sorted variables.
    EXPECT_EQ(aufklappen(L"cmbxTitel"), (std::vector<std::wstring>{L"", Kw(L"leer"), Var(L"Eins"), Var(L"zwei")}));
    EXPECT_EQ(Wert(*p, L"cmbxTitel"), L"Rechner");
    EXPECT_EQ(aufklappen(L"cmbxFensterGroesse"),
              (std::vector<std::wstring>{L"", Kw(L"Minimiert"), Kw(L"Normal"), Kw(L"Maximiert"), Var(L"Eins"),
                                         Var(L"zwei")}));
    const std::vector<std::wstring> ereignisse = aufklappen(L"cmbxEreignis");
    // 57 events and nothing else: the last entry is a keyword, so no variables are offered here.
    ASSERT_EQ(ereignisse.size(), 57u);
    EXPECT_EQ(ereignisse.front(), Kw(L"Create"));
    EXPECT_EQ(ereignisse.back(), Kw(L"Undo"));
    EXPECT_TRUE(ui::IsPickList(p->Control(L"cmbxEreignis")));
    EXPECT_TRUE(ui::IsPickList(p->Control(L"cmbxSichtbar")));
    EXPECT_FALSE(ui::IsPickList(p->Control(L"cmbxHandle")));
    // A variable declared meanwhile is offered at the next opening of the list.
    host->VariablenListe.push_back(Var(L"drei"));
    // The order drei, Eins, zwei shows that case is ignored in sorting. By plain character codes
    // the capital E would come first.
    EXPECT_EQ(aufklappen(L"cmbxHandle"), (std::vector<std::wstring>{L"", Var(L"drei"), Var(L"Eins"), Var(L"zwei")}));
    EXPECT_EQ(Wert(*p, L"cmbxTitel"), L"Rechner");
    // A yes/no list keeps its choice while it is offered.
    Eintragen(*p, L"cmbxSichtbar", Kw(L"Nein"));
    aufklappen(L"cmbxSichtbar");
    EXPECT_EQ(Wert(*p, L"cmbxSichtbar"), Kw(L"Nein"));
}

TEST_F(PanelFenster, KriterienfelderNehmenGetippteZeichen) {
    PanelFrame* p = host->Oeffnen(L"TframeFenster_Suchen_Details");
    ASSERT_NE(p, nullptr);
    Pumpen(50);
    // Types into the edit field of a named box. Foreground and focus are set before each use,
    // because the input goes wherever the focus is.
    const auto tippen = [&](PanelFrame& panel, const wchar_t* name, const std::vector<std::wstring>& schritte) {
        HWND feld = ui::ComboEditField(panel.Control(name));
        Vordergrund();
        SetFocus(feld);
        Eingabe(schritte);
    };
    // The handle box takes digits only and drops the a, while the title box next to it keeps all
    // three characters.
    tippen(*p, L"cmbxHandle", {L"t:12a"});
    EXPECT_EQ(Wert(*p, L"cmbxHandle"), L"12");
    tippen(*p, L"cmbxTitel", {L"t:12a"});
    EXPECT_EQ(Wert(*p, L"cmbxTitel"), L"12a");
    ASSERT_TRUE(common::ZwischenablageTextSetzen(L"x9"));
    tippen(*p, L"cmbxHandle", {L"k:END", L"k:C+V"});
    EXPECT_EQ(Wert(*p, L"cmbxHandle"), L"12x9");
    // A long title arrives whole in the narrow box.
    SetWindowTextW(p->Control(L"cmbxTitel"), L"");
    // 26 letters, 10 digits and 24 more letters: 60 characters, more than the box can show at
    // once. The field has to scroll instead of refusing them.
    const std::wstring lang = L"abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwx";
    ASSERT_EQ(lang.size(), 60u);
    tippen(*p, L"cmbxTitel", {L"t:" + lang});
    EXPECT_EQ(Wert(*p, L"cmbxTitel"), lang);

    PanelFrame* farbe = host->Oeffnen(L"TframeFarbePruefen");
    Pumpen(50);
    // Both minus signs are dropped while typing, which leaves 42.
    tippen(*farbe, L"cmbxX", {L"t:-4-2"});
    EXPECT_EQ(Wert(*farbe, L"cmbxX"), L"42");
}

namespace {

// The combo boxes of this thread, wherever they stand.
int ComboBoxenDesThreads() {
    // Counts by walking every top-level window of the thread and all its descendants. Comparing
    // the number before and after opening a panel shows whether the panel made boxes of its own.
    int anzahl = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND h, LPARAM n) -> BOOL {
            // Reaches children at any depth, so boxes inside pages and scroll boxes are counted
            // too. The address of the counter travels through the LPARAM of both callbacks, and
            // returning TRUE keeps the walk going.
            EnumChildWindows(
                h,
                [](HWND k, LPARAM m) -> BOOL {
                    if (Klasse(k) == L"ComboBox") ++*reinterpret_cast<int*>(m);
                    return TRUE;
                },
                n);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&anzahl));
    return anzahl;
}

}  // namespace

// Opened for the first time once the list boxes are made ahead, as the editor has them made, the
// panel with the most of them makes none, and so does the next once the boxes are made again: the
// boxes they took report to them as their own (a typed message name changes the parameters' captions)
// and their line is written as before.
TEST(PanelVorrat, ErstesOeffnenNimmtDieVorausGemachtenListen) {
    // Uses a host of its own and not the fixture's, in which the panel might already have been
    // opened and kept.
    TformPanelTestHost eigener;
    ASSERT_TRUE(eigener.Create());
    eigener.Show();
    eigener.VariablenListe = {Var(L"Editor"), Var(L"Fenster")};
    PanelsVorbereiten();
    // The boxes are made bit by bit while messages are handled, so the test has to pump until the
    // supply is full. Counting earlier would mix boxes still being made into the result.
    ASSERT_TRUE(PumpenBis(ui::ComboPoolFull, 60000));
    int vorher = ComboBoxenDesThreads();
    PanelFrame* p = eigener.Oeffnen(L"TframeFenster_Suchen_Details");
    ASSERT_NE(p, nullptr);
    // An unchanged number means that the panel took boxes from the supply: moving a box to a new
    // parent leaves the count as it is.
    EXPECT_EQ(ComboBoxenDesThreads(), vorher);
    const std::vector<Fall> faelle = FensterFaelle();
    // Only the case for this class is wanted. The search is checked before its result is used.
    const auto fall = std::find_if(faelle.begin(), faelle.end(),
                                   [](const Fall& f) { return f.klasse == L"TframeFenster_Suchen_Details"; });
    ASSERT_NE(fall, faelle.end());
    for (const auto& [name, wert] : fall->werte) Eintragen(*p, name, wert);
    SendMessageW(Steuerelement(*p, L"butnEinfuegen"), BM_CLICK, 0, 0);
    ASSERT_EQ(eigener.Log.size(), 1u);
    EXPECT_EQ(eigener.Log[0], L"Einfuegen|" + fall->text + L"|Auswahl,TimeCode|");

    // The first panel has used up boxes. The supply must be full again before the new count is
    // taken, or its refilling would be blamed on the second panel.
    ASSERT_TRUE(PumpenBis(ui::ComboPoolFull, 60000));
    vorher = ComboBoxenDesThreads();
    p = eigener.Oeffnen(L"TframeFenster_Nachricht");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(ComboBoxenDesThreads(), vorher);
    EXPECT_EQ(p->Text(L"lablParameter1"), L"Parameter 1 (Integer)");
    // Sent one character at a time to the edit field, so the combo box reports each change by
    // itself. The caption can only change if these reports reach the panel that took the box over.
    for (wchar_t c : Kw(L"WM_COPYDATA")) SendMessageW(ui::ComboEditField(p->Control(L"cmbxNachricht")), WM_CHAR, c, 1);
    EXPECT_EQ(Wert(*p, L"cmbxNachricht"), Kw(L"WM_COPYDATA"));
    EXPECT_EQ(p->Text(L"lablParameter1"), L"ID (Integer)");
}

TEST_F(PanelFenster, FalscheEingabenImFehlerfenster) {
    host->VariablenListe = {Var(L"d")};
    PanelFrame* p = host->Oeffnen(L"TframeFenster_Suchen_Details");
    // Both boxes have to hold whole numbers. The letters are entered by program, so a key filter
    // does not come into play and the check at insert has to catch them.
    Eintragen(*p, L"cmbxHandle", L"x");
    Eintragen(*p, L"cmbxFarbe", L"rot");
    shell::TformFehlerMeldungTavolex& f = shell::FehlerFenster();
    HWND ok = f.Control(L"butnOK");
    // Lies ready for the modal error window, which would otherwise hold up the click below.
    PostMessageW(f.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(ok), BN_CLICKED), reinterpret_cast<LPARAM>(ok));
    host->Log.clear();
    SendMessageW(Steuerelement(*p, L"butnEinfuegen"), BM_CLICK, 0, 0);
    EXPECT_TRUE(host->Log.empty());
    EXPECT_EQ(f.Text(L"lablFehlerOrt"), L"Editor");
    // The missing result variable is reported first, then the wrong criteria in the order of the
    // panel.
    EXPECT_EQ(f.Zeilen(),
              (std::vector<std::wstring>{
                  L"Sie m\u00FCssen eine Variable w\u00E4hlen, in der das Suchergebnis gespeichert werden soll.",
                  L"Handle muss als Integer (Ganzzahl) angegeben werden.",
                  L"Farbe muss als Integer (Ganzzahl) angegeben werden."}));
}

}  // namespace tx::panels

namespace tx::panels {

// The key handler's entry reaches the shown key panel only while its key box has the focus; a
// letter the user types afterwards makes the captured code void.
TEST_F(PanelFenster, TastenPanelErfasstDieTasteNurMitFokus) {
    for (const wchar_t* klasse :
         {L"TframeTastatur_Taste_Senden", L"TframeTastatur_Taste_Abfragen", L"TframePause_Tastatur"}) {
        SCOPED_TRACE(S(klasse));
        PanelFrame* p = host->Oeffnen(klasse);
        ASSERT_NE(p, nullptr);
        Vordergrund();
        HWND feld = ui::ComboEditField(p->Control(L"cmbxTaste"));
        ASSERT_NE(feld, nullptr);
        // The focus is moved out of the panel on purpose: the key must be refused and both the box
        // and the code must keep their blank state.
        SetFocus(host->Handle());
        EXPECT_FALSE(PanelTasteErfassen(L"F5", 116));
        EXPECT_EQ(Wert(*p, L"cmbxTaste"), L"");
        EXPECT_EQ(Wert(*p, L"lablCode"), L"Code: 0");
        SetFocus(feld);
        ASSERT_EQ(GetFocus(), feld);
        // Another command is the current one: its panel is not asked.
        host->Werte.AktuellerBefehl = L"Pause_Intervall";
        EXPECT_FALSE(PanelTasteErfassen(L"F5", 116));
        host->Werte.AktuellerBefehl = p->Beschreibung().Befehl;
        EXPECT_TRUE(PanelTasteErfassen(L"F5", 116));
        // On success the name goes into the box as a literal and the code into the caption, from
        // which the line is later built.
        EXPECT_EQ(Wert(*p, L"cmbxTaste"), L"\u2039F5\u203A");
        EXPECT_EQ(Wert(*p, L"lablCode"), L"Code: 116");
    }
    PanelFrame* p = host->Oeffnen(L"TframeTastatur_Taste_Senden");
    Vordergrund();
    SetFocus(ui::ComboEditField(p->Control(L"cmbxTaste")));
    ASSERT_TRUE(PanelTasteErfassen(L"F5", 116));
    // END places the caret behind the literal, and the x makes it ‹F5›x. The name no longer
    // matches the captured key, so the code falls back to 0.
    Eingabe({L"k:END", L"t:x"});
    EXPECT_EQ(Wert(*p, L"cmbxTaste"), L"\u2039F5\u203Ax");
    EXPECT_EQ(Wert(*p, L"lablCode"), L"Code: 0");
}

TEST_F(PanelFenster, IntervallNimmtNurZiffernUndVergleichsknopfLaeuftRund) {
    PanelFrame* p = host->Oeffnen(L"TframePause_Intervall");
    HWND feld = ui::ComboEditField(p->Control(L"cmbxIntervall"));
    ASSERT_NE(feld, nullptr);
    Vordergrund();
    SetFocus(feld);
    // The interval box filters like the test panel's number box: the letter is dropped when typed,
    // yet a paste with Ctrl+V is taken as it is.
    Eingabe({L"t:a5"});
    EXPECT_EQ(Wert(*p, L"cmbxIntervall"), L"5");
    ASSERT_TRUE(common::ZwischenablageTextSetzen(L"x42"));
    SetFocus(feld);
    Eingabe({L"k:END", L"k:C+V"});
    EXPECT_EQ(Wert(*p, L"cmbxIntervall"), L"5x42");

    p = host->Oeffnen(L"TframePause_Maus");
    HWND knopf = p->Control(L"butnX");
    ASSERT_NE(knopf, nullptr);
    Pumpen(100);
    // The captions after each of three clicks. The button starts at "=" and must pass "<" and ">"
    // before it is back, which takes exactly three.
    std::vector<std::wstring> folge;
    for (int i = 0; i < 3; ++i) {
        Eingabe({L"m:" + Mitte(knopf), L"ld", L"lu"});
        folge.push_back(p->Text(L"butnX"));
        Pumpen(400);  // no double click
    }
    EXPECT_EQ(folge, (std::vector<std::wstring>{L"<", L">", L"="}));
    // The button for Y was not clicked and keeps its own comparison.
    EXPECT_EQ(p->Text(L"butnY"), L"=");
}

// The mode's radio buttons make the second box a pick list for Intervall and editable otherwise,
// hide it for Anzahl and empty both boxes; "GeheZu" hides the skip box of a block.
TEST_F(PanelFenster, ModusKnoepfeSchaltenDieBoxen) {
    PanelFrame* p = host->Oeffnen(L"TframeWiederholungen");
    // Looks the control up on every call, because changing the kind of box can mean a new window
    // under the same name. The two style bits are those that tell a pick list from an editable
    // box.
    const auto art = [&] { return GetWindowLongW(p->Control(L"cmbxParam2"), GWL_STYLE) & 3; };
    EXPECT_EQ(art(), CBS_DROPDOWNLIST);
    // Both boxes get a value so that the mode change has something to empty. The unit would make
    // no sense as a time.
    Eintragen(*p, L"cmbxParam1", L"5");
    Eintragen(*p, L"cmbxParam2", Kw(L"Sekunden"));
    SendMessageW(p->Control(L"rbtnDatumZeit"), BM_CLICK, 0, 0);
    EXPECT_EQ(art(), CBS_DROPDOWN);
    EXPECT_EQ(Wert(*p, L"cmbxParam1"), L"");
    EXPECT_EQ(Wert(*p, L"cmbxParam2"), L"");
    EXPECT_EQ(p->Text(L"lablParam1"), L"Datum");
    EXPECT_EQ(p->Text(L"lablParam2"), L"Zeit");
    // Typed just before the box is hidden. Its value must go as well, or an invisible time would
    // end up in the line.
    Eintragen(*p, L"cmbxParam2", L"12:00");
    SendMessageW(p->Control(L"rbtnAnzahl"), BM_CLICK, 0, 0);
    EXPECT_FALSE(p->IsShown(L"cmbxParam2"));
    EXPECT_EQ(Wert(*p, L"cmbxParam2"), L"");
    SendMessageW(p->Control(L"rbtnIntervall"), BM_CLICK, 0, 0);
    EXPECT_EQ(art(), CBS_DROPDOWNLIST);
    EXPECT_TRUE(p->IsShown(L"cmbxParam2"));
    Eintragen(*p, L"cmbxParam2", Kw(L"Minuten"));
    EXPECT_EQ(Wert(*p, L"cmbxParam2"), Kw(L"Minuten"));
    // A line read back keeps its values when the loader names the same variant afterwards.
    host->Zeilen = {test::Zeile(L"Wiederholungen", {Kw(L"Anzahl"), L"3", Lit(L"")})};
    p = host->Oeffnen(L"TframeWiederholungen", 0, L"Wiederholungen_Anzahl");
    EXPECT_EQ(Wert(*p, L"cmbxParam1"), L"3");
    EXPECT_FALSE(p->IsShown(L"cmbxParam2"));

    p = host->Oeffnen(L"TframeWiedergabeBlock");
    // Checked before the mode changes, so that the test can tell a cleared mark from one that is
    // merely out of sight.
    Eintragen(*p, L"chbxUeberspringen", L"1");
    ASSERT_TRUE(p->IsShown(L"chbxUeberspringen"));
    SendMessageW(p->Control(L"rbtnGeheZu"), BM_CLICK, 0, 0);
    EXPECT_FALSE(p->IsShown(L"chbxUeberspringen"));
    EXPECT_FALSE(p->Checked(L"chbxUeberspringen"));
    // The box comes back with the mode for creating a block.
    SendMessageW(p->Control(L"rbtnErstellen"), BM_CLICK, 0, 0);
    EXPECT_TRUE(p->IsShown(L"chbxUeberspringen"));
    p = host->Oeffnen(L"TframeWiedergabeBlock", -1, L"WiedergabeBlock_GeheZu");
    EXPECT_TRUE(p->Checked(L"rbtnGeheZu"));
    EXPECT_FALSE(p->IsShown(L"chbxUeberspringen"));
}

TEST_F(PanelFenster, BedingungUmschliesstDieGewaehltenZeilen) {
    host->VariablenListe = {Var(L"d")};
    host->Zeilen = {L"[0000000000]    a()", L"[0000000000]    b()", L"[0000000000]    c()"};
    // Describes the selection in the host: three lines, from index 0 to index 2.
    host->Gewaehlt = {host->Zeilen[0], 3, 0, 2};
    PanelFrame* p = host->Oeffnen(L"TframeVar_Wenn_Dann");
    Eintragen(*p, L"cmbxQuelle", Var(L"d"));
    Eintragen(*p, L"cmbxFeld", Kw(L"Wert"));
    SendMessageW(Steuerelement(*p, L"butnEinfuegen"), BM_CLICK, 0, 0);
    // The head as a separate line would have it, with two spaces after the time code. The panel
    // must indent it like the lines it encloses.
    const std::wstring kopf = test::Zeile(L"Var_Wenn_Dann", {Var(L"d"), Kw(L"Wert"), Kw(L""), L"", Lit(L"")});
    // substr(14) takes off the 12 characters of "[0000000000]" and the two spaces behind them, so
    // the command can be set behind four spaces. The head, begin and end take the indentation of
    // the selected lines, and these move two spaces further in.
    EXPECT_EQ(host->Zeilen,
              (std::vector<std::wstring>{L"[0000000000]    " + kopf.substr(14), L"[0000000000]    begin",
                                         L"[0000000000]      a()", L"[0000000000]      b()", L"[0000000000]      c()",
                                         L"[0000000000]    end"}));
    ASSERT_FALSE(host->Log.empty());
    // The state before the change is recorded first, so that undoing brings back the three lines
    // as they were.
    EXPECT_EQ(host->Log.front(), L"Undo|vorher");
    // The indented head must be readable like any other line.
    p = host->Oeffnen(L"TframeVar_Wenn_Dann", 0);
    EXPECT_EQ(Wert(*p, L"cmbxQuelle"), Var(L"d"));
    EXPECT_EQ(Wert(*p, L"cmbxFeld"), Kw(L"Wert"));
}

namespace {

// The rows of the check list of the style flags and the checked ones among them.
struct StilListe {
    // All rows in list order, and the texts of those with a check mark. The first shows what was
    // offered, the second how the value was understood.
    std::vector<std::wstring> zeilen, gehakt;
};

StilListe StilListeLesen(HWND liste) {
    StilListe l;
    const int n = static_cast<int>(SendMessageW(liste, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        // Room for 127 characters and the closing zero; the list view cuts a longer text to fit.
        // The buffer is cleared for each row.
        wchar_t text[128] = {};
        LVITEMW item{};
        item.iSubItem = 0;
        item.pszText = text;
        item.cchTextMax = 128;
        SendMessageW(liste, LVM_GETITEMTEXTW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        l.zeilen.push_back(text);
        // The state image number sits in bits 12 to 15. With check boxes 1 means unchecked and 2
        // checked, hence the shift by 12 and the comparison with 2.
        if ((SendMessageW(liste, LVM_GETITEMSTATE, static_cast<WPARAM>(i), LVIS_STATEIMAGEMASK) >> 12) == 2)
            l.gehakt.push_back(text);
    }
    return l;
}

// Clicks "Style auswählen" and answers the modal list from a thread of its own as a user would, once it
// shows: `antwort` gets the list and its button and acts; the list as it was shown.
StilListe StilAuswaehlen(PanelFrame& p, const std::function<void(HWND liste, HWND dialog)>& antwort) {
    StilListe gezeigt;
    // Started before the button is clicked, since the click does not return while the modal list
    // is open. Someone else has to answer it in the meantime. The thread works with references to
    // local variables, which is sound because it is joined before the function returns.
    std::thread nutzer([&] {
        HWND dialog = nullptr;
        // Looks for the dialog up to 3000 times with 10 milliseconds in between, about half a
        // minute at most. Finding it is not enough: it has to be visible, so that its rows are
        // filled in.
        for (int i = 0; i < 3000 && !(dialog && IsWindowVisible(dialog)); ++i) {
            dialog = FindWindowW(L"TformStilAuswahlTavolex", nullptr);
            if (!(dialog && IsWindowVisible(dialog))) Sleep(10);
        }
        if (!dialog) return;
        HWND liste = FindWindowExW(dialog, nullptr, WC_LISTVIEWW, nullptr);
        // Read before the answer, because the answer changes the check marks and closes the
        // dialog.
        gezeigt = StilListeLesen(liste);
        antwort(liste, dialog);
    });
    SendMessageW(p.Control(L"butnStyle"), BM_CLICK, 0, 0);
    // After this the thread has finished writing the result, so it can be returned.
    nutzer.join();
    return gezeigt;
}

// Posted, as a click arrives: the dialog's loop takes it from its queue.
void Knopf(HWND dialog, const wchar_t* text) {
    // Finds the button by its caption among the direct children of the dialog. Being posted, the
    // call does not wait for the dialog to close.
    PostMessageW(FindWindowExW(dialog, nullptr, L"Button", text), BM_CLICK, 0, 0);
}

}  // namespace

// "Style auswählen" shows for «Style» and «ExStyle» and lists the flags of the window styles or of the
// extended styles, checked as the value has them; "OK" writes the value of the checked ones back as a
// signed number, keeping a control's own bits; "Abbrechen" changes nothing.
TEST_F(PanelFenster, StyleAuswaehlenListetDieFlaggenUndSchreibtIhrenWert) {
    host->VariablenListe = {Var(L"d")};
    PanelFrame* p = host->Oeffnen(L"TframeFenster_Anpassen");
    Eintragen(*p, L"cmbxFenster", Var(L"d"));
    Eintragen(*p, L"cmbxEigenschaft", Kw(L"Style"));
    ASSERT_TRUE(IsWindowVisible(p->Control(L"butnStyle")));
    // WS_OVERLAPPEDWINDOW | WS_VISIBLE and a control's own bit 4
    Eintragen(*p, L"cmbxWert", std::to_wstring(0x10CF0004));
    const StilListe stile = StilAuswaehlen(*p, [](HWND liste, HWND dialog) {
        // Sets the check mark through the state image, 2 for on and 1 for off, which is the
        // counterpart of reading it in StilListeLesen.
        const auto haken = [liste](int zeile, bool an) {
            LVITEMW item{};
            item.stateMask = LVIS_STATEIMAGEMASK;
            item.state = INDEXTOSTATEIMAGEMASK(an ? 2 : 1);
            SendMessageW(liste, LVM_SETITEMSTATE, static_cast<WPARAM>(zeile), reinterpret_cast<LPARAM>(&item));
        };
        // The rows are found by their text, so the test does not depend on their order in the
        // list.
        const StilListe l = StilListeLesen(liste);
        for (int i = 0; i < static_cast<int>(l.zeilen.size()); ++i) {
            if (l.zeilen[static_cast<size_t>(i)] == L"WS_POPUP") haken(i, true);
            if (l.zeilen[static_cast<size_t>(i)] == L"WS_TABSTOP / WS_MAXIMIZEBOX") haken(i, false);
        }
        Knopf(dialog, L"OK");
    });
    EXPECT_EQ(stile.zeilen.size(), 16u);
    // CF is the sum of 80, 40, 08, 04, 02 and 01, which gives the six rows after WS_VISIBLE. The
    // two rows with double names are bits that mean different things for controls and for main
    // windows.
    EXPECT_EQ(stile.gehakt,
              (std::vector<std::wstring>{L"WS_VISIBLE", L"WS_BORDER", L"WS_DLGFRAME", L"WS_SYSMENU", L"WS_THICKFRAME",
                                         L"WS_GROUP / WS_MINIMIZEBOX", L"WS_TABSTOP / WS_MAXIMIZEBOX"}));
    // Adding 80000000 for WS_POPUP and taking away 00010000 for the maximize box turns 10CF0004
    // into 90CE0004. The top bit is now set, so the signed number is negative: -1865547772. The 4
    // at the end is still there.
    EXPECT_EQ(Wert(*p, L"cmbxWert"), std::to_wstring(static_cast<int32_t>(0x90CE0004u)));
    host->Log.clear();
    SendMessageW(Steuerelement(*p, L"butnEinfuegen"), BM_CLICK, 0, 0);
    const std::wstring zeile = test::Zeile(
        L"Fenster_Anpassen", {Var(L"d"), Kw(L"Style"), std::to_wstring(static_cast<int32_t>(0x90CE0004u)), L"", L""});
    // Looks for one fitting entry instead of comparing the whole log, and leaves the settings at
    // the end of the entry open.
    EXPECT_TRUE(std::any_of(host->Log.begin(), host->Log.end(), [&](const std::wstring& z) {
        return z.rfind(L"Einfuegen|" + zeile + L"|", 0) == 0;
    })) << S(zeile);

    // «ExStyle»: its own flags; a value that is no number checks none, and "Abbrechen" keeps it.
    Eintragen(*p, L"cmbxEigenschaft", Kw(L"ExStyle"));
    ASSERT_TRUE(IsWindowVisible(p->Control(L"butnStyle")));
    // Text that is no number counts as no flags at all. Since the dialog is cancelled, it must not
    // be replaced by 0 either.
    Eintragen(*p, L"cmbxWert", L"abc");
    const StilListe erweitert = StilAuswaehlen(*p, [](HWND, HWND dialog) { Knopf(dialog, L"Abbrechen"); });
    EXPECT_EQ(erweitert.zeilen.size(), 21u);
    EXPECT_EQ(erweitert.zeilen.front(), L"WS_EX_DLGMODALFRAME");
    EXPECT_TRUE(erweitert.gehakt.empty());
    EXPECT_EQ(Wert(*p, L"cmbxWert"), L"abc");
    // A property without flags takes the button away again.
    Eintragen(*p, L"cmbxEigenschaft", Kw(L"Titel"));
    EXPECT_FALSE(IsWindowVisible(p->Control(L"butnStyle")));
}

// In a details area as high as the editor's, the "Text" mode of Var_Zuweisen shows its text box and
// the note below it whole, without scrolling; a panel scrolled down shows its top when opened again.
TEST_F(PanelFenster, TextModusPasstUndEinPanelBeginntObenWennWiederGeoeffnet) {
    HWND bereich = host->Control(L"panlBefehlsDetails");
    RECT vorher{};
    // The area belongs to the shared host, so its size is remembered and set back at the end.
    GetClientRect(bereich, &vorher);
    MoveWindow(bereich, 0, 0, 680, 350, TRUE);
    // Returns the scroll position, or -1 if the box has no vertical scroll range. This keeps
    // "nothing to scroll" apart from "scrolled to the top", which is 0.
    const auto scrollPos = [](HWND box) {
        SCROLLINFO si{sizeof(si), SIF_ALL};
        if (!GetScrollInfo(box, SB_VERT, &si) || si.nPage == 0) return -1;
        return si.nPos;
    };
    PanelFrame* p = host->Oeffnen(L"TframeVar_Zuweisen");
    Eintragen(*p, L"rbtnText", L"1");
    HWND box = p->Control(L"ScrollBox");
    RECT innen{};
    GetClientRect(box, &innen);
    for (const wchar_t* name : {L"cmbxZuweisung", L"lablText", L"memoText", L"lablHinweis"}) {
        SCOPED_TRACE(S(name));
        HWND h = p->Control(name);
        EXPECT_TRUE(IsWindowVisible(h));
        RECT r{};
        GetWindowRect(h, &r);
        // Turns the rectangle from screen coordinates into those of the scroll box, treating it as
        // two points. It can then be compared with the client height directly.
        MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.bottom, innen.bottom);
    }
    EXPECT_EQ(scrollPos(box), -1) << "the box has nothing to scroll";

    PanelFrame* details = host->Oeffnen(L"TframeFenster_Suchen_Details");
    HWND detailsBox = details->Control(L"ScrollBox");
    RECT oben{};
    // Any control that scrolls with the content would do as a mark. Its place on the screen before
    // scrolling is compared with its place after reopening.
    HWND erstes = GetWindow(detailsBox, GW_CHILD);
    GetWindowRect(erstes, &oben);
    SendMessageW(detailsBox, WM_VSCROLL, SB_BOTTOM, 0);
    // Makes sure that the panel is higher than the area and has really moved. Otherwise the
    // position 0 below would say nothing.
    EXPECT_GT(scrollPos(detailsBox), 0);
    host->Oeffnen(L"TframePause_Intervall");
    // The same object must come back, since a new panel would start at the top anyway.
    ASSERT_EQ(host->Oeffnen(L"TframeFenster_Suchen_Details"), details);
    EXPECT_EQ(scrollPos(detailsBox), 0);
    RECT wieder{};
    // The scroll bar could stand at 0 while the content is still shifted, so the position of the
    // first control is checked as well.
    GetWindowRect(erstes, &wieder);
    EXPECT_EQ(wieder.top, oben.top);
    MoveWindow(bereich, 0, 0, vorher.right, vorher.bottom, TRUE);
}

}  // namespace tx::panels
