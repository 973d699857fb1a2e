// The editor window in the test process: its controls, menus, shortcuts, tabs and position marks over
// files in a folder of the test, with the questions answered in advance.
#include <windows.h>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "common/textdatei.h"
#include "editor/win32/formeditor_win.h"
#include "panels/rahmen/win32/panel_dienste_win.h"
#include "panels/rahmen/win32/panel_fabrik_win.h"
#include "ui/combo_box_win.h"
#include "support/programm_eingabe_win.h"
#include "support/programm_pumpe_win.h"
#include "support/prozess_win.h"
#include "support/testbin.h"
#include "ui/form_win.h"

namespace tx::editor {

namespace {

const std::wstring kT = L"[0000000000]  ";

std::wstring Datei(const std::vector<std::wstring>& zeilen) {
    std::wstring t = L"[QuellCode<]\r\n";
    for (const auto& z : zeilen) t += z + L"\r\n";
    return t + L"[>QuellCode]\r\n";
}

// Keys as the message loop sees them: the modifiers in the thread's key state, the key as a message to
// the window that has the focus, through the program's one filter.
bool Taste(UINT key, bool strg, bool alt = false) {
    BYTE zustand[256] = {};
    GetKeyboardState(zustand);
    zustand[VK_CONTROL] = strg ? 0x80 : 0;
    zustand[VK_MENU] = alt ? 0x80 : 0;
    zustand[VK_SHIFT] = 0;
    SetKeyboardState(zustand);
    MSG msg{GetFocus(), static_cast<UINT>(alt ? WM_SYSKEYDOWN : WM_KEYDOWN), key, 0};
    const bool genommen = ui::FilterMessage(msg);
    zustand[VK_CONTROL] = zustand[VK_MENU] = 0;
    SetKeyboardState(zustand);
    return genommen;
}

class Fenster : public ::testing::Test, public EditorProgramm {
protected:
    // The questions answered in advance, every version taken, the test runs recorded.
    std::wstring Frage(const std::wstring& caption, const std::wstring& text, unsigned) override {
        fragen.push_back(caption + L": " + text);
        std::wstring a = antworten.empty() ? L"Abbrechen" : antworten.front();
        if (!antworten.empty()) antworten.pop_front();
        return a;
    }
    bool VersionPruefen(const std::wstring&) override { return true; }
    void MakroStarten(const std::wstring& pfad) override { gestartet.push_back(pfad); }

    void SetUp() override {
        ordner_ = test::TempDir(L"formeditor");
        CreateDirectoryW((ordner_ + L"\\Temp").c_str(), nullptr);
        EditorDienste d = DateiDienste(ordner_ + L"\\Temp\\", ordner_ + L"\\AutomatischeSicherung.~kx2~");
        d.Hinweis = [this](const std::wstring& text) { fragen.push_back(text); };
        d.SpeichernDialog = [this](const std::wstring&) { return speichernUnter; };
        d.AddonOrdner = ordner_ + L"\\Addons\\";
        form_ = std::make_unique<TformEditorTavolex>(d, *this);
        ASSERT_TRUE(form_->Create());
        form_->Show();
        SetForegroundWindow(form_->Handle());
        test::PumpenBis([] { return false; }, 100);
    }
    void TearDown() override {
        form_.reset();
        std::error_code f;
        std::filesystem::remove_all(ordner_, f);
    }
    std::wstring Pfad(const std::wstring& name) const { return ordner_ + L"\\" + name; }
    std::wstring Schreiben(const std::wstring& name, const std::vector<std::wstring>& zeilen) {
        common::AnsiDateiSchreiben(Pfad(name), Datei(zeilen));
        return Pfad(name);
    }
    // Opens a macro whose first line heads a block that the file keeps folded.
    void GefaltetOeffnen(const std::wstring& innen) {
        const std::wstring a = Pfad(L"a.kx2");
        common::AnsiDateiSchreiben(
            a, L"[Codefolding<]\r\n0,\r\n[>Codefolding]\r\n" +
                   Datei({kT + L"Wiederholungen(2)", kT + L"begin", kT + L"  " + innen, kT + L"end", kT + L"b(1)"}));
        ASSERT_TRUE(form_->Editor().MakroLaden(a, L""));
        Pumpen();
        ASSERT_TRUE(form_->memoEditor().IsRegionStart(0));
        ASSERT_FALSE(form_->memoEditor().IsExpanded(0));
    }
    std::wstring Lesen(const std::wstring& pfad) {
        auto z = common::TextDateiZeilenLesen(pfad);
        std::wstring t;
        if (z)
            for (const auto& l : *z) t += l + L"\n";
        return t;
    }
    std::wstring Text(const wchar_t* control) { return form_->Text(control); }
    void Pumpen() {
        test::PumpenBis([] { return false; }, 50);
    }

    std::wstring ordner_;
    std::unique_ptr<TformEditorTavolex> form_;
    std::deque<std::wstring> antworten;
    std::vector<std::wstring> fragen, gestartet;
    std::optional<std::wstring> speichernUnter;
};

}  // namespace

TEST_F(Fenster, ZeigtDenGeoeffnetenMakroMitStatusUndTabs) {
    ASSERT_TRUE(form_->memoEditor().Handle());
    ASSERT_TRUE(form_->tabsetEditor().Handle());
    for (const wchar_t* name : {L"cmbxPositionsmarken", L"imgeTestAusEditor", L"lablSpeicherStatus",
                                L"lablEditorMarkierung", L"panlEditor", L"panlStatus"})
        EXPECT_TRUE(form_->Control(name)) << name;
    EXPECT_EQ(form_->tabsetEditor().Tabs(), std::vector<std::wstring>{L"0_ Neues Makro 1 "});
    EXPECT_EQ(Text(L"lablSpeicherStatus"), L"ungespeichert");

    const std::wstring a = Schreiben(L"a.kx2", {kT + L"eins(1)", kT + L"zwei(2)"});
    ASSERT_TRUE(form_->Editor().MakroLaden(a, L""));
    Pumpen();
    wchar_t caption[512] = L"";
    GetWindowTextW(form_->Handle(), caption, 512);
    EXPECT_EQ(std::wstring(caption), L"Tavolex II - Editor   [" + a + L"]");
    EXPECT_EQ(Text(L"lablSpeicherStatus"), L"GESPEICHERT");
    EXPECT_EQ(Text(L"lablEditorMarkierung"), L"1 Zeile von 2 ausgew\u00E4hlt");
    EXPECT_EQ(form_->tabsetEditor().Tabs().size(), 2u);
    EXPECT_EQ(form_->tabsetEditor().Active(), 1);
    // The tab shows the name after the number, and four blanks.
    ASSERT_TRUE(form_->tabsetEditor().DisplayText);
    EXPECT_EQ(form_->tabsetEditor().DisplayText(L"1_ a.kx2 "), L" a.kx2     ");

    // A press on the first tab shows its macro; dragging the second onto the first reorders them.
    const RECT erster = form_->tabsetEditor().TabRect(0), zweiter = form_->tabsetEditor().TabRect(1);
    HWND tabs = form_->tabsetEditor().Handle();
    SendMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(erster.left + 5, 5));
    SendMessageW(tabs, WM_LBUTTONUP, 0, MAKELPARAM(erster.left + 5, 5));
    EXPECT_EQ(form_->Editor().AktuellerMakroIndex(), 0);
    EXPECT_EQ(Text(L"lablEditorMarkierung"), L"1 Zeile von 1 ausgew\u00E4hlt");
    SendMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(zweiter.left + 5, 5));
    SendMessageW(tabs, WM_LBUTTONUP, 0, MAKELPARAM(erster.left + 5, 5));
    EXPECT_EQ(form_->Editor().Tabs()[0], L"1_ a.kx2 ");
    EXPECT_EQ(form_->tabsetEditor().Tabs()[0], L"1_ a.kx2 ");
    EXPECT_EQ(form_->Editor().AktuellerMakroIndex(), 1);
}

