// The panels in their windows, opened as the editor's loader opens them: filled by designed names,
// inserted, opened again with the line, replaced; the bars, the lists, the key filters, the
// highlight toggle and a panel replaced from inside its own insert.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/makrodatei.h"
#include "common/zwischenablage_text_win.h"
#include "formpaneltesthost_win.h"
#include "panels/panel_makro.h"
#include "panels/panel_web.h"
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

bool PumpenBis(const std::function<bool()>& bedingung, int ms) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (ui::FilterMessage(msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (bedingung && bedingung()) return true;
        if (GetTickCount() - start > static_cast<DWORD>(ms)) return bedingung ? bedingung() : true;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}
void Pumpen(int ms) { PumpenBis(nullptr, ms); }

std::wstring Klasse(HWND h) {
    wchar_t name[128] = {};
    GetClassNameW(h, name, 128);
    return name;
}

// The child window of a class below `eltern` (the bars are windows of their own classes).
HWND KindDerKlasse(HWND eltern, const wchar_t* klasse) { return FindWindowExW(eltern, nullptr, klasse, nullptr); }

// A control of the panel or its bars by designed name, whichever holds it.
HWND Steuerelement(PanelFrame& p, const std::wstring& name) {
    if (HWND h = p.Control(name)) return h;
    if (p.frameBefehlsDetailsMenueUnten())
        if (HWND h = p.frameBefehlsDetailsMenueUnten()->Control(name)) return h;
    return p.frameBefehlsDetailsMenueOben() ? p.frameBefehlsDetailsMenueOben()->Control(name) : nullptr;
}

void Befehl(HWND control, int code) {
    SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                 reinterpret_cast<LPARAM>(control));
}

// Puts a value into a control as a user would: pick lists drop down and choose, boxes are typed
// into, "1" checks.
void Eintragen(PanelFrame& p, const std::wstring& name, const std::wstring& wert) {
    HWND h = Steuerelement(p, name);
    ASSERT_NE(h, nullptr) << std::string(name.begin(), name.end());
    const std::wstring k = Klasse(h);
    if (k == L"ComboBox" || k == L"COMBOBOX") {
        Befehl(h, CBN_DROPDOWN);
        if (ui::IsPickList(h)) {
            ASSERT_GE(ui::ComboSelectExact(h, wert), 0) << std::string(name.begin(), name.end());
            Befehl(h, CBN_SELCHANGE);
        } else {
            SetWindowTextW(h, wert.c_str());
            Befehl(h, CBN_EDITCHANGE);
        }
    } else if (k == L"Button" || k == L"BUTTON") {
        if (wert == L"1") SendMessageW(h, BM_CLICK, 0, 0);
    } else {
        SetWindowTextW(h, wert.c_str());
    }
}

std::wstring Wert(PanelFrame& p, const std::wstring& name) {
    HWND h = Steuerelement(p, name);
    const std::wstring k = Klasse(h);
    if (k == L"Button" || k == L"BUTTON") return SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED ? L"1" : L"";
    if (k == L"ComboBox" || k == L"COMBOBOX") return ui::ComboText(h);
    wchar_t text[1024] = {};
    GetWindowTextW(h, text, 1024);
    return text;
}

std::string S(const std::wstring& w) {
    std::string s;
    for (wchar_t c : w) s += c < 128 ? static_cast<char>(c) : '?';
    return s;
}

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

class PanelFenster : public ::testing::Test {
protected:
    static TformPanelTestHost* host;

    static void SetUpTestSuite() {
        shell::FensterDiensteEinrichten();
        PanelFabrikSetzen(L"TframeTest_Zahl",
                          [](PanelHost& h) { return std::make_unique<PanelFrame>(ZahlBeschreibung(), h); });
        host = new TformPanelTestHost;
        ASSERT_TRUE(host->Create());
        host->MoveTo(30, 30);
        host->Show();
        Vordergrund();
    }
    static void TearDownTestSuite() {
        delete host;
        host = nullptr;
    }
    void SetUp() override {
        host->Log.clear();
        host->Zeilen.clear();
        host->VariablenListe.clear();
        host->MeldungsNamen.clear();
        host->Werte = PanelEinstellungen{};
        host->NachEinfuegen = nullptr;
    }

    static void Vordergrund() {
        for (int i = 0; i < 20 && GetForegroundWindow() != host->Handle(); ++i) {
            SetForegroundWindow(host->Handle());
            Pumpen(50);
        }
    }

    // Sends input from a process of its own and handles it until the helper has ended.
    static void Eingabe(const std::vector<std::wstring>& schritte) {
        Vordergrund();
        std::wstring zeile = test::InAnfuehrungszeichen(test::BinDir() + L"\\tests\\EingabeHelfer.exe");
        for (const auto& s : schritte) zeile += L" " + test::InAnfuehrungszeichen(s);
        test::Prozess helfer(zeile);
        ASSERT_TRUE(helfer.ok) << helfer.fehler;
        EXPECT_TRUE(PumpenBis([&] { return helfer.WaitExit(0) != STILL_ACTIVE; }, 20000));
        Pumpen(100);
    }

