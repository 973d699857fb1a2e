/*
 * Covers how the memo folds code: which lines start a region, where it ends, and how visible rows
 * map to text lines while regions are collapsed. The fixture wires memo, styler and view port
 * together, loads lines and rescans them. Regionen then turns the regions into one string such as
 * "0-6 2-5", so a test compares them in a single expectation. Later tests edit the text, partly
 * without asking for a rescan, and check that regions, collapsed state, markers and bookmarks
 * still fit the lines.
 */
#include <gtest/gtest.h>

#include "memo_test_util.h"

namespace tx::memo {
namespace {

std::wstring Z(const std::wstring& rest) { return kT + rest; }

class Faltung : public ::testing::Test {
protected:
    void SetUp() override {
        MakroStylerEinrichten(st, false);
        m.SetSyntaxStyles(&st);
        m.SetViewPort(&port);
        m.SetCodeFoldingEnabled(true);
    }
    // The last line gets a break too, and that adds no empty line: six lines given to
    // OpenAndFileRegions fold as 0-5. This member hides the free function of the same name, which
    // is why a test that reads the text back writes memo::Text.
    void Text(std::initializer_list<std::wstring> lines) {
        std::wstring t;
        for (const auto& l : lines) t += l + L"\n";
        SetzeText(m, t);
        m.UpdateCodeFolding();
    }
    // "start-end" of every region, in line order.
    std::wstring Regionen() {
        // Walks the lines from the top, so an outer region comes before those nested in it. An
        // empty string means that no line starts a region.
        std::wstring out;
        for (int i = 0; i < m.Lines().Count(); ++i) {
            if (!m.IsRegionStart(i)) continue;
            if (!out.empty()) out += L" ";
            out += std::to_wstring(i) + L"-" + std::to_wstring(m.GetRegionEnd(i));
        }
        return out;
    }
    TQuellMemo m;
    TQuellPascalMemoStyler st;
    ZaehlPort port;
};

TEST_F(Faltung, BlockBecomesARegionAndCollapses) {
    Text({Z(L"Var_Wenn_Dann(\u00B7X\u00B7\u201A 1)"), Z(L"begin"), Z(L"  Pause_Intervall(5)"), Z(L"end"),
          Z(L"Pause_Intervall(1)")});
    EXPECT_EQ(Regionen(), L"0-3");
    EXPECT_EQ(m.RegionCount(), 1);
    m.SetExpanded(0, false);
    EXPECT_EQ(m.VisibleToLine(1), 4);
    EXPECT_EQ(m.LineToVisible(2), 0);
    EXPECT_EQ(m.LineToVisible(4), 1);
    m.ExpandAll();
    EXPECT_EQ(m.VisibleToLine(1), 1);
}

TEST_F(Faltung, NestedRegionsHideTogether) {
    Text({Z(L"Wiederholungen(3)"), Z(L"begin"), Z(L"  Var_Wenn_Dann(1)"), Z(L"  begin"), Z(L"    x()"), Z(L"  end"),
          Z(L"end"), Z(L"y()")});
    EXPECT_EQ(Regionen(), L"0-6 2-5");
    m.SetExpanded(0, false);
    EXPECT_EQ(m.LineToVisible(4), 0);
    EXPECT_EQ(m.LineToVisible(7), 1);
    EXPECT_EQ(m.VisibleToLine(1), 7);
}

// One text and the string Regionen must give for it. Despite the name, three of the cases do
// expect a region.
struct KeineRegion {
    const char* name;
    std::vector<std::wstring> lines;
    std::wstring regions;
};

class FaltungTabelle : public Faltung, public ::testing::WithParamInterface<KeineRegion> {};

TEST_P(FaltungTabelle, Regions) {
    // Joins the lines by hand because the fixture's Text takes an initializer list, and a vector
    // does not convert to one.
    std::wstring t;
    for (const auto& l : GetParam().lines) t += l + L"\n";
    SetzeText(m, t);
    m.UpdateCodeFolding();
    EXPECT_EQ(Regionen(), GetParam().regions) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Memo, FaltungTabelle,
    ::testing::Values(
        KeineRegion{"commented-out header", {Z(L"Var_Wenn_Dann(1)\u0090"), Z(L"begin"), Z(L"x()"), Z(L"end")}, L""},
        KeineRegion{
            "comment block", {L"\u2026( Titel )\u008F", L"\u201E\u008F", L"  Text\u008F", L"\u201C\u008F"}, L""},
        KeineRegion{"case in an argument takes the end",
                    {Z(L"Var_Wenn_Dann(1)"), Z(L"begin"), Z(L"x(\u2039a case b\u203A)"), Z(L"end")},
                    L""},
        KeineRegion{"open brace hides block words until closed",
                    {Z(L"x(\u2039{\u203A)"), Z(L"Var_Wenn_Dann(1)"), Z(L"begin"), Z(L"end"), Z(L"y(})"),
                     Z(L"Wiederholungen(2)"), Z(L"begin"), Z(L"end")},
                    L"5-7"},
        KeineRegion{"playback block with its mark",
                    {Z(L"WiedergabeBlock\u0081(\u2039B\u203A)"), Z(L"begin"), Z(L"end")},
                    L"0-2"},
        KeineRegion{"begin without header only nests",
                    {Z(L"Var_Wenn_Dann(1)"), Z(L"begin"), Z(L"begin"), Z(L"end"), Z(L"end")},
                    L"0-4"},
        KeineRegion{"a lone begin holds back the next header",
                    {Z(L"begin"), Z(L"Var_Wenn_Dann(1)"), Z(L"begin"), Z(L"end"), Z(L"end")},
                    L""}));

TEST_F(Faltung, RegionsFollowEdits) {
    Text({Z(L"x()"), Z(L"Var_Wenn_Dann(1)"), Z(L"begin"), Z(L"y()"), Z(L"end"), Z(L"z()")});
    ASSERT_EQ(Regionen(), L"1-4");
    m.SetExpanded(1, false);
    // A line inserted above: the region moves down and keeps its collapsed state.
    m.Lines().Insert(0, Z(L"neu()"));
    m.UpdateCodeFolding();
    EXPECT_EQ(Regionen(), L"2-5");
    EXPECT_FALSE(m.IsExpanded(2));
    m.ExpandAll();
    // Deleting the end line dissolves the region at once.
    m.Lines().Delete(5);
    // The end line was 5 after the insertion above. No UpdateCodeFolding runs in between, so the
    // deletion itself has to drop the region.
    EXPECT_EQ(Regionen(), L"");
    EXPECT_EQ(m.RegionCount(), 0);
    // Typing a block back and leaving the line rebuilds the regions.
    m.SetCaretXY(0, 4);
    for (wchar_t c : Z(L"end")) m.KeyPress(c);
    m.KeyPress(13);
    m.SetCurY(0);
    EXPECT_EQ(Regionen(), L"2-4");
    // Joining lines by Delete at a line end rebuilds too.
    m.Lines().Insert(3, L"");
    m.UpdateCodeFolding();
    // An empty line between the header and its begin does not part them; the region only grows
    // from 2-4 to 2-5.
    ASSERT_EQ(Regionen(), L"2-5");
    m.SetCaretXY(static_cast<int>(m.Lines().Get(2).size()), 2);
    m.DeleteChar();
    EXPECT_EQ(Regionen(), L"2-4");
}

// Open and file regions: an open one runs to the line before the next open identifier, a file one
// to the last line.
TEST_F(Faltung, OpenAndFileRegions) {
    Text({L"unit A;", L"interface", L"x", L"implementation", L"y", L"z"});
    EXPECT_EQ(Regionen(), L"0-5 1-2 3-5");
}

TEST_F(Faltung, DeletingARegionStartDissolvesItsRegion) {
    Text({Z(L"Wiederholungen(2)"), Z(L"begin"), Z(L"  Var_Wenn_Dann(1)"), Z(L"  begin"), Z(L"    x()"), Z(L"  end"),
          Z(L"end"), Z(L"y()")});
    ASSERT_EQ(Regionen(), L"0-6 2-5");
    m.SetExpanded(2, false);
    m.Lines().Delete(2);
    EXPECT_EQ(Regionen(), L"0-5");
    EXPECT_EQ(m.RegionCount(), 1);
    EXPECT_EQ(m.LineToVisible(4), 4);
    m.Lines().Delete(0);
    EXPECT_EQ(Regionen(), L"");
    for (int i = 0; i < m.Lines().Count(); ++i) EXPECT_EQ(m.LineToVisible(i), i);
}

// Many collapsed regions: rows and lines map both ways as a walk from the first line gives them.
TEST_F(Faltung, RowMappingWithManyCollapsedRegions) {
    std::vector<std::wstring> z;
    for (int i = 0; i < 40; ++i)
        for (const wchar_t* r : {L"Var_Wenn_Dann(1)", L"begin", L"x()", L"end", L"y()"}) z.push_back(Z(r));
    std::wstring t;
    for (const auto& l : z) t += l + L"\n";
    SetzeText(m, t);
    m.UpdateCodeFolding();
    // Each block has five lines and its region covers the first four, so 40 blocks give 200 lines.
    // A step of 10 collapses every second region, which mixes collapsed and open ones.
    for (int i = 0; i < m.Lines().Count(); i += 10) m.SetExpanded(i, false);
    int row = 0;
    for (int line = 0; line < m.Lines().Count(); ++row) {
        ASSERT_EQ(m.VisibleToLine(row), line) << row;
        ASSERT_EQ(m.LineToVisible(line), row) << line;
        if (!m.IsExpanded(line)) {
            ASSERT_EQ(m.LineToVisible(line + 2), row);  // a hidden line belongs to its region's row
            line = m.GetRegionEnd(line) + 1;
        } else {
            ++line;
        }
    }
    m.Lines().Insert(3, Z(L"neu()"));  // the map follows a change of the line count
    EXPECT_EQ(m.VisibleToLine(1), 5);
}

TEST_F(Faltung, DisabledFoldingMapsRowsToLines) {
    Text({Z(L"Var_Wenn_Dann(1)"), Z(L"begin"), Z(L"end"), Z(L"x()")});
    m.SetExpanded(0, false);
    m.SetCodeFoldingEnabled(false);
    EXPECT_EQ(m.VisibleToLine(1), 1);
    EXPECT_EQ(m.LineToVisible(3), 3);
    // A line beyond the text counts as expanded and has no region end, so a caller may ask without
    // checking the range first.
    EXPECT_TRUE(m.IsExpanded(99));
    EXPECT_EQ(m.GetRegionEnd(99), -1);
}

TEST_F(Faltung, DeletingALineRangeIsOneChange) {
    // Lines 1-7 hold two whole regions; the folded region below moves up and stays folded.
    Text({Z(L"a()"), Z(L"Wiederholungen(3)"), Z(L"begin"), Z(L"  x()"), Z(L"end"), Z(L"Wiederholungen(2)"),
          Z(L"begin"), Z(L"end"), Z(L"Wiederholungen(1)"), Z(L"begin"), Z(L"  y()"), Z(L"end"), Z(L"z()")});
    EXPECT_EQ(Regionen(), L"1-4 5-7 8-11");
    m.SetExpanded(8, false);
    // Markers, breakpoint and bookmarks lie above, inside and below the range 1-7. What lies
    // inside goes, what lies below moves up by seven: marker 10 to 3, breakpoint 12 to 5, bookmark
    // 9 to 2.
    m.MarkerList.Markers.AddMarker(3, 0, L"weg");
    m.MarkerList.Markers.AddMarker(0, 0, L"oben");
    m.MarkerList.Markers.AddMarker(10, 1, L"unten");
    m.SetBreakPoint(12, true);
    m.SetBookmark(0, 4);
    m.SetBookmark(1, 9);
    m.SetCaretXY(3, 12);
    // Emptied here so that the count of 1 further down covers the deletion alone.
    m.ClearUndo();
    const std::wstring vorher = memo::Text(m);
    m.DeleteLines(1, 7);
    EXPECT_EQ(memo::Text(m), Z(L"a()") + L"\r\n" + Z(L"Wiederholungen(1)") + L"\r\n" + Z(L"begin") + L"\r\n" +
                           Z(L"  y()") + L"\r\n" + Z(L"end") + L"\r\n" + Z(L"z()"));
    EXPECT_EQ(Regionen(), L"1-4");
    EXPECT_FALSE(m.IsExpanded(1));
    EXPECT_EQ(m.GetMarkerCount(), 2);
    EXPECT_EQ(m.MarkerList.Markers.GetMarker(0)->Text, L"oben");
    EXPECT_EQ(m.MarkerList.Markers.GetMarker(3)->Text, L"unten");
    EXPECT_TRUE(m.GetBreakPoint(5));
    EXPECT_FALSE(m.GetBreakPoint(12));
    EXPECT_EQ(m.Bookmark(0), -1);
    EXPECT_EQ(m.Bookmark(1), 2);
    // The caret stood below the range: it moves up with its line.
    EXPECT_EQ(m.CurY(), 5);
    EXPECT_EQ(m.CurX(), 3);
    EXPECT_EQ(m.GetUndoList().Count(), 1);
    m.Undo();
    EXPECT_EQ(memo::Text(m), vorher);
}

}  // namespace
}  // namespace tx::memo