TEST_F(Fenster, RueckgaengigNurWaehrendDerTextDenFokusHat) {
    const std::wstring a = Schreiben(L"a.kx2", {kT + L"eins(1)"});
    ASSERT_TRUE(form_->Editor().MakroLaden(a, L""));
    MakroEditor& e = form_->Editor();
    e.UndoSchritt(true);
    form_->memoEditor().Lines().Insert(0, kT + L"neu(0)");
    e.UndoSchritt(false);
    ASSERT_EQ(form_->memoEditor().Lines().Count(), 2);

    // In another control the keys are that control's.
    SetFocus(form_->Control(L"cmbxPositionsmarken"));
    Taste('Z', true);
    EXPECT_EQ(form_->memoEditor().Lines().Count(), 2);

    form_->memoEditor().SetFocus();
    ASSERT_EQ(GetFocus(), form_->memoEditor().Handle());
    EXPECT_TRUE(Taste('Z', true));
    EXPECT_EQ(form_->memoEditor().Lines().Count(), 1);
    EXPECT_TRUE(Taste('Z', true, true));
    EXPECT_EQ(form_->memoEditor().Lines().Count(), 2);
    EXPECT_EQ(Text(L"lablEditorMarkierung").substr(0, 1), L"1");

    // The main menu's keys whenever the window is active: Ctrl+N opens a new macro.
    SetFocus(form_->Control(L"cmbxPositionsmarken"));
    EXPECT_TRUE(Taste('N', true));
    EXPECT_EQ(form_->tabsetEditor().Tabs().back(), L"2_ Neues Makro 3 ");
    // "Bearbeiten" offers the same entries without their keys.
    const auto* item = form_->MainMenu().Find(L"itemMainitemRueckgaengig");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->caption, L"R\u00FCckg\u00E4ngig");
    EXPECT_EQ(item->key, 0u);
}

TEST_F(Fenster, ZuletztBearbeitetFolgtDemSpeichern) {
    std::vector<std::array<std::wstring, 10>> gemeldet;
    form_->ZuletztGeaendert = [&](const std::array<std::wstring, 10>& p) { gemeldet.push_back(p); };
    std::array<std::wstring, 10> start{};
    start[0] = L"C:\\alt.kx2";
    start[9] = L"C:\\zehn.kx2";
    form_->ZuletztSetzen(start);
    EXPECT_TRUE(gemeldet.empty());
    EXPECT_EQ(form_->MainMenu().Find(L"itemMainMakroZuletzt_1")->caption, L"&1 C:\\alt.kx2");
    EXPECT_TRUE(form_->MainMenu().Find(L"itemMainMakroZuletzt_10")->visible);
    EXPECT_FALSE(form_->MainMenu().Find(L"itemMainMakroZuletzt_2")->visible);

    const std::wstring a = Schreiben(L"a.kx2", {kT + L"a(1)"}), b = Schreiben(L"b.kx2", {kT + L"b(1)"});
    for (const std::wstring& p : {a, b, a}) {
        ASSERT_TRUE(form_->Editor().MakroLaden(p, L""));
        ASSERT_TRUE(form_->MainMenu().Click(L"itemMainMakroSpeichern"));
    }
    ASSERT_FALSE(gemeldet.empty());
    EXPECT_EQ(gemeldet.back()[0], a);
    EXPECT_EQ(gemeldet.back()[1], b);
    EXPECT_EQ(gemeldet.back()[2], a);
    EXPECT_EQ(gemeldet.back()[3], L"C:\\alt.kx2");
    EXPECT_EQ(form_->ZuletztPfade(), gemeldet.back());
    Pumpen();
    // The bar is built anew: the menu handle holds the captions.
    HMENU bar = GetMenu(form_->Handle());
    ASSERT_TRUE(bar);
    HMENU makro = GetSubMenu(bar, 0);
    HMENU zuletzt = GetSubMenu(makro, 2);
    ASSERT_TRUE(zuletzt);
    wchar_t text[MAX_PATH] = L"";
    GetMenuStringW(zuletzt, 1, text, MAX_PATH, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(text), L"&2 " + b);

    // A recent item opens its file.
    ASSERT_TRUE(form_->MainMenu().Click(L"itemMainMakroZuletzt_2"));
    EXPECT_EQ(form_->Editor().Aktiv().Pfad, b);
}

TEST_F(Fenster, ZeichenOhneByteFragtVorDemSpeichern) {
    const std::wstring a = Pfad(L"fremd.kx2");
    form_->Editor().MakroNeu(L"", L"");
    form_->memoEditor().Lines().Put(0, kT + L"Text(\u2039\u4E2D\u203A)");
    speichernUnter = a;
    antworten = {L"Abbrechen"};
    form_->MainMenu().Click(L"itemMainMakroSpeichern");
    EXPECT_FALSE(std::filesystem::exists(a));
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_NE(fragen[0].find(L"\u201E\u4E2D\u201C (U+4E2D)"), std::wstring::npos) << fragen[0];
    EXPECT_EQ(Text(L"lablSpeicherStatus"), L"ungespeichert");
    antworten = {L"Ok"};
    form_->MainMenu().Click(L"itemMainMakroSpeichern");
    ASSERT_TRUE(std::filesystem::exists(a));
    EXPECT_NE(Lesen(a).find(kT + L"Text(\u2039?\u203A)"), std::wstring::npos);
    EXPECT_EQ(Text(L"lablSpeicherStatus"), L"GESPEICHERT");
}

TEST_F(Fenster, TestenSpeichertVerstecktUndStartet) {
    const std::wstring a = Schreiben(L"a.kx2", {kT + L"a(1)"});
    ASSERT_TRUE(form_->Editor().MakroLaden(a, L""));
    form_->memoEditor().Lines().Put(0, kT + L"b(2)");
    // The picture button runs "Testen".
    SendMessageW(form_->Control(L"imgeTestAusEditor"), BM_CLICK, 0, 0);
    Pumpen();
    ASSERT_EQ(gestartet, std::vector<std::wstring>{a});
    EXPECT_FALSE(form_->Visible());
    EXPECT_NE(Lesen(a).find(kT + L"b(2)"), std::wstring::npos);
    EXPECT_TRUE(std::filesystem::exists(Pfad(L"AutomatischeSicherung.~kx2~")));

    // A new macro plays from the work folder under its name.
    form_->Show();
    form_->Editor().MakroNeu(L"", L"");
    form_->MainMenu().Click(L"itemMainMakroTest");
    ASSERT_EQ(gestartet.size(), 2u);
    EXPECT_EQ(gestartet[1], Pfad(L"Temp\\Neues Makro 3"));
}

TEST_F(Fenster, PositionsmarkenImKombifeld) {
    const std::wstring a = Schreiben(L"a.kx2", {kT + L"eins(1)", kT + L"zwei(2)", kT + L"drei(3)"});
    form_->Editor().MakroNeu(L"", L"");
    const std::wstring seite = form_->Editor().SeitenDatei(a);
    // One pair with a bad number, one past the end, one good.
    common::AnsiDateiSchreiben(seite, L"schlecht\r\nx\r\nweit\r\n99\r\nMarke A\r\n1\r\n");
    ASSERT_TRUE(form_->Editor().MakroLaden(a, L""));
    Pumpen();
    HWND box = form_->Control(L"cmbxPositionsmarken");
    ASSERT_EQ(SendMessageW(box, CB_GETCOUNT, 0, 0), 4);
    wchar_t text[256] = L"";
    SendMessageW(box, CB_GETLBTEXT, 3, reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(std::wstring(text), L"Marke A");
    EXPECT_EQ(form_->memoEditor().Lines().Get(1), kT + L"zwei(2)\u0081");

    // "Alle farblich hervorheben" chosen by keyboard: the list is closed, the arrow chooses.
    SetFocus(box);
    SendMessageW(box, WM_KEYDOWN, VK_DOWN, 0);
    Pumpen();
    EXPECT_EQ(form_->memoEditor().Lines().Get(1), kT + L"zwei(2)\u009D");
    EXPECT_EQ(SendMessageW(box, CB_GETCURSEL, 0, 0), 0);

    // Choosing a mark puts the caret on its line.
    SendMessageW(box, CB_SETCURSEL, 3, 0);
    SendMessageW(GetParent(box), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(box));
    EXPECT_EQ(form_->memoEditor().CurY(), 1);
}

}  // namespace tx::editor

