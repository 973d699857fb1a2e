// The debugger window inside the test process, with the program's own platform and real macro
// threads: breakpoints toggled and written back, the stop line, the variables grid with its picture
// cells, hint and copy, closes that come without a stop, the abort with the window's deferred free,
// and the window while the program closes.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/textdatei.h"
#include "common/zwischenablage_text_win.h"
#include "editor/win32/formeditor_win.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/sync.h"
#include "interpreter/kern/wiedergabe.h"
#include "shell/debugger/formdebugging_win.h"
#include "shell/start/editorfenster_win.h"
#include "shell/start/shell_platform_win.h"
#include "support/makrozeilen.h"
#include "support/prozess_win.h"
#include "support/testbin.h"
#include "ui/list_view_win.h"

namespace tx::shell {

using namespace tx::interpreter;
namespace {

using tx::test::Kw;
using tx::test::Lit;
using tx::test::Var;
using tx::test::Zeile;

// Looked up on each call, because SetUp fills this slot with the registered message number; a copy
// taken earlier would hold whatever stood there before.
UINT DebugNachricht() { return Prg().Nachrichten[MSG_KXDebugFenster]; }

// Tests drive the window's handlers directly while the macro runs on a thread of its own. The
// usual order is Starten, wait for Gezeigt, act, butnWeiterClick, then Beendet. Waiting is done by
// pumping messages, as a plain sleep would keep the window from getting its messages. Prg() is
// shared by the whole process, so SetUp puts it into a known state and TearDown waits for the
// macros before it takes the platform away.
class DebuggerImProzess : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPlatform(&ProgramPlatform());
        TPrg& prg = Prg();
        // Windows returns the same number for the same name throughout a session, so registering
        // again for each test does no harm.
        prg.Nachrichten[MSG_KXDebugFenster] = RegisterWindowMessageW(L"KXDebugFenster");
        prg.HotKeys[HK_WiedergabeStoppen].Code = 27;
        prg.Aufnahme.AufnahmeStatus = 2;
        prg.Eingefroren = false;
        prg.ProgrammStatus = 1;
        prg.Wiedergabe.DebugModus = true;
        dir_ = tx::test::TempDir(L"debugger");
        prg.Dirs.Setzen(dir_ + L"\\");
    }
    void TearDown() override {
        // One test sets this to 2, and a failing ASSERT there leaves before it is set back. The
        // window's handlers rest in that state, so it has to be 1 again before the macros are
        // stopped.
        Prg().ProgrammStatus = 1;
        for (int i = 0; i < Prg().Wiedergabe.Anzahl(); ++i) {
            TMakroDaten* d = Prg().Wiedergabe.Slot(i);
            // Status 2 is an ended macro. A slot without a thread has no file to stop, hence the
            // check before Thread is followed.
            if (d->Thread && d->StatusLesen() != 2) WiedergabeStoppen(d->Thread->Datei);
            tx::test::PumpenBis([&] { return d->StatusLesen() == 2; }, 5000);
        }
        // The condition never holds, so this pumps for the full 50 ms. It follows the loop because
        // a window is freed only after its macro has ended, and it comes before the platform is
        // removed.
        tx::test::PumpenBis([] { return false; }, 50);  // the deferred frees
        Prg().Wiedergabe.DebugModus = false;
        InstallPlatform(nullptr);
    }

    // Writes a macro with the variables ·a· ·b· ·c· and its breakpoint text, and starts it.
    int Starten(const std::wstring& name, const std::vector<std::wstring>& quelle, const std::wstring& haltepunkte) {
        // The file has three sections: variables, source and breakpoints. Breakpoints are line
        // numbers counted from 0, each between commas, so ",2," stops at the third source line.
        std::wstring text = L"[Variablen<]\r\n" + Var(L"a") + L"\r\n" + Var(L"b") + L"\r\n" + Var(L"c") +
                            L"\r\n[>Variablen]\r\n[QuellCode<]\r\n";
        for (const std::wstring& z : quelle) text += z + L"\r\n";
        text += L"[>QuellCode]\r\n[HaltePunkte<]\r\n" + haltepunkte + L"\r\n[>HaltePunkte]\r\n";
        pfad_ = dir_ + L"\\" + name;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns int.
        EXPECT_TRUE(common::AnsiDateiSchreiben(pfad_, text));
        return MakroStarten(pfad_, L"", false, false, L"");
    }

