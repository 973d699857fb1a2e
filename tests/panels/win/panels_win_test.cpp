// The panels in their windows, opened as the editor's loader opens them: filled by designed names,
// inserted, opened again with the line, replaced; the bars, the lists, the key filters, the
// highlight toggle and a panel replaced from inside its own insert.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/zwischenablage_text_win.h"
#include "formpaneltesthost_win.h"
#include "panel_fenster_win.h"
#include "panels/panel_makro.h"
#include "shell/formfehlermeldung_win.h"
#include "shell/programmfenster_win.h"
#include "support/makrozeilen.h"
#include "support/prozess_win.h"
#include "support/testbin.h"
#include "ui/combo_box_win.h"

namespace tx::panels {

namespace {

using test::Kw;
using test::Lit;
using test::Var;

const std::wstring kMarke(1, L'\x8F');

// A panel with a whole-number box, for the key filters.
const PanelBeschreibung& ZahlBeschreibung() {
    static const PanelBeschreibung beschreibung = [] {
        PanelBeschreibung s;
        s.Befehl = L"Test_Zahl";
        s.Klasse = L"TframeTest_Zahl";
        s.Titel = s.Befehl;
        s.Zeilen = {
            {.Name = L"cmbxZahl", .Beschriftung = L"Zahl", .Art = Steuerung::Kombibox, .Tasten = Tastensatz::Ganzzahl}};
        return s;
    }();
    return beschreibung;
}

class PanelFenster : public PanelFensterTest {
protected:
    static void SetUpTestSuite() {
        PanelFabrikSetzen(L"TframeTest_Zahl",
                          [](PanelHost& h) { return std::make_unique<PanelFrame>(ZahlBeschreibung(), h); });
        PanelFensterTest::SetUpTestSuite();
    }
};

struct Fall {
    std::wstring klasse;
    std::vector<std::pair<std::wstring, std::wstring>> werte;  // in the order a user fills them
    std::wstring text;                                         // what Einfügen hands the editor
};

std::vector<Fall> Faelle() {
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
    };
}

}  // namespace

TEST_F(PanelFenster, JedesPanelEinfuegenWiederOeffnenErsetzen) {
    host->VariablenListe = {Var(L"d")};
    for (const Fall& f : Faelle()) {
        SCOPED_TRACE(S(f.klasse));
        PanelFrame* p = host->Oeffnen(f.klasse);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Klasse(p->Handle()), f.klasse);
        HWND oben = KindDerKlasse(p->Handle(), L"TframeBefehlsDetailsMenueOben");
        HWND unten = KindDerKlasse(p->Handle(), L"TframeBefehlsDetailsMenueUnten");
        ASSERT_TRUE(oben && unten);
        EXPECT_TRUE(IsWindowVisible(unten));
        EXPECT_EQ(p->frameBefehlsDetailsMenueOben()->Text(L"lablBezeichnung"), p->Beschreibung().Titel);
        for (const auto& [name, wert] : f.werte) Eintragen(*p, name, wert);
        host->Log.clear();
        SendMessageW(Steuerelement(*p, L"butnEinfuegen"), BM_CLICK, 0, 0);
        Pumpen(20);
        ASSERT_FALSE(host->Log.empty());
        EXPECT_EQ(host->Log[0], L"Einfuegen|" + f.text + L"|Auswahl,TimeCode|");

        // Opened with that line, the controls read it back; Ersetzen writes the same line.
        host->Zeilen.clear();
        for (size_t a = 0, b; a <= f.text.size(); a = b + 2) {
            b = f.text.find(L"\r\n", a);
            if (b == std::wstring::npos) b = f.text.size();
            host->Zeilen.push_back(f.text.substr(a, b - a));
        }
        p = host->Oeffnen(f.klasse, 0);
        ASSERT_NE(p, nullptr);
        for (const auto& [name, wert] : f.werte) EXPECT_EQ(Wert(*p, name), wert) << S(name);
        host->Log.clear();
        SendMessageW(Steuerelement(*p, L"butnErsetzen"), BM_CLICK, 0, 0);
        ASSERT_FALSE(host->Log.empty());
        EXPECT_EQ(host->Log[0], L"Ersetzen|" + f.text + L"|Auswahl,TimeCode|");
    }
}