namespace tx::editor {

TEST_F(Fenster, TimeCodeFeldLiegtGelbUeberDenZiffern) {
    const std::wstring a =
        Schreiben(L"t.kx2", {kT + L"eins(1)", L"[0000001234]    zwei(2)", L"              \u2026 Notiz"});
    ASSERT_TRUE(form_->Editor().MakroLaden(a, L""));
    Pumpen();
    auto& memo = form_->memoEditor();
    HWND feld = form_->editTimecodeEditor();
    ASSERT_TRUE(feld);

    // A comment line opens no field.
    memo.SetCaretXY(3, 2);
    memo.OnDblClick();
    EXPECT_FALSE(IsWindowVisible(feld));

    memo.SetCaretXY(3, 1);
    memo.OnDblClick();
    Pumpen();
    ASSERT_TRUE(IsWindowVisible(feld));
    wchar_t text[32] = L"";
    GetWindowTextW(feld, text, 32);
    EXPECT_EQ(std::wstring(text), L"0000001234");
    DWORD von = 0, bis = 0;
    SendMessageW(feld, EM_GETSEL, reinterpret_cast<WPARAM>(&von), reinterpret_cast<LPARAM>(&bis));
    EXPECT_EQ(von, 0u);
    EXPECT_EQ(bis, 10u);

    // Over the digits: the line's rectangle, right of "[" in the field's font.
    RECT r{};
    GetWindowRect(feld, &r);
    MapWindowPoints(nullptr, memo.Handle(), reinterpret_cast<POINT*>(&r), 2);
    const memo::Rect zeile = memo.GetLineRect(memo.LineToVisible(1));
    HDC dc = GetDC(memo.Handle());
    HGDIOBJ alt = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(feld, WM_GETFONT, 0, 0)));
    SIZE klammer{}, ziffern{};
    GetTextExtentPoint32W(dc, L"[", 1, &klammer);
    GetTextExtentPoint32W(dc, L"0000001234", 10, &ziffern);
    SelectObject(dc, alt);
    ReleaseDC(memo.Handle(), dc);
    EXPECT_GT(klammer.cx, 0);
    EXPECT_EQ(r.left, zeile.Left + klammer.cx);
    EXPECT_EQ(r.top, zeile.Top + 1);
    EXPECT_EQ(r.right - r.left, ziffern.cx + 1);
    EXPECT_EQ(r.bottom - r.top, memo.LineHeight() + 1);

    // Yellow, as the memo answers for its field.
    HDC probe = CreateCompatibleDC(nullptr);
    SendMessageW(memo.Handle(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(probe), reinterpret_cast<LPARAM>(feld));
    EXPECT_EQ(GetBkColor(probe), RGB(255, 255, 0));
    DeleteDC(probe);

    // Only digits; a text that is no time code keeps the field open.
    SetFocus(feld);
    SendMessageW(feld, WM_CHAR, L'x', 0);
    GetWindowTextW(feld, text, 32);
    EXPECT_EQ(std::wstring(text).find(L'x'), std::wstring::npos);
    SetWindowTextW(feld, L"5]");
    SendMessageW(feld, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_TRUE(IsWindowVisible(feld));
    EXPECT_EQ(memo.Lines().Get(1), L"[0000001234]    zwei(2)");
    SetWindowTextW(feld, L"500");
    SendMessageW(feld, WM_KEYDOWN, VK_RETURN, 0);
    Pumpen();
    EXPECT_FALSE(IsWindowVisible(feld));
    EXPECT_EQ(memo.Lines().Get(1), L"[0000000500]    zwei(2)");
    EXPECT_EQ(Text(L"lablSpeicherStatus"), L"ungespeichert");
}

TEST_F(Fenster, LeertasteEntfLoeschenUndMenuePunkte) {
    const std::wstring a = Schreiben(L"k.kx2", {kT + L"eins(1)", kT + L"zwei(2)", kT + L"drei(3)"});
    ASSERT_TRUE(form_->Editor().MakroLaden(a, L""));
    Pumpen();
    auto& memo = form_->memoEditor();
    memo.SetFocus();
    form_->Editor().ZeileAnwaehlen(1, true);
    int taste = memo::vk::Space;
    memo.KeyDown(taste, 0);
    EXPECT_EQ(memo.Lines().Count(), 4);
    EXPECT_EQ(memo.Lines().Get(1), std::wstring(14, L' ') + L"\x8F");

    // Del asks; "Abbrechen" keeps the lines, OK deletes.
    form_->Editor().ZeileAnwaehlen(0, true);
    antworten = {L"Abbrechen"};
    EXPECT_TRUE(Taste(VK_DELETE, false));
    EXPECT_EQ(memo.Lines().Count(), 4);
    ASSERT_FALSE(fragen.empty());
    EXPECT_EQ(fragen.back(), L"Zeilen l\u00F6schen: Sollen die ausgew\u00E4hlten Zeilen gel\u00F6scht werden?");
    form_->Editor().ZeileAnwaehlen(0, true);
    antworten = {L"Ok"};
    EXPECT_TRUE(Taste(VK_DELETE, false));
    EXPECT_EQ(memo.Lines().Count(), 3);

    // Ctrl+Ins indents; the marker sub-menu comments the marked lines; Ctrl+C copies for others.
    form_->Editor().ZeileAnwaehlen(1, true);
    EXPECT_TRUE(Taste(VK_INSERT, true));
    EXPECT_EQ(memo.Lines().Get(1), kT + L"  zwei(2)");
    memo.OnGutterClick(0);
    memo.OnGutterClick(2);
    EXPECT_TRUE(form_->popupEditor().Click(L"itemMarkerKommentarEin"));
    EXPECT_EQ(memo.Lines().Get(0), std::wstring(14, L' ') + L"\x8F\x90");
    EXPECT_EQ(memo.Lines().Get(1), kT + L"  zwei(2)");
    EXPECT_EQ(memo.Lines().Get(2), kT + L"drei(3)\x90");
    form_->Editor().ZeileAnwaehlen(2, true);
    EXPECT_TRUE(Taste('C', true));
    OpenClipboard(nullptr);
    HANDLE h = GetClipboardData(CF_UNICODETEXT);
    std::wstring inhalt = h ? static_cast<const wchar_t*>(GlobalLock(h)) : L"";
    if (h) GlobalUnlock(h);
    CloseClipboard();
    EXPECT_EQ(inhalt, kT + L"drei(3)");
    // "Bearbeiten" offers the same entries, the sub-menus included.
    EXPECT_TRUE(form_->MainMenu().Find(L"itemMainitemMarkerKommentarEin"));
}

}  // namespace tx::editor

// ---------------------------------------------------------------- palette, details, menus and views

namespace tx::editor {

namespace {

// A panel for a command whose own panel is not built here: an empty description.
panels::PanelBeschreibung StandInBeschreibung(const std::wstring& befehl) {
    panels::PanelBeschreibung b;
    b.Befehl = befehl;
    b.Klasse = L"Tframe" + befehl;
    b.Titel = befehl;
    return b;
}

std::unique_ptr<panels::PanelFrame> StandInMaus(panels::PanelHost& host) {
    static const panels::PanelBeschreibung b = StandInBeschreibung(L"Maus_Taste_Senden");
    return std::make_unique<panels::PanelFrame>(b, host);
}

std::unique_ptr<panels::PanelFrame> StandInPause(panels::PanelHost& host) {
    static const panels::PanelBeschreibung b = StandInBeschreibung(L"Pause_Intervall");
    return std::make_unique<panels::PanelFrame>(b, host);
}

std::wstring GezeigteKlasse(TformEditorTavolex& f) {
    panels::PanelFrame* p = f.BefehlsDetailsBereich().AktuellesPanel();
    return p ? p->Beschreibung().Klasse : L"";
}

int FensterZaehlen() {
    int n = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM z) -> BOOL {
            ++*reinterpret_cast<int*>(z);
            EnumChildWindows(
                w, [](HWND, LPARAM z2) -> BOOL { return ++*reinterpret_cast<int*>(z2), TRUE; }, z);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&n));
    return n;
}

void MenueVergleichen(const ui::PopupMenu& popup, const ui::PopupMenu& bearbeiten) {
    ASSERT_EQ(popup.Items().size(), bearbeiten.Items().size());
    for (size_t i = 0; i < popup.Items().size(); ++i) {
        const auto& a = *popup.Items()[i];
        const auto& b = *bearbeiten.Items()[i];
        EXPECT_EQ(a.separator, b.separator);
        EXPECT_EQ(a.caption, b.caption);
        EXPECT_EQ(b.key, 0u) << b.caption;
        if (!a.separator) EXPECT_EQ(L"itemMain" + a.name, b.name);
        ASSERT_EQ(!a.sub, !b.sub) << a.caption;
        if (a.sub) MenueVergleichen(*a.sub, *b.sub);
    }
}

}  // namespace

