// The find dialog, the parameter hint window, painting inside an update and GDI objects.
#include "drei_memos.h"
#include "memo/quell_memo_find_dialog_win.h"

#include <commctrl.h>

namespace tx::memo {
namespace {

// Drives the find dialog and the parameter hint as live windows and checks what a user would
// notice: selection, focus, visibility, pixels and paint counts. Find Next goes in as a sent
// command and typing as simulated keys; results that may arrive late are awaited by pumping
// messages up to a time limit. Typed keys go to whatever holds the focus, so tests that type set
// the focus first. The last two tests need no fixture of their own and measure repainting and GDI
// objects on the plain three memos.
class Suche : public DreiMemos {
protected:
    // The send returns once the dialog has handled the press; the pumping then lets messages still
    // in the queue run before the caller checks anything.
    void Weiter(HWND dlg) {
        SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, IDOK)));
        Pumpen(60);
    }
};

TEST_F(Suche, FindNextSelectsSuccessiveHitsThenSaysSo) {
    Zeilen(editor, {kT + L"a()", kT + L"Var_Wenn_Dann(1)", kT + L"begin", kT + L"  x()", kT + L"end", kT + L"b()",
                    kT + L"Wiederholungen(2)", kT + L"begin", kT + L"end"});
    std::vector<std::wstring> boxen;
    // A real message box would wait for a click and stall the test; this replacement records the
    // text and answers at once.
    ui::SetPlatformMessageBox([&](HWND, const std::wstring& text, const std::wstring&, UINT type) {
        boxen.push_back(text);
        EXPECT_EQ(type, UINT(MB_OK | MB_ICONINFORMATION));
        return IDOK;
    });
    TQuellMemoFindDialog fd;
    fd.QuellMemo = &editor;
    fd.NotFoundMessage = L"Suche beendet. Kein Treffer.";
    int fertig = 0, treffer = 0;
    fd.OnFindDone = [&] { ++fertig; };
    fd.OnFindText = [&] { ++treffer; };
    ASSERT_TRUE(fd.Execute());
    HWND dlg = fd.DialogHandle();
    ASSERT_TRUE(IsWindowVisible(dlg));
    EXPECT_TRUE(editor.FindDialogOpen);
    SetDlgItemTextW(dlg, edt1, L"end");
    for (int line : {4, 8}) {
        // Find Next is pressed in the dialog once it is the active window, as a user's click finds
        // it: with a window manager the dialog's activation arrives some time after it is shown.
        Vordergrund(dlg);
        ASSERT_EQ(GetForegroundWindow(), dlg) << line;
        // Taken before the press, so that the wait below needs a new hit and is not satisfied by
        // the one from the previous pass.
        const int vorher = treffer;
        Weiter(dlg);
        ASSERT_TRUE(PumpenBis([&] { return treffer > vorher; }, 30000)) << line;
        EXPECT_EQ(editor.SelStartY(), line);
        // kT fills columns 0 to 13, so "end" starts at 14; the end column 17 is exclusive.
        EXPECT_EQ(editor.SelStartX(), 14);
        EXPECT_EQ(editor.SelEndX(), 17);
        // The memo takes the focus, which activates the form; with a window manager the activation
        // of the other top-level window completes asynchronously.
        EXPECT_TRUE(PumpenBis([&] { return GetFocus() == editor.Handle(); }, 30000))
            << line << ": focus " << GetFocus() << ", memo " << editor.Handle();
        // The hit has moved activation from the dialog to the form, which is why each pass brings
        // the dialog to the front again.
        EXPECT_EQ(GetForegroundWindow(), form.Handle());
    }
    EXPECT_EQ(treffer, 2);
    Weiter(dlg);
    ASSERT_TRUE(PumpenBis([&] { return fertig > 0; }, 30000));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0], L"Suche beendet. Kein Treffer.");
    EXPECT_EQ(fertig, 1);
    EXPECT_FALSE(editor.HasSelection());
    SendMessageW(dlg, WM_COMMAND, IDCANCEL, reinterpret_cast<LPARAM>(GetDlgItem(dlg, IDCANCEL)));
    Pumpen(60);
    EXPECT_FALSE(editor.FindDialogOpen);
    EXPECT_EQ(fd.DialogHandle(), nullptr);
}