TEST_F(PanelFenster, EinfuegenPerMausklickAusEinemAnderenProzess) {
    PanelFrame* p = host->Oeffnen(L"TframeMakro_Hotkeys");
    ASSERT_NE(p, nullptr);
    Pumpen(100);
    Eingabe({L"m:" + Mitte(Steuerelement(*p, L"butnEinfuegen")), L"ld", L"lu"});
    ASSERT_EQ(host->Log.size(), 1u);
    EXPECT_EQ(host->Log[0],
              L"Einfuegen|" + test::Zeile(L"Makro_Hotkeys", {Kw(L"Deaktivieren")}) + L"|Auswahl,TimeCode|");
}

TEST_F(PanelFenster, LeeresSendenZeigtDreiZeilenImFehlerfenster) {
    PanelFrame* p = host->Oeffnen(L"TframeMakro_Nachricht");
    ASSERT_NE(p, nullptr);
    shell::TformFehlerMeldungTavolex& f = shell::FehlerFenster();
    HWND ok = f.Control(L"butnOK");
    PostMessageW(f.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(ok), BN_CLICKED), reinterpret_cast<LPARAM>(ok));
    SendMessageW(Steuerelement(*p, L"butnEinfuegen"), BM_CLICK, 0, 0);
    EXPECT_TRUE(host->Log.empty());
    EXPECT_EQ(f.Text(L"lablFehlerOrt"), L"Editor");
    EXPECT_EQ(f.Zeilen(),
              (std::vector<std::wstring>{L"Sie müssen ein Makro wählen.", L"Sie müssen eine Nachricht wählen.",
                                         L"Sie müssen eine SendeOption wählen."}));
}

TEST_F(PanelFenster, MarkerGiltImNaechstenPanelUndDasLabelSchaltetTimeCode) {
    PanelFrame* p = host->Oeffnen(L"TframeMakro_Hotkeys");
    SendMessageW(Steuerelement(*p, L"rbtnMarker"), BM_CLICK, 0, 0);
    EXPECT_FALSE(host->Werte.EinfuegenAnAuswahl);
    p = host->Oeffnen(L"TframeMakro_Aufnahme");
    EXPECT_TRUE(p->frameBefehlsDetailsMenueUnten()->Checked(L"rbtnMarker"));
    EXPECT_FALSE(p->frameBefehlsDetailsMenueUnten()->Checked(L"rbtnAuswahl"));

    ASSERT_TRUE(host->Werte.TimeCodeBehalten);
    Pumpen(100);
    Eingabe({L"m:" + Mitte(Steuerelement(*p, L"lablTimeCode")), L"ld", L"lu"});
    EXPECT_FALSE(p->frameBefehlsDetailsMenueUnten()->Checked(L"chbxTimeCode"));
    EXPECT_FALSE(host->Werte.TimeCodeBehalten);
    Befehl(Steuerelement(*p, L"lablTimeCode"), STN_CLICKED);
    EXPECT_TRUE(p->frameBefehlsDetailsMenueUnten()->Checked(L"chbxTimeCode"));
    EXPECT_TRUE(host->Werte.TimeCodeBehalten);
}

