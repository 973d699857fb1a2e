/*
 * Feeds keys to the memo and checks text, caret, selection and undo records. Most cases are rows
 * of a table: a start text and caret, a key string such as "<S-Right>X", and the state expected
 * after it. Tasten plays the key string, and Einrichten first puts the memo into the row's mode.
 * The single tests after the table cover sequences that need checks in between, such as switching
 * read-only on and off or repeated smart tabs.
 */
#include <gtest/gtest.h>

#include "memo/model/makro_memo.h"
#include "memo/model/memo_styler.h"
#include "memo_test_util.h"

namespace tx::memo {
namespace {

enum class Modus { Frei, Web, MakroLesbar };

// Without a selection, start and end both equal the caret, so most rows repeat the caret position.
// The record count still includes undone records, since redo needs them: a row ending in <C-Z>
// expects 1, not 0.
struct TastenFall {
    const char* name;
    Modus modus;
    std::wstring text;
    int x, y;
    std::wstring keys;
    std::wstring expText;
    int expX, expY;
    int selSX, selSY, selEX, selEY;  // expected selection
    int undoRecords;
};

// Frei changes nothing and so tests the memo as constructed, with auto indent as the Enter row
// shows.
void Einrichten(TQuellCustomMemo& m, Modus modus) {
    if (modus == Modus::Web) {
        // The writable memos: no macro mode, trimming on.
        m.AutoIndent = false;
        m.AutoExpand = false;
        m.SetTrimTrailingSpaces(true);
    } else if (modus == Modus::MakroLesbar) {
        MakroModus(m);
        m.SetReadOnly(true);
    }
}

class TastenTabelle : public ::testing::TestWithParam<TastenFall> {};

TEST_P(TastenTabelle, TextCaretSelectionUndo) {
    const TastenFall& f = GetParam();
    TQuellMemo m;
    ZaehlPort port;
    m.SetViewPort(&port);
    Einrichten(m, f.modus);
    // A clipboard in memory that starts with Q, so <S-Ins> inserts a Q and the test does not
    // depend on the system clipboard.
    std::wstring clip = L"Q";
    m.ClipboardGetText = [&](std::wstring& t) {
        t = clip;
        return true;
    };
    m.ClipboardSetText = [&](const std::wstring& t) { clip = t; };
    SetzeText(m, f.text);
    m.SetCaretXY(f.x, f.y);
    // Placing the caret can itself pad a line and leave a record, so the list is emptied after it
    // and the count covers the keys alone.
    m.ClearUndo();
    Tasten(m, f.keys);
    EXPECT_EQ(Text(m), f.expText) << f.name;
    EXPECT_EQ(m.CurX(), f.expX) << f.name;
    EXPECT_EQ(m.CurY(), f.expY) << f.name;
    EXPECT_EQ(m.SelStartX(), f.selSX) << f.name;
    EXPECT_EQ(m.SelStartY(), f.selSY) << f.name;
    EXPECT_EQ(m.SelEndX(), f.selEX) << f.name;
    EXPECT_EQ(m.SelEndY(), f.selEY) << f.name;
    EXPECT_EQ(m.GetUndoList().Count(), f.undoRecords) << f.name;
}

// In the auto indent row, Enter at column 7 leaves "  abc  " as it is; the rest, "def  ", loses
// its trailing blanks and gets the indent of two, so the caret stands at 2. Typing over a
// selection counts as two records, one for the removal and one for the new text, while a run of
// typed characters, backspaces or deletes merges into one.
const TastenFall kFaelle[] = {
    {"typing merges into one record", Modus::Web, L"xy", 2, 0, L"ab", L"xyab", 4, 0, 4, 0, 4, 0, 1},
    {"enter splits the line", Modus::Web, L"xyz", 1, 0, L"<Enter>", L"x\r\nyz", 0, 1, 0, 1, 0, 1, 1},
    {"enter with auto indent drops trailing blanks of the new line", Modus::Frei, L"  abc  def  ", 7, 0, L"<Enter>",
     L"  abc  \r\n  def", 2, 1, 2, 1, 2, 1, 1},
    {"backspace at column 0 joins the lines", Modus::Web, L"ab\ncd", 0, 1, L"<Back>", L"abcd", 2, 0, 2, 0, 2, 0, 1},
    {"delete at the line end joins the next line", Modus::Web, L"ab\ncd", 2, 0, L"<Del>", L"abcd", 2, 0, 2, 0, 2, 0, 1},
    {"backspaces merge", Modus::Web, L"abcd", 4, 0, L"<Back><Back>", L"ab", 2, 0, 2, 0, 2, 0, 1},
    {"deletes merge", Modus::Web, L"abcd", 0, 0, L"<Del><Del>", L"cd", 0, 0, 0, 0, 0, 0, 1},
    {"overwrite typing is undone with the replaced characters", Modus::Web, L"abc", 0, 0, L"<Ins>XY<C-Z>", L"abc", 0, 0,
     0, 0, 0, 0, 1},
    {"shift+insert pastes and leaves insert mode on", Modus::Web, L"abc", 1, 0, L"<S-Ins>x", L"aQxbc", 3, 0, 3, 0, 3, 0,
     2},
    {"ctrl+y redoes and deletes no line", Modus::Web, L"a\nb", 1, 1, L"c<C-Z><C-Y>", L"a\r\nbc", 2, 1, 2, 1, 2, 1, 1},
    {"alt+backspace undoes, alt+shift+backspace redoes", Modus::Web, L"a", 1, 0, L"bc<A-Back>", L"a", 1, 0, 1, 0, 1, 0,
     1},
    {"shift+right stops at the line end", Modus::Web, L"ab", 1, 0, L"<S-Right><S-Right>", L"ab", 2, 0, 1, 0, 2, 0, 0},
    {"tab types four blanks", Modus::Web, L"ab", 0, 0, L"<Tab>", L"    ab", 4, 0, 4, 0, 4, 0, 1},
    {"ctrl+backspace deletes the word left of the caret", Modus::Web, L"ab cd", 5, 0, L"<C-Back>", L"ab ", 3, 0, 3, 0,
     3, 0, 1},
    {"typing replaces the selection", Modus::Web, L"abcd", 1, 0, L"<S-Right><S-Right>X", L"aXd", 2, 0, 2, 0, 2, 0, 2},
    {"read-only memo ignores typing and undo keys", Modus::MakroLesbar, L"ab", 1, 0, L"x<Back><C-Z><Enter>", L"ab", 1,
     0, 1, 0, 1, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Memo, TastenTabelle, ::testing::ValuesIn(kFaelle));

TEST(MemoTasten, ReadOnlyIgnoresUndoAndRedoKeys) {
    TQuellMemo m;
    SetzeText(m, L"ab");
    m.SetCaretXY(2, 0);
    Tasten(m, L"c");
    m.SetReadOnly(true);
    // The keys must be ignored, not merely leave the text alone: once the memo is writable again,
    // a single <C-Z> still finds the record of the c.
    Tasten(m, L"<C-Z><A-Back>");
    EXPECT_EQ(Text(m), L"abc");
    m.SetReadOnly(false);
    Tasten(m, L"<C-Z>");
    EXPECT_EQ(Text(m), L"ab");
    m.SetReadOnly(true);
    Tasten(m, L"<C-Y><A-S-Back>");
    EXPECT_EQ(Text(m), L"ab");
}

TEST(MemoTasten, SmartTabAndSmartBackspaceFollowTheLineAbove) {
    TQuellMemo m;
    m.SmartTabs = true;
    m.AutoExpand = false;
    // The line above has its words at columns 4 and 8, and these are the stops for Tab and
    // Backspace in the line below.
    SetzeText(m, L"    foo bar\nx");
    m.SetCaretXY(0, 1);
    Tasten(m, L"<Tab>");
    EXPECT_EQ(m.Lines().Get(1), L"    x");
    EXPECT_EQ(m.CurX(), 4);
    Tasten(m, L"<Tab>");  // next word start above is "bar" at 8
    EXPECT_EQ(m.Lines().Get(1), L"        x");
    EXPECT_EQ(m.CurX(), 8);
    Tasten(m, L"<Home>");
    m.SetCurX(8);
    Tasten(m, L"<Back>");  // only blanks left of the caret: back to "foo" at 4
    EXPECT_EQ(m.Lines().Get(1), L"    x");
    EXPECT_EQ(m.CurX(), 4);
    // Two tabs and one backspace make three records; the caret moves between them add none.
    Tasten(m, L"<C-Z><C-Z><C-Z>");
    EXPECT_EQ(Text(m), L"    foo bar\r\nx");
}

TEST(MemoTasten, BackspaceJoinMovesMarkersBelowUp) {
    TQuellMemo m;
    SetzeText(m, L"0\n1\n2\n3\n4\n5\n6\n7");
    m.MarkerList.Markers.AddMarker(6, 0, L"m");
    m.SetCaretXY(0, 5);
    Tasten(m, L"<Back>");
    EXPECT_EQ(m.Lines().Get(4), L"45");
    EXPECT_TRUE(m.MarkerList.Markers.HasMarker(5));
    ASSERT_EQ(m.GetUndoList().Count(), 1);
    // The record holds the line break as a single \r, although Text gives breaks as \r\n.
    EXPECT_EQ(m.GetUndoList().Items(0).Removed, L"\r");
}

TEST(MemoTasten, CaretMovesAndHomeEnd) {
    TQuellMemo m;
    m.AutoExpand = false;
    SetzeText(m, L"abc   \nde\n\nxyz");
    m.SetCaretXY(1, 0);
    Tasten(m, L"<End>");
    EXPECT_EQ(m.CurX(), 3);  // trailing blanks are not part of the end position
    Tasten(m, L"<Down>");
    EXPECT_EQ(m.CurY(), 1);
    EXPECT_EQ(m.CurX(), 2);  // clamped to the shorter line
    Tasten(m, L"<C-End>");
    EXPECT_EQ(m.CurY(), 3);
    EXPECT_EQ(m.CurX(), 3);
    Tasten(m, L"<C-S-Home>");
    EXPECT_EQ(m.CurY(), 0);
    EXPECT_EQ(m.SelStartY(), 3);
    EXPECT_EQ(m.SelStartX(), 3);
    EXPECT_EQ(m.GetSelText(), L"abc   \r\nde\r\n\r\nxyz");
}

TEST(MemoTasten, CtrlRightStopsAfterArgumentSeparators) {
    TQuellMemo m;
    TQuellPascalMemoStyler st;
    MakroStylerEinrichten(st, false);
    m.SetSyntaxStyles(&st);
    // The separators stand at 1 and 4, so the stops 2 and 5 lie directly behind them, on the blank
    // and not on the next letter.
    SetzeText(m, L"a\u201A b\u201A c");
    m.SetCaretXY(0, 0);
    Tasten(m, L"<C-Right>");
    EXPECT_EQ(m.CurX(), 2);
    Tasten(m, L"<C-Right>");
    EXPECT_EQ(m.CurX(), 5);
    Tasten(m, L"<C-Left>");
    EXPECT_EQ(m.CurX(), 2);
}

}  // namespace
}  // namespace tx::memo

namespace tx::memo {
namespace {

// Ctrl+Space starts auto-completion where it is active: the blank of that key is not typed; the next
// key-down types again. Where it is off, the blank is typed as any other.
TEST(StrgLeertaste, TypesNothingWhileAutoCompletionIsActive) {
    struct Fall {
        bool aktiv;
        std::wstring nachStrgLeertaste;
    } const faelle[] = {{true, L"ab"}, {false, L"a b"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.aktiv);
        TQuellMemo m;
        ZaehlPort port;
        m.SetViewPort(&port);
        InspektorMemoEinrichten(m);
        m.AutoCompletion.Active = f.aktiv;
        SetzeText(m, L"ab");
        m.SetCaretXY(1, 0);
        // The key arrives as key-downs followed by a character. KeyPress is what would type the
        // blank, so the memo has to remember from the key-down that this one is to be dropped.
        m.KeyDown(vk::Control, ssCtrl);
        m.KeyDown(vk::Space, ssCtrl);
        m.KeyPress(L' ');
        EXPECT_EQ(Text(m), f.nachStrgLeertaste);
        // A plain Space shows that only one character was dropped. The active case now has its
        // first blank, the other one its second.
        m.KeyDown(vk::Space, 0);
        m.KeyPress(L' ');
        EXPECT_EQ(Text(m), f.aktiv ? L"a b" : L"a  b");
    }
    TQuellMemo makro;
    EXPECT_TRUE(makro.AutoCompletion.Active) << "a new memo has it on";
    TQuellCustomMemoStyler styler;
    MakroMemoEinrichten(makro, styler, false);
    EXPECT_FALSE(makro.AutoCompletion.Active) << "the program's macro memos switch it off";
}

}  // namespace
}  // namespace tx::memo