TEST_F(Suche, SelectionStaysVisibleWhileTheDialogIsOpen) {
    Zeilen(inspektor, {L"one two three"});
    // Precondition: this memo normally hides its selection without the focus, so a visible one
    // below is owed to the open dialog.
    ASSERT_TRUE(inspektor.HideSelection());
    TQuellMemoFindDialog fd;
    fd.QuellMemo = &inspektor;
    // Keeps the focus out of the memo after a hit; with the focus there, the selection would show
    // anyway and prove nothing.
    fd.FocusMemo = false;
    ASSERT_TRUE(fd.Execute());
    HWND dlg = fd.DialogHandle();
    SetDlgItemTextW(dlg, edt1, L"two");
    Weiter(dlg);
    ASSERT_EQ(inspektor.GetSelText(), L"two");
    ASSERT_NE(GetFocus(), inspektor.Handle());
    // "two" begins at column 4, behind "one ", so this cell lies inside the selection.
    const POINT p = Zelle(inspektor, 4, 0);
    {
        const Abzug a(inspektor.Handle());
        // Colours are in COLORREF order with blue in the high byte: 0x800000 is the dark blue of
        // the selection background.
        EXPECT_EQ(a.Pixel(p.x, p.y - inspektor.LineHeight() / 2 + 1), 0x800000u);
    }
    fd.CloseDialog();
    Pumpen(30);
    const Abzug a(inspektor.Handle());
    // The same pixel is white again, because HideSelection takes effect once the dialog has
    // closed.
    EXPECT_EQ(a.Pixel(p.x, p.y - inspektor.LineHeight() / 2 + 1), 0xFFFFFFu);
}

TEST_F(Suche, TabMovesWithinTheDialog) {
    TQuellMemoFindDialog fd;
    fd.QuellMemo = &editor;
    ASSERT_TRUE(fd.Execute());
    HWND dlg = fd.DialogHandle();
    Vordergrund(dlg);
    HWND feld = GetDlgItem(dlg, edt1);
    SetFocus(feld);
    ASSERT_EQ(GetFocus(), feld);
    Eingabe({L"k:TAB"});
    EXPECT_NE(GetFocus(), feld);
    EXPECT_TRUE(IsChild(dlg, GetFocus()));
    fd.CloseDialog();
    Pumpen(30);
    Vordergrund(form.Handle());
}

// With QuellMemo left null, Execute returns false and creates no window.
TEST_F(Suche, ExecuteWithoutAMemoDoesNothing) {
    TQuellMemoFindDialog fd;
    EXPECT_FALSE(fd.Execute());
    EXPECT_EQ(fd.DialogHandle(), nullptr);
}

// ---------------------------------------------------------------- parameter hint

class Hinweis : public DreiMemos {
protected:
    void SetUp() override {
        DreiMemos::SetUp();
        editor.SetReadOnly(false);
        // The arguments are separated by U+201A, not by an ASCII comma; typed text must use the
        // same character to move on to the next argument.
        editorStyler.HintParameter.Parameters = {L"Pause_Intervall(Intervall\u201A Einheit);"};
        Zeilen(editor, {kT, kT + L"x()"});
        editor.SetCaretXY(14, 0);
        ASSERT_TRUE(editor.SetFocus());
    }
    HWND Fenster() { return editor.HintForm().Handle(); }
};

TEST_F(Hinweis, FollowsTheArgumentsAndKeepsTheFocus) {
    Eingabe({L"t:Pause_Intervall"});
    EXPECT_FALSE(IsWindowVisible(Fenster()));
    // The window is there as soon as the "(" has been handled, no timer between.
    SendMessageW(editor.Handle(), WM_CHAR, L'(', 0);
    ASSERT_TRUE(IsWindowVisible(Fenster()));
    EXPECT_EQ(GetFocus(), editor.Handle());
    RECT r{};
    GetWindowRect(Fenster(), &r);
    POINT o{0, 0};
    ClientToScreen(editor.Handle(), &o);
    EXPECT_EQ(r.top, o.y + editor.LineHeight());
    EXPECT_EQ(editor.Hint().Texte.BoldPart, 2);
    EXPECT_EQ(editor.Hint().Texte.Current, L"Intervall\u201A");
    // Drawn bold: more ink than the same texts without a bold part.
    auto tinte = [&] {
        // Counts the pixels that differ from the background, which is sampled at (1,1); the
        // outermost pixel on each side is left out.
        const Abzug a(Fenster());
        RECT rc{};
        GetClientRect(Fenster(), &rc);
        int n = 0;
        for (const auto& [farbe, anzahl] : a.Farben(1, 1, rc.right - 1, rc.bottom - 1))
            if (farbe != a.Pixel(1, 1)) n += anzahl;
        return n;
    };
    const int fett = tinte();
    HintZustand ohne = editor.Hint();
    ohne.Texte.BoldPart = 0;
    // Same texts at the same place with BoldPart 0, so only the weight of the letters can change
    // the count.
    editor.HintForm().Zeigen(ohne, r.left, r.top, GetSysColor(COLOR_INFOBK), 0);
    EXPECT_GT(fett, tinte());
    // Puts the memo's own hint state back in the window after the direct call above.
    editor.ShowHintParameter();
    Eingabe({L"t:500\u201A "});
    EXPECT_EQ(editor.Hint().Texte.Before, L"Intervall\u201A");
    EXPECT_EQ(editor.Hint().Texte.Current, L" Einheit");
    EXPECT_TRUE(IsWindowVisible(Fenster()));
    EXPECT_EQ(GetFocus(), editor.Handle());
    Eingabe({L"t:)"});
    EXPECT_FALSE(IsWindowVisible(Fenster()));
}