TEST_F(Fenster, BearbeitenZeigtDasPopupOhneTastenUndSchriftZustaende) {
    const std::vector<std::wstring> reihenfolge = {L"Ausschneiden", L"Kopieren", L"Einf\u00FCgen", L"L\u00F6schen",
                                                   L"Alles ausw\u00E4hlen"};
    for (size_t i = 0; i < reihenfolge.size(); ++i) EXPECT_EQ(form_->popupEditor().Items()[i]->caption, reihenfolge[i]);
    const ui::PopupMenu::Item* bearbeiten = form_->MainMenu().Find(L"itemMainBearbeiten");
    ASSERT_TRUE(bearbeiten && bearbeiten->sub);
    MenueVergleichen(form_->popupEditor(), *bearbeiten->sub);

    // A font can be chosen only when installed. Under this Wine Courier New is not (Liberation Mono
    // comes from the host); the memo's font and size carry the "chosen" picture all the same.
    form_->popupEditorPopup();
    ui::PopupMenu& p = form_->popupEditor();
    EXPECT_FALSE(TformEditorTavolex::SchriftInstalliert(L"Courier New"));
    EXPECT_FALSE(TformEditorTavolex::SchriftInstalliert(L"Gibt es nicht"));
    for (const auto& [item, schrift] : {std::pair<std::wstring, std::wstring>{L"itemCourierNew", L"Courier New"},
                                        {L"itemLiberationMono", L"Liberation Mono"},
                                        {L"itemConsolas", L"Consolas"}}) {
        EXPECT_EQ(p.Enabled(item), TformEditorTavolex::SchriftInstalliert(schrift)) << item;
        EXPECT_EQ(form_->MainMenu().Enabled(L"itemMain" + item), p.Enabled(item)) << item;
    }
    EXPECT_EQ(p.Find(L"itemCourierNew")->bitmap, form_->MarkerBild(4));
    EXPECT_EQ(p.Find(L"itemConsolas")->bitmap, form_->MarkerBild(5));
    EXPECT_EQ(p.Find(L"itemSchriftGroesse_10")->bitmap, form_->MarkerBild(4));
    EXPECT_EQ(p.Find(L"itemSchriftGroesse_16")->bitmap, form_->MarkerBild(5));
    EXPECT_EQ(p.Find(L"itemBefehlsnamenFett")->bitmap, form_->MarkerBild(4));

    // Size 16, then bold off: the memo, the styles and the states follow.
    ASSERT_TRUE(p.Click(L"itemSchriftGroesse_16"));
    ASSERT_TRUE(p.Click(L"itemBefehlsnamenFett"));
    EXPECT_EQ(form_->EditorStyler().AllStyles[0].FontStyle, 0u);
    EXPECT_EQ(form_->EditorStyler().AllStyles[5].FontStyle, 0u);
    form_->popupEditorPopup();
    EXPECT_EQ(p.Find(L"itemSchriftGroesse_16")->bitmap, form_->MarkerBild(4));
    EXPECT_EQ(p.Find(L"itemSchriftGroesse_10")->bitmap, form_->MarkerBild(5));
    EXPECT_EQ(p.Find(L"itemBefehlsnamenFett")->bitmap, form_->MarkerBild(5));
    EditorAnsicht a = form_->Ansicht();
    EXPECT_EQ(a.Schriftgroesse, 16);
    EXPECT_FALSE(a.BefehlsnamenFett);
    ASSERT_TRUE(p.Click(L"itemBefehlsnamenFett"));
    EXPECT_EQ(form_->EditorStyler().AllStyles[0].FontStyle, static_cast<unsigned>(memo::fsBold));
    EXPECT_EQ(form_->EditorStyler().AllStyles[5].FontStyle, static_cast<unsigned>(memo::fsBold));

    // Settings as the program applies them at start.
    form_->AnsichtSetzen({L"Courier New", 12, false, false});
    a = form_->Ansicht();
    EXPECT_EQ(a.Schriftgroesse, 12);
    EXPECT_FALSE(a.BefehlsnamenFett);
    EXPECT_FALSE(a.AutomAusblenden);
}

TEST_F(Fenster, AllesEinUndAusblendenUndAllesAuswaehlen) {
    const std::wstring a = Schreiben(L"a.kx2", {kT + L"Wiederholungen(\u00ABAnzahl\u00BB\u201A 3)", kT + L"begin",
                                                kT + L"  eins(1)", kT + L"end", kT + L"zwei(2)"});
    ASSERT_TRUE(form_->Editor().MakroLaden(a, L""));
    auto& memo = form_->memoEditor();
    ASSERT_TRUE(memo.IsRegionStart(1) || memo.IsRegionStart(0));
    ASSERT_TRUE(form_->popupEditor().Click(L"itemAllesAusblenden"));
    EXPECT_LT(memo.LineToVisible(4), 4);
    ASSERT_TRUE(form_->popupEditor().Click(L"itemAllesEinblenden"));
    EXPECT_EQ(memo.LineToVisible(4), 4);
    // With "Drag && Drop" on, nothing folds.
    form_->SetChecked(L"chbxEditorDragDrop", true);
    ASSERT_TRUE(form_->popupEditor().Click(L"itemAllesAusblenden"));
    EXPECT_EQ(memo.LineToVisible(4), 4);
    form_->SetChecked(L"chbxEditorDragDrop", false);

    memo.SetFocus();
    EXPECT_TRUE(Taste('A', true));
    EXPECT_EQ(Text(L"lablEditorMarkierung").substr(0, 1), L"5");
}

TEST_F(Fenster, PaletteFarbenAusUnseremZeichnen) {
    ui::CategoryButtonsControl& p = form_->catbtnBefehle();
    EXPECT_EQ(form_->Control(L"catbtnBefehle"), p.Handle());
    RECT rc{};
    GetClientRect(p.Handle(), &rc);
    HDC schirm = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(schirm);
    HBITMAP bild = CreateCompatibleBitmap(schirm, rc.right, rc.bottom);
    ReleaseDC(nullptr, schirm);
    HGDIOBJ alt = SelectObject(mem, bild);
    SendMessageW(p.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(mem), PRF_CLIENT);
    const auto& m = p.Model();
    for (const auto& [kategorie, farbe] : {std::pair<std::wstring, COLORREF>{L"Favoriten", 0x008000},
                                           std::pair<std::wstring, COLORREF>{L"Sitorra", 4227327}}) {
        const ui::ItemRect r = m.HeaderRect(m.FindCategory(kategorie), rc.right, p.ScrollPos());
        ASSERT_LT(r.top + 2, rc.bottom) << kategorie;
        EXPECT_EQ(GetPixel(mem, r.left, r.top + 2), farbe) << kategorie;
    }
    SelectObject(mem, alt);
    DeleteObject(bild);
    DeleteDC(mem);
}

