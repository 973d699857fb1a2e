// The run-time message windows in the test process: built from element text, driven by real macros.
#include <windows.h>

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "common/elementtext.h"
#include "common/protokolltext_win.h"
#include "designer/makromeldung_win.h"
#include "interpreter/kern/prg.h"
#include "interpreter/werte/variablen.h"
#include "interpreter/win/makro_umgebung_win.h"
#include "support/makrozeilen.h"
#include "support/programm_eingabe_win.h"
#include "support/meldungen.h"
#include "support/prozess_win.h"
#include "support/testbin.h"
#include "support/unverwaltete_fenster_win.h"

namespace tx::designer {

using namespace tx::common;
using namespace tx::interpreter;
using tx::test::Kw;
using tx::test::Lit;
using tx::test::Var;
using tx::test::Zeile;

namespace {

const std::wstring& U = tx::test::kZeilenTrenner;

constexpr auto Element = tx::test::MeldungsElement;
constexpr auto Formular = tx::test::MeldungsFormular;
constexpr auto Frage = tx::test::FrageMeldung;

std::wstring Klasse(HWND h) {
    wchar_t k[64] = {};
    GetClassNameW(h, k, 64);
    return k;
}

class Meldungsfenster : public MakroUmgebung {
protected:
    std::wstring ordner;
    void SetUp() override {
        ordner = tx::test::TempDir(L"meldungsfenster");
        UmgebungAufbauen(ordner);
        host = std::make_unique<test::WithoutShell<MeldungsPlattform>>();
        InstallPlatform(host.get());
    }
    void TearDown() override {
        LaufendeMakrosStoppen();
        UmgebungAbbauen();
    }