    // The slot keeps the window as a plain value, so it is cast back to a handle and the object is
    // looked up from that. The slot number must be valid, as it is followed unchecked.
    static TformDebuggingTavolex* Fenster(int slot) {
        return DebugFensterVon(reinterpret_cast<HWND>(Prg().Wiedergabe.Slot(slot)->DebugFormular));
    }
    static TMakroThread& Thread(int slot) { return *Prg().Wiedergabe.Slot(slot)->Thread; }
    static bool Beendet(int slot) {
        return tx::test::PumpenBis([slot] { return Prg().Wiedergabe.Slot(slot)->StatusLesen() == 2; }, 5000);
    }
    // Waits until the window shows a stop.
    static bool Gezeigt(TformDebuggingTavolex* f) {
        // Visibility alone does not tell why the window is up; the second condition asks for a
        // window shown because of a stop.
        return tx::test::PumpenBis([f] { return f->Visible() && f->FuerStoppGezeigt(); }, 5000);
    }
    // Starts the macro and waits for its window to show the first stop; nullptr when it does not.
    TformDebuggingTavolex* BisZumStopp(int& slot, const std::wstring& name, const std::vector<std::wstring>& quelle,
                                       const std::wstring& haltepunkte) {
        // The slot is handed out before the window is looked for, so the caller has it even when
        // nullptr comes back. A negative slot means the macro did not start.
        slot = Starten(name, quelle, haltepunkte);
        TformDebuggingTavolex* f = slot >= 0 ? Fenster(slot) : nullptr;
        return f && Gezeigt(f) ? f : nullptr;
    }

    std::wstring dir_, pfad_;
};

// Builds one source line that assigns a literal. Many tests use such lines as filler, so that a
// breakpoint has a line to stand on.
std::wstring Setzen(const wchar_t* var, const wchar_t* wert) { return Zeile(L"Var_Zuweisen", {Var(var), Lit(wert)}); }