    // Types into an edit combo from another process, its edit field focused.
    static void Tippen(PanelFrame& p, const std::wstring& box, const std::wstring& text) {
        HWND feld = ui::ComboEditField(p.Control(box));
        ASSERT_NE(feld, nullptr);
        Vordergrund();
        SetFocus(feld);
        Eingabe({L"t:" + text});
    }

    static std::wstring Mitte(HWND h) {
        RECT r{};
        GetWindowRect(h, &r);
        return std::to_wstring((r.left + r.right) / 2) + L"," + std::to_wstring((r.top + r.bottom) / 2);
    }
};
TformPanelTestHost* PanelFenster::host = nullptr;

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

// ---- the message-window, dialog and web panels

namespace tx::panels {

namespace {

// The designed messages of a macro text whose "[Meldungen<]" section holds Start and Ende.
std::vector<std::wstring> MeldungenDesMakros() {
    const std::vector<std::wstring> text = {
        L"[QuellCode<]", L"[0000000000]  Meldung_Anzeigen(\u2039Start\u203A\u201A \u00ABNein\u00BB\u201A )",
        L"[>QuellCode]", L"[Meldungen<]", L"[Meldung<]", L"\"Start\"", L"[<\"Start\"]", L"Name=Start",
        L"[>\"Start\"]", L"[>Meldung]", L"[Meldung<]", L"\"Ende\"", L"[<\"Ende\"]", L"Name=Ende",
        L"[>\"Ende\"]", L"[>Meldung]", L"[>Meldungen]"};
    std::vector<std::wstring> namen;
    for (const common::MakroDateiMeldung& m : common::MakroDateiLesen(text, common::MakroLeseArt::Editor).Meldungen)
        namen.push_back(m.Name);
    return namen;
}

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
    std::vector<HWND> h;
    for (HWND c = GetWindow(p.Control(L"ScrollBox"), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (IsWindowVisible(c)) h.push_back(c);
    return h;
}

std::wstring Einfuegen(PanelFrame& p, TformPanelTestHost& h, const wchar_t* knopf = L"butnEinfuegen") {
    h.Log.clear();
    SendMessageW(Steuerelement(p, knopf), BM_CLICK, 0, 0);
    Pumpen(20);
    return h.Log.empty() ? L"" : h.Log[0];
}

}  // namespace

TEST_F(PanelFenster, MeldungElementAbfragenListenEinfuegenUndErsetzen) {
    host->MeldungsNamen = MeldungenDesMakros();
    ASSERT_EQ(host->MeldungsNamen, (std::vector<std::wstring>{L"Start", L"Ende"}));
    host->VariablenListe = {Var(L"b"), Var(L"a")};
    PanelFrame* p = host->Oeffnen(L"TframeMeldung_Element_Abfragen");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Aufgeklappt(p->Control(L"cmbxMeldung")),
              (std::vector<std::wstring>{Lit(L"Start"), Lit(L"Ende"), Var(L"a"), Var(L"b")}));
    const std::vector<std::wstring> eigenschaften = Aufgeklappt(p->Control(L"cmbxEigenschaft"));
    ASSERT_EQ(eigenschaften.size(), 49u);
    EXPECT_EQ(eigenschaften[0], Kw(L"Objekt"));
    EXPECT_EQ(eigenschaften[46], Kw(L"Aktion"));
    EXPECT_EQ(eigenschaften[47], Var(L"a"));
    EXPECT_TRUE(ui::IsPickList(p->Control(L"cmbxVariable")));
    EXPECT_FALSE(ui::IsPickList(p->Control(L"cmbxElement")));

    Eintragen(*p, L"cmbxMeldung", Lit(L"Start"));
    Eintragen(*p, L"cmbxElement", L"Button1");
    Eintragen(*p, L"cmbxEigenschaft", Kw(L"Text"));
    // Its list dropping down keeps what was typed into the element box.
    EXPECT_EQ(Aufgeklappt(p->Control(L"cmbxElement")), (std::vector<std::wstring>{Var(L"a"), Var(L"b")}));
    EXPECT_EQ(Wert(*p, L"cmbxElement"), L"Button1");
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
    ASSERT_EQ(anpassen.size(), 46u);
    EXPECT_EQ(anpassen[0], Kw(L"Kontainer"));
}

TEST_F(PanelFenster, DialogMeldungOhneKnopfUndGetipptesXWerdenAbgelehnt) {
    host->VariablenListe = {Var(L"e")};
    PanelFrame* p = host->Oeffnen(L"TframeDialog_Meldung");
    ASSERT_NE(p, nullptr);
    for (const wchar_t* name : {L"cmbxY", L"cmbxBreite", L"cmbxHoehe"}) Eintragen(*p, name, L"10");
    // Typed by a user: the box has no key filter.
    Tippen(*p, L"cmbxX", L"abc");
    EXPECT_EQ(Wert(*p, L"cmbxX"), L"abc");

    shell::TformFehlerMeldungTavolex& f = shell::FehlerFenster();
    HWND ok = f.Control(L"butnOK");
    PostMessageW(f.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(ok), BN_CLICKED), reinterpret_cast<LPARAM>(ok));
    EXPECT_EQ(Einfuegen(*p, *host), L"");
    EXPECT_EQ(f.Text(L"lablFehlerOrt"), L"Editor");
    EXPECT_EQ(f.Zeilen(),
              (std::vector<std::wstring>{
                  L"Sie m\u00FCssen X als ganzzahligen (Integer) Wert eingeben.",
                  L"Sie m\u00FCssen mindestenst eine Schaltfl\u00E4che anzeigen lassen (Ja, Nein, Ok, Abbrechen)."}));