TEST_F(Fenster, PfeiltastenZeigenDieDetailsJederZeileUndLadenLecktNicht) {
    panels::PanelFabrikSetzen(L"TframeMaus_Taste_Senden", &StandInMaus);
    panels::PanelFabrikSetzen(L"TframePause_Intervall", &StandInPause);
    const std::wstring a = Schreiben(L"a.kx2", {kT + L"Maus_Taste_Senden(\u00ABLinks\u00BB\u201A \u00ABKlick\u00BB)",
                                                kT + L"Makro_Hotkeys(\u00ABaktivieren\u00BB)",
                                                kT + L"Pause_Intervall(1\u201A \u00ABSekunden\u00BB)"});
    ASSERT_TRUE(form_->Editor().MakroLaden(a, L""));
    form_->SetChecked(L"chbxDetailsSofortAnzeigen", true);
    SendMessageW(form_->Handle(), WM_COMMAND,
                 MAKEWPARAM(GetDlgCtrlID(form_->Control(L"chbxDetailsSofortAnzeigen")), BN_CLICKED),
                 reinterpret_cast<LPARAM>(form_->Control(L"chbxDetailsSofortAnzeigen")));
    form_->Editor().ZeileAnwaehlen(0, true);
    form_->memoEditor().SetFocus();
    const std::wstring erwartet[] = {L"TframeMakro_Hotkeys", L"TframePause_Intervall"};
    for (const auto& klasse : erwartet) {
        SendMessageW(form_->memoEditor().Handle(), WM_KEYDOWN, VK_DOWN, 0);
        SendMessageW(form_->memoEditor().Handle(), WM_KEYUP, VK_DOWN, 0);
        Pumpen();
        EXPECT_EQ(GezeigteKlasse(*form_), klasse);
    }
    SendMessageW(form_->memoEditor().Handle(), WM_KEYDOWN, VK_UP, 0);
    SendMessageW(form_->memoEditor().Handle(), WM_KEYDOWN, VK_UP, 0);
    Pumpen();
    EXPECT_EQ(GezeigteKlasse(*form_), L"TframeMaus_Taste_Senden");
    EXPECT_EQ(panels::Panels().AktuellerBefehl, L"Maus_Taste_Senden");
    // The line's command is selected in its own category.
    const ui::HitResult gewaehlt = form_->catbtnBefehle().Model().Selection();
    EXPECT_EQ(form_->catbtnBefehle().Model().CategoryAt(gewaehlt.category)->caption, L"Maus");

    // A palette button: the Favoriten caption stays selected and is the name.
    form_->BefehlsDetailsAnzeigen(L"Pause_Intervall ");
    EXPECT_EQ(GezeigteKlasse(*form_), L"TframePause_Intervall");
    EXPECT_EQ(form_->catbtnBefehle().Model().Selection(), (ui::HitResult{0, 3}));

    // Loads made and given up many times leave no window or GDI object behind.
    Pumpen();
    const int fenster = FensterZaehlen();
    const DWORD gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    for (int i = 0; i < 1000; ++i) {
        form_->BefehlsDetailsAnzeigen(std::to_wstring(i % 3));
        if (i % 50 == 0) Pumpen();
    }
    Pumpen();
    EXPECT_EQ(FensterZaehlen(), fenster);
    EXPECT_LE(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), gdi + 2);
    panels::PanelsZerstoeren();
}

TEST_F(Fenster, PaletteTastenUndKategorienEinklappen) {
    ui::CategoryButtonsControl& p = form_->catbtnBefehle();
    auto& m = p.Model();
    form_->Initialisieren();
    const int pause = m.FindCategory(L"Pause");
    EXPECT_EQ(m.Selection(), (ui::HitResult{pause, 0}));
    EXPECT_FALSE(m.CategoryAt(pause)->collapsed);
    form_->timerBefehlCollapsTimer();
    EXPECT_FALSE(m.CategoryAt(pause)->collapsed);
    EXPECT_TRUE(m.CategoryAt(m.FindCategory(L"Sitorra"))->collapsed) << "folded by Automatisch ausblenden";

    // Up from the first button reaches the heading, whose key-up selects the last button above.
    SetFocus(p.Handle());
    SendMessageW(p.Handle(), WM_KEYDOWN, VK_UP, 0);
    SendMessageW(p.Handle(), WM_KEYUP, VK_UP, 0);
    const int wdh = m.FindCategory(L"Wiederholungen");
    EXPECT_EQ(m.Selection(), (ui::HitResult{wdh, 3}));
    EXPECT_EQ(panels::Panels().AktuellerBefehl, L"Wiederholungen_BisVariable");
    form_->timerBefehlCollapsTimer();
    EXPECT_FALSE(m.CategoryAt(wdh)->collapsed);
    EXPECT_TRUE(m.CategoryAt(pause)->collapsed);

    // "Alle einblenden" unchecks the automatic folding.
    ASSERT_TRUE(form_->popupBefehle().Click(L"itemBefehle_AlleEinblenden"));
    EXPECT_FALSE(form_->popupBefehle().Checked(L"itemBefehle_AutomAusblenden"));
    form_->timerBefehlCollapsTimer();
    EXPECT_FALSE(m.CategoryAt(pause)->collapsed);
    ASSERT_TRUE(form_->popupBefehle().Click(L"itemBefehle_AlleAusblenden"));
    EXPECT_EQ(m.Selection().category, -1);
    EXPECT_TRUE(m.CategoryAt(0)->collapsed);
}

// The real panels ask the editor: Var_Verwalten's questions change the macro shown, the add-on panel
// lists the program's add-on folder, Var_Drucken the installed printers.
TEST_F(Fenster, PanelsFragenDenEditor) {
    std::vector<panels::PanelFrage> gefragt;
    form_->PanelHost().Frage = [&](const panels::PanelFrage& f) {
        gefragt.push_back(f);
        return panels::PanelAntwort{L"Ok", L"z\u00E4hler"};
    };
    const std::wstring a = Schreiben(L"a.kx2", {kT + L"Pause_Intervall(1\u201A \u00ABSekunden\u00BB)"});
    ASSERT_TRUE(form_->Editor().MakroLaden(a, L""));
    form_->Anzeigen();
    EXPECT_EQ(Text(L"lablSpeicherStatus"), L"GESPEICHERT");
    const auto liste = [&](const wchar_t* box) {
        HWND b = form_->BefehlsDetailsBereich().AktuellesPanel()->Control(box);
        SendMessageW(GetParent(b), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(b), CBN_DROPDOWN), reinterpret_cast<LPARAM>(b));
        return ui::ComboItems(b);
    };

    form_->BefehlsDetailsAnzeigen(L"Var_Verwalten");
    ASSERT_EQ(GezeigteKlasse(*form_), L"TframeVar_Verwalten");
    SendMessageW(form_->BefehlsDetailsBereich().AktuellesPanel()->Control(L"butnNeu"), BM_CLICK, 0, 0);
    Pumpen();
    ASSERT_EQ(gefragt.size(), 1u);
    EXPECT_EQ(gefragt[0].Ueberschrift, L"Neue Variable");
    EXPECT_TRUE(form_->Editor().IstVariable(L"\u00B7z\u00E4hler\u00B7"));
    EXPECT_EQ(Text(L"lablSpeicherStatus"), L"ungespeichert");

    CreateDirectoryW(Pfad(L"Addons").c_str(), nullptr);
    common::AnsiDateiSchreiben(Pfad(L"Addons\\Werkzeug.exe"), L"");
    form_->BefehlsDetailsAnzeigen(L"Addon_Ausf\u00FChren");
    ASSERT_EQ(GezeigteKlasse(*form_), L"TframeAddons");
    const std::vector<std::wstring> addons = liste(L"cmbxAddon");
    EXPECT_NE(std::find(addons.begin(), addons.end(), L"\u00ABWerkzeug\u00BB"), addons.end());

    form_->BefehlsDetailsAnzeigen(L"Var_Drucken");
    ASSERT_EQ(GezeigteKlasse(*form_), L"TframeVar_Drucken");
    std::vector<std::wstring> drucker = panels::InstallierteDrucker();
    drucker.push_back(L"\u00B7z\u00E4hler\u00B7");
    EXPECT_EQ(liste(L"cmbxDrucker"), drucker);
    panels::PanelsZerstoeren();
}

namespace {

// The bottom bar's button of the panel shown.
HWND UntenKnopf(TformEditorTavolex& f, const wchar_t* name) {
    panels::PanelFrame* p = f.BefehlsDetailsBereich().AktuellesPanel();
    if (!p || !p->frameBefehlsDetailsMenueUnten()) return nullptr;
    return p->frameBefehlsDetailsMenueUnten()->Control(name);
}

std::vector<std::wstring> MemoZeilen(TformEditorTavolex& f) {
    std::vector<std::wstring> z;
    for (int i = 0; i < f.memoEditor().Lines().Count(); ++i) z.push_back(f.memoEditor().Lines().Get(i));
    return z;
}

}  // namespace

