// The message designer in the test process: a test host window with a client area and two macros,
// answers given in advance through the message box service and the dialog seams, keys and mouse by
// SendInput.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <deque>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "common/elementtext.h"
#include "common/textdatei.h"
#include "designer/designer_input_win.h"
#include "designer/designer_regeln.h"
#include "designer/designer_win.h"
#include "designer/makromeldung_win.h"
#include "shell/basis/designer_fragen.h"
#include "shell/basis/nachfrage.h"
#include "support/gezeigte_pixel_win.h"
#include "support/meldungen.h"
#include "support/prozess_win.h"
#include "ui/form_win.h"

namespace tx::designer {
namespace {

using common::ElementArt;
using common::MakroDateiMeldung;
using test::PumpenBis;

void Pumpen(int ms = 60) {
    PumpenBis([] { return false; }, ms);
}

class TestHostFenster : public ui::Form {
public:
    TestHostFenster() : ui::Form(L"TTestDesignerHost", L"Testhost", Stil()) {}
    ui::PopupMenu menue;

private:
    static ui::FormStyle Stil() {
        ui::FormStyle s;
        s.clientWidth = 1000;
        s.clientHeight = 640;
        s.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
        return s;
    }
};

struct TestHost : DesignerHost {
    TestHostFenster fenster;
    TformTavolexDesignerMeldung* designer = nullptr;
    std::map<int, std::vector<MakroDateiMeldung>> makros;
    int aktiv = 1;
    int ungespeichert = 0;
    bool designerMenue = false;

    int AktiverMakro() override { return aktiv; }
    std::vector<MakroDateiMeldung>* Meldungen(int m) override {
        auto it = makros.find(m);
        return it == makros.end() ? nullptr : &it->second;
    }
    std::wstring MakroPfad(int) override { return L"C:\\makro.txt"; }
    std::vector<std::wstring> Variablen(int) override { return {L"\u00B7a\u00B7", L"\u00B7b\u00B7"}; }
    void MakroUngespeichert(int) override { ++ungespeichert; }
    void* EditorFenster() override { return fenster.Handle(); }
    void AnsichtZeigen(bool d) override {
        designerMenue = d;
        fenster.SetMenuBar(d ? designer->DesignerMenu() : fenster.menue);
        ShowWindow(designer->panlMeldungsDesigner(), d ? SW_SHOW : SW_HIDE);
    }
};

// How the user leaves the message box, in order; an unexpected question is closed with "Abbrechen".
// The box's own rule makes the answers of these.
std::deque<shell::MeldungsSchluss> gAntworten;
std::vector<shell::MeldungsAnfrage> gFragen;
std::vector<std::vector<std::wstring>> gFehler;
std::optional<std::wstring> gDatei;
std::optional<int32_t> gFarbe;

using shell::MeldungKnopf;

// The box left with the button, after typing `eingabe` and choosing `auswahl` in its list.
void Antwort(MeldungKnopf knopf, const std::wstring& eingabe = L"", const std::wstring& auswahl = L"") {
    gAntworten.push_back({knopf, eingabe, auswahl});
}

class DesignerWin : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        host_ = new TestHost;
        host_->fenster.Create();
        host_->fenster.menue.AddSubmenu(L"itemMainDatei", L"Datei").Add(L"itemMainNeu", L"Neu", [] {});
        host_->fenster.SetMenuBar(host_->fenster.menue);
        host_->fenster.Show();
        SetWindowPos(host_->fenster.Handle(), nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        form_ = new TformTavolexDesignerMeldung;
        form_->Create();
        host_->designer = form_;
        DesignerDienste d = shell::DesignerFragen();
        d.DateiOeffnen = [](const std::wstring&) { return gDatei; };
        d.DateiSpeichern = [](const std::wstring&) { return gDatei; };
        d.FarbeWaehlen = [](int32_t) { return gFarbe; };
        form_->Verbinden(*host_, host_->fenster.Handle(), d);
        shell::MeldungsDienstSetzen([](const shell::MeldungsAnfrage& a) {
            gFragen.push_back(a);
            if (gAntworten.empty()) return shell::MeldungsSchluss{MeldungKnopf::Abbrechen, L"", L""};
            shell::MeldungsSchluss e = gAntworten.front();
            gAntworten.pop_front();
            return e;
        });
        shell::FehlerDienstSetzen(
            [](const std::wstring&, const std::vector<std::wstring>& z) { gFehler.push_back(z); });
    }

    // The designer goes before its host, with a message shown: what the program's end does.
    static void TearDownTestSuite() {
        Antwort(MeldungKnopf::OK, L"Ende");
        form_->DesignerOeffnen();
        form_->DesignerMenu().Click(L"itemDesignerNeu");
        delete form_;
        form_ = nullptr;
        EXPECT_EQ(DesignerForm(), nullptr);
        shell::MeldungsDienstSetzen({});
        shell::FehlerDienstSetzen({});
        delete host_;
        host_ = nullptr;
    }

    void SetUp() override {
        gAntworten.clear();
        gFragen.clear();
        gFehler.clear();
        gDatei.reset();
        host_->makros = {{1, {}}, {2, {}}};
        host_->aktiv = 1;
        host_->ungespeichert = 0;
        form_->LinksLoslassen = [this](int, int) { ++losgelassen_; };
        SetForegroundWindow(host_->fenster.Handle());
        form_->DesignerOeffnen();
        Pumpen();
    }

    void TearDown() override {
        if (form_->DesignerMenueAktiv()) {
            gAntworten.clear();
            Antwort(MeldungKnopf::Nein);
            form_->itemPopupDesignerSchliessenClick();
        }
        Pumpen();
    }

    TformTavolexDesignerMeldung& F() { return *form_; }
    ui::ValueListEditor& G() { return form_->ValueListEditor(); }

    void NeueMeldung(const std::wstring& name) {
        if (F().FormSichtbar()) Antwort(MeldungKnopf::Nein);
        Antwort(MeldungKnopf::OK, name);
        F().DesignerMenu().Click(L"itemDesignerNeu");
        Pumpen();
    }

    // Inserts an element through the pop-up item at a point of the form's client area.
    HWND Einfuegen(const wchar_t* item, int x = 10, int y = 10) {
        POINT p{x, y};
        ClientToScreen(F().Handle(), &p);
        if (HWND aktiv = F().AktivesElement(); aktiv && aktiv != F().Handle()) {
            p = {x, y};
            ClientToScreen(aktiv, &p);
        }
        F().SetPopupPosition(p);
        EXPECT_TRUE(F().PopupDesigner().Click(item)) << std::string(item, item + wcslen(item));
        Pumpen(30);
        return F().AktivesElement();
    }

