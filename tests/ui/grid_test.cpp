// The grid's model: cells and size, current cell, geometry with fixed cells and scrolling, hit tests
// and border drags.
#include "ui/grid.h"

#include <gtest/gtest.h>

namespace tx::ui {

namespace {

// 3 columns of 50 and 4 rows of 20, grid lines of 1: columns at 0, 51, 102; rows at 0, 21, 42, 63.
GridModel Gitter() {
    GridModel m(3, 4);
    for (int c = 0; c < 3; ++c) m.SetColWidth(c, 50);
    for (int r = 0; r < 4; ++r) m.SetRowHeight(r, 20);
    return m;
}

TEST(GridModel, GroesseUndZellenBleibenBeimVergroessernUndFallenBeimVerkleinern) {
    GridModel m(2, 2);
    EXPECT_EQ(m.FixedRows(), 1);
    EXPECT_EQ(m.Row(), 1);  // the current cell is never in the fixed row
    m.SetCell(1, 1, L"x");
    m.SetCell(5, 5, L"ausserhalb");  // ignored
    m.SetColCount(4);
    m.SetRowCount(3);
    EXPECT_EQ(m.Cell(1, 1), L"x");
    EXPECT_EQ(m.Cell(3, 2), L"");
    m.SetCurrent(3, 2);
    m.SetColCount(1);
    m.SetRowCount(2);
    EXPECT_EQ(m.Col(), 0);
    EXPECT_EQ(m.Row(), 1);
    EXPECT_EQ(m.Cell(1, 1), L"");
    m.SetRowCount(1);  // only the fixed row: the current row may stand there
    EXPECT_EQ(m.Row(), 0);
    m.ClearCells();
}

TEST(GridModel, ZellrechteckeMitFesterZeileUndRollen) {
    GridModel m = Gitter();
    EXPECT_EQ(m.CellRect(1, 0), (GridRect{51, 0, 101, 20}));
    EXPECT_EQ(m.CellRect(2, 3), (GridRect{102, 63, 152, 83}));
    m.SetRowHeight(2, 100);  // rows keep their own heights
    EXPECT_EQ(m.CellRect(0, 3), (GridRect{0, 143, 50, 163}));
    m.SetTopRow(2);  // row 1 scrolled out; the fixed row stays
    EXPECT_EQ(m.CellRect(0, 1), (GridRect{}));
    EXPECT_EQ(m.CellRect(0, 0), (GridRect{0, 0, 50, 20}));
    EXPECT_EQ(m.CellRect(0, 2), (GridRect{0, 21, 50, 121}));
    EXPECT_EQ(m.TotalWidth(), 153);
}

TEST(GridModel, TrefferAufZellenUndRaender) {
    GridModel m = Gitter();
    struct Fall {
        int x, y;
        GridHit erwartet;
    } faelle[] = {
        {10, 30, {GridHit::Cell, 0, 1}},
        {60, 70, {GridHit::Cell, 1, 3}},
        {50, 5, {GridHit::ColBorder, 0, -1}},   // right edge of column 0 in the fixed row
        {52, 5, {GridHit::ColBorder, 0, -1}},   // the grip reaches into the next column
        {10, 41, {GridHit::RowBorder, -1, 1}},  // no fixed column: rows are sized in the first column
        {60, 20, {GridHit::Cell, 1, 0}},        // column 1 is no grip column: its row edges are cells
        {200, 30, {}},
        {10, 200, {}},
        {-1, 5, {}},
    };
    for (const Fall& f : faelle) {
        const GridHit h = m.HitTest(f.x, f.y);
        EXPECT_EQ(h.kind, f.erwartet.kind) << f.x << "," << f.y;
        EXPECT_EQ(h.col, f.erwartet.col) << f.x << "," << f.y;
        EXPECT_EQ(h.row, f.erwartet.row) << f.x << "," << f.y;
    }
    m.ColSizing = false;
    m.RowSizing = false;
    EXPECT_EQ(m.HitTest(50, 5).kind, GridHit::Cell);
    EXPECT_EQ(m.HitTest(10, 20).kind, GridHit::Cell);
}

TEST(GridModel, RandZiehenAendertBreiteUndHoeheMitUntergrenze) {
    GridModel m = Gitter();
    ASSERT_TRUE(m.BeginSizing(50, 5));
    m.SizeTo(80, 5);
    EXPECT_EQ(m.ColWidth(0), 80);
    m.SizeTo(-100, 5);
    EXPECT_EQ(m.ColWidth(0), m.MinSize);
    m.EndSizing();
    EXPECT_FALSE(m.Sizing());
    m.SetColWidth(0, 50);
    ASSERT_TRUE(m.BeginSizing(10, 41));  // bottom of row 1
    m.SizeTo(10, 141);
    EXPECT_EQ(m.RowHeight(1), 120);
    EXPECT_EQ(m.RowHeight(2), 20);
    m.EndSizing();
    EXPECT_FALSE(m.BeginSizing(70, 70));  // inside a cell
}

TEST(GridModel, AktuelleZelleBewegenUndSichtbarRollen) {
    GridModel m = Gitter();
    m.MoveCurrent(5, 5);
    EXPECT_EQ(m.Col(), 2);
    EXPECT_EQ(m.Row(), 3);
    m.MoveCurrent(0, -10);
    EXPECT_EQ(m.Row(), 1);  // not into the fixed row
    m.SetCurrent(2, 3);
    m.ScrollToCurrent(100, 50);  // room for the fixed row and one more
    EXPECT_EQ(m.TopRow(), 3);
    EXPECT_EQ(m.LeftCol(), 2);
    EXPECT_EQ(m.MaxTopRow(50), 3);
    EXPECT_EQ(m.MaxTopRow(1000), 1);
}

}  // namespace

}  // namespace tx::ui