    // A line of the older form (13 arguments) opens with the line break unchecked, even after one
    // that had it checked.
    const std::wstring j = Kw(L"Ja"), n = Kw(L"Nein");
    std::vector<std::wstring> args = {Lit(L"T"), Lit(L"x"), j, n, n, n, L"1", L"2", L"3", L"4", n, n, j, Var(L"e")};
    host->Zeilen = {test::Zeile(L"Dialog_Meldung", args)};
    p = host->Oeffnen(L"TframeDialog_Meldung", 0);
    EXPECT_EQ(Wert(*p, L"chbxZeilenUmbruch"), L"1");
    args.erase(args.begin() + 12);
    host->Zeilen = {test::Zeile(L"Dialog_Meldung", args)};
    p = host->Oeffnen(L"TframeDialog_Meldung", 0);
    EXPECT_EQ(Wert(*p, L"chbxZeilenUmbruch"), L"");
    EXPECT_EQ(Wert(*p, L"cmbxErgebnis"), Var(L"e"));
}

TEST_F(PanelFenster, WebPanelsJeBefehl) {
    PanelFrame* p = host->Oeffnen(kWebKlasse2, -1, L"", L"Web_\u00D6ffnen");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Klasse(p->Handle()), kWebKlasse2);
    EXPECT_EQ(p->frameBefehlsDetailsMenueOben()->Text(L"lablBezeichnung"), L"Web_\u00D6ffnen");
    std::vector<std::wstring> beschriftungen;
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
    ASSERT_EQ(sichtbar.size(), 1u);
    EXPECT_EQ(sichtbar[0], p->Control(L"lablBeschreibung"));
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
    EXPECT_NE(p, abfragen);
    for (const wchar_t* name : {L"cmbxEigenschaft", L"cmbxWertErgebnis"})
        EXPECT_EQ(stil(p->Control(name)), CBS_DROPDOWN) << S(name);
    EXPECT_EQ(p->Text(L"lablWertErgebnis"), L"Neuer Wert");
    // Typed into a criterion box, kept when its list drops down.
    Eintragen(*p, L"cmbxName", L"Button1");
    EXPECT_EQ(Aufgeklappt(p->Control(L"cmbxName")).front(), Kw(L"leer"));
    EXPECT_EQ(Wert(*p, L"cmbxName"), L"Button1");

    // A name that is only part of a command opens nothing.
    EXPECT_EQ(host->Oeffnen(WebPanelKlasse(L"Web_Zoom"), -1, L"", L"Web_Zoom"), nullptr);
}

TEST_F(PanelFenster, WebListenEinmalBeimEinrichtenAusserBeimElementPanel) {
    host->VariablenListe = {Var(L"a")};
    PanelFrame* p = host->Oeffnen(kWebKlasse2, -1, L"", L"Web_URL_Abfragen");
    ASSERT_NE(p, nullptr);
    host->VariablenListe.push_back(Var(L"neu"));
    EXPECT_EQ(Aufgeklappt(p->Control(L"cmbxParam_2")), std::vector<std::wstring>{Var(L"a")});
    p = host->Oeffnen(kWebKlasse2, -1, L"", L"Web_URL_Abfragen");
    EXPECT_EQ(Aufgeklappt(p->Control(L"cmbxParam_2")), (std::vector<std::wstring>{Var(L"a"), Var(L"neu")}));

    // A keyword the list does not offer stays chosen, and the line comes back unchanged.
    const std::wstring fokus = test::Zeile(L"Web_Fokus", {Lit(L"Browser 1"), Kw(L"Fenster")});
    host->Zeilen = {fokus};
    p = host->Oeffnen(kWebKlasse2, 0, L"", L"Web_Fokus");
    EXPECT_EQ(Wert(*p, L"cmbxParam_2"), Kw(L"Fenster"));
    EXPECT_EQ(Einfuegen(*p, *host, L"butnErsetzen"), L"Ersetzen|" + fokus + L"|Auswahl,TimeCode|");

    host->VariablenListe = {Var(L"a")};
    p = host->Oeffnen(kWebKlasse3, -1, L"", L"Web_Element_Abfragen");
    host->VariablenListe.push_back(Var(L"neu"));
    EXPECT_EQ(Aufgeklappt(p->Control(L"cmbxForm")), (std::vector<std::wstring>{Kw(L"leer"), Var(L"a"), Var(L"neu")}));
}

}  // namespace tx::panels