TEST_F(PanelFenster, DateilisteBeimAufklappenNeuGefuelltUndGetippterTextBleibt) {
    host->VariablenListe = {Var(L"zwei"), Var(L"Eins")};
    PanelFrame* p = host->Oeffnen(L"TframeMakro_Wiedergabe");
    Eintragen(*p, L"cmbxAktion", Kw(L"Stopp"));
    HWND datei = p->Control(L"cmbxDatei");
    SetWindowTextW(datei, L"getippt");
    SendMessageW(datei, CB_SHOWDROPDOWN, TRUE, 0);
    Pumpen(20);
    EXPECT_EQ(ui::ComboItems(datei),
              (std::vector<std::wstring>{Kw(L"Dieses Makro"), Kw(L"Alle Makros"), Var(L"Eins"), Var(L"zwei")}));
    SendMessageW(datei, CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_EQ(Wert(*p, L"cmbxDatei"), L"getippt");
    // Visible controls follow the action.
    EXPECT_FALSE(p->IsShown(L"chbxPause"));
    Eintragen(*p, L"cmbxAktion", kStart);
    EXPECT_TRUE(p->IsShown(L"chbxPause"));
}

TEST_F(PanelFenster, GanzzahlfeldNimmtNurZiffernAberStrgV) {
    PanelFrame* p = host->Oeffnen(L"TframeTest_Zahl");
    ASSERT_NE(p, nullptr);
    HWND feld = ui::ComboEditField(p->Control(L"cmbxZahl"));
    ASSERT_NE(feld, nullptr);
    Vordergrund();
    SetFocus(feld);
    Eingabe({L"t:a5"});
    EXPECT_EQ(Wert(*p, L"cmbxZahl"), L"5");
    ASSERT_TRUE(common::ZwischenablageTextSetzen(L"x42"));
    SetFocus(feld);
    Eingabe({L"k:END", L"k:C+V"});
    EXPECT_EQ(Wert(*p, L"cmbxZahl"), L"5x42");
}

TEST_F(PanelFenster, HervorhebenMarkiertNurDieZeilenDesBefehls) {
    host->Zeilen = {test::Zeile(L"Makro_Hotkeys", {Kw(L"Aktivieren")}), test::Zeile(L"Makro_Aufnahme", {Kw(L"Stopp")}),
                    test::Zeile(L"Makro_Hotkeys", {Kw(L"Deaktivieren")})};
    const std::vector<std::wstring> vorher = host->Zeilen;
    PanelFrame* p = host->Oeffnen(L"TframeMakro_Hotkeys");
    SendMessageW(Steuerelement(*p, L"butnAlleMarkieren"), BM_CLICK, 0, 0);
    EXPECT_EQ(host->Zeilen[0], vorher[0] + L"\x7F");
    EXPECT_EQ(host->Zeilen[1], vorher[1]);
    EXPECT_EQ(host->Zeilen[2], vorher[2] + L"\x7F");
    EXPECT_EQ(host->Werte.HervorgehobeneBefehle, L",Makro_Hotkeys,");
    SendMessageW(Steuerelement(*p, L"butnAlleMarkieren"), BM_CLICK, 0, 0);
    EXPECT_EQ(host->Zeilen, vorher);
    EXPECT_EQ(host->Werte.HervorgehobeneBefehle, L"");
}

TEST_F(PanelFenster, EinfuegenZeigtEinAnderesPanel) {
    PanelFrame* alt = host->Oeffnen(L"TframeMakro_Hotkeys");
    HWND altFenster = alt->Handle();
    host->NachEinfuegen = [] { host->SpaeterOeffnen(L"TframeMakro_Aufnahme"); };
    SendMessageW(Steuerelement(*alt, L"butnEinfuegen"), BM_CLICK, 0, 0);
    ASSERT_TRUE(PumpenBis(
        [] { return host->Aktuell() && host->Aktuell()->Beschreibung().Klasse == L"TframeMakro_Aufnahme"; }, 2000));
    host->NachEinfuegen = nullptr;
    EXPECT_FALSE(IsWindowVisible(altFenster));
    PanelFrame* neu = host->Aktuell();
    EXPECT_TRUE(IsWindowVisible(neu->Handle()));
    Eintragen(*neu, L"cmbxAktion", Kw(L"Pause"));
    host->Log.clear();
    SendMessageW(Steuerelement(*neu, L"butnEinfuegen"), BM_CLICK, 0, 0);
    ASSERT_EQ(host->Log.size(), 1u);
    EXPECT_EQ(host->Log[0], L"Einfuegen|" + test::Zeile(L"Makro_Aufnahme", {Kw(L"Pause")}) + L"|Auswahl,TimeCode|");
}

TEST_F(PanelFenster, EinAufgegebenesPanelGehtAusDerSichtUndWirdAnOrtUndStelleNeuGefuellt) {
    // Another panel takes its place: the old one is hidden before the new one shows.
    PanelFrame* alt = host->Oeffnen(L"TframeMakro_Hotkeys");
    HWND altFenster = alt->Handle();
    PanelFrame* neu = host->Oeffnen(L"TframeKommentar");
    EXPECT_FALSE(IsWindowVisible(altFenster));
    EXPECT_TRUE(IsWindowVisible(neu->Handle()));
    // Given up alone: out of view once the waiting messages are handled.
    PanelFreigeben(neu);
    Pumpen(50);
    EXPECT_FALSE(IsWindowVisible(neu->Handle()));
    // Opened again with another line right after being given up: the same window, never hidden,
    // shows the new line and none of the old one.
    host->Zeilen = {L"Erste Zeile\u008F", L"Zweite\u201A Zeile\u008F"};
    PanelFrame* k = host->Oeffnen(L"TframeKommentar", 0);
    EXPECT_EQ(Wert(*k, L"memoKommentar"), L"Erste Zeile");
    PanelFreigeben(k);
    PanelFrame* wieder = CreatePanel(L"TframeKommentar", *host, GetParent(k->Handle()));
    ASSERT_EQ(wieder, k);
    EXPECT_TRUE(IsWindowVisible(k->Handle()));
    EXPECT_EQ(Wert(*k, L"memoKommentar"), L"");
    // The memo keeps the focus the user gave it; the new text shows with the caret at its start.
    HWND memo = k->Control(L"memoKommentar");
    SetFocus(memo);
    const bool hatteFokus = GetFocus() == memo;
    wieder->SetUp();
    wieder->Fill(LadeArgumente(wieder->Beschreibung(), host->Zeilen[1]), 1);
    Pumpen(50);
    EXPECT_TRUE(IsWindowVisible(k->Handle()));
    EXPECT_TRUE(IsWindowVisible(memo));
    if (hatteFokus) EXPECT_EQ(GetFocus(), memo);
    DWORD von = 1, bis = 1;
    SendMessageW(memo, EM_GETSEL, reinterpret_cast<WPARAM>(&von), reinterpret_cast<LPARAM>(&bis));
    EXPECT_EQ(von, 0u);
    EXPECT_EQ(bis, 0u);
    EXPECT_EQ(Wert(*k, L"memoKommentar"), L"Zweite\u201A Zeile");
}

}  // namespace tx::panels

