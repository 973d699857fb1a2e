/*
 * Drives the memo's undo history through its public calls: a fresh TQuellMemo is loaded, changed
 * by keys, a line deletion or inserted text, then taken back and forth with Undo and Redo. After
 * the steps the text is compared, and where it matters also the caret, the record count or the
 * reported state. Text reads the lines back joined by \r\n, even where they were loaded with \n,
 * so the expected strings use that form.
 */
#include <gtest/gtest.h>

#include "memo_test_util.h"

namespace tx::memo {
namespace {

TEST(MemoUndo, ChangeAfterUndoStartsNewHistory) {
    TQuellMemo m;
    SetzeText(m, L"12");
    m.SetCaretXY(0, 0);
    Tasten(m, L"ab");
    m.Undo();
    ASSERT_EQ(Text(m), L"12");
    // Column 2 is where "ab" ended, so "c" would continue that record if an undone record could
    // still be merged into. The one Undo below must take away "c" alone.
    m.SetCaretXY(2, 0);  // where the undone record ended
    Tasten(m, L"c");
    EXPECT_EQ(Text(m), L"12c");
    EXPECT_FALSE(m.CanRedo());
    EXPECT_EQ(m.GetUndoList().Count(), 1);
    m.Undo();
    EXPECT_EQ(Text(m), L"12");
    m.Redo();
    EXPECT_EQ(Text(m), L"12c");
}

TEST(MemoUndo, LimitKeepsTheNewestHundred) {
    TQuellMemo m;
    m.AutoExpand = false;
    for (int i = 0; i < 101; ++i) {
        m.SetCaretXY(0, 0);  // a new place each time: no merging
        m.KeyPress(L'a');
        m.SetCaretXY(1, 0);
        m.KeyPress(13);
    }
    EXPECT_EQ(m.GetUndoList().Count(), 100);
    int undos = 0;
    while (m.CanUndo()) {
        m.Undo();
        ++undos;
    }
    EXPECT_EQ(undos, 100);
    // The limit is held between 1 and 100: 0 becomes 1 and 500 becomes 100.
    m.SetUndoLimit(0);
    EXPECT_EQ(m.UndoLimit(), 1);
    m.SetUndoLimit(500);
    EXPECT_EQ(m.UndoLimit(), 100);
}

TEST(MemoUndo, EnterWithIndentIsUndoneAndRedoneOnce) {
    TQuellMemo m;
    SetzeText(m, L"  ab");
    m.SetCaretXY(4, 0);
    Tasten(m, L"<Enter>");
    ASSERT_EQ(Text(m), L"  ab\r\n  ");
    m.Undo();
    EXPECT_EQ(Text(m), L"  ab");
    // The record already holds the two indent spaces. If Redo ran Enter's own indenting again, the
    // new line would start with four.
    m.Redo();
    EXPECT_EQ(Text(m), L"  ab\r\n  ");
    EXPECT_EQ(m.CurX(), 2);
    EXPECT_EQ(m.CurY(), 1);
}

TEST(MemoUndo, UndoChangeEventReportsBothDirections) {
    TQuellMemo m;
    std::vector<std::pair<bool, bool>> events;
    m.OnUndoChange = [&](bool u, bool r) { events.emplace_back(u, r); };
    Tasten(m, L"x");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), std::make_pair(true, false));
    m.Undo();
    EXPECT_EQ(events.back(), std::make_pair(false, true));
}

TEST(MemoUndo, DeletedLastLineComesBackBelowItsNeighbour) {
    TQuellMemo m;
    SetzeText(m, L"a\nb\nc");
    m.SetCaretXY(0, 2);
    m.DeleteLine();
    ASSERT_EQ(Text(m), L"a\r\nb");
    EXPECT_EQ(m.CurY(), 1);
    m.Undo();
    EXPECT_EQ(Text(m), L"a\r\nb\r\nc");
    m.Redo();
    EXPECT_EQ(Text(m), L"a\r\nb");
}