    std::wstring Wert(const std::wstring& key) { return G().ValueOf(key); }

    // Types into the cell editor of a row as the user does: select the row, focus its editor, select
    // its text and type over it.
    void Tippen(const std::wstring& key, const std::wstring& text, bool enter) {
        const int row = G().FindRow(key);
        ASSERT_GE(row, 0) << std::string(key.begin(), key.end());
        ASSERT_TRUE(G().SelectRow(row));
        Pumpen(30);
        HWND editor =
            G().Prop(row).editStyle == ui::EditStyle::PickList ? GetWindow(G().CellCombo(), GW_CHILD) : G().CellEdit();
        ASSERT_NE(editor, nullptr);
        SetForegroundWindow(host_->fenster.Handle());
        SetFocus(editor);
        SendMessageW(editor, EM_SETSEL, 0, -1);
        std::vector<INPUT> ein;
        for (wchar_t c : text) {
            INPUT i{};
            i.type = INPUT_KEYBOARD;
            i.ki.wScan = c;
            i.ki.dwFlags = KEYEVENTF_UNICODE;
            ein.push_back(i);
            i.ki.dwFlags |= KEYEVENTF_KEYUP;
            ein.push_back(i);
        }
        if (enter) {
            INPUT i{};
            i.type = INPUT_KEYBOARD;
            i.ki.wVk = VK_RETURN;
            ein.push_back(i);
            i.ki.dwFlags = KEYEVENTF_KEYUP;
            ein.push_back(i);
        }
        SendInput(static_cast<UINT>(ein.size()), ein.data(), sizeof(INPUT));
        Pumpen(150);
    }

    // Leaves the cell being edited by selecting the first row that can be selected.
    void Verlassen() {
        G().SelectRow(G().FindRow(L"Name"));
        Pumpen(30);
    }

    static void Maus(DWORD flags, int x, int y) {
        INPUT i{};
        i.type = INPUT_MOUSE;
        const int b = GetSystemMetrics(SM_CXSCREEN) - 1, h = GetSystemMetrics(SM_CYSCREEN) - 1;
        i.mi.dx = MulDiv(x, 65535, b);
        i.mi.dy = MulDiv(y, 65535, h);
        i.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
        SendInput(1, &i, sizeof(i));
        Pumpen(40);
    }

    static RECT Rechteck(HWND h) {
        RECT r{};
        GetWindowRect(h, &r);
        return r;
    }

    static TestHost* host_;
    static TformTavolexDesignerMeldung* form_;
    int losgelassen_ = 0;
};

TestHost* DesignerWin::host_ = nullptr;
TformTavolexDesignerMeldung* DesignerWin::form_ = nullptr;

TEST_F(DesignerWin, OpenAndNewMessage) {
    EXPECT_EQ(GetMenu(host_->fenster.Handle()), F().DesignerMenu().Handle());
    EXPECT_FALSE(F().FormSichtbar());
    NeueMeldung(L"Start");
    ASSERT_TRUE(F().FormSichtbar());
    POINT erwartet{F().splittDesigner().Position() + 5, 0};
    ClientToScreen(F().panlMeldungsDesigner(), &erwartet);
    const RECT r = Rechteck(F().Handle());
    EXPECT_EQ(r.left, erwartet.x + 20);
    EXPECT_EQ(r.top, erwartet.y + 20);
    wchar_t titel[64] = {};
    GetWindowTextW(F().Handle(), titel, 64);
    EXPECT_STREQ(titel, L"Tavolex II - Meldung");
    EXPECT_EQ(G().RowCount(), 34);
    EXPECT_EQ(Wert(L"Name"), L"Start");
    EXPECT_EQ(Wert(L"Breite"), L"400");
    EXPECT_EQ(F().Ablauf().Elemente.size(), 1u);
    // "Hintergrundfarbe" colours the designer panel.
    gFarbe = 0x00FF00;
    F().DesignerMenu().Click(L"itemDesignerHintergrundfarbe");
    EXPECT_EQ(F().PanelFarbe(), RGB(0, 255, 0));
    // Selected, the form has its nodes 5 pixels outside its frame, on the designer panel.
    F().ElementAuswaehlen(F().Handle());
    EXPECT_EQ(GetParent(F().Node(4)), F().panlMeldungsDesigner());
    EXPECT_TRUE(IsWindowVisible(F().Node(4)));
}

TEST_F(DesignerWin, InsertEachKind) {
    NeueMeldung(L"Start");
    struct Fall {
        const wchar_t* item;
        const wchar_t* name;
        const wchar_t* klasse;
        int b, h;
    } faelle[] = {
        {L"itemPopupDesignerButton", L"Button1", L"TButton", 75, 25},
        {L"itemPopupDesignerPanel", L"Panel1", L"TPanel", 75, 25},
        {L"itemPopupDesignerLabel", L"Label1", L"TLabelPanel", 75, 13},
        {L"itemPopupDesignerEdit", L"Edit1", L"TEdit", 120, 21},
        {L"itemPopupDesignerMemo", L"Memo1", L"TMemo", 100, 100},
        {L"itemPopupDesignerComboBox", L"ComboBoxNeu1", L"TComboBoxNeu", 120, 21},
        {L"itemPopupDesignerListBox", L"ListBox1", L"TListBox", 150, 75},
        {L"itemPopupDesignerImage", L"Image1", L"TImagePanel", 50, 50},
        {L"itemPopupDesignerCheckBox", L"CheckBox1", L"TCheckBox", 100, 17},
        {L"itemPopupDesignerRadioButton", L"RadioButton1", L"TRadioButton", 100, 17},
    };
    for (const Fall& f : faelle) {
        F().ElementAuswaehlen(F().Handle());
        HWND h = Einfuegen(f.item, 30, 40);
        ASSERT_NE(h, F().Handle()) << std::string(f.item, f.item + wcslen(f.item));
        EXPECT_EQ(F().NameVon(h), f.name);
        EXPECT_EQ(Wert(L"Klasse"), f.klasse);
        EXPECT_EQ(Wert(L"Breite"), std::to_wstring(f.b)) << std::wstring(f.name);
        EXPECT_EQ(Wert(L"X"), L"30");
        EXPECT_EQ(Wert(L"Y"), L"40");
        EXPECT_EQ(Wert(L"Kontainer"), L"Start");
        // The nodes surround the new element in its container, outside it.
        EXPECT_EQ(GetParent(F().Node(0)), F().Handle());
        EXPECT_LE(Rechteck(F().Node(0)).right, Rechteck(h).left);
        EXPECT_GE(Rechteck(F().Node(4)).top, Rechteck(h).bottom);
    }
    // A button inserted while Panel1 is selected goes into the panel.
    F().ElementAuswaehlen(F().ElementControlSuchen(L"Panel1"));
    HWND b = Einfuegen(L"itemPopupDesignerButton", 2, 3);
    EXPECT_EQ(F().NameVon(b), L"Button2");
    EXPECT_EQ(Wert(L"Kontainer"), L"Panel1");
    EXPECT_EQ(GetParent(b), F().ElementControlSuchen(L"Panel1"));
    EXPECT_EQ(F().Ablauf().Elemente.size(), 12u);
}

TEST_F(DesignerWin, GridTyping) {
    NeueMeldung(L"Start");
    HWND knopf = Einfuegen(L"itemPopupDesignerButton", 40, 40);
    Tippen(L"X", L"12a", false);
    Verlassen();
    EXPECT_EQ(Wert(L"X"), L"40");
    Tippen(L"X", L"-5", true);
    EXPECT_EQ(F().Ablauf().Elemente[1].X, -5);
    RECT r = Rechteck(knopf);
    MapWindowPoints(nullptr, F().Handle(), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, -5);

    // "füllend" fills at once, without leaving the cell, and is stored as the list writes it.
    Tippen(L"Position", L"f\u00FCllend", false);
    RECT k{};
    GetClientRect(F().Handle(), &k);
    r = Rechteck(knopf);
    EXPECT_EQ(r.right - r.left, k.right);
    EXPECT_EQ(F().Ablauf().Elemente[1].Position, L"F\u00FCllend");
    EXPECT_EQ(Wert(L"Position"), L"F\u00FCllend");

    Tippen(L"SchriftFett", L"ja", false);
    EXPECT_TRUE(F().Ablauf().Elemente[1].SchriftFett);
    LOGFONTW lf{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(knopf, WM_GETFONT, 0, 0)), sizeof(lf), &lf);
    EXPECT_GE(lf.lfWeight, FW_BOLD);