TEST_F(DebuggerImProzess, HaltepunkteUmschaltenZurueckschreibenUndAmNaechstenHaltepunktStehen) {
    const int slot = Starten(
        L"halte.kx2",
        {Setzen(L"a", L"0"), Setzen(L"a", L"1"), Setzen(L"a", L"2"), Setzen(L"a", L"3"), Setzen(L"a", L"4")}, L",2,");
    ASSERT_GE(slot, 0);
    TformDebuggingTavolex* f = Fenster(slot);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(Gezeigt(f));
    EXPECT_EQ(GetWindowTextLengthW(f->Handle()) > 0, true);
    wchar_t titel[512] = {};
    GetWindowTextW(f->Handle(), titel, 512);
    EXPECT_EQ(std::wstring(titel), L"Tavolex II - Debugging  [" + pfad_ + L"]");
    EXPECT_TRUE(GetWindowLongW(f->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    // Windows hides an owned window when its owner is minimized, so the debugger has to stand
    // without an owner.
    EXPECT_EQ(GetWindow(f->Handle(), GW_OWNER), nullptr);
    EXPECT_NE(SendMessageW(f->Handle(), WM_GETICON, ICON_SMALL, 0), 0) << "an icon of its own";
    memo::MemoWindow& memo = f->memoDebugEditor();
    EXPECT_EQ(memo.Lines().Count(), 5) << "the closing line is not shown";
    EXPECT_EQ(memo.ActiveLine(), 2);
    EXPECT_TRUE(memo.GetBreakPoint(2));
    EXPECT_TRUE(memo.ReadOnly());
    ASSERT_NE(memo.MarkerList.Markers.GetMarker(2), nullptr);
    EXPECT_EQ(memo.MarkerList.Markers.GetMarker(2)->Text, L"Marker");

    f->memoDebugEditorGutterClick(3);
    f->butnWeiterClick();
    // The window may still count as shown for the old stop, so the line number is what tells the
    // new stop at 3 from the one at 2.
    ASSERT_TRUE(tx::test::PumpenBis([&] { return memo.ActiveLine() == 3 && f->FuerStoppGezeigt(); }, 5000));
    // A new breakpoint is appended with both of its commas: ",2," and ",3," give ",2,,3,", with a
    // double comma between them.
    EXPECT_EQ(Thread(slot).Debug.Haltepunkte, L",2,,3,");
    EXPECT_TRUE(memo.GetBreakPoint(3));
    ASSERT_NE(memo.MarkerList.Markers.GetMarker(3), nullptr) << "the marker follows the stop";
    EXPECT_FALSE(memo.LineHasMarker(2));

    ASSERT_TRUE(f->QuellMenue().Click(L"itemAlleHaltepunkteEntfernen"));
    f->butnWeiterClick();
    ASSERT_TRUE(Beendet(slot));
    EXPECT_EQ(Thread(slot).Debug.Haltepunkte, L"");
}

TEST_F(DebuggerImProzess, AktuelleZeileFortsetzenSpringtZurueckUndHaeltErneut) {
    const int slot = Starten(L"zeile.kx2",
                             {Zeile(L"Strings_Einf\u00FCgen", {Var(L"a"), Lit(L"x"), Kw(L"Anh\u00E4ngen"), Var(L"a")}),
                              Setzen(L"b", L"1"), Setzen(L"c", L"2")},
                             L",2,");
    TformDebuggingTavolex* f = Fenster(slot);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(Gezeigt(f));
    // The caret picks the line and the check box makes the button continue there, so both are set
    // before the click.
    f->memoDebugEditor().SetCurY(0);
    f->SetChecked(L"chbxMakroZeile", true);
    f->butnWeiterClick();
    // Lines 0 and 1 again, then the breakpoint on line 2 once more.
    ASSERT_TRUE(tx::test::PumpenBis(
        [&] { return f->FuerStoppGezeigt() && Thread(slot).VariablenFeldLesen(Var(L"a"), L"WERT") == L"xx"; }, 5000));
    // Left checked, the button would again continue at the caret's line instead of simply going on
    // from the stop.
    f->SetChecked(L"chbxMakroZeile", false);
    f->butnWeiterClick();
    ASSERT_TRUE(Beendet(slot));
}

TEST_F(DebuggerImProzess, MausUndFokusKommenVorDerHaltezeileZurueck) {
    HWND fenster = CreateWindowExW(0, L"STATIC", L"Tavolex Debugger Eingabe", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40,
                                   40, 300, 150, nullptr, nullptr, nullptr, nullptr);
    HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 200, 24, fenster, nullptr,
                                nullptr, nullptr);
    // Focus and mouse are placed before the macro starts, because the state from before the stop
    // is the one that has to come back.
    SetForegroundWindow(fenster);
    SetFocus(edit);
    SetCursorPos(123, 234);
    tx::test::PumpenBis([] { return false; }, 100);
    // If the edit never had the focus, the check at the end would prove nothing, so the test ends
    // here in that case.
    ASSERT_EQ(GetFocus(), edit);

    int slot = -1;
    TformDebuggingTavolex* f = BisZumStopp(slot, L"eingabe.kx2", {Setzen(L"a", L"0"), Setzen(L"b", L"1")}, L",1,");
    ASSERT_NE(f, nullptr);
    // The user moves the mouse to the window and clicks "Wiedergabe fortsetzen".
    POINT knopf{5, 5};
    // SetCursorPos takes screen coordinates, so the point 5,5 inside the button is converted
    // first.
    ClientToScreen(f->Control(L"butnWeiter"), &knopf);
    SetCursorPos(knopf.x, knopf.y);
    SetFocus(f->Control(L"butnWeiter"));
    f->butnWeiterClick();
    ASSERT_TRUE(Beendet(slot));
    POINT p{};
    // Polled, since the mouse and the focus may be put back a little later than the moment the
    // status turns 2.
    EXPECT_TRUE(tx::test::PumpenBis([&] { return GetCursorPos(&p) && p.x == 123 && p.y == 234; }, 1000))
        << p.x << "," << p.y;
    EXPECT_TRUE(tx::test::PumpenBis([&] { return GetFocus() == edit; }, 1000)) << "the focus is back in the edit";
    DestroyWindow(fenster);
}

TEST_F(DebuggerImProzess, QuelleNimmtDieSchriftDesEditorsSonstIhreEigene) {
    // With an editor, the font and both styles are set on it and then expected in the debugger.
    // Without one, they are only the expected values.
    struct Fall {
        bool mitEditor;
        memo::MemoFont font;
        unsigned stil0, stil5;
    };
    const Fall faelle[] = {
        {true, {L"Liberation Mono", -17, 0, 1, 0x000000, 0}, 0, memo::fsItalic},
        {false, {L"Courier New", -13, 0, 1, 0x000000, 0}, memo::fsBold, memo::fsBold},
    };
    for (const Fall& fall : faelle) {
        // Declared inside the loop so that the editor of the first row is destroyed before the
        // second row starts; otherwise the second row would still find an open editor.
        std::unique_ptr<editor::TformEditorTavolex> ed;
        if (fall.mitEditor) {
            ed = std::make_unique<editor::TformEditorTavolex>(editor::DateiDienste(dir_ + L"\\", L""),
                                                              EditorProgrammDesProgramms());
            ASSERT_TRUE(ed->Create());
            ed->memoEditor().SetFont(fall.font);
            ed->EditorStyler().AllStyles[0].FontStyle = fall.stil0;
            ed->EditorStyler().AllStyles[5].FontStyle = fall.stil5;
        }
        int slot = -1;
        TformDebuggingTavolex* f = BisZumStopp(slot, L"schrift.kx2", {Setzen(L"a", L"0")}, L",0,");
        ASSERT_NE(f, nullptr);
        memo::MemoWindow& memo = f->memoDebugEditor();
        EXPECT_EQ(memo.Font(), fall.font) << fall.mitEditor;
        ASSERT_NE(memo.SyntaxStyles(), nullptr);
        const auto& stile = memo.SyntaxStyles()->AllStyles;
        // An ASSERT, because the index 5 used below would lie outside a shorter list.
        ASSERT_EQ(stile.size(), 6u);
        EXPECT_EQ(stile[0].FontStyle, fall.stil0) << fall.mitEditor;
        EXPECT_EQ(stile[5].FontStyle, fall.stil5) << fall.mitEditor;
        EXPECT_EQ(stile[1].FontStyle, 0u) << "the other styles stay";
        f->butnWeiterClick();
        ASSERT_TRUE(Beendet(slot));
    }
}

// The source view hints a command's parameters from the editor's templates once the caret passes
// "(", and hides the hint behind ")".
TEST_F(DebuggerImProzess, QuelleZeigtParameterHinweisNachDerKlammer) {
    int slot = -1;
    const std::wstring zeile = Zeile(L"Pause_Intervall", {L"1", Kw(L"MilliSekunden")});
    TformDebuggingTavolex* f = BisZumStopp(slot, L"hinweis.kx2", {zeile, Setzen(L"a", L"0")}, L",0,");
    ASSERT_NE(f, nullptr);
    memo::MemoWindow& memo = f->memoDebugEditor();
    // Columns count from 0, so a caret at this column stands just left of "(", and one step to the
    // right brings it past the bracket.
    const int klammer = static_cast<int>(zeile.find(L'('));
    const int zu = static_cast<int>(zeile.find(L')'));
    memo.SetFocus();
    memo.SetCaretXY(klammer, 0);
    EXPECT_FALSE(IsWindowVisible(memo.HintForm().Handle()));
    struct Schritt {
        int taste;  // pressed with the caret at `vor`
        int vor;
        bool sichtbar;
        const wchar_t* aktuell;  // the parameter drawn bold
    };
    // The rows build on each other: the first key moves the caret from klammer to klammer + 1,
    // where the second row starts. End then takes it behind ")".
    const Schritt schritte[] = {
        {VK_RIGHT, klammer, true, L"Intervall\u201A"},
        {VK_END, klammer + 1, false, L""},
    };
    for (const Schritt& s : schritte) {
        ASSERT_EQ(memo.CurX(), s.vor);
        SendMessageW(memo.Handle(), WM_KEYDOWN, s.taste, 0);
        SendMessageW(memo.Handle(), WM_KEYUP, s.taste, 0);
        EXPECT_TRUE(tx::test::PumpenBis(
            [&] { return IsWindowVisible(memo.HintForm().Handle()) == (s.sichtbar ? TRUE : FALSE); }, 5000))
            << s.taste;
        // The expected text ends in U+201A, a low quotation mark that looks like a comma; typing a
        // real comma here would break the comparison.
        if (s.sichtbar) EXPECT_EQ(memo.Hint().Texte.Current, s.aktuell);
    }
    EXPECT_GT(memo.CurX(), zu);
    f->butnWeiterClick();
    ASSERT_TRUE(Beendet(slot));
}

TEST_F(DebuggerImProzess, RastetBeimVerschiebenAnDenRaendernDerArbeitsflaecheEin) {
    int slot = -1;
    TformDebuggingTavolex* f = BisZumStopp(slot, L"rasten.kx2", {Setzen(L"a", L"0")}, L",0,");
    ASSERT_NE(f, nullptr);
    MONITORINFO mi{};
    // GetMonitorInfoW fails unless the size is filled in first.
    mi.cbSize = sizeof(mi);
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(f->Handle(), MONITOR_DEFAULTTONEAREST), &mi));
    const RECT a = mi.rcWork;
    const int w = 400, h = 300;
    struct Fall {
        int x, y;      // where the user drags the window
        int zx, zy;    // where it stays
    };
    // Offsets of 7, 8 and 10 pixels snap and 11 does not. In the third row the right edge lies 10
    // short of the area and the bottom edge 7 beyond it, so the window moves 10 right and 7 up.
    const Fall faelle[] = {
        {a.left + 8, a.top + 100, a.left, a.top + 100},                       // left edge
        {a.left + 100, a.top - 10, a.left + 100, a.top},                      // top edge, from above
        {a.right - w - 10, a.bottom - h + 7, a.right - w, a.bottom - h},      // right and bottom
        {a.left + 11, a.top + 11, a.left + 11, a.top + 11},                   // too far from every edge
    };
    for (const Fall& fall : faelle) {
        RECT r{fall.x, fall.y, fall.x + w, fall.y + h};
        // The handler changes the rectangle in place, as Windows expects for WM_MOVING. The
        // message is only simulated, so the result is read from r and not from the window.
        SendMessageW(f->Handle(), WM_MOVING, WMSZ_LEFT, reinterpret_cast<LPARAM>(&r));
        EXPECT_EQ(r.left, fall.zx) << fall.x << "," << fall.y;
        EXPECT_EQ(r.top, fall.zy) << fall.x << "," << fall.y;
        // Both sides have to shift together; moving just the snapped edge would resize the window.
        EXPECT_EQ(r.right - r.left, w);
        EXPECT_EQ(r.bottom - r.top, h);
    }
    f->butnWeiterClick();
    ASSERT_TRUE(Beendet(slot));
}

