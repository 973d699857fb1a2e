// Faults of the memo model found when its window was built: each case failed before its mend.
#include <gtest/gtest.h>

#include "memo/model/memo_source.h"
#include "memo/model/makro_memo.h"
#include "memo_test_util.h"

namespace tx::memo {
namespace {

std::wstring Block(int n) {
    std::wstring t;
    for (int i = 0; i < n; ++i) t += kT + L"Var_Wenn_Dann(1)\n" + kT + L"begin\n" + kT + L"  y()\n" + kT + L"end\n";
    return t;
}

class MakroMemo : public ::testing::Test {
protected:
    void SetUp() override {
        m.SetViewPort(&port);
        MakroMemoEinrichten(m, st, false);
        m.SetReadOnly(false);
    }
    TQuellMemo m;
    TQuellPascalMemoStyler st;
    ZaehlPort port;
};

// Collapsing the region the caret stands in takes the caret to the region's start line, with its
// column clamped and no selection, so typing changes a visible line.
TEST_F(MakroMemo, CollapsingMovesTheCaretOutOfTheHiddenLines) {
    for (bool alle : {false, true}) {
        SetzeText(m, Block(2));
        m.UpdateCodeFolding();
        m.SetCaretXY(16, 2);
        m.SetSelection(14, 2, 17, 2);
        alle ? m.CollapseAll() : m.SetExpanded(0, false);
        EXPECT_EQ(m.CurY(), 0) << alle;
        EXPECT_EQ(m.CurX(), 16) << alle;
        EXPECT_FALSE(m.HasSelection()) << alle;
        m.KeyPress(L'Q');
        EXPECT_EQ(m.Lines().Get(2), kT + L"  y()") << alle;
        EXPECT_EQ(m.Lines().Get(0), kT + L"VaQr_Wenn_Dann(1)") << alle;
    }
}

TEST_F(MakroMemo, CollapsingClampsTheColumnToTheStartLine) {
    SetzeText(m, kT + L"Wiederholungen(3)\n" + kT + L"begin\n" + kT + L"  Pause_Intervall(500\u201A \u00ABms\u00BB)\n" +
                     kT + L"end\n");
    m.UpdateCodeFolding();
    m.SetCaretXY(40, 2);
    m.SetExpanded(0, false);
    EXPECT_EQ(m.CurY(), 0);
    EXPECT_EQ(m.CurX(), static_cast<int>(m.Lines().Get(0).size()));
}

// Every edit that moves the caret to another line keeps the active line with it and reports it once.
struct AktiveZeileFall {
    const char* name;
    std::wstring text;
    int x, y;
    std::function<void(TQuellMemo&)> edit;
    int expLine;
    std::function<void(TQuellMemo&)> vorher = nullptr;
};

class AktiveZeile : public ::testing::TestWithParam<AktiveZeileFall> {};

TEST_P(AktiveZeile, FollowsTheCaretAndIsReportedOnce) {
    const auto& f = GetParam();
    TQuellMemo m;
    ZaehlPort port;
    m.SetViewPort(&port);
    InspektorMemoEinrichten(m);
    m.SmartTabs = true;
    m.ActiveLineSettings.ActiveLineAtCursor = true;
    SetzeText(m, f.text);
    m.SetCaretXY(f.x, f.y);
    if (f.vorher) f.vorher(m);
    std::vector<int> gemeldet;
    m.OnActiveLineChange = [&](int line) { gemeldet.push_back(line); };
    f.edit(m);
    EXPECT_EQ(m.CurY(), f.expLine);
    EXPECT_EQ(m.ActiveLine(), f.expLine);
    ASSERT_EQ(gemeldet.size(), 1u);
    EXPECT_EQ(gemeldet[0], f.expLine);
}

INSTANTIATE_TEST_SUITE_P(
    Memo, AktiveZeile,
    ::testing::Values(
        AktiveZeileFall{"Enter", L"a\nb\nc", 1, 1, [](TQuellMemo& m) { Tasten(m, L"<Enter>"); }, 2},
        AktiveZeileFall{"InsertText", L"a\nb", 1, 0, [](TQuellMemo& m) { m.InsertText(L"x\r\ny\r\nz"); }, 2},
        AktiveZeileFall{"DeleteLastLine", L"a\nb\nc\nd", 0, 3, [](TQuellMemo& m) { m.DeleteLine(); }, 2},
        AktiveZeileFall{"DeleteSelection", L"ab\ncd\nef", 1, 2,
                        [](TQuellMemo& m) {
                            m.SetSelection(1, 0, 1, 2);
                            m.DeleteSelection(true);
                        },
                        0},
        AktiveZeileFall{"Undo", L"ab\ncd", 2, 1, [](TQuellMemo& m) { m.Undo(); }, 1,
                        [](TQuellMemo& m) { m.InsertText(L"\r\nx"); }},
        AktiveZeileFall{"SmartBackspace", L"  ab\n    x", 4, 1, [](TQuellMemo& m) { Tasten(m, L"<Back>"); }, 1,
                        [](TQuellMemo& m) { m.SetActiveLine(0); }},
        AktiveZeileFall{"LinesDelete", L"a\nb\nc\nd", 0, 3, [](TQuellMemo& m) { m.Lines().Delete(3); }, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Page down stops at the last page, as the scroll bar does, and moves the bar with it.
TEST(MemoFehler, PageDownStopsAtTheLastPageAndMovesTheBar) {
    TQuellMemo m;
    ZaehlPort port;
    port.height = 16 * 10 + 2;
    m.SetViewPort(&port);
    std::wstring t;
    for (int i = 0; i < 100; ++i) t += L"line " + std::to_wstring(i) + L"\n";
    SetzeText(m, t.substr(0, t.size() - 1));
    ASSERT_EQ(m.GetVisibleCount(1), 10);
    for (int k = 0; k < 12; ++k) Tasten(m, L"<PgDn>");
    EXPECT_EQ(m.TopLine(), 90);
    EXPECT_EQ(m.VScroll().Pos, 90);
    const PaintPlan plan = m.Paint();
    EXPECT_EQ(plan.Rows[9].Line, 99);
    Tasten(m, L"<PgUp>");
    EXPECT_EQ(m.TopLine(), 81);
    EXPECT_EQ(m.VScroll().Pos, 81);
}

// Replacing the text ends the undo history; a record whose text is gone is not replayed.
TEST(MemoFehler, UndoAfterAnUnrecordedChangeLeavesTheTextAlone) {
    TQuellMemo m;
    InspektorMemoEinrichten(m);
    SetzeText(m, L"abc");
    m.SetCaretXY(3, 0);
    Tasten(m, L"xy");
    ASSERT_EQ(Text(m), L"abcxy");
    m.Lines().SetText(L"hello world\nsecond");
    Tasten(m, L"<C-Z>");
    EXPECT_EQ(Text(m), L"hello world\r\nsecond");
    Tasten(m, L"<C-Y>");
    EXPECT_EQ(Text(m), L"hello world\r\nsecond");

    // A single line put by the line list's own operation: the record no longer fits.
    SetzeText(m, L"abc");
    m.SetCaretXY(3, 0);
    Tasten(m, L"xy");
    m.Lines().Put(0, L"hello world");
    m.Undo();
    EXPECT_EQ(Text(m), L"hello world");
    EXPECT_FALSE(m.CanUndo());
    EXPECT_FALSE(m.CanRedo());
}

TEST(MemoFehler, DocumentLinesReplacedWhileDetachedEndTheirHistory) {
    TQuellMemo m;
    TQuellMemoSource doc;
    m.SetMemoSource(&doc);
    SetzeText(m, L"abc");
    m.SetCaretXY(3, 0);
    Tasten(m, L"xy");
    m.SetMemoSource(nullptr);
    doc.SetLines({L"neu"});
    m.SetMemoSource(&doc);
    EXPECT_FALSE(m.CanUndo());
    m.Undo();
    EXPECT_EQ(Text(m), L"neu");
}

// Assigning lines resets caret, selection and regions as setting the text does, and trims.
TEST_F(MakroMemo, AssignResetsTheViewAndTrims) {
    SetzeText(m, Block(10));
    m.UpdateCodeFolding();
    ASSERT_EQ(m.RegionCount(), 10);
    m.SetCaretXY(25, 3);
    m.SetSelection(0, 1, 5, 3);
    m.Lines().Assign({L"ab  ", L"c"});
    EXPECT_EQ(m.CurX(), 0);
    EXPECT_EQ(m.CurY(), 0);
    EXPECT_FALSE(m.HasSelection());
    EXPECT_EQ(m.RegionCount(), 0);
    EXPECT_EQ(Text(m), L"ab\r\nc");
}

// The text area leaves the folding column as soon as the text has regions, before any folding query.
TEST_F(MakroMemo, TextAreaLeavesTheFoldingColumnRightAfterTheTextIsSet) {
    m.SetGutterWidth(45);
    SetzeText(m, Block(1));
    EXPECT_EQ(m.GetTextRect().Left, 64);
    SetzeText(m, L"plain");
    EXPECT_EQ(m.GetTextRect().Left, 48);
}

// Trimming while the caret moves through a read-only memo records nothing.
TEST_F(MakroMemo, TrimmingInAReadOnlyMemoRecordsNoUndoStep) {
    TQuellMemoSource doc;
    doc.SetReadOnly(true);
    m.SetMemoSource(&doc);
    SetzeText(m, L"a  \nb  \nc  \nd  \ne");
    for (int k = 0; k < 3; ++k) Tasten(m, L"<Down>");
    EXPECT_EQ(m.Lines().Get(0), L"a");
    EXPECT_EQ(m.GetUndoList().Count(), 0);
    m.SetMemoSource(nullptr);
    EXPECT_FALSE(doc.Modified());
}

// Re-laying out the view (size, font, scroll bars, gutter) keeps the selection.
TEST_F(MakroMemo, RelayoutKeepsTheSelection) {
    SetzeText(m, Block(3));
    m.SetCaretXY(0, 5);
    Tasten(m, L"<S-Down><S-Down>");
    const int sy = m.SelStartY(), ey = m.SelEndY();
    ASSERT_TRUE(m.HasSelection());
    m.Relayout();
    m.SetFont(MemoFont{L"Courier New", -16});
    m.SetGutterWidth(50);
    EXPECT_TRUE(m.HasSelection());
    EXPECT_EQ(m.SelStartY(), sy);
    EXPECT_EQ(m.SelEndY(), ey);
}

}  // namespace
}  // namespace tx::memo