// The message list of a Meldung_ panel in the editor offers the macro's designed messages, reads a
// line naming one back as chosen, and inserts it.
TEST_F(Fenster, MeldungslisteBietetDieEntworfenenMeldungen) {
    const std::wstring zeile = kT + L"Meldung_Anzeigen(\u2039Start\u203A\u201A \u00ABNein\u00BB\u201A )";
    common::AnsiDateiSchreiben(Pfad(L"m.kx2"),
                               L"[QuellCode<]\r\n" + zeile +
                                   L"\r\n[>QuellCode]\r\n[Meldungen<]\r\n[Meldung<]\r\n\"Start\"\r\n"
                                   L"[<\"Start\"]\r\nName=Start\r\n[>\"Start\"]\r\n[>Meldung]\r\n[>Meldungen]\r\n");
    ASSERT_TRUE(form_->Editor().MakroLaden(Pfad(L"m.kx2"), L""));
    ASSERT_EQ(form_->Editor().Aktiv().Meldungen.size(), 1u);
    form_->BefehlsDetailsAnzeigen(L"0");
    ASSERT_EQ(GezeigteKlasse(*form_), L"TframeMeldung_Anzeigen");
    panels::PanelFrame* p = form_->BefehlsDetailsBereich().AktuellesPanel();
    HWND box = p->Control(L"cmbxMeldung");
    ASSERT_TRUE(box);
    const std::vector<std::wstring> liste = ui::ComboItems(box);
    EXPECT_NE(std::find(liste.begin(), liste.end(), L"\u2039Start\u203A"), liste.end());
    const LRESULT gewaehlt = SendMessageW(box, CB_GETCURSEL, 0, 0);
    ASSERT_GE(gewaehlt, 0) << "the line's message is not chosen";
    EXPECT_EQ(liste.at(static_cast<size_t>(gewaehlt)), L"\u2039Start\u203A");

    form_->Editor().ZeileAnwaehlen(0, true);
    SendMessageW(UntenKnopf(*form_, L"butnEinfuegen"), BM_CLICK, 0, 0);
    Pumpen();
    EXPECT_EQ(MemoZeilen(*form_), (std::vector<std::wstring>{zeile, zeile}));
    panels::PanelsZerstoeren();
}

// The three block panels' "Einfügen" through the editor's own host: three selected lines are
// enclosed and indented by two blanks, in one undo step; a lone "begin" line stands for its block,
// also one that ends the macro.
TEST_F(Fenster, BlockPanelsUmschliessenDieAuswahl) {
    const std::wstring a = L"\u00B7a\u00B7", sep = L"\u201A ";
    struct Fall {
        const wchar_t* klasse;
        std::wstring kopf;  // the panel reads it back and builds it again
    };
    const Fall faelle[] = {
        {L"TframeVar_Wenn_Dann", kT + L"Var_Wenn_Dann(" + a + sep + L"\u00ABWert\u00BB" + sep + L"\u00AB\u00BB" + sep +
                                     sep + L"\u2039x\u203A)"},
        {L"TframeWiederholungen", kT + L"Wiederholungen(\u00ABAnzahl\u00BB" + sep + L"5" + sep + L"\u2039\u203A)"},
        {L"TframeWiedergabeBlock",
         kT + L"WiedergabeBlock\u0081(\u00ABErstellen\u00BB" + sep + L"\u2039B\u203A" + sep + L")"},
    };
    // The panel's line stands first; the lines after it, the selection and what follows "Einfügen"
    // below it.
    struct Auswahl {
        std::vector<std::wstring> text;
        int von, bis;
        std::vector<std::wstring> danach;
    };
    const std::wstring b = kT + L"begin", e = kT + L"end";
    const Auswahl auswahlen[] = {
        {{kT + L"eins(1)", kT + L"zwei(2)", kT + L"drei(3)", kT + L"vier(4)"},
         1,
         3,
         {b, kT + L"  eins(1)", kT + L"  zwei(2)", kT + L"  drei(3)", e, kT + L"vier(4)"}},
        {{kT + L"W(1)", b, kT + L"  x(1)", e},
         2,
         2,
         {b, kT + L"  W(1)", kT + L"  begin", kT + L"    x(1)", kT + L"  end", e}},
    };
    int nummer = 0;
    for (const Fall& fall : faelle) {
        const std::string name(fall.klasse, fall.klasse + wcslen(fall.klasse));
        for (const Auswahl& w : auswahlen) {
            std::vector<std::wstring> text = {fall.kopf}, erwartet = {fall.kopf, fall.kopf};
            text.insert(text.end(), w.text.begin(), w.text.end());
            erwartet.insert(erwartet.end(), w.danach.begin(), w.danach.end());
            ASSERT_TRUE(form_->Editor().MakroLaden(Schreiben(L"b" + std::to_wstring(++nummer) + L".kx2", text), L""));
            form_->Editor().VariableRegistrieren(a);
            form_->BefehlsDetailsAnzeigen(L"0");
            ASSERT_EQ(GezeigteKlasse(*form_), fall.klasse);
            if (w.von == w.bis)
                form_->Editor().ZeileAnwaehlen(w.von, true);
            else
                form_->Editor().ZeilenAuswaehlen(w.von, w.bis, w.bis);
            SendMessageW(UntenKnopf(*form_, L"butnEinfuegen"), BM_CLICK, 0, 0);
            Pumpen();
            EXPECT_EQ(MemoZeilen(*form_), erwartet) << name << " " << w.von;
            form_->Editor().Rueckgaengig();
            EXPECT_EQ(MemoZeilen(*form_), text) << name << " " << w.von << ": not one undo step";
        }
    }
    panels::PanelsZerstoeren();
}

// A block panel's "Einfügen" after the user selected a block's "begin" line down to the line below it with
// the mouse or Shift+Down, where that line heads an inner block: the text selects "begin" and the inner
// block, and the new block encloses the whole block that "begin" opens, whether its "end" is the macro's
// last line or not. Fault: only the selected lines were enclosed, so the new block landed inside the old
// one, below its "begin", and took only its body.
TEST_F(Fenster, BlockPanelUmschliesstDenBlockDessenBeginAusgewaehltIst) {
    memo::MemoWindow& m = form_->memoEditor();
    // The steps of the input helper: the text's left edge on a line, and a click on "Einfügen".
    const auto zeilenAnfang = [&](int zeile, int rechts = 1) {
        const memo::Rect t = m.GetTextRect();
        POINT p{t.Left + rechts, t.Top + zeile * m.LineHeight() + m.LineHeight() / 2};
        ClientToScreen(m.Handle(), &p);
        return L"m:" + std::to_wstring(p.x) + L"," + std::to_wstring(p.y);
    };
    const auto einfuegen = [&](int zeilenDanach) {
        RECT r{};
        GetWindowRect(UntenKnopf(*form_, L"butnEinfuegen"), &r);
        test::ProgrammEingabe(
            {L"m:" + std::to_wstring((r.left + r.right) / 2) + L"," + std::to_wstring((r.top + r.bottom) / 2), L"ld",
             L"lu"});
        EXPECT_TRUE(test::ProgrammPumpenBis([&] { return m.Lines().Count() == zeilenDanach; }, 30000));
    };
    const std::wstring kopf = kT + L"Wiederholungen(\u00ABAnzahl\u00BB\u201A 5\u201A \u2039\u203A)";
    const auto tief = [&](int n, const std::wstring& rest) {
        return L"[0000000000]" + std::wstring(2 + n, L' ') + rest;
    };
    const std::wstring w = kopf.substr(14), nachsatz = kT + L"x()";
    struct Geste {
        const char* was;
        bool mitNachsatz;
        bool ziehen;  // else a click and Shift+Down
    };
    for (const Geste& g : {Geste{"Ziehen", false, true}, Geste{"Umschalt+Runter", false, false},
                           Geste{"Ziehen, eine Zeile danach", true, true}}) {
        // A new macro; the palette's Wiederholungen with 5; "Einfügen", a click on "end", "Einfügen".
        form_->Editor().MakroNeu(L"", L"");
        form_->Lader().VarianteAnzeigen(L"Wiederholungen_Anzahl");
        panels::PanelFrame* p = form_->BefehlsDetailsBereich().AktuellesPanel();
        ASSERT_TRUE(p && p->Control(L"cmbxParam1")) << g.was;
        SetWindowTextW(p->Control(L"cmbxParam1"), L"5");
        einfuegen(3);
        test::ProgrammEingabe({zeilenAnfang(2), L"ld", L"lu"});
        ASSERT_TRUE(test::ProgrammPumpenBis([&] { return m.CurY() == 2; }, 30000)) << g.was;
        einfuegen(6);
        std::vector<std::wstring> vorher = {
            kopf, tief(0, L"begin"), tief(2, w), tief(2, L"begin"), tief(2, L"end"), tief(0, L"end")};
        if (g.mitNachsatz) {
            form_->Editor().UndoSchritt(true);
            m.Lines().Insert(6, nachsatz);
            form_->Editor().UndoSchritt(false);
            form_->Editor().EditorAktualisieren();
            vorher.push_back(nachsatz);
        }
        ASSERT_EQ(MemoZeilen(*form_), vorher) << g.was;

        if (g.ziehen)
            test::ProgrammEingabe({zeilenAnfang(1), L"ld", L"s:100", zeilenAnfang(1, 3), L"s:100", zeilenAnfang(2),
                                   L"s:100", zeilenAnfang(2, 2), L"s:100", L"lu"});
        else
            test::ProgrammEingabe({zeilenAnfang(1), L"ld", L"lu", L"s:100", L"k:S+DOWN"});
        // The text selects "begin" and the inner block.
        ASSERT_TRUE(test::ProgrammPumpenBis([&] { return m.SelStartY() == 1 && m.SelEndY() == 4; }, 30000))
            << g.was << ": " << m.SelStartY() << ".." << m.SelEndY();
        const int n = static_cast<int>(vorher.size());
        einfuegen(n + 3);
        std::vector<std::wstring> erwartet = {kopf,           tief(0, L"begin"), tief(2, w),      tief(2, L"begin"),
                                              tief(4, w),     tief(4, L"begin"), tief(4, L"end"), tief(2, L"end"),
                                              tief(0, L"end")};
        if (g.mitNachsatz) erwartet.push_back(nachsatz);
        EXPECT_EQ(MemoZeilen(*form_), erwartet) << g.was;
        form_->Editor().Rueckgaengig();
        EXPECT_EQ(MemoZeilen(*form_), vorher) << g.was << ": not one undo step";
    }
    panels::PanelsZerstoeren();
}

