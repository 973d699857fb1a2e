// The model of a grid of text cells: cells, column widths, row heights that each row keeps on its own
// (pictures want tall rows), fixed leading rows and columns, the current cell, scrolling of the
// non-fixed part, hit tests and the drag of a column's or row's border. The window that paints it is
// ui/grid_win.h.
#pragma once

#include <string>
#include <vector>

namespace tx::ui {

struct GridRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const GridRect&) const = default;
};

// What lies under a client point.
struct GridHit {
    enum Kind { None, Cell, ColBorder, RowBorder } kind = None;
    int col = -1, row = -1;  // the cell; for a border, the column or row whose right or bottom edge it is
};

class GridModel {
public:
    GridModel(int cols = 2, int rows = 2);

    // ---- size and cells (cells beyond a new size are dropped; new ones are empty)
    int ColCount() const { return static_cast<int>(colWidths_.size()); }
    int RowCount() const { return static_cast<int>(rowHeights_.size()); }
    void SetColCount(int cols);
    void SetRowCount(int rows);
    const std::wstring& Cell(int col, int row) const;
    void SetCell(int col, int row, const std::wstring& text);
    // Empties every cell; the size stays.
    void ClearCells();

    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int height);
    int DefaultColWidth = 64;
    int DefaultRowHeight = 24;
    int GridLineWidth = 1;
    // Narrowest column and lowest row a border drag leaves.
    int MinSize = 4;

    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    void SetFixedRows(int rows);
    void SetFixedCols(int cols);
    bool ColSizing = true;
    bool RowSizing = true;

    // ---- current cell (never a fixed one while there is another)
    int Col() const { return col_; }
    int Row() const { return row_; }
    void SetCurrent(int col, int row);
    // Moves the current cell by the steps given, within the non-fixed cells.
    void MoveCurrent(int dcol, int drow);

    // ---- scrolling: the first non-fixed column and row shown
    int LeftCol() const { return leftCol_; }
    int TopRow() const { return topRow_; }
    void SetLeftCol(int col);
    void SetTopRow(int row);
    // Scrolls so that the current cell is seen in a client area of this size.
    void ScrollToCurrent(int clientWidth, int clientHeight);
    // The largest first column / row that still fills a client area of this size.
    int MaxLeftCol(int clientWidth) const;
    int MaxTopRow(int clientHeight) const;

    // ---- geometry, in client coordinates
    // A cell's rectangle (without the grid line right and below it); empty when scrolled out.
    GridRect CellRect(int col, int row) const;
    // Total width and height of all columns and rows with their grid lines.
    int TotalWidth() const;
    int TotalHeight() const;
    // The cell or border at a point. Borders count within 2 pixels of a fixed cell's edge only, as
    // the user drags them in the header row or column.
    GridHit HitTest(int x, int y) const;

    // ---- border drag: begun on a border hit, followed by moves, ended by the release
    bool BeginSizing(int x, int y);
    bool Sizing() const { return sizing_.kind != GridHit::None; }
    void SizeTo(int x, int y);
    void EndSizing() { sizing_ = {}; }

private:
    int colLeft(int col) const;  // left edge of a column as drawn, or a large value when scrolled out
    int rowTop(int row) const;
    void clampCurrent();

    std::vector<std::vector<std::wstring>> cells_;  // [row][col]
    std::vector<int> colWidths_, rowHeights_;
    int fixedRows_ = 1, fixedCols_ = 0;
    int col_ = 0, row_ = 1;
    int leftCol_ = 0, topRow_ = 1;
    GridHit sizing_;
    int sizingStart_ = 0, sizingOrigin_ = 0;
};

}  // namespace tx::ui