namespace tx::panels {

TEST_F(PanelFenster, KommentarMemoMenue) {
    PanelFrame* p = host->Oeffnen(L"TframeKommentar");
    ASSERT_NE(p, nullptr);
    ui::PopupMenu* menue = p->MemoMenue();
    ASSERT_NE(menue, nullptr);
    for (const wchar_t* name : {L"itemAusschneiden", L"itemKopieren", L"itemEinfuegen", L"itemAllesAuswaehlen"})
        EXPECT_NE(menue->Find(name), nullptr) << S(name);
    HWND memo = p->Control(L"memoKommentar");
    SetWindowTextW(memo, L"eins\r\nzwei");
    ASSERT_TRUE(menue->Click(L"itemAllesAuswaehlen"));
    DWORD von = 0, bis = 0;
    SendMessageW(memo, EM_GETSEL, reinterpret_cast<WPARAM>(&von), reinterpret_cast<LPARAM>(&bis));
    EXPECT_EQ(von, 0u);
    EXPECT_EQ(bis, 10u);
    ASSERT_TRUE(menue->Click(L"itemAusschneiden"));
    EXPECT_EQ(Wert(*p, L"memoKommentar"), L"");
    ASSERT_TRUE(menue->Click(L"itemEinfuegen"));
    EXPECT_EQ(Wert(*p, L"memoKommentar"), L"eins\r\nzwei");
}

}  // namespace tx::panels