    // Writes a macro with the messages and the lines, and starts it.
    int Starten(const std::wstring& name, const std::vector<std::pair<std::wstring, TElementArray>>& meldungen,
                const std::vector<std::wstring>& variablen, const std::vector<std::wstring>& quelle) {
        std::wstring text = L"[Variablen<]\r\n";
        for (const std::wstring& v : variablen) text += v + L"\r\n";
        text += L"[>Variablen]\r\n[Meldungen<]\r\n";
        for (const auto& [n, elemente] : meldungen)
            text += L"[Meldung<]\r\n\"" + n + L"\"\r\n" + ElementText(elemente) + L"\r\n[>Meldung]\r\n";
        text += L"[>Meldungen]\r\n[QuellCode<]\r\n";
        for (const std::wstring& z : quelle) text += z + L"\r\n";
        text += L"[>QuellCode]\r\n";
        EXPECT_TRUE(AnsiDateiSchreiben(ordner + name, text));
        return MakroStarten(ordner + name, L"", false, false, L"");
    }
};

TEST_F(Meldungsfenster, EveryClassWordBuildsItsControlAndReadsBackAsWritten) {
    TElementArray m = {Formular(L"Alle")};
    struct Art {
        const wchar_t* Klasse;
        const wchar_t* Win32;
    };
    const Art arten[] = {{L"TButton", L"Button"},       {L"TPanel", L"TPanel"},       {L"TLabelPanel", L"TLabelPanel"},
                         {L"TEdit", L"Edit"},           {L"TMemo", L"Edit"},          {L"TComboBoxNeu", L"ComboBox"},
                         {L"TListBox", L"ListBox"},     {L"TImagePanel", L"TImagePanel"}, {L"TCheckBox", L"Button"},
                         {L"TRadioButton", L"Button"}};
    int n = 0;
    for (const Art& a : arten) {
        TMeldungsElement e = Element(L"E" + std::to_wstring(n), a.Klasse, 10 + n * 5, 20 + n * 3, 90, 40);
        e.Text = std::wstring(a.Klasse) == L"TLabelPanel" || std::wstring(a.Klasse) == L"TMemo"
                     ? L"eins" + U + L"zwei"
                     : L"Text \u00E4 = " + std::to_wstring(n);
        e.Items = L"a" + U + L"b" + U + L"c";
        e.ItemIndex = 1;
        if (std::wstring(a.Klasse) == L"TComboBoxNeu") e.Text = L"b";
        e.Checked = true;
        e.SchriftFett = true;
        e.SchriftGroesse = 10;
        e.Farbe = 0x00C0FF;
        e.TabIndex = 0;
        e.KanteAussen = L"Erhoben";
        e.KanteInnen = L"Ohne";
        e.KantenBreite = 2;
        e.Datei = L"fehlt.bmp";
        e.Zentrieren = true;
        e.Variable = Var(L"v");
        e.Aktion = L"Makro beenden";
        e.Kontainer = L"Alle";
        m.push_back(e);
        ++n;
    }
    TformMakroMeldung f(-1, 0, ordner + L"x.kx2");
    ASSERT_TRUE(f.Create(nullptr));
    f.MeldungErstellen(ElementText(m), L"Alle");
    EXPECT_EQ(GetWindow(f.Handle(), GW_OWNER), nullptr);
    EXPECT_EQ(Klasse(f.Handle()), L"TformMakroMeldung");

    for (size_t i = 1; i < m.size(); ++i) {
        const TMeldungsElement& e = m[i];
        SCOPED_TRACE(e.Klasse);
        HWND h = f.ElementHandle(e.Name);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(Klasse(h), arten[i - 1].Win32);
        EXPECT_EQ(GetDlgCtrlID(h), static_cast<int>(i));
        const ElementArt art = *ElementArtAusKlasse(e.Klasse);
        if (art != ElementArt::Image) {
            HWND schriftTraeger = art == ElementArt::Label ? GetWindow(h, GW_CHILD) : h;
            LOGFONTW lf{};
            GetObjectW(reinterpret_cast<HFONT>(SendMessageW(schriftTraeger, WM_GETFONT, 0, 0)), sizeof(lf), &lf);
            EXPECT_EQ(lf.lfWeight, FW_BOLD);
            EXPECT_EQ(lf.lfHeight, -MulDiv(10, 96, 72));
        }
        // Every key the class carries reads back as written; Klasse gives the run-time class word.
        for (const ElementSchluessel& s : ElementSchluesselTabelle()) {
            // A combo box is as high as its field.
            if (!SchluesselGilt(s, art) || s.Wort == L"Klasse") continue;
            if (art == ElementArt::ComboBox && s.Wort == L"Hoehe") continue;
            EXPECT_EQ(f.EigenschaftLesen(e.Name, std::wstring(s.Wort)), FeldText(e, s)) << std::wstring(s.Wort);
        }
        EXPECT_EQ(f.EigenschaftLesen(e.Name, L"Klasse"), e.Klasse);
        EXPECT_EQ(f.EigenschaftLesen(e.Name, L"Objekt"), e.Name);
    }
    // Control state the classes have.
    EXPECT_EQ(SendMessageW(f.ElementHandle(L"E8"), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(f.ElementHandle(L"E6"), LB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageW(f.ElementHandle(L"E6"), LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(FensterText(f.ElementHandle(L"E4")), L"eins\r\nzwei");
    EXPECT_TRUE(GetWindowLongPtrW(f.ElementHandle(L"E4"), GWL_STYLE) & WS_HSCROLL) << "a memo does not wrap";
    EXPECT_EQ(FensterText(GetWindow(f.ElementHandle(L"E2"), GW_CHILD)), L"eins\r\nzwei");

    // The window record.
    EXPECT_EQ(f.EigenschaftLesen(L"Alle", L"Klasse"), L"TformMakroMeldung");
    EXPECT_EQ(f.EigenschaftLesen(L"Alle", L"X"), L"200");
    EXPECT_EQ(f.EigenschaftLesen(L"Alle", L"Breite"), L"420");
    EXPECT_EQ(f.EigenschaftLesen(L"Alle", L"Text"), L"Bitte antworten");
    EXPECT_TRUE(GetWindowLongPtrW(f.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(f.Handle(), nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 235);
    EXPECT_TRUE(flags & LWA_ALPHA);
}

TEST_F(Meldungsfenster, PropertyChangesOfThePart) {
    TElementArray m = {Formular(L"M")};
    m.push_back(Element(L"CheckBox1", L"TCheckBox", 8, 8, 100, 20));
    m.push_back(Element(L"Edit1", L"TEdit", 8, 40, 100, 20));
    m.push_back(Element(L"Combo1", L"TComboBoxNeu", 8, 70, 100, 120));
    m.back().Items = L"x" + U + L"y";
    m.push_back(Element(L"Innen", L"TButton", 1, 1, 50, 20));
    m.back().Kontainer = L"Innen";  // itself: on the window
    TformMakroMeldung f(-1, 0, ordner + L"x.kx2");
    ASSERT_TRUE(f.Create(nullptr));
    f.MeldungErstellen(ElementText(m), L"M");
    EXPECT_EQ(GetParent(f.ElementHandle(L"Innen")), f.Handle());

    // A window without a running macro: the commands go to the handler itself.
    const auto senden = [&](const std::wstring& text) { f.BefehlAusfuehren(text); };
    senden(L"Element_Anpassen\r\nCheckBox1\r\nChecked\r\nWahr");
    EXPECT_EQ(SendMessageW(f.ElementHandle(L"CheckBox1"), BM_GETCHECK, 0, 0), BST_CHECKED);
    senden(L"Element_Anpassen\r\nCheckBox1\r\nChecked\r\nvielleicht");
    EXPECT_EQ(SendMessageW(f.ElementHandle(L"CheckBox1"), BM_GETCHECK, 0, 0), BST_CHECKED);
    senden(L"Element_Anpassen\r\nEdit1\r\nText\r\nvoll");
    senden(L"Element_Anpassen\r\nEdit1\r\nText\r\n");
    EXPECT_EQ(FensterText(f.ElementHandle(L"Edit1")), L"") << "an empty value empties the text";
    senden(L"Element_Anpassen\r\nEdit1\r\nX\r\nlinks");
    EXPECT_EQ(f.EigenschaftLesen(L"Edit1", L"X"), L"8");
    senden(L"Element_Anpassen\r\nEdit1\r\nName\r\nNeu");
    EXPECT_NE(f.ElementHandle(L"Edit1"), nullptr);

    // A combo box switched to choose-only is made anew and keeps its items and selection.
    HWND alt = f.ElementHandle(L"Combo1");
    EXPECT_TRUE(f.EigenschaftSchreiben(L"Combo1", L"ItemIndex", L"1"));
    EXPECT_TRUE(f.EigenschaftSchreiben(L"Combo1", L"NurListe", L"Ja"));
    HWND neu = f.ElementHandle(L"Combo1");
    EXPECT_FALSE(IsWindow(alt));
    EXPECT_EQ(GetWindowLongPtrW(neu, GWL_STYLE) & 3, CBS_DROPDOWNLIST);
    EXPECT_EQ(SendMessageW(neu, CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(SendMessageW(neu, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(f.EigenschaftLesen(L"Combo1", L"NurListe"), L"Ja");

    // Items set with line breaks (a variable's lines) give one entry per line.
    EXPECT_TRUE(f.EigenschaftSchreiben(L"Combo1", L"Items", L"p\r\nq\r\nr"));
    EXPECT_EQ(SendMessageW(neu, CB_GETCOUNT, 0, 0), 3);

    // Position: a left that does not convert changes nothing; a top that does not only keeps the top.
    RECT vorher;
    GetWindowRect(f.Handle(), &vorher);
    senden(L"Position\r\nx\r\n5");
    RECT r;
    GetWindowRect(f.Handle(), &r);
    EXPECT_EQ(r.left, vorher.left);
    EXPECT_EQ(r.top, vorher.top);
    senden(L"Position\r\n50\r\ny");
    GetWindowRect(f.Handle(), &r);
    EXPECT_EQ(r.left, 50);
    EXPECT_EQ(r.top, vorher.top);
}

// Bounds of a control in its parent's client area.
std::vector<LONG> Lage(HWND h) {
    RECT r;
    GetWindowRect(h, &r);
    MapWindowPoints(nullptr, GetParent(h), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

TEST_F(Meldungsfenster, ElementsFollowTheirAnchorsWhenTheWindowIsResized) {
    struct Fall {
        const wchar_t* Name;
        bool L, O, R, U;
        std::vector<LONG> Nachher;  // after the client area grew by 100 × 60
    };
    // Placed at (20, 30), 100 × 40 in a client area of 400 × 300.
    const Fall faelle[] = {
        {L"LinksOben", true, true, false, false, {20, 30, 100, 40}},
        {L"Rechts", false, true, true, false, {120, 30, 100, 40}},
        {L"Breit", true, true, true, false, {20, 30, 200, 40}},
        {L"Unten", true, false, false, true, {20, 90, 100, 40}},
        {L"Alle", true, true, true, true, {20, 30, 200, 100}},
        // No anchor: the centre keeps its share of the client area.
        {L"Keiner", false, false, false, false, {37, 40, 100, 40}},
    };
    TElementArray m = {Formular(L"Anker")};
    m[0].RahmenStil = L"Sizeable";
    for (const Fall& f : faelle) {
        m.push_back(Element(f.Name, L"TButton", 20, 30, 100, 40));
        m.back().AnkerLinks = f.L;
        m.back().AnkerOben = f.O;
        m.back().AnkerRechts = f.R;
        m.back().AnkerUnten = f.U;
    }
    // A panel anchored to all edges carries a button anchored to its right edge.
    m.push_back(Element(L"Panel1", L"TPanel", 10, 10, 200, 100));
    m.back().AnkerLinks = m.back().AnkerOben = m.back().AnkerRechts = m.back().AnkerUnten = true;
    m.push_back(Element(L"Innen", L"TButton", 120, 10, 50, 20));
    m.back().Kontainer = L"Panel1";
    m.back().AnkerOben = m.back().AnkerRechts = true;
    // A combo box anchored right keeps the height of its list.
    m.push_back(Element(L"Combo1", L"TComboBoxNeu", 20, 200, 100, 120));
    m.back().AnkerOben = m.back().AnkerRechts = true;
    // Aligned elements keep their alignment, whatever their anchors.
    m.push_back(Element(L"Fuss", L"TPanel", 0, 0, 10, 25));
    m.back().Position = L"Unten";
    m.back().AnkerLinks = m.back().AnkerOben = true;

    TformMakroMeldung f(-1, 0, ordner + L"x.kx2");
    ASSERT_TRUE(f.Create(nullptr));
    f.MeldungErstellen(ElementText(m), L"Anker");
    // The client area as the test needs it, the elements placed in it anew as written.
    RECT aussen, innen;
    GetWindowRect(f.Handle(), &aussen);
    GetClientRect(f.Handle(), &innen);
    const int rahmenB = (aussen.right - aussen.left) - innen.right, rahmenH = (aussen.bottom - aussen.top) - innen.bottom;
    SetWindowPos(f.Handle(), nullptr, 0, 0, 400 + rahmenB, 300 + rahmenH, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (const Fall& fall : faelle) EXPECT_TRUE(f.EigenschaftSchreiben(fall.Name, L"X", L"20"));
    EXPECT_TRUE(f.EigenschaftSchreiben(L"Panel1", L"X", L"10"));
    EXPECT_TRUE(f.EigenschaftSchreiben(L"Combo1", L"X", L"20"));
    RECT offen{};
    SendMessageW(f.ElementHandle(L"Combo1"), CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&offen));
    const LONG listenHoehe = offen.bottom - offen.top;

    SetWindowPos(f.Handle(), nullptr, 0, 0, 500 + rahmenB, 360 + rahmenH, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (const Fall& fall : faelle) EXPECT_EQ(Lage(f.ElementHandle(fall.Name)), fall.Nachher) << fall.Name;
    EXPECT_EQ(Lage(f.ElementHandle(L"Panel1")), (std::vector<LONG>{10, 10, 300, 160}));
    EXPECT_EQ(Lage(f.ElementHandle(L"Innen")), (std::vector<LONG>{220, 10, 50, 20})) << "inside the grown panel";
    EXPECT_EQ(Lage(f.ElementHandle(L"Fuss")), (std::vector<LONG>{0, 335, 500, 25}));
    SendMessageW(f.ElementHandle(L"Combo1"), CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&offen));
    EXPECT_EQ(Lage(f.ElementHandle(L"Combo1"))[0], 120);
    EXPECT_EQ(offen.bottom - offen.top, listenHoehe);

    // Minimised and restored, everything is where it was; shrunk back, where it began.
    ShowWindow(f.Handle(), SW_SHOWMINNOACTIVE);
    ShowWindow(f.Handle(), SW_SHOWNOACTIVATE);
    EXPECT_EQ(Lage(f.ElementHandle(L"Alle")), (std::vector<LONG>{20, 30, 200, 100}));
    SetWindowPos(f.Handle(), nullptr, 0, 0, 400 + rahmenB, 300 + rahmenH, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (const Fall& fall : faelle) EXPECT_EQ(Lage(f.ElementHandle(fall.Name)), (std::vector<LONG>{20, 30, 100, 40})) << fall.Name;
    EXPECT_EQ(Lage(f.ElementHandle(L"Innen")), (std::vector<LONG>{120, 10, 50, 20}));
    // What is read back is where the element is now.
    EXPECT_EQ(f.EigenschaftLesen(L"Panel1", L"Breite"), L"200");
}

// However a shown message window is hidden (here as the caption buttons do it), a macro waiting for
// its messages goes on.
TEST_F(Meldungsfenster, HidingTheWindowAnyWayResumesTheWaitingMacro) {
    const int slot = Starten(L"warten.kx2", {{L"Frage", Frage()}}, {Var(L"c")},
                             {Zeile(L"Meldung_Anzeigen", {Lit(L"Frage"), Kw(L"Ja")}),
                              Zeile(L"Var_Zuweisen", {Var(L"c"), Lit(L"weiter")}),
                              Zeile(L"Pause_Intervall", {Lit(L"5"), Kw(L"Minuten")})});
    ASSERT_GE(slot, 0);
    HWND fenster = nullptr;
    ASSERT_TRUE(Pumpen(
        [&] {
            fenster = FindWindowW(L"TformMakroMeldung", L"Bitte antworten");
            return fenster && IsWindowVisible(fenster) && MakroWartet(slot);
        },
        5000));
    MakroMeldungVon(fenster)->Hide();
    EXPECT_TRUE(Pumpen([&] { return Wert(slot, Var(L"c")) == L"weiter"; }, 5000)) << "the macro went on";
}

TEST_F(Meldungsfenster, AMacroShowsWaitsAndReadsItsMessage) {
    const int slot = Starten(
        L"frage.kx2", {{L"Frage", Frage()}}, {Var(L"e"), Var(L"d"), Var(L"t"), Var(L"c"), Var(L"l")}, [] {
            std::vector<std::wstring> z = tx::test::FrageZeilen();
            z.push_back(Zeile(L"Pause_Intervall", {Lit(L"5"), Kw(L"Minuten")}));
            return z;
        }());
    ASSERT_GE(slot, 0);
    HWND fenster = nullptr;
    ASSERT_TRUE(Pumpen(
        [&] {
            fenster = FindWindowW(L"TformMakroMeldung", L"Bitte antworten");
            return fenster && IsWindowVisible(fenster);
        },
        5000));
    TformMakroMeldung* f = MakroMeldungVon(fenster);
    ASSERT_NE(f, nullptr);
    RECT r;
    GetWindowRect(fenster, &r);
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{200, 150, 620, 410}));
    EXPECT_EQ(FensterText(f->ElementHandle(L"Edit1")), L"neu");
    HWND liste = f->ElementHandle(L"ListBox1");
    EXPECT_EQ(SendMessageW(liste, LB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(SendMessageW(f->ElementHandle(L"CheckBox1"), BM_GETCHECK, 0, 0), BST_CHECKED);
    HWND zwei = f->ElementHandle(L"Button2");
    EXPECT_EQ(GetParent(zwei), f->ElementHandle(L"Panel1"));
    GetWindowRect(zwei, &r);
    MapWindowPoints(nullptr, GetParent(zwei), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, 60);

    SetWindowTextW(f->ElementHandle(L"Edit1"), L"Gr\u00FC\u00DFe");
    SendMessageW(zwei, BM_CLICK, 0, 0);
    Pumpen([&] { return Wert(slot, Var(L"d")) == L"Zwei"; }, 2000);
    SendMessageW(f->ElementHandle(L"Button1"), BM_CLICK, 0, 0);
    ASSERT_TRUE(Pumpen([&] { return Wert(slot, Var(L"c")) == L"Ja"; }, 5000)) << "the macro went on";
    EXPECT_FALSE(IsWindowVisible(fenster));
    EXPECT_EQ(Wert(slot, Var(L"e")), L"Button1");
    EXPECT_EQ(Wert(slot, Var(L"d")), L"Zwei");
    EXPECT_EQ(Wert(slot, Var(L"t")), L"Gr\u00FC\u00DFe");

    WiedergabeStoppen(ordner + L"frage.kx2");
    ASSERT_TRUE(Beendet(slot));
    EXPECT_TRUE(Pumpen([] { return FindWindowW(L"TformMakroMeldung", nullptr) == nullptr; }, 3000))
        << "no message window outlives its macro";
}

TEST_F(Meldungsfenster, AClosedWindowIgnoresCommandsAndClicks) {
    TElementArray m = {Formular(L"Zu")};
    m.push_back(Element(L"Button1", L"TButton", 8, 8, 75, 25));
    m.back().Aktion = L"Elementname in Variable speichern";
    m.back().Variable = Var(L"v");
    const int slot = Starten(L"zu.kx2", {{L"Zu", m}}, {Var(L"v")}, {Zeile(L"Pause_Intervall", {Lit(L"5"), Kw(L"Minuten")})});
    ASSERT_GE(slot, 0);
    HWND fenster = FindWindowW(L"TformMakroMeldung", L"Bitte antworten");
    ASSERT_NE(fenster, nullptr);
    TformMakroMeldung* f = MakroMeldungVon(fenster);
    HWND knopf = f->ElementHandle(L"Button1");
    // The thread has read the macro's variables.
    ASSERT_TRUE(Pumpen([&] { return MakroVariableLesen(Var(L"v"), slot).has_value(); }, 3000));
    // Before closing, a click stores.
    f->ControlClick(knopf);
    EXPECT_EQ(Wert(slot, Var(L"v")), L"Button1");
    MakroVariableSetzen(WertVariable(Var(L"v"), L""), slot);
    // "Schließen" and, before the window is freed, "Einblenden" and a click: nothing happens.
    CopyDataSenden(fenster, nullptr, 0, L"Schlie\u00DFen");
    CopyDataSenden(fenster, nullptr, 0, L"Einblenden");
    f->ControlClick(knopf);
    EXPECT_FALSE(IsWindowVisible(fenster));
    EXPECT_EQ(Wert(slot, Var(L"v")), L"");
    EXPECT_TRUE(Pumpen([&] { return !IsWindow(fenster); }, 2000)) << "the window frees itself";
}

TEST_F(Meldungsfenster, MakroBeendenEndsAMacroThatWaitsLong) {
    TElementArray m = {Formular(L"Ende")};
    m.push_back(Element(L"Stopp", L"TButton", 8, 8, 100, 25));
    m.back().Aktion = L"Makro beenden";
    const int slot = Starten(L"ende.kx2", {{L"Ende", m}}, {},
                             {Zeile(L"Meldung_Anzeigen", {Lit(L"Ende"), Kw(L"Nein")}),
                              Zeile(L"Pause_Intervall", {Lit(L"60"), Kw(L"Sekunden")})});
    ASSERT_GE(slot, 0);
    HWND fenster = nullptr;
    ASSERT_TRUE(Pumpen(
        [&] {
            fenster = FindWindowW(L"TformMakroMeldung", L"Bitte antworten");
            return fenster && IsWindowVisible(fenster);
        },
        5000));
    const DWORD start = GetTickCount();
    SendMessageW(MakroMeldungVon(fenster)->ElementHandle(L"Stopp"), BM_CLICK, 0, 0);
    ASSERT_TRUE(Beendet(slot, 5000));
    // The end of a macro itself takes about two seconds in this process; the 60-second pause is cut short.
    EXPECT_LT(GetTickCount() - start, 3000u);
}

// Elements of the same font use one font: a font change of one leaves the other's font as it was.
// Enter in an edit box and a press and release on a memo reach the window as clicks of the element.
TEST_F(Meldungsfenster, SharedFontsAndClicksFromTheControls) {
    TElementArray m = {Formular(L"Teilen")};
    for (const auto& [name, klasse, y] : {std::tuple{L"Edit1", L"TEdit", 8}, std::tuple{L"Edit2", L"TEdit", 40},
                                          std::tuple{L"Memo1", L"TMemo", 72}}) {
        m.push_back(Element(name, klasse, 8, y, 100, klasse == std::wstring(L"TMemo") ? 60 : 21));
        m.back().Aktion = L"Elementname in Variable speichern";
        m.back().Variable = Var(L"v");
    }
    const int slot = Starten(L"teilen.kx2", {{L"Teilen", m}}, {Var(L"v")},
                             {Zeile(L"Pause_Intervall", {Lit(L"5"), Kw(L"Minuten")})});
    ASSERT_GE(slot, 0);
    TformMakroMeldung* f = MakroMeldungVon(FindWindowW(L"TformMakroMeldung", L"Bitte antworten"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(Pumpen([&] { return MakroVariableLesen(Var(L"v"), slot).has_value(); }, 3000));
    const HWND eins = f->ElementHandle(L"Edit1"), zwei = f->ElementHandle(L"Edit2");
    const auto hoehe = [](HWND h) {
        LOGFONTW lf{};
        const auto schrift = reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0));
        return GetObjectW(schrift, sizeof lf, &lf) == sizeof lf ? lf.lfHeight : 0;
    };
    EXPECT_EQ(SendMessageW(eins, WM_GETFONT, 0, 0), SendMessageW(zwei, WM_GETFONT, 0, 0));
    EXPECT_TRUE(f->EigenschaftSchreiben(L"Edit1", L"SchriftGroesse", L"14"));
    EXPECT_EQ(hoehe(eins), -MulDiv(14, 96, 72));
    EXPECT_EQ(hoehe(zwei), -MulDiv(8, 96, 72)) << "the font Edit2 uses is still there";
    EXPECT_TRUE(f->EigenschaftSchreiben(L"Edit1", L"SchriftGroesse", L"8"));
    EXPECT_EQ(SendMessageW(eins, WM_GETFONT, 0, 0), SendMessageW(zwei, WM_GETFONT, 0, 0));

    SendMessageW(zwei, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_TRUE(Pumpen([&] { return Wert(slot, Var(L"v")) == L"Edit2"; }, 3000));
    const HWND memo = f->ElementHandle(L"Memo1");
    SendMessageW(memo, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(memo, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(Pumpen([&] { return Wert(slot, Var(L"v")) == L"Memo1"; }, 3000));
    // A release without its press is no click.
    SendMessageW(eins, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    Pumpen([] { return false; }, 200);
    EXPECT_EQ(Wert(slot, Var(L"v")), L"Memo1");
}

const wchar_t kUnverwaltetLauf[] = L"TX_MELDUNG_UNVERWALTET";

// True in the second start of this test program, whose windows Wine leaves unmanaged (it hides them at
// once and moves them itself, whatever manager the display has). Otherwise runs the test of that name
// there, waits for it and answers false: its output shows above. The second start runs that one test
// whatever part of the program this start runs.
bool UnverwaltetLaufen(const wchar_t* test) {
    if (GetEnvironmentVariableW(kUnverwaltetLauf, nullptr, 0)) return true;
    wchar_t pfad[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, pfad, MAX_PATH);
    std::wstring exe = pfad;
    exe = exe.substr(exe.find_last_of(L"\\/") + 1);
    tx::test::UnverwalteteFenster unverwaltet(exe);
    const auto variable = [](const wchar_t* name) {
        wchar_t wert[32] = {};
        return GetEnvironmentVariableW(name, wert, 32) ? std::optional<std::wstring>(wert) : std::nullopt;
    };
    const std::optional<std::wstring> teile = variable(L"GTEST_TOTAL_SHARDS"), teil = variable(L"GTEST_SHARD_INDEX");
    SetEnvironmentVariableW(L"GTEST_TOTAL_SHARDS", nullptr);
    SetEnvironmentVariableW(L"GTEST_SHARD_INDEX", nullptr);
    SetEnvironmentVariableW(kUnverwaltetLauf, L"1");
    tx::test::Prozess lauf(tx::test::InAnfuehrungszeichen(pfad) + L" --gtest_filter=" + test);
    SetEnvironmentVariableW(kUnverwaltetLauf, nullptr);
    SetEnvironmentVariableW(L"GTEST_TOTAL_SHARDS", teile ? teile->c_str() : nullptr);
    SetEnvironmentVariableW(L"GTEST_SHARD_INDEX", teil ? teil->c_str() : nullptr);
    EXPECT_TRUE(lauf.ok);
    if (lauf.ok) {
        EXPECT_EQ(lauf.WaitExit(600000), 0u) << "the test failed in the second start (its output above)";
    }
    return false;
}

// Building, showing and closing a message of 20 elements in 200 macros leaves no window handle and no
// GDI object behind. Each macro's end hides its window; the runs take place in a second start of this
// test program whose windows are unmanaged (a hide here otherwise waits two seconds).
TEST_F(Meldungsfenster, ManyMacrosLeaveNoHandlesBehind) {
    if (!UnverwaltetLaufen(L"Meldungsfenster.ManyMacrosLeaveNoHandlesBehind")) return;
    TElementArray m = {Formular(L"Viele")};
    const wchar_t* const klassen[] = {L"TButton", L"TPanel",   L"TLabelPanel", L"TEdit",     L"TMemo",
                                      L"TComboBoxNeu", L"TListBox", L"TImagePanel", L"TCheckBox", L"TRadioButton"};
    for (int i = 0; i < 20; ++i) {
        m.push_back(Element(L"E" + std::to_wstring(i), klassen[i % 10], 5 + (i % 5) * 80, 5 + (i / 5) * 30, 75, 25));
        m.back().Items = L"a" + U + L"b";
        m.back().SchriftFett = i % 3 == 0;  // fonts and brushes shared by some elements, not by others
        m.back().Farbe = i % 4 == 0 ? 0x00C0FF : -16777201;
    }
    // Ten macros at a time, each with its own window: the end of a macro waits a quarter of a second.
    const auto runde = [&](int anzahl) {
        std::vector<int> slots;
        for (int k = 0; k < anzahl; ++k) {
            slots.push_back(Starten(L"viele" + std::to_wstring(k) + L".kx2", {{L"Viele", m}}, {},
                                    {Zeile(L"Meldung_Anzeigen", {Lit(L"Viele"), Kw(L"Nein")}),
                                     Zeile(L"Meldung_Schlie\u00DFen", {Lit(L"Viele")})}));
            ASSERT_GE(slots.back(), 0);
        }
        for (int slot : slots) ASSERT_TRUE(Beendet(slot));
        ASSERT_TRUE(Pumpen([] { return FindWindowW(L"TformMakroMeldung", nullptr) == nullptr; }, 3000));
    };
    runde(1);  // classes, fonts and caches of the first run stay
    const DWORD user = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    const DWORD gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    for (int i = 0; i < 20; ++i) runde(10);
    EXPECT_LE(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS), user + 2);
    EXPECT_LE(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), gdi + 2);
}

// A message window that snaps to the screen's edges, dragged by its caption past the work area's top-left
// corner in one quick step, ends in that corner, on the screen. Wine moves an unmanaged window itself and
// adds each step of the mouse to the rectangle it was snapped to before.
TEST_F(Meldungsfenster, DraggedQuicklyPastACornerItStaysOnTheScreen) {
    if (!UnverwaltetLaufen(L"Meldungsfenster.DraggedQuicklyPastACornerItStaysOnTheScreen")) return;
    TformMakroMeldung f(-1, 0, ordner + L"rand.kx2");
    ASSERT_TRUE(f.Create(nullptr));
    f.MeldungErstellen(ElementText({Formular(L"Rand")}), L"Rand");
    ShowWindow(f.Handle(), SW_SHOW);
    ASSERT_TRUE(Pumpen(
        [&] {
            if (IsWindowVisible(f.Handle()) && GetForegroundWindow() != f.Handle()) SetForegroundWindow(f.Handle());
            return IsWindowVisible(f.Handle()) && GetForegroundWindow() == f.Handle();
        },
        10000));
    RECT vorher{};
    GetWindowRect(f.Handle(), &vorher);
    const POINT griff{vorher.left + 60,
                      vorher.top + GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
    ASSERT_EQ(SendMessageW(f.Handle(), WM_NCHITTEST, 0, MAKELPARAM(griff.x, griff.y)), HTCAPTION);
    RECT arbeit{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &arbeit, 0);
    // Pressed on the caption, then in one step to the corner and released, from a process of its own while
    // this thread's move loop runs: the step and the release go once the loop has begun (a release that
    // came before could leave the loop waiting for one).
    const auto punkt = [](LONG x, LONG y) { return L"m:" + std::to_wstring(x) + L"," + std::to_wstring(y); };
    const DWORD faden = GetCurrentThreadId();
    std::thread schritt([&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        const DWORD beginn = GetTickCount();
        while (!(GetGUIThreadInfo(faden, &info) && (info.flags & GUI_INMOVESIZE)) && GetTickCount() - beginn < 30000)
            Sleep(10);
        tx::test::ProgrammEingabe({punkt(arbeit.left, arbeit.top), L"lu"});
    });
    tx::test::ProgrammEingabe({punkt(griff.x, griff.y), L"ld"});
    RECT nachher{};
    const bool bewegt = Pumpen(
        [&] {
            GetWindowRect(f.Handle(), &nachher);
            return nachher.left != vorher.left && GetCapture() == nullptr;
        },
        30000);
    schritt.join();
    ASSERT_TRUE(bewegt);
    EXPECT_EQ(nachher.left, arbeit.left);
    EXPECT_EQ(nachher.top, arbeit.top);
    EXPECT_EQ(nachher.right - nachher.left, vorher.right - vorher.left);
}

}  // namespace

}  // namespace tx::designer