// The designer's view: "MeldungsDesigner" opens it; a close while its menu is shown runs its
// "Schließen" and the window stays; once it is closed the window hides and writes the backup.
TEST_F(Fenster, SchliessenMitDesignerMenueSchliesstDenDesigner) {
    bool aktiv = false;
    int geoeffnet = 0, geschlossen = 0;
    form_->DesignerOeffnen = [&] {
        ++geoeffnet;
        aktiv = true;
    };
    form_->DesignerMenueAktiv = [&] { return aktiv; };
    form_->DesignerSchliessen = [&] {
        ++geschlossen;
        aktiv = false;
    };
    ASSERT_TRUE(form_->MainMenu().Click(L"itemMainMeldungsDesigner"));
    EXPECT_EQ(geoeffnet, 1);
    // A save changes the recent files; the designer's menu stays the window's menu.
    ui::PopupMenu designerMenue;
    designerMenue.AddSubmenu(L"itemDesigner", L"Designer").Add(L"itemDesignerNeu", L"Neue Meldung", [] {});
    ASSERT_TRUE(form_->SetMenuBar(designerMenue));
    const std::wstring a = Schreiben(L"a.kx2", {kT + L"a(1)"});
    ASSERT_TRUE(form_->Editor().MakroLaden(a, L""));
    form_->Anzeigen();
    ASSERT_TRUE(form_->MainMenu().Click(L"itemMainMakroSpeichern"));
    Pumpen();
    EXPECT_EQ(GetMenu(form_->Handle()), designerMenue.Handle());

    PostMessageW(form_->Handle(), WM_CLOSE, 0, 0);
    Pumpen();
    EXPECT_EQ(geschlossen, 1);
    EXPECT_TRUE(form_->Visible());
    EXPECT_FALSE(std::filesystem::exists(Pfad(L"AutomatischeSicherung.~kx2~")));

    PostMessageW(form_->Handle(), WM_CLOSE, 0, 0);
    Pumpen();
    EXPECT_EQ(geschlossen, 1);
    EXPECT_FALSE(form_->Visible());
    EXPECT_TRUE(std::filesystem::exists(Pfad(L"AutomatischeSicherung.~kx2~")));
}

// Enter and Escape in a panel's edit box and in the macro text run no item of the window's menu bar,
// whichever bar it shows: the platform turns them into the dialog commands 1 and 2.
TEST_F(Fenster, EnterUndEscapeLaufenKeinenMenuebefehl) {
    const std::wstring a = Schreiben(L"a.kx2", {kT + L"eins(1)", kT + L"zwei(2)", kT + L"drei(3)"});
    ASSERT_TRUE(form_->Editor().MakroLaden(a, L""));
    form_->BefehlsDetailsAnzeigen(L"Var_Zuweisen");
    ASSERT_EQ(GezeigteKlasse(*form_), L"TframeVar_Zuweisen");
    HWND feld = ui::ComboEditField(form_->BefehlsDetailsBereich().AktuellesPanel()->Control(L"cmbxZuweisung"));
    ASSERT_TRUE(feld);
    HWND text = form_->memoEditor().Handle();
    std::vector<std::wstring> gelaufen;
    test::MenueLaeufeZaehlen(form_->MainMenu(), gelaufen);
    ui::PopupMenu designerMenue;
    designerMenue.AddSubmenu(L"itemDesigner", L"Designer").Add(L"itemDesignerNeu", L"Neue Meldung", [&] {
        gelaufen.push_back(L"itemDesignerNeu");
    });
    designerMenue.Add(L"itemDesignerOeffnen", L"\u00D6ffnen", [&] { gelaufen.push_back(L"itemDesignerOeffnen"); });

    struct Fall {
        ui::PopupMenu* leiste;
        HWND fenster;
        const wchar_t* taste;
    };
    const Fall faelle[] = {{&form_->MainMenu(), feld, L"k:ENTER"}, {&form_->MainMenu(), feld, L"k:ESC"},
                           {&form_->MainMenu(), text, L"k:ENTER"}, {&form_->MainMenu(), text, L"k:ESC"},
                           {&designerMenue, feld, L"k:ENTER"},     {&designerMenue, feld, L"k:ESC"},
                           {&designerMenue, text, L"k:ESC"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::wstring(f.leiste == &designerMenue ? L"designer " : L"editor ") +
                     (f.fenster == feld ? L"edit box " : L"macro text ") + f.taste);
        ASSERT_TRUE(form_->SetMenuBar(*f.leiste));
        gelaufen.clear();
        SetWindowTextW(feld, L"");
        const int zeilen = form_->memoEditor().Lines().Count();
        form_->memoEditor().SetCaretXY(0, 0);
        ASSERT_TRUE(test::ProgrammPumpenBis(
            [&] {
                if (GetForegroundWindow() != form_->Handle()) SetForegroundWindow(form_->Handle());
                if (GetFocus() != f.fenster) SetFocus(f.fenster);
                return GetForegroundWindow() == form_->Handle() && GetFocus() == f.fenster;
            },
            30000));
        // What follows the key shows that the key has been handled: a letter typed into the box, the
        // caret moved down in the text.
        test::ProgrammEingabe({f.taste, f.fenster == feld ? L"k:X" : L"k:DOWN"});
        ASSERT_TRUE(test::ProgrammPumpenBis(
            [&] {
                if (f.fenster == feld) return GetWindowTextLengthW(feld) > 0;
                return form_->memoEditor().CurY() > 0;
            },
            30000));
        EXPECT_EQ(gelaufen, std::vector<std::wstring>{});
        EXPECT_EQ(form_->Editor().Tabs().size(), 2u) << "no new macro";
        // Enter in the text inserts an empty comment line (its own rule); Escape changes nothing.
        const bool kommentar = f.fenster == text && std::wstring(f.taste) == L"k:ENTER";
        EXPECT_EQ(form_->memoEditor().Lines().Count(), zeilen + (kommentar ? 1 : 0));
    }
    form_->SetMenuBar(form_->MainMenu());
}