TEST_F(DebuggerImProzess, EineZeileQuelleZeigtZeileNullBeiStoppAnZeileFuenf) {
    const int slot = Starten(L"eins.kx2", {Setzen(L"a", L"0")}, L",0,");
    TformDebuggingTavolex* f = Fenster(slot);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(Gezeigt(f));
    // The thread still waits in its stop: a report at line 5 is shown at the only line.
    SendMessageW(f->Handle(), DebugNachricht(), 1, 5);
    EXPECT_EQ(f->memoDebugEditor().ActiveLine(), 0);
    EXPECT_EQ(f->memoDebugEditor().CurY(), 0);
    f->butnWeiterClick();
    ASSERT_TRUE(Beendet(slot));
}

Pixelbild Bild200x100() {
    // Left half red, right half blue.
    std::vector<uint32_t> pixel(200 * 100);
    // Pixels lie row by row, so x, y is at y * 200 + x. Red is 0x00FF0000 here, while a COLORREF
    // keeps red in its lowest byte; that is why the drawing is later compared with RGB().
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) pixel[static_cast<size_t>(y * 200 + x)] = x < 100 ? 0x00FF0000u : 0x000000FFu;
    return BildAusPixeln(200, 100, pixel);
}

TEST_F(DebuggerImProzess, VariablenRasterMitBildHinweisUndKopieren) {
    // The value of b is the very text the grid shows in place of a picture, so the test can tell a
    // real picture from a text that looks like one.
    const int slot =
        Starten(L"variablen.kx2", {Setzen(L"a", L"eins"), Setzen(L"b", L"[Bild]"), Setzen(L"c", L"drei")}, L",2,");
    TformDebuggingTavolex* f = Fenster(slot);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(Gezeigt(f));
    TMakroDaten& d = *Prg().Wiedergabe.Slot(slot);
    {
        // The thread waits in its stop; the picture and the window title stand for what a macro stores.
        SchreibSperre s(d.SyncVariablen);
        // The write lock covers just this block and is released before the check boxes make the
        // window fill its grid.
        d.Thread->Variablen[0].Bild = Bild200x100();
        d.Thread->Variablen[0].Fenster[FD_Titel].Text = L"Editor";
        d.Thread->Variablen[2].Wert = std::wstring(1500, L'w');
    }
    ui::ListView variablen(f->Control(L"libxVariablen")), felder(f->Control(L"libxFelder"));
    ASSERT_EQ(variablen.RowCount(), 3);
    EXPECT_EQ(variablen.Cell(0, 0), Var(L"a"));
    ASSERT_EQ(felder.RowCount(), 30);
    EXPECT_EQ(felder.Cell(29, 0), L"FensterGr\u00F6\u00DFe");
    for (int i : {0, 1, 2}) variablen.SetChecked(i, true);
    // Field 2 is left out, so grid columns 1, 2 and 3 stand for fields 0, 1 and 3.
    for (int i : {0, 1, 3}) felder.SetChecked(i, true);  // "Wert", "Bild", "Titel"

    ui::GridModel& m = f->gridVariablen().Model();
    // Three variables and a heading row make 4 rows; three fields and the name column make 4
    // columns. Cell takes the column first here, unlike the list views above, which take the row
    // first.
    ASSERT_EQ(m.RowCount(), 4);
    ASSERT_EQ(m.ColCount(), 4);
    EXPECT_EQ(m.Cell(1, 0), L"Wert");
    EXPECT_EQ(m.Cell(2, 0), L"Bild");
    EXPECT_EQ(m.Cell(3, 0), L"Titel");
    EXPECT_EQ(m.Cell(0, 1), Var(L"a"));
    EXPECT_EQ(m.Cell(1, 1), L"eins");
    EXPECT_EQ(m.Cell(2, 1), L"[Bild]");
    EXPECT_EQ(m.Cell(3, 1), L"Editor");
    EXPECT_EQ(m.Cell(1, 2), L"[Bild]");
    EXPECT_FALSE(f->Tabelle().IstBildZelle(2, 1)) << "a value \"[Bild]\" stays text";

    // A 200 x 100 picture in a 100 x 100 cell: 100 x 50 at the cell's top left.
    f->SelectPage(L"Tabs", 1);
    m.SetColWidth(2, 100);
    m.SetRowHeight(1, 100);
    f->gridVariablen().Refresh();
    const ui::GridRect z = m.CellRect(2, 1);
    ASSERT_EQ(z.Width(), 100);
    RECT rc{};
    GetClientRect(f->gridVariablen().Handle(), &rc);
    HDC bildschirm = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(bildschirm);
    // Made from the screen's DC, because a new memory DC holds a monochrome bitmap and a bitmap
    // compatible with it would lose the colours.
    HBITMAP bmp = CreateCompatibleBitmap(bildschirm, rc.right, rc.bottom);
    ReleaseDC(nullptr, bildschirm);
    HGDIOBJ alt = SelectObject(dc, bmp);
    // Drawn into a bitmap rather than read from the screen, so other windows on top cannot change
    // the pixels.
    SendMessageW(f->gridVariablen().Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    // Halved in size, the picture changes colour at x = 50 and ends at y = 50. So 45 is still red,
    // 95 is blue, and 75 down shows the plain background.
    EXPECT_EQ(GetPixel(dc, z.left + 5, z.top + 5), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, z.left + 45, z.top + 45), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, z.left + 95, z.top + 45), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, z.left + 50, z.top + 75), GetSysColor(COLOR_WINDOW)) << "below the picture";
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(dc, alt);
    DeleteObject(bmp);
    DeleteDC(dc);

    // The hint of the current cell: its text, cut after 1000 characters.
    m.SetCurrent(1, 3);
    const ui::GridRect lang = m.CellRect(1, 3);
    f->gridVariablenMouseMove(lang.left + 3, lang.top + 3);
    // The value has 1500 characters; 1000 of them are kept and three are added after the cut.
    EXPECT_EQ(f->gridVariablen().Hint().size(), 1003u);
    f->gridVariablenMouseMove(z.left + 3, z.top + 3);
    EXPECT_EQ(f->gridVariablen().Hint(), L"") << "not over the current cell";

    // "Kopieren": text, the picture, and a value "[Bild]" as text.
    m.SetCurrent(1, 1);
    // The menu item copies the current cell, so each case moves the current cell first.
    ASSERT_TRUE(f->GridMenue().Click(L"itemKopieren"));
    EXPECT_EQ(common::ZwischenablageTextLesen().value_or(L"?"), L"eins");
    m.SetCurrent(2, 1);
    ASSERT_TRUE(f->GridMenue().Click(L"itemKopieren"));
    ASSERT_TRUE(OpenClipboard(nullptr));
    // The handle stays the clipboard's property: it is locked and unlocked but not freed, and it
    // is read before the clipboard is closed.
    HANDLE dib = GetClipboardData(CF_DIB);
    ASSERT_NE(dib, nullptr);
    const auto* kopf = static_cast<const BITMAPINFOHEADER*>(GlobalLock(dib));
    EXPECT_EQ(kopf->biWidth, 200);
    // A DIB stored from the top down has a negative height, so the sign is left out of the
    // comparison.
    EXPECT_EQ(std::abs(kopf->biHeight), 100);
    GlobalUnlock(dib);
    CloseClipboard();
    m.SetCurrent(1, 2);
    ASSERT_TRUE(f->GridMenue().Click(L"itemKopieren"));
    EXPECT_EQ(common::ZwischenablageTextLesen().value_or(L"?"), L"[Bild]");

    f->butnWeiterClick();
    ASSERT_TRUE(Beendet(slot));
}