TEST(MemoUndo, ReplayIgnoresOverwriteSmartTabsAndTrimming) {
    TQuellMemo m;
    m.AutoExpand = false;
    SetzeText(m, L"abc\n      x");
    m.SetCaretXY(0, 0);
    Tasten(m, L"X  ");
    m.SetCaretXY(7, 1);
    // Takes the "x" after six spaces and leaves a line of blanks, which trimming would shorten
    // during a replay.
    Tasten(m, L"<Back>");
    const std::wstring edited = Text(m);
    m.Undo();
    m.Undo();
    EXPECT_EQ(Text(m), L"abc\r\n      x");
    // Modes that would change what typing and backspace do must not change the replay.
    Tasten(m, L"<Ins>");
    m.SmartTabs = true;
    m.SetTrimTrailingSpaces(true);
    m.Redo();
    m.Redo();
    EXPECT_EQ(Text(m), edited);
    m.Undo();
    m.Undo();
    EXPECT_EQ(Text(m), L"abc\r\n      x");
}

struct EinfuegeFall {
    std::wstring text;
    int x, y;
    std::wstring insert;
    std::wstring expected;
    int expX, expY;
};

class TextEinfuegen : public ::testing::TestWithParam<EinfuegeFall> {};

TEST_P(TextEinfuegen, CaretAndOneUndoStep) {
    const auto& f = GetParam();
    TQuellMemo m;
    SetzeText(m, f.text);
    m.SetCaretXY(f.x, f.y);
    // Drops whatever loading recorded, so that the count below is that of InsertText alone.
    m.ClearUndo();
    m.InsertText(f.insert);
    EXPECT_EQ(Text(m), f.expected);
    EXPECT_EQ(m.CurX(), f.expX);
    EXPECT_EQ(m.CurY(), f.expY);
    EXPECT_EQ(m.GetUndoList().Count(), 1);
    m.Undo();
    TQuellMemo orig;
    SetzeText(orig, f.text);
    EXPECT_EQ(Text(m), Text(orig));
}

// The first case splits "xyz" at column 2 into "xy" and "z": "a" ends the first line, "b" starts
// the second, and the caret stands after "b" at column 1. In the tab case the tab becomes four
// spaces wherever it stands, so the caret ends at 1 + 1 + 4 + 1 = 7.
INSTANTIATE_TEST_SUITE_P(Memo, TextEinfuegen,
                         ::testing::Values(EinfuegeFall{L"xyz", 2, 0, L"a\r\nb", L"xya\r\nbz", 1, 1},
                                           EinfuegeFall{L"xyz", 1, 0, L"ab\r\n", L"xab\r\nyz", 0, 1},
                                           EinfuegeFall{L"xyz", 3, 0, L"a\nb\nc", L"xyza\r\nb\r\nc", 1, 2},
                                           EinfuegeFall{L"xyz", 1, 0, L"a\tb", L"xa    byz", 7,
                                                        0},  // tabs expanded first
                                           EinfuegeFall{L"", 0, 0, L"\tq\r\n\t", L"    q\r\n    ", 4, 1}));

TEST(MemoUndo, PasteReplacesTheSelection) {
    TQuellMemo m;
    m.ClipboardGetText = [](std::wstring& t) {
        t = L"Q\r\nR";
        return true;
    };
    SetzeText(m, L"abcd");
    m.SetSelection(1, 0, 3, 0);
    m.PasteFromClipboard();
    EXPECT_EQ(Text(m), L"aQ\r\nRd");
    EXPECT_TRUE(m.GetLineModified(0));
    EXPECT_TRUE(m.GetLineModified(1));
    m.Undo();
    m.Undo();
    EXPECT_EQ(Text(m), L"abcd");
    m.SetReadOnly(true);
    m.PasteFromClipboard();
    EXPECT_EQ(Text(m), L"abcd");
}

}  // namespace
}  // namespace tx::memo