    // Klasse cannot be selected.
    const int vorher = G().Row();
    EXPECT_FALSE(G().SelectRow(G().FindRow(L"Klasse")));
    EXPECT_EQ(G().Row(), vorher);

    // The form: Durchsichtigkeit 300 is its low byte.
    F().ElementAuswaehlen(F().Handle());
    Tippen(L"Durchsichtigkeit", L"300", true);
    EXPECT_EQ(Wert(L"Durchsichtigkeit"), L"44");
    BYTE alpha = 0;
    DWORD flags = 0;
    GetLayeredWindowAttributes(F().Handle(), nullptr, &alpha, &flags);
    EXPECT_EQ(alpha, 255 - 44);
}

TEST_F(DesignerWin, RenameRefusalAndSwatch) {
    NeueMeldung(L"Start");
    Einfuegen(L"itemPopupDesignerButton");
    F().ElementAuswaehlen(F().Handle());
    Einfuegen(L"itemPopupDesignerEdit", 10, 60);
    ASSERT_TRUE(G().SelectRow(G().FindRow(L"Name")));
    Antwort(MeldungKnopf::OK, L"Button1");
    Antwort(MeldungKnopf::OK, L"Eingabe");
    ASSERT_NE(G().EllipsisButton(), nullptr);
    SendMessageW(G().EllipsisButton(), BM_CLICK, 0, 0);
    Pumpen();
    ASSERT_EQ(gFragen.size(), 3u);  // the new message's name, then the two rename prompts
    EXPECT_EQ(gFragen[1].Ueberschrift, L"Element umbenennen");
    EXPECT_NE(gFragen[2].Text.find(L"bereits vergeben"), std::wstring::npos);
    EXPECT_EQ(F().NameVon(F().AktivesElement()), L"Eingabe");
    EXPECT_EQ(Wert(L"Name"), L"Eingabe");

    // The input dialog's text goes into the row and is applied.
    HWND label = Einfuegen(L"itemPopupDesignerLabel", 10, 90);
    DesignerEingabeAnfrage gefragt;
    DesignerEingabeDienstSetzen([&](const DesignerEingabeAnfrage& a) {
        gefragt = a;
        return DesignerEingabe{L"Text", L"zwei\u00AC\u00A4Zeilen"};
    });
    ASSERT_TRUE(G().SelectRow(G().FindRow(L"Text")));
    SendMessageW(G().EllipsisButton(), BM_CLICK, 0, 0);
    Pumpen();
    DesignerEingabeDienstSetzen({});
    EXPECT_EQ(gefragt.wert, L"Label1");
    EXPECT_EQ(gefragt.variablen.size(), 2u);
    EXPECT_EQ(Wert(L"Text"), L"zwei\u00AC\u00A4Zeilen");
    ASSERT_NE(ElementFenster::Von(label), nullptr);
    EXPECT_EQ(FensterText(ElementFenster::Von(label)->Innen), L"zwei\r\nZeilen");
    F().ElementAuswaehlen(F().ElementControlSuchen(L"Eingabe"));

    // The Farbe swatch is painted in the row's colour.
    gFarbe = 0x0000FF;
    const int row = G().FindRow(L"Farbe");
    ASSERT_TRUE(G().SelectRow(row));
    SendMessageW(G().EllipsisButton(), BM_CLICK, 0, 0);
    Pumpen();
    EXPECT_EQ(Wert(L"Farbe"), L"255");
    G().SelectRow(G().FindRow(L"Name"));
    RedrawWindow(G().Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const RECT zelle = G().ValueCellRect(row);
    HDC dc = GetDC(G().Handle());
    const COLORREF farbe = GetPixel(dc, zelle.left + 6, (zelle.top + zelle.bottom) / 2);
    ReleaseDC(G().Handle(), dc);
    EXPECT_EQ(farbe, RGB(255, 0, 0));
}

TEST_F(DesignerWin, MouseDragsNodesAndWindowBehaviour) {
    NeueMeldung(L"Start");
    HWND knopf = Einfuegen(L"itemPopupDesignerButton", 40, 40);
    SetForegroundWindow(F().Handle());
    RECT r = Rechteck(knopf);
    Maus(0, r.left + 10, r.top + 10);
    Maus(MOUSEEVENTF_LEFTDOWN, r.left + 10, r.top + 10);
    Maus(0, r.left + 25, r.top + 25);
    Maus(0, r.left + 40, r.top + 40);
    Maus(MOUSEEVENTF_LEFTUP, r.left + 40, r.top + 40);
    EXPECT_EQ(Wert(L"X"), L"70");
    EXPECT_EQ(Wert(L"Y"), L"70");
    EXPECT_EQ(F().AktivesElement(), knopf);

    // The form's bottom-right node enlarges it.
    F().ElementAuswaehlen(F().Handle());
    const RECT vorher = Rechteck(F().Handle());
    const RECT node = Rechteck(F().Node(4));
    Maus(0, node.left + 2, node.top + 2);
    Maus(MOUSEEVENTF_LEFTDOWN, node.left + 2, node.top + 2);
    Maus(0, node.left + 22, node.top + 12);
    Maus(0, node.left + 42, node.top + 22);
    Maus(MOUSEEVENTF_LEFTUP, node.left + 42, node.top + 22);
    const RECT nachher = Rechteck(F().Handle());
    EXPECT_EQ(nachher.right - nachher.left, vorher.right - vorher.left + 40);
    EXPECT_EQ(nachher.bottom - nachher.top, vorher.bottom - vorher.top + 20);
    EXPECT_EQ(nachher.left, vorher.left);
    EXPECT_EQ(Wert(L"Breite"), std::to_wstring(nachher.right - nachher.left));

    SendMessageW(F().Handle(), WM_CLOSE, 0, 0);
    Pumpen();
    EXPECT_TRUE(IsWindowVisible(F().Handle()));
    ShowWindow(F().Handle(), SW_MINIMIZE);
    EXPECT_TRUE(PumpenBis([&] { return !IsIconic(F().Handle()); }, 30000));

    // Moving the host moves the form along within 100 ms. The window manager may place the host
    // again after the move, so the form's place is read from the host as it then stands; a busy
    // machine may delay a single round, so the quick follow must show in one of a few moves.
    const RECT host = Rechteck(host_->fenster.Handle());
    auto amZiel = [&] {
        const POINT ziel = F().DesignerPunkt();
        return Rechteck(F().Handle()).left == ziel.x && Rechteck(F().Handle()).top == ziel.y;
    };
    DWORD schnellste = MAXDWORD;
    for (int runde = 0; runde < 5 && schnellste > 100; ++runde) {
        const int dx = runde % 2 ? 0 : 37, dy = runde % 2 ? 0 : 11;
        SetWindowPos(host_->fenster.Handle(), nullptr, host.left + dx, host.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        const DWORD start = GetTickCount();
        EXPECT_TRUE(PumpenBis(amZiel, 30000)) << runde;
        schnellste = std::min<DWORD>(schnellste, GetTickCount() - start);
    }
    EXPECT_LE(schnellste, 100u);
    SetWindowPos(host_->fenster.Handle(), nullptr, host.left, host.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_TRUE(PumpenBis(amZiel, 30000));
}

// The pixels of a rectangle of the form's client area, row by row.
std::vector<uint32_t> Ausschnitt(HWND form, const RECT& r) {
    RECT k{};
    GetClientRect(form, &k);
    const std::vector<uint32_t> alle = test::GezeigtePixel(form, false);
    std::vector<uint32_t> teil;
    for (int y = std::max(r.top, 0L); y < std::min(r.bottom, k.bottom); ++y)
        for (int x = std::max(r.left, 0L); x < std::min(r.right, k.right); ++x)
            teil.push_back(alle[static_cast<size_t>(y) * static_cast<size_t>(k.right) + static_cast<size_t>(x)]);
    return teil;
}

// A label keeps its text whole: selected, the new 75 x 13 label shows its first letter (the nodes stand
// around it, over none of its pixels, and show over its text's neighbours); resized by its bottom-right
// node, where they stood before it looks as a fresh paint of it; and once they have left for the form
// nothing of them is left on it.
TEST_F(DesignerWin, EinLabelBleibtNachDerGroessenaenderungGanz) {
    NeueMeldung(L"Start");
    HWND label = Einfuegen(L"itemPopupDesignerLabel", 30, 40);
    HWND text = FindWindowExW(label, nullptr, L"Static", nullptr);
    ASSERT_TRUE(text);
    // A new 75 x 13 label holds a whole line of its font.
    {
        const RECT k = Rechteck(text);
        EXPECT_EQ(k.right - k.left, 75);
        EXPECT_EQ(k.bottom - k.top, 13);
        HDC dc = GetDC(text);
        const HGDIOBJ vorher = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(text, WM_GETFONT, 0, 0)));
        TEXTMETRICW tm{};
        GetTextMetricsW(dc, &tm);
        SIZE s{};
        GetTextExtentPoint32W(dc, L"Label1", 6, &s);
        SelectObject(dc, vorher);
        ReleaseDC(text, dc);
        EXPECT_LE(tm.tmHeight, 13);
        EXPECT_LE(s.cx, 75);
    }

    // The label's rectangle in the form's client area; painting done when no part of it waits.
    auto imForm = [&](HWND h) {
        RECT r = Rechteck(h);
        MapWindowPoints(nullptr, F().Handle(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    auto gemalt = [&] {
        for (HWND h : {F().Handle(), label, text})
            if (GetUpdateRect(h, nullptr, FALSE)) return false;
        for (int i = 0; i < 8; ++i)
            if (GetUpdateRect(F().Node(i), nullptr, FALSE)) return false;
        return true;
    };
    auto frisch = [&] {
        RedrawWindow(F().Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        EXPECT_TRUE(PumpenBis(gemalt, 30000));
        return Ausschnitt(F().Handle(), imForm(label));
    };
    const uint32_t blau = 0x0000FF;
    auto nodesZeigen = [&] {
        for (int i = 0; i < 8; ++i)
            for (uint32_t p : Ausschnitt(F().Handle(), imForm(F().Node(i))))
                if (p != blau) return false;
        return true;
    };
    // Selected, the new label looks as it does unselected: its first letter is not under a node.
    ASSERT_TRUE(PumpenBis(gemalt, 30000));
    EXPECT_TRUE(PumpenBis(nodesZeigen, 30000)) << "the nodes are hidden under the label's neighbours";
    const std::vector<uint32_t> gewaehlt = Ausschnitt(F().Handle(), imForm(label));
    EXPECT_EQ(std::count(gewaehlt.begin(), gewaehlt.end(), blau), 0) << "a node covers the label";
    EXPECT_EQ(gewaehlt, frisch());
    F().ElementAuswaehlen(F().Handle());
    ASSERT_TRUE(PumpenBis(gemalt, 30000));
    EXPECT_EQ(Ausschnitt(F().Handle(), imForm(label)), gewaehlt);
    F().ElementAuswaehlen(label);

    const RECT node = Rechteck(F().Node(4));
    SetForegroundWindow(F().Handle());
    Maus(0, node.left + 2, node.top + 2);
    Maus(MOUSEEVENTF_LEFTDOWN, node.left + 2, node.top + 2);
    Maus(0, node.left + 22, node.top + 12);
    Maus(0, node.left + 42, node.top + 22);
    Maus(MOUSEEVENTF_LEFTUP, node.left + 42, node.top + 22);
    ASSERT_TRUE(PumpenBis([&] { return Wert(L"Breite") == L"115" && Wert(L"Hoehe") == L"33"; }, 30000));

    ASSERT_TRUE(PumpenBis(gemalt, 30000));
    EXPECT_TRUE(PumpenBis(nodesZeigen, 30000)) << "the nodes are hidden under the label's neighbours";
    const std::vector<uint32_t> gezogen = Ausschnitt(F().Handle(), imForm(label));
    EXPECT_EQ(gezogen, frisch()) << "leftovers where the nodes stood before the resize";

    // The form selected: the nodes leave the label.
    F().ElementAuswaehlen(F().Handle());
    ASSERT_TRUE(PumpenBis([&] { return GetParent(F().Node(0)) != label && gemalt(); }, 30000));
    const std::vector<uint32_t> ohne = Ausschnitt(F().Handle(), imForm(label));
    EXPECT_EQ(std::count(ohne.begin(), ohne.end(), blau), 0);
    EXPECT_GT(std::count_if(ohne.begin(), ohne.end(), [](uint32_t p) { return (p & 0xFF) < 0x60; }), 20)
        << "the text is drawn";
    EXPECT_EQ(ohne, frisch());
}

TEST_F(DesignerWin, AClickOnAnElementOnlySelectsIt) {
    NeueMeldung(L"Start");
    HWND combo = Einfuegen(L"itemPopupDesignerComboBox", 10, 10);
    F().ElementAuswaehlen(F().Handle());
    HWND edit = Einfuegen(L"itemPopupDesignerEdit", 10, 60);
    SetForegroundWindow(F().Handle());
    for (HWND h : {combo, edit}) {
        const RECT r = Rechteck(h);
        // The right end of the combo box is its drop-down button.
        const int x = r.right - 6, y = (r.top + r.bottom) / 2;
        Maus(0, x, y);
        Maus(MOUSEEVENTF_LEFTDOWN, x, y);
        Maus(MOUSEEVENTF_LEFTUP, x, y);
        EXPECT_EQ(F().AktivesElement(), h);
        EXPECT_EQ(Wert(L"Name"), F().NameVon(h));
    }
    EXPECT_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    HWND fokus = GetFocus();
    EXPECT_TRUE(fokus != edit && fokus != combo && GetParent(fokus) != combo);
    EXPECT_EQ(Wert(L"X"), L"10");
}

TEST_F(DesignerWin, SaveCloseOpenExportImportDelete) {
    NeueMeldung(L"Start");
    Einfuegen(L"itemPopupDesignerPanel");
    Einfuegen(L"itemPopupDesignerButton", 3, 3);
    EXPECT_EQ(FensterText(F().lablDesignerSpeicherStatus()), L"ungespeichert");
    F().DesignerMenu().Click(L"itemDesignerSpeichern");
    ASSERT_EQ(host_->makros[1].size(), 1u);
    const std::wstring t1 = host_->makros[1][0].Text;
    EXPECT_EQ(host_->makros[1][0].Name, L"Start");
    EXPECT_EQ(t1, common::ElementText(F().Ablauf().Elemente));
    EXPECT_EQ(FensterText(F().lablDesignerSpeicherStatus()), L"GESPEICHERT");

    Antwort(MeldungKnopf::Nein);
    F().DesignerMenu().Click(L"itemDesignerSchliessen");
    Pumpen();
    EXPECT_FALSE(F().FormSichtbar());
    EXPECT_EQ(GetMenu(host_->fenster.Handle()), host_->fenster.menue.Handle());
    // Saving into the macro marked it unsaved (its file does not hold the message yet), and so did
    // closing the designer.
    EXPECT_EQ(host_->ungespeichert, 2);

    F().DesignerOeffnen();
    Antwort(MeldungKnopf::OK, L"", L"Start");
    F().DesignerMenu().Click(L"itemDesignerOeffnen");
    Pumpen();
    ASSERT_TRUE(F().FormSichtbar());
    EXPECT_EQ(GetParent(F().ElementControlSuchen(L"Button1")), F().ElementControlSuchen(L"Panel1"));
    F().DesignerMenu().Click(L"itemDesignerSpeichern");
    EXPECT_EQ(host_->makros[1][0].Text, t1);

    const std::filesystem::path datei = std::filesystem::temp_directory_path() / L"designer_export_\u00E4.txt";
    gDatei = datei.wstring();
    F().DesignerMenu().Click(L"itemDesignerExportieren");
    const std::optional<std::string> bytes = common::DateiBytesLesen(datei.wstring());
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, common::Cp1252Encode(t1));

    host_->makros[1].clear();
    Antwort(MeldungKnopf::Nein);
    F().DesignerMenu().Click(L"itemDesignerImportieren");
    Pumpen();
    F().DesignerMenu().Click(L"itemDesignerSpeichern");
    ASSERT_EQ(host_->makros[1].size(), 1u);
    EXPECT_EQ(host_->makros[1][0].Text, t1);
    std::filesystem::remove(datei);

    Antwort(MeldungKnopf::OK);
    F().DesignerMenu().Click(L"itemDesignerLoeschen");
    Pumpen();
    EXPECT_EQ(host_->makros[1][0].Name, L"");
    EXPECT_EQ(Wert(L"Name"), L"TavolexMeldung");
    EXPECT_EQ(FensterText(F().lablDesignerSpeicherStatus()), L"GESPEICHERT");
}

TEST_F(DesignerWin, HookPressesOnTheForm) {
    NeueMeldung(L"Start");
    Einfuegen(L"itemPopupDesignerButton");
    const RECT r = Rechteck(F().Handle());
    // A press on the bare client area (under Wine, WindowFromPoint over a caption gives another window).
    const int cx = (r.left + r.right) / 2, cy = r.bottom - 20;
    // The form is shown and stacked by the window manager some time after it is made.
    ASSERT_TRUE(PumpenBis(
        [&] {
            return WindowFromPoint(POINT{cx, cy}) == F().Handle();
        },
        30000))
        << WindowFromPoint(POINT{cx, cy}) << " vs " << F().Handle();
    F().DesignerMaus(1, 1, cx, cy);
    EXPECT_EQ(losgelassen_, 1);
    EXPECT_EQ(F().AktivesElement(), F().Handle());
    EXPECT_EQ(G().RowCount(), 34);

    // On the right border the press is a frame drag: no release is injected.
    const POINT rand{r.right - 2, (r.top + r.bottom) / 2};
    SendMessageW(F().Handle(), WM_NCHITTEST, 0, MAKELPARAM(rand.x, rand.y));
    ASSERT_TRUE(F().RahmenZiehen());
    F().DesignerMaus(1, 1, cx, cy);
    EXPECT_EQ(losgelassen_, 1);
    SetWindowPos(F().Handle(), nullptr, 0, 0, r.right - r.left + 30, r.bottom - r.top + 10,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    F().DesignerMaus(0, 1, rand.x + 30, rand.y);
    EXPECT_EQ(Wert(L"Breite"), std::to_wstring(r.right - r.left + 30));
    EXPECT_EQ(Wert(L"Hoehe"), std::to_wstring(r.bottom - r.top + 10));
    const LONG_PTR stil = GetWindowLongPtrW(F().Handle(), GWL_STYLE);
    F().DesignerMaus(2, 1, rand.x + 30, rand.y);
    EXPECT_FALSE(F().RahmenZiehen());
    EXPECT_EQ(GetWindowLongPtrW(F().Handle(), GWL_STYLE), stil);
}

TEST_F(DesignerWin, DeletingAContainerDeletesItsElements) {
    NeueMeldung(L"Start");
    HWND panel = Einfuegen(L"itemPopupDesignerPanel");
    Einfuegen(L"itemPopupDesignerButton", 2, 2);
    // The panel cannot go into the button it holds.
    F().ElementAuswaehlen(panel);
    Tippen(L"Kontainer", L"Button1", true);
    EXPECT_EQ(Wert(L"Kontainer"), L"Start");
    EXPECT_EQ(GetParent(panel), F().Handle());
    F().PopupDesigner().Click(L"itemPopupDesignerElementLoeschen");
    Pumpen();
    ASSERT_EQ(F().Ablauf().Elemente.size(), 1u);
    EXPECT_FALSE(IsWindowVisible(panel));
    EXPECT_EQ(F().AktivesElement(), F().Handle());
    // The deleted controls keep their names taken.
    F().ElementAuswaehlen(F().Handle());
    EXPECT_EQ(F().NameVon(Einfuegen(L"itemPopupDesignerButton")), L"Button2");
    F().DesignerMenu().Click(L"itemDesignerSpeichern");
    EXPECT_EQ(host_->makros[1][0].Text.find(L"Panel1"), std::wstring::npos);
}

TEST_F(DesignerWin, SavesIntoTheMacroTheViewWasOpenedFor) {
    NeueMeldung(L"Start");
    host_->aktiv = 2;
    F().DesignerMenu().Click(L"itemDesignerSpeichern");
    EXPECT_EQ(host_->makros[1].size(), 1u);
    EXPECT_TRUE(host_->makros[2].empty());
}

}  // namespace
}  // namespace tx::designer

namespace tx::designer {
namespace {

TEST_F(DesignerWin, TheRunTimeWindowBuildsEveryElementOfTheDesigner) {
    NeueMeldung(L"Alle");
    HWND panel = Einfuegen(L"itemPopupDesignerPanel", 200, 10);
    for (const wchar_t* item :
         {L"itemPopupDesignerButton", L"itemPopupDesignerLabel", L"itemPopupDesignerEdit", L"itemPopupDesignerMemo",
          L"itemPopupDesignerComboBox", L"itemPopupDesignerListBox", L"itemPopupDesignerImage",
          L"itemPopupDesignerCheckBox", L"itemPopupDesignerRadioButton"}) {
        F().ElementAuswaehlen(F().Handle());
        Einfuegen(item, 10, 10);
    }
    F().ElementAuswaehlen(panel);
    Einfuegen(L"itemPopupDesignerButton", 2, 2);
    F().DesignerMenu().Click(L"itemDesignerSpeichern");
    ASSERT_EQ(host_->makros[1].size(), 1u);
    const common::TElementArray& entwurf = F().Ablauf().Elemente;

    TformMakroMeldung laufzeit(-1, 0, L"C:\\makro.txt");
    ASSERT_TRUE(laufzeit.Create(nullptr));
    laufzeit.MeldungErstellen(host_->makros[1][0].Text, L"Alle");
    ASSERT_EQ(laufzeit.Elemente().size(), entwurf.size());
    for (size_t i = 1; i < entwurf.size(); ++i) {
        SCOPED_TRACE(std::string(entwurf[i].Name.begin(), entwurf[i].Name.end()));
        HWND h = laufzeit.ElementHandle(entwurf[i].Name);
        ASSERT_NE(h, nullptr);
        RECT r{};
        GetWindowRect(h, &r);
        if (entwurf[i].Klasse != L"TComboBoxNeu") EXPECT_EQ(r.bottom - r.top, entwurf[i].Hoehe);
        EXPECT_EQ(r.right - r.left, entwurf[i].Breite);
        HWND container = entwurf[i].Kontainer == L"Panel1" ? laufzeit.ElementHandle(L"Panel1") : laufzeit.Handle();
        EXPECT_EQ(GetParent(h), container);
    }
}

// Everything a control shows or keeps that a message opened before could have left: class, styles,
// place in its parent's child list, bounds, text, font, lists and their scroll position, check state,
// an edit box's selection, modified flag and undo, colours, and what is inside it.
std::wstring ControlZustand(const TformTavolexDesignerMeldung& f, HWND h) {
    std::wostringstream o;
    wchar_t klasse[64] = {};
    GetClassNameW(h, klasse, 64);
    int platz = 0;
    for (HWND v = GetWindow(h, GW_HWNDPREV); v; v = GetWindow(v, GW_HWNDPREV)) ++platz;
    RECT r{};
    GetWindowRect(h, &r);
    MapWindowPoints(nullptr, GetParent(h), reinterpret_cast<POINT*>(&r), 2);
    o << klasse << L" style " << std::hex << GetWindowLongPtrW(h, GWL_STYLE) << L" ex "
      << GetWindowLongPtrW(h, GWL_EXSTYLE) << std::dec << L" in " << f.NameVon(GetParent(h)) << L" #" << platz
      << L" id " << GetDlgCtrlID(h) << L" at " << r.left << L"," << r.top << L"," << r.right << L"," << r.bottom
      << L" visible " << IsWindowVisible(h) << L" enabled " << IsWindowEnabled(h) << L" text '" << FensterText(h)
      << L"'";
    LOGFONTW lf{};
    if (HFONT s = reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0)); s && GetObjectW(s, sizeof(lf), &lf))
        o << L" font " << lf.lfFaceName << L" " << lf.lfHeight << L" " << lf.lfWeight << L" " << lf.lfItalic;
    const std::wstring k = klasse;
    if (k == L"ListBox") {
        o << L" items";
        const int n = static_cast<int>(SendMessageW(h, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            wchar_t t[64] = {};
            SendMessageW(h, LB_GETTEXT, i, reinterpret_cast<LPARAM>(t));
            o << L" " << t;
        }
        o << L" sel " << SendMessageW(h, LB_GETCURSEL, 0, 0) << L" top " << SendMessageW(h, LB_GETTOPINDEX, 0, 0);
    } else if (k == L"ComboBox") {
        o << L" items " << SendMessageW(h, CB_GETCOUNT, 0, 0) << L" sel " << SendMessageW(h, CB_GETCURSEL, 0, 0);
    } else if (k == L"Edit") {
        DWORD von = 0, bis = 0;
        SendMessageW(h, EM_GETSEL, reinterpret_cast<WPARAM>(&von), reinterpret_cast<LPARAM>(&bis));
        o << L" sel " << von << L"-" << bis << L" modified " << SendMessageW(h, EM_GETMODIFY, 0, 0) << L" undo "
          << SendMessageW(h, EM_CANUNDO, 0, 0) << L" line " << SendMessageW(h, EM_GETFIRSTVISIBLELINE, 0, 0);
    } else if (k == L"Button") {
        o << L" check " << SendMessageW(h, BM_GETCHECK, 0, 0);
    }
    if (const ElementFenster* e = ElementFenster::Von(h)) {
        o << L" colours " << e->Farbe << L" " << e->SchriftFarbe << L" " << (e->Pinsel != nullptr) << L" edges "
          << e->Kanten << L" font key " << e->SchriftSchluessel << L" anchors " << e->Anker << L" picture "
          << (e->Bild != nullptr) << L" " << e->Zentrieren << e->Strecken << e->Proportional;
    }
    // Elements by name, the label or picture inside one and a combo box's edit field in full.
    for (HWND kind = GetWindow(h, GW_CHILD); kind; kind = GetWindow(kind, GW_HWNDNEXT)) {
        const ElementFenster* k = ElementFenster::Von(kind);
        o << L" [" << (k && k->Hwnd == kind ? f.NameVon(kind) : ControlZustand(f, kind)) << L"]";
    }
    return o.str();
}

// Opening a message over another takes the other's controls over where their classes match: each
// control ends up as it is when the message is opened into the emptied view.
TEST_F(DesignerWin, AMessageOpenedOverAnotherIsAsIfOpenedAlone) {
    const std::wstring& U = test::kZeilenTrenner;
    using test::MeldungsElement;
    // A: a panel holding a button, an edit box and a list box; much text, a bold font, colours, ticks.
    common::TElementArray a = {MeldungsElement(L"A", L"TformTavolexDesignerMeldung", 0, 0, 500, 400)};
    a.push_back(MeldungsElement(L"PanelA", L"TPanel", 10, 10, 200, 150));
    a.back().Text = L"Panel A";
    a.back().KanteAussen = L"Erhoeht";
    a.back().KantenBreite = 2;
    a.back().Farbe = 0x0000FF;
    for (const wchar_t* k :
         {L"TButton", L"TEdit", L"TListBox", L"TCheckBox", L"TMemo", L"TLabelPanel", L"TButton", L"TRadioButton"}) {
        a.push_back(MeldungsElement(L"A" + std::to_wstring(a.size()), k, 5 * static_cast<int>(a.size()),
                                    20 * static_cast<int>(a.size()), 90, 40));
        common::TMeldungsElement& e = a.back();
        if (a.size() <= 5) e.Kontainer = L"PanelA";
        e.Text = L"Alt " + e.Name + U + L"zweite Zeile";
        e.Items = L"1" + U + L"2" + U + L"3" + U + L"4" + U + L"5" + U + L"6" + U + L"7" + U + L"8";
        e.ItemIndex = 7;
        e.Checked = true;
        e.Schriftart = L"Arial";
        e.SchriftGroesse = 12;
        e.SchriftFett = true;
        e.SchriftFarbe = 0x00FF00;
        e.Farbe = 0xFF0000;
        e.AnkerRechts = true;
    }
    // B: the same classes in another order and other containers (a label holds a button), one more edit
    // box and a picture, no radio button, plain text and fonts.
    common::TElementArray b = {MeldungsElement(L"B", L"TformTavolexDesignerMeldung", 0, 0, 500, 400)};
    for (const wchar_t* k : {L"TEdit", L"TListBox", L"TPanel", L"TCheckBox", L"TButton", L"TEdit", L"TLabelPanel",
                             L"TMemo", L"TImagePanel"}) {
        b.push_back(MeldungsElement(L"B" + std::to_wstring(b.size()), k, 3 * static_cast<int>(b.size()),
                                    25 * static_cast<int>(b.size()), 80, 30));
        common::TMeldungsElement& e = b.back();
        e.Text = std::wstring(k) == L"TEdit" ? L"Alt A2" + U + L"zweite Zeile" : L"";
        // The list of A, unscrolled.
        e.Items = a[3].Items;
        e.AnkerLinks = e.AnkerOben = true;
    }
    b[4].Kontainer = L"B3";
    b[5].Kontainer = L"B3";
    // A button inside the label, after the label's own text window.
    b.push_back(MeldungsElement(L"B10", L"TButton", 1, 1, 20, 10));
    b.back().Kontainer = L"B7";
    host_->makros[1] = {{L"A", common::ElementText(a)}, {L"B", common::ElementText(b)}};

    auto zustand = [this](const common::TElementArray& m) {
        std::vector<std::wstring> z;
        for (size_t i = 1; i < m.size(); ++i) z.push_back(ControlZustand(F(), F().ElementControlSuchen(m[i].Name)));
        int kinder = 0;
        for (HWND k = GetWindow(F().Handle(), GW_CHILD); k; k = GetWindow(k, GW_HWNDNEXT)) ++kinder;
        z.push_back(L"children of the form " + std::to_wstring(kinder));
        return z;
    };
    F().AnsichtLeeren();
    F().Ablauf().MeldungOeffnen(L"B");
    Pumpen();
    const std::vector<std::wstring> allein = zustand(b);

    F().Ablauf().MeldungOeffnen(L"A");
    Pumpen();
    // What a user leaves in A's controls: a selection and typing in the edit box, a scrolled list, a tick.
    HWND editA = F().ElementControlSuchen(L"A3");
    SendMessageW(editA, EM_SETSEL, 2, 5);
    SendMessageW(editA, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"x"));
    SendMessageW(editA, EM_SETSEL, 2, 5);
    SendMessageW(F().ElementControlSuchen(L"A4"), LB_SETTOPINDEX, 5, 0);
    SendMessageW(F().ElementControlSuchen(L"A5"), BM_SETCHECK, BST_INDETERMINATE, 0);
    SetWindowTextW(editA, (L"Alt A2" + U + L"zweite Zeile").c_str());
    SendMessageW(editA, EM_SETSEL, 3, 4);
    const HWND panelA = F().ElementControlSuchen(L"PanelA");

    F().Ablauf().MeldungOeffnen(L"B");
    Pumpen();
    // The windows were taken over, not made anew.
    EXPECT_EQ(F().ElementControlSuchen(L"B3"), panelA);
    EXPECT_EQ(F().ElementControlSuchen(L"B1"), editA);
    const std::vector<std::wstring> ueber = zustand(b);
    ASSERT_EQ(ueber.size(), allein.size());
    for (size_t i = 0; i < allein.size(); ++i) EXPECT_EQ(ueber[i], allein[i]);
}

// A stored message opened over the one shown: each control shows its record's bounds, text and font,
// and reading every control back and saving gives the stored text unchanged.
TEST_F(DesignerWin, OpeningShowsTheStoredRecordsAndSavesThemUnchanged) {
    NeueMeldung(L"Vorlage");
    HWND panel = Einfuegen(L"itemPopupDesignerPanel", 200, 10);
    for (const wchar_t* item : {L"itemPopupDesignerButton", L"itemPopupDesignerLabel", L"itemPopupDesignerEdit",
                                L"itemPopupDesignerMemo", L"itemPopupDesignerListBox", L"itemPopupDesignerImage",
                                L"itemPopupDesignerCheckBox", L"itemPopupDesignerRadioButton"}) {
        F().ElementAuswaehlen(F().Handle());
        Einfuegen(item, 10, 10);
    }
    F().ElementAuswaehlen(panel);
    Einfuegen(L"itemPopupDesignerButton", 2, 2);
    common::TElementArray m = F().Ablauf().Elemente;
    for (size_t i = 1; i < m.size(); ++i) {
        common::TMeldungsElement& e = m[i];
        if (e.Kontainer == m[0].Name) e.Kontainer = L"Gespeichert";
        e.X = static_cast<int>(i) * 7;
        e.Y = static_cast<int>(i) * 11;
        e.Schriftart = L"Arial";
        e.SchriftGroesse = 10;
        e.SchriftFett = true;
        if (e.Klasse != L"TMemo" && e.Klasse != L"TListBox" && e.Klasse != L"TImagePanel")
            e.Text = L"Text \u00E4 " + e.Name;
    }
    m[0].Name = L"Gespeichert";
    const std::wstring text = common::ElementText(m);
    host_->makros[1].push_back({L"Gespeichert", text});

    Antwort(MeldungKnopf::OK, L"", L"Gespeichert");
    Antwort(MeldungKnopf::Nein);
    F().DesignerMenu().Click(L"itemDesignerOeffnen");
    Pumpen();
    ASSERT_EQ(F().Ablauf().Elemente.size(), m.size());
    for (size_t i = 1; i < m.size(); ++i) {
        const common::TMeldungsElement& e = m[i];
        SCOPED_TRACE(std::string(e.Name.begin(), e.Name.end()));
        HWND h = F().ElementControlSuchen(e.Name);
        ASSERT_NE(h, F().Handle());
        EXPECT_EQ(GetParent(h), F().ElementControlSuchen(e.Kontainer));
        RECT r = Rechteck(h);
        MapWindowPoints(nullptr, GetParent(h), reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, e.X);
        EXPECT_EQ(r.top, e.Y);
        EXPECT_EQ(r.right - r.left, e.Breite);
        EXPECT_EQ(r.bottom - r.top, e.Hoehe);
        if (e.Klasse == L"TImagePanel") continue;
        HWND traeger = e.Klasse == L"TLabelPanel" ? GetWindow(h, GW_CHILD) : h;
        LOGFONTW lf{};
        ASSERT_EQ(GetObjectW(reinterpret_cast<HFONT>(SendMessageW(traeger, WM_GETFONT, 0, 0)), sizeof(lf), &lf),
                  static_cast<int>(sizeof(lf)));
        EXPECT_STREQ(lf.lfFaceName, L"Arial");
        EXPECT_EQ(lf.lfHeight, -MulDiv(10, 96, 72));
        EXPECT_EQ(lf.lfWeight, FW_BOLD);
        if (e.Klasse != L"TMemo" && e.Klasse != L"TListBox") EXPECT_EQ(FensterText(traeger), e.Text);
    }
    for (size_t i = 1; i < m.size(); ++i) F().ElementAuswaehlen(F().ElementControlSuchen(m[i].Name));
    F().ElementAuswaehlen(F().Handle());
    F().DesignerMenu().Click(L"itemDesignerSpeichern");
    EXPECT_EQ(host_->makros[1].back().Name, L"Gespeichert");
    EXPECT_EQ(host_->makros[1].back().Text, text);
}

// A message of 10,000 buttons all written "Button1" opens in time in proportion to its elements: each
// gets the next free number and its control, the first its name as written. Most of the time goes into
// the system's making of the 10,000 windows; opening takes no more than a few times what making as many
// plain buttons takes here.
TEST_F(DesignerWin, VieleGleichNamigeElementeOeffnenZuegig) {
    constexpr int kAnzahl = 10000;
    common::TElementArray m = {test::MeldungsElement(L"Viele", L"TformTavolexDesignerMeldung", 0, 0, 900, 700)};
    for (int i = 0; i < kAnzahl; ++i)
        m.push_back(test::MeldungsElement(L"Button1", L"TButton", (i % 100) * 8, (i / 100) * 6, 8, 6));
    host_->makros[1] = {{L"Viele", common::ElementText(m)}};
    // Making a quarter as many plain buttons, which takes time in proportion to their number.
    DWORD knoepfe = GetTickCount();
    {
        ui::Form traeger(L"TDesignerKnopfTraeger", L"", ui::FormStyle{});
        ASSERT_TRUE(traeger.Create());
        for (int i = 0; i < kAnzahl / 4; ++i)
            CreateWindowExW(0, L"BUTTON", L"Button1", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, (i % 100) * 8,
                            (i / 100) * 6, 8, 6, traeger.Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
        knoepfe = 4 * (GetTickCount() - knoepfe);
    }
    const DWORD start = GetTickCount();
    F().Ablauf().MeldungOeffnen(L"Viele");
    const DWORD dauer = GetTickCount() - start;
    ASSERT_EQ(F().Ablauf().Elemente.size(), m.size());
    for (const int n : {1, 2, kAnzahl / 2, kAnzahl}) {
        const std::wstring name = L"Button" + std::to_wstring(n);
        EXPECT_EQ(F().Ablauf().Elemente[static_cast<size_t>(n)].Name, name);
        const HWND h = F().ElementControlSuchen(name);
        EXPECT_NE(h, F().Handle()) << n;
        EXPECT_EQ(F().NameVon(h), name) << n;
    }
    EXPECT_LT(dauer, 3 * knoepfe + 2000) << "opening took " << dauer << " ms, making as many buttons " << knoepfe
                                         << " ms";
}

}  // namespace
}  // namespace tx::designer