TEST_F(DebuggerImProzess, SchliessenOhneStoppVerbirgtNurUndLaesstDenMakroLaufen) {
    // A loop without end that reaches its breakpoint (line 4) only once the file exists.
    const std::wstring datei = dir_ + L"\\weiter.txt";
    const int slot = Starten(L"schleife.kx2",
                             {Zeile(L"WiedergabePosition", {Kw(L"Setzen"), Lit(L"p")}),
                              Zeile(L"Var_Datei", {Kw(L"Laden"), Var(L"a"), Kw(L"Wert"), Lit(datei)}),
                              Zeile(L"Var_Wenn_Dann", {Var(L"a"), Kw(L"Wert"), Kw(L"Nicht"), Kw(L"leer"), Kw(L"leer")}),
                              L"[0000000000]  begin", Setzen(L"b", L"gestoppt"), L"[0000000000]  end",
                              Zeile(L"WiedergabePosition", {Kw(L"GeheZu"), Lit(L"p")})},
                             L",4,");
    TformDebuggingTavolex* f = Fenster(slot);
    ASSERT_NE(f, nullptr);
    tx::test::PumpenBis([] { return false; }, 100);
    // Kept apart from f, because the window object is freed after the abort and the last check may
    // then use nothing but the handle.
    const HWND h = f->Handle();
    for (int runde = 0; runde < 2; ++runde) {
        // Posted, so it waits for the pumping below, while the two sent reports are handled at
        // once. No thread stands at a stop, so none of the three may show the window or end the
        // macro.
        PostMessageW(h, WM_CLOSE, 0, 0);
        SendMessageW(h, DebugNachricht(), 0, 0);
        SendMessageW(h, DebugNachricht(), 1, 0);
        tx::test::PumpenBis([] { return false; }, 50);
        EXPECT_FALSE(IsWindowVisible(h));
        EXPECT_FALSE(f->FuerStoppGezeigt());
    }
    EXPECT_NE(Prg().Wiedergabe.Slot(slot)->StatusLesen(), 2);
    // The loop's breakpoint still stops it once the file asks for it.
    ASSERT_TRUE(common::AnsiDateiSchreiben(datei, L"stopp"));
    ASSERT_TRUE(Gezeigt(f));
    EXPECT_EQ(f->memoDebugEditor().ActiveLine(), 4);
    f->butnAbbrechenClick();
    ASSERT_TRUE(Beendet(slot));
    EXPECT_TRUE(tx::test::PumpenBis([h] { return !IsWindow(h); }, 2000)) << "freed after the macro ended";
}

