// Keys through the system: editing in the inspector's memo, the read-only macro memo of the editor,
// dialog keys and the form's shortcut table.
#include "common/zwischenablage_text_win.h"
#include "drei_memos.h"

namespace tx::memo {
namespace {

// Sends simulated keys to the focused memo and checks who handles them: the memo, the dialog
// navigation or the form's shortcut table. The inspector's memo accepts edits, while the editor's
// is read-only and selects and copies whole macro blocks. Tests that type give their target the
// focus first, because the same key has another effect elsewhere.
TEST_F(DreiMemos, InspectorEditsAndUndoes) {
    ASSERT_TRUE(inspektor.SetFocus());
    // Set beforehand for the S+INSERT step, which pastes it.
    ASSERT_TRUE(common::ZwischenablageTextSetzen(L"xy"));
    struct Schritt {
        const wchar_t* taste;
        const wchar_t* text;
        // Expected state after the key: caret column and line, number of undo steps, and how many
        // of them are undone. C+Z after the second step leaves anzahl at 2 and raises position to
        // 1; C+Y brings it back to 0.
        int x, y, anzahl, position;
    } const schritte[] = {
        {L"t:ab", L"ab", 2, 0, 1, 0},         {L"k:ENTER", L"ab\r\n", 0, 1, 1, 0},  // typed where "ab" ended: one step
        {L"k:BACK", L"ab", 2, 0, 2, 0},       {L"k:C+Z", L"ab\r\n", 0, 1, 2, 1},   {L"k:C+Y", L"ab", 2, 0, 2, 0},
        {L"k:S+INSERT", L"abxy", 4, 0, 3, 0}, {L"k:TAB", L"abxy    ", 8, 0, 4, 0}, {L"k:A+BACK", L"abxy", 4, 0, 4, 1},
        {L"k:C+SPACE", L"abxy", 4, 0, 4, 1},  // starts auto-completion: no blank
    };
    // The rows build on each other, since text, caret and undo list carry over; a row cannot be
    // moved or dropped alone.
    for (const auto& s : schritte) {
        Eingabe({s.taste});
        EXPECT_EQ(inspektor.Lines().GetText(), s.text) << s.taste;
        EXPECT_EQ(inspektor.CurX(), s.x) << s.taste;
        EXPECT_EQ(inspektor.CurY(), s.y) << s.taste;
        EXPECT_EQ(inspektor.GetUndoList().Count(), s.anzahl) << s.taste;
        EXPECT_EQ(inspektor.GetUndoList().Position, s.position) << s.taste;
    }
    EXPECT_EQ(GetFocus(), inspektor.Handle());
}

TEST_F(DreiMemos, EditorTakesEnterButNotTab) {
    Zeilen(editor, {kT + L"x()", kT + L"y()"});
    const std::wstring vorher = editor.Lines().GetText();
    int enter = 0;
    editor.OnKeyDown = [&](int& k, unsigned) { enter += k == VK_RETURN; };
    ASSERT_TRUE(editor.SetFocus());
    Eingabe({L"k:ENTER"});
    EXPECT_EQ(enter, 1);
    // Enter reached the memo's key handler and did not press the form's default button.
    EXPECT_EQ(form.standardKlicks, 0);
    Eingabe({L"k:TAB"});
    // Tab is left to the dialog navigation, so the focus moves on and the text stays as it was.
    EXPECT_NE(GetFocus(), editor.Handle());
    EXPECT_EQ(editor.Lines().GetText(), vorher);
}

TEST_F(DreiMemos, ReadOnlyMacroMemoSelectsBlocksAndCopiesLines) {
    Zeilen(editor,
           {kT + L"a()", kT + L"Var_Wenn_Dann(1)", kT + L"begin", kT + L"  x()\u007F\u0081", kT + L"end", kT + L"b()"});
    const std::wstring vorher = editor.Lines().GetText();
    editor.SetCaretXY(0, 1);
    ASSERT_TRUE(editor.SetFocus());
    Eingabe({L"k:S+DOWN"});
    // Minimum and maximum, because a selection may run in either direction.
    EXPECT_EQ(std::min(editor.SelStartY(), editor.SelEndY()), 1);
    EXPECT_EQ(std::max(editor.SelStartY(), editor.SelEndY()), 4);
    Eingabe({L"t:qw", L"k:BACK", L"k:DELETE"});
    EXPECT_EQ(editor.Lines().GetText(), vorher);
    // Overwrites what an earlier copy left, so that old text cannot satisfy the check.
    common::ZwischenablageTextSetzen(L"");
    Eingabe({L"k:C+C"});
    EXPECT_EQ(common::ZwischenablageTextLesen().value_or(L"?"),
              kT + L"Var_Wenn_Dann(1)\r\n" + kT + L"begin\r\n" + kT + L"  x()\u007F\r\n" + kT + L"end");
}

TEST_F(DreiMemos, FormShortcutComesBeforeTheMemo) {
    int formular = 0, memo = 0;
    form.AddShortcut({'F', ui::ModCtrl, [&] { ++formular; }});
    // Both memos count into the same variable, so it stays 0 only if neither of them saw the key.
    editor.OnFind = [&] { ++memo; };
    inspektor.OnFind = [&] { ++memo; };
    ASSERT_TRUE(editor.SetFocus());
    Eingabe({L"k:C+F"});
    EXPECT_EQ(formular, 1);
    EXPECT_EQ(memo, 0);
    // A shortcut bound to one control acts only while that control has the focus.
    int entfernen = 0;
    // The fourth value binds the shortcut to the editor's window. In the inspector Delete
    // therefore edits, "abc" becoming "bc", and only with the editor focused does the shortcut
    // run.
    form.AddShortcut({VK_DELETE, 0, [&] { ++entfernen; }, editor.Handle()});
    ASSERT_TRUE(inspektor.SetFocus());
    Zeilen(inspektor, {L"abc"});
    Eingabe({L"k:DELETE"});
    EXPECT_EQ(entfernen, 0);
    EXPECT_EQ(inspektor.Lines().Get(0), L"bc");
    ASSERT_TRUE(editor.SetFocus());
    Eingabe({L"k:DELETE"});
    EXPECT_EQ(entfernen, 1);
}

// A hidden memo reports the refusal through its return value, and showing it again is enough to
// make it focusable.
TEST_F(DreiMemos, FocusIsRefusedWhileHidden) {
    ShowWindow(debugger.Handle(), SW_HIDE);
    EXPECT_FALSE(debugger.SetFocus());
    ShowWindow(debugger.Handle(), SW_SHOW);
    EXPECT_TRUE(debugger.SetFocus());
}

}  // namespace
}  // namespace tx::memo