// Ticking either check box unfolds every folded block, so that no fold box is left that a drag
// would make deaf to clicks.
TEST_F(Fenster, HakenUnterEditorMenueFaltenAllesAuf) {
    for (const wchar_t* haken : {L"chbxEditorDragDrop", L"chbxDetailsSofortAnzeigen"}) {
        SCOPED_TRACE(haken);
        ASSERT_NO_FATAL_FAILURE(GefaltetOeffnen(L"a(1)"));
        auto& memo = form_->memoEditor();
        HWND box = form_->Control(haken);
        ASSERT_TRUE(box);
        const bool vorher = form_->Checked(haken);
        RECT r{};
        GetWindowRect(box, &r);
        ASSERT_TRUE(test::ProgrammPumpenBis(
            [&] {
                if (GetForegroundWindow() != form_->Handle()) SetForegroundWindow(form_->Handle());
                return GetForegroundWindow() == form_->Handle();
            },
            30000));
        test::ProgrammEingabe(
            {L"m:" + std::to_wstring(r.left + 8) + L"," + std::to_wstring((r.top + r.bottom) / 2), L"ld", L"lu"});
        ASSERT_TRUE(test::ProgrammPumpenBis([&] { return form_->Checked(haken) != vorher; }, 30000));
        EXPECT_TRUE(memo.IsExpanded(0));
        if (form_->Checked(haken)) SendMessageW(box, BM_CLICK, 0, 0);
    }
}

// Dragged near an edge of the work area, the window snaps to it.
TEST_F(Fenster, RastetBeimZiehenAnDenBildschirmkantenEin) {
    MONITORINFO mi{};
    mi.cbSize = sizeof(mi);
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(form_->Handle(), MONITOR_DEFAULTTONEAREST), &mi));
    const RECT a = mi.rcWork;
    const int w = 500, h = 400;
    struct Fall {
        int x, y;    // where the user drags the window
        int zx, zy;  // where it stays
    } const faelle[] = {{a.left + 8, a.top + 100, a.left, a.top + 100},
                        {a.right - w - 6, a.bottom - h + 9, a.right - w, a.bottom - h},
                        {a.left + 30, a.top + 30, a.left + 30, a.top + 30}};
    for (const Fall& f : faelle) {
        RECT r{f.x, f.y, f.x + w, f.y + h};
        SendMessageW(form_->Handle(), WM_MOVING, WMSZ_LEFT, reinterpret_cast<LPARAM>(&r));
        EXPECT_EQ(r.left, f.zx) << f.x << "," << f.y;
        EXPECT_EQ(r.top, f.zy) << f.x << "," << f.y;
        EXPECT_EQ(r.right - r.left, w);
        EXPECT_EQ(r.bottom - r.top, h);
    }
}

// "Suchen" landing on a line inside a folded block unfolds the block, so that the hit is seen.
TEST_F(Fenster, SuchenFaltetDenBlockDesTreffersAuf) {
    ASSERT_NO_FATAL_FAILURE(GefaltetOeffnen(L"gesucht(1)"));
    auto& memo = form_->memoEditor();
    ASSERT_TRUE(form_->popupEditor().Click(L"itemSuchen"));
    HWND dlg = form_->EditorFindDialog().DialogHandle();
    ASSERT_TRUE(dlg);
    ASSERT_TRUE(test::ProgrammPumpenBis(
        [&] {
            if (GetForegroundWindow() != dlg) SetForegroundWindow(dlg);
            return GetForegroundWindow() == dlg && GetFocus() && GetAncestor(GetFocus(), GA_ROOT) == dlg;
        },
        30000));
    test::ProgrammEingabe({L"t:gesucht", L"k:ENTER"});
    ASSERT_TRUE(test::ProgrammPumpenBis([&] { return memo.SelStartY() == 2 && memo.HasSelection(); }, 30000));
    EXPECT_TRUE(memo.IsExpanded(0));
    EXPECT_EQ(memo.LineToVisible(2), 2) << "the hit has a row of its own";
    form_->EditorFindDialog().CloseDialog();
}

// A line dragged with the mouse: the block's "begin" and "end" underlined beside the caret are where
// those words stand after the drop. Fault: the last line dragged up into a block left the caret on
// the line where the closing "end" had stood, and its underline stayed there under the moved line.
TEST_F(Fenster, BlockUnterstreichungFolgtDenGezogenenZeilen) {
    struct Fall {
        int von, nach;
        bool kopieren;
        std::vector<std::wstring> danach;
        int caret, beginZeile, endZeile;
    };
    const std::vector<std::wstring> vorher = {kT + L"Wiederholungen(2)", kT + L"begin", kT + L"  x(1)", kT + L"end",
                                              kT + L"a(1)"};
    const Fall faelle[] = {
        {4, 3, false, {vorher[0], vorher[1], vorher[2], kT + L"  a(1)", vorher[3]}, 3, 1, 4},
        {4, 2, true, {vorher[0], vorher[1], kT + L"  a(1)", vorher[2], vorher[3], vorher[4]}, 2, 1, 4},
    };
    auto& memo = form_->memoEditor();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.von) + (f.kopieren ? " copied to " : " moved to ") + std::to_string(f.nach));
        const std::wstring name = L"z" + std::to_wstring(&f - faelle) + L".kx2";
        ASSERT_TRUE(form_->Editor().MakroLaden(Schreiben(name, vorher), L""));
        if (!form_->Checked(L"chbxEditorDragDrop")) SendMessageW(form_->Control(L"chbxEditorDragDrop"), BM_CLICK, 0, 0);
        ASSERT_TRUE(form_->Checked(L"chbxEditorDragDrop"));
        memo.SetTopLine(0);
        memo.SetCaretXY(0, f.von);
        Pumpen();
        // A point on the command of a line, in screen coordinates.
        auto punkt = [&](int zeile, int dy) {
            const memo::Rect zelle = memo.GetCellRect(16, zeile);
            POINT p{zelle.Left + 2, (zelle.Top + zelle.Bottom) / 2 + dy};
            ClientToScreen(memo.Handle(), &p);
            return L"m:" + std::to_wstring(p.x) + L"," + std::to_wstring(p.y);
        };
        ASSERT_TRUE(test::ProgrammPumpenBis(
            [&] {
                if (GetForegroundWindow() != form_->Handle()) SetForegroundWindow(form_->Handle());
                if (GetFocus() != memo.Handle()) SetFocus(memo.Handle());
                return GetForegroundWindow() == form_->Handle() && GetFocus() == memo.Handle();
            },
            30000));
        std::vector<std::wstring> schritte = {punkt(f.von, 0), L"ld", punkt(f.von, 6), punkt(f.nach, 0)};
        if (f.kopieren) schritte.push_back(L"d:CONTROL");
        schritte.push_back(L"lu");
        if (f.kopieren) schritte.push_back(L"u:CONTROL");
        test::ProgrammEingabe(schritte);
        ASSERT_TRUE(test::ProgrammPumpenBis(
            [&] {
                std::vector<std::wstring> jetzt;
                for (int z = 0; z < memo.Lines().Count(); ++z) jetzt.push_back(memo.Lines().Get(z));
                return jetzt == f.danach;
            },
            30000));
        Pumpen();
        EXPECT_EQ(memo.CurY(), f.caret);
        EXPECT_EQ(memo.BlockStartHighlight().Line, f.beginZeile);
        EXPECT_EQ(memo.BlockEndHighlight().Line, f.endZeile);
    }
}

// The pictures beside menu items (the chosen font size, bold command names) carry alpha: their
// background is transparent instead of the mask colour.
TEST_F(Fenster, MenuebilderHabenEinenDurchsichtigenGrund) {
    for (int index : {4, 5}) {
        SCOPED_TRACE(index);
        HBITMAP bild = form_->MarkerBild(index);
        ASSERT_TRUE(bild);
        BITMAP b{};
        ASSERT_TRUE(GetObjectW(bild, sizeof(b), &b));
        ASSERT_EQ(b.bmBitsPixel, 32);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = b.bmWidth;
        info.bmiHeader.biHeight = -b.bmHeight;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        std::vector<uint32_t> punkte(static_cast<size_t>(b.bmWidth * b.bmHeight));
        HDC dc = GetDC(nullptr);
        ASSERT_EQ(GetDIBits(dc, bild, 0, b.bmHeight, punkte.data(), &info, DIB_RGB_COLORS), b.bmHeight);
        ReleaseDC(nullptr, dc);
        EXPECT_EQ(punkte[0], 0u) << "corner: transparent";
        const uint32_t mitte = punkte[static_cast<size_t>(b.bmWidth * (b.bmHeight / 2) + b.bmWidth / 2)];
        EXPECT_EQ(mitte >> 24, 0xFFu) << "the drawing: opaque";
        EXPECT_NE(mitte & 0xFFFFFF, 0xFF00FFu);
    }
}

}  // namespace tx::editor