TEST_F(DebuggerImProzess, BeimProgrammendeWerdenZeichnungenBestaetigtUndDieAbmeldungNichtVerhindert) {
    const int slot = Starten(L"ende.kx2", {Setzen(L"a", L"0"), Setzen(L"a", L"1")}, L",1,");
    TformDebuggingTavolex* f = Fenster(slot);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(Gezeigt(f));
    Prg().ProgrammStatus = 2;
    InvalidateRect(f->Handle(), nullptr, TRUE);
    UpdateWindow(f->Handle());
    // A paint handler that does nothing must still validate the area, or Windows would send
    // WM_PAINT again and again.
    EXPECT_FALSE(GetUpdateRect(f->Handle(), nullptr, FALSE));
    // Anything but TRUE would hold up the user's logoff.
    EXPECT_EQ(SendMessageW(f->Handle(), WM_QUERYENDSESSION, 0, 0), TRUE);
    RECT r{5, 5, 405, 305};
    SendMessageW(f->Handle(), WM_MOVING, WMSZ_LEFT, reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ(r.left, 5) << "no snapping either";
    // The window's own handlers rest: its button does not resume the macro.
    SendMessageW(f->Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(f->Control(L"butnWeiter")), BN_CLICKED),
                 reinterpret_cast<LPARAM>(f->Control(L"butnWeiter")));
    tx::test::PumpenBis([] { return false; }, 100);
    // The pumping before this gives a wrongly resumed macro time to reach its end, which would
    // show as status 2.
    EXPECT_NE(Prg().Wiedergabe.Slot(slot)->StatusLesen(), 2);
    // Set back before the button is used, since the window's handlers rest while the status is 2.
    Prg().ProgrammStatus = 1;
    EXPECT_EQ(SendMessageW(f->Handle(), WM_QUERYENDSESSION, 0, 0), TRUE);
    f->butnWeiterClick();
    ASSERT_TRUE(Beendet(slot));
}

}  // namespace

}  // namespace tx::shell