TEST_F(Hinweis, DelayHidesItAndCloseOnlyHidesIt) {
    editor.SetAutoHintParameterDelay(300);
    Eingabe({L"t:Pause_Intervall(5"});
    ASSERT_TRUE(IsWindowVisible(Fenster()));
    editor.ShowHintParameter();  // an update: the delay starts again
    const DWORD start = GetTickCount();
    EXPECT_TRUE(PumpenBis([&] { return !IsWindowVisible(Fenster()); }, 3000));
    // 250 instead of the full 300 ms allows for the coarse steps of GetTickCount.
    EXPECT_GE(GetTickCount() - start, 250u);
    // The caret moves from behind the 5 to just behind "(", still inside the call, and that brings
    // the hint back.
    Eingabe({L"k:LEFT"});
    ASSERT_TRUE(IsWindowVisible(Fenster()));
    HWND vorher = Fenster();
    // Closing must hide the window without destroying it: the memo shows the same handle again on
    // the next key.
    SendMessageW(Fenster(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(vorher));
    EXPECT_FALSE(IsWindowVisible(vorher));
    Eingabe({L"k:RIGHT"});
    EXPECT_EQ(Fenster(), vorher);
    EXPECT_TRUE(IsWindowVisible(Fenster()));
    EXPECT_EQ(GetFocus(), editor.Handle());
}

// ---------------------------------------------------------------- update bracket and resources

int gMalen = 0;
// Each message is passed on, WM_PAINT too; otherwise the update region would stay invalid and
// Windows would keep sending paints.
LRESULT CALLBACK MalenZaehlen(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
    if (m == WM_PAINT) ++gMalen;
    return DefSubclassProc(h, m, w, l);
}

TEST_F(DreiMemos, UpdateBracketHoldsThePaintsAndRepaintsOnce) {
    std::vector<std::wstring> z(200, L"zeile");
    Zeilen(inspektor, z);
    // Flushes the paint still pending from filling the memo, so that it is not counted later.
    UpdateWindow(inspektor.Handle());
    ASSERT_TRUE(SetWindowSubclass(inspektor.Handle(), MalenZaehlen, 1, 0));
    int aenderungen = 0;
    inspektor.OnChange = [&] { ++aenderungen; };
    // First pass: the memo's own bracket; second pass: the one of its line list.
    for (bool liste : {false, true}) {
        aenderungen = 0;
        gMalen = 0;
        liste ? inspektor.Lines().BeginUpdate() : inspektor.BeginUpdate();
        // i % 200 stays within the 200 lines, so each line is replaced five times.
        for (int i = 0; i < 1000; ++i) inspektor.Lines().Put(i % 200, L"neu " + std::to_wstring(i));
        InvalidateRect(inspektor.Handle(), nullptr, FALSE);
        Pumpen(200);
        EXPECT_LT(gMalen, 3) << liste;
        gMalen = 0;
        liste ? inspektor.Lines().EndUpdate() : inspektor.EndUpdate();
        Pumpen(200);
        EXPECT_EQ(gMalen, 1) << liste;
        if (!liste) EXPECT_EQ(aenderungen, 0);  // the memo's bracket holds its change events too
    }
    RemoveWindowSubclass(inspektor.Handle(), MalenZaehlen, 1);
}

// Painting, hints and font changes leave the process's GDI objects as they were. (Wine reports no
// GDI objects at all; the check bites on Windows.)
TEST_F(DreiMemos, PaintsHintsAndFontChangesFreeTheirGdiObjects) {
    editor.SetReadOnly(false);
    editorStyler.HintParameter.Parameters = {L"Pause_Intervall(Intervall\u201A Einheit);"};
    Zeilen(editor, {kT + L"Pause_Intervall(500\u201A 1000)", kT + L"x()"});
    UpdateWindow(editor.Handle());
    // Showing the hint once before the baseline lets objects created on first use exist already,
    // so they do not count as a leak.
    editor.ShowHintParameter();
    editor.HideHint();
    const DWORD vorher = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    for (int i = 0; i < 1000; ++i) {
        InvalidateRect(editor.Handle(), nullptr, FALSE);
        UpdateWindow(editor.Handle());
    }
    for (int i = 0; i < 100; ++i) {
        // The text behind "(" starts at column 30 and the separator is at 33, so columns 30 to 33
        // lie in the first argument and 34 to 37 in the second; the bold part keeps changing.
        editor.SetCaretXY(30 + i % 8, 0);
        editor.ShowHintParameter();
        UpdateWindow(editor.HintForm().Handle());
    }
    editor.HideHint();
    for (int i = 0; i < 50; ++i) {
        MemoFont f = editor.Font();
        // The two heights alternate, so each pass after the first really changes the font.
        f.Height = (i % 2) ? -13 : -16;
        editor.SetFont(f);
        UpdateWindow(editor.Handle());
    }
    Pumpen(50);
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), vorher);
}

}  // namespace
}  // namespace tx::memo
