/*
 * Holds the cells and the geometry of a grid without touching a window. The lengths of colWidths_
 * and rowHeights_ are the column and row counts, and cells_ is resized along with them. Changes of
 * size, fixed part, current cell or scroll position end in clampCurrent, which brings the indexes
 * back into range. Drawing positions come from colLeft and rowTop, on which CellRect and HitTest
 * build. A border drag runs from BeginSizing through SizeTo to EndSizing.
 */
#include "ui/grid.h"

#include <algorithm>
#include <climits>

namespace tx::ui {

// Columns come first, so that the rows are made with the right number of cells. While there are no
// rows yet, row_ is clamped to 0; with two rows and one fixed, the second call brings it back to
// 1.
GridModel::GridModel(int cols, int rows) {
    SetColCount(cols);
    SetRowCount(rows);
}

void GridModel::SetColCount(int cols) {
    cols = std::max(0, cols);
    colWidths_.resize(static_cast<size_t>(cols), DefaultColWidth);
    for (auto& row : cells_) row.resize(static_cast<size_t>(cols));
    // The fixed part shrinks with the grid but does not grow back: after a count of 0, fixed
    // columns have to be set again.
    fixedCols_ = std::min(fixedCols_, cols);
    clampCurrent();
}

void GridModel::SetRowCount(int rows) {
    rows = std::max(0, rows);
    rowHeights_.resize(static_cast<size_t>(rows), DefaultRowHeight);
    cells_.resize(static_cast<size_t>(rows), std::vector<std::wstring>(colWidths_.size()));
    fixedRows_ = std::min(fixedRows_, rows);
    clampCurrent();
}

// Outside the grid it returns a shared empty string. A reference to a real cell holds only until
// the grid is resized.
const std::wstring& GridModel::Cell(int col, int row) const {
    static const std::wstring empty;
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return empty;
    return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void GridModel::SetCell(int col, int row, const std::wstring& text) {
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return;
    cells_[static_cast<size_t>(row)][static_cast<size_t>(col)] = text;
}

void GridModel::ClearCells() {
    for (auto& row : cells_)
        for (auto& cell : row) cell.clear();
}

int GridModel::ColWidth(int col) const {
    return col >= 0 && col < ColCount() ? colWidths_[static_cast<size_t>(col)] : 0;
}

void GridModel::SetColWidth(int col, int width) {
    if (col >= 0 && col < ColCount()) colWidths_[static_cast<size_t>(col)] = std::max(0, width);
}

int GridModel::RowHeight(int row) const {
    return row >= 0 && row < RowCount() ? rowHeights_[static_cast<size_t>(row)] : 0;
}

void GridModel::SetRowHeight(int row, int height) {
    if (row >= 0 && row < RowCount()) rowHeights_[static_cast<size_t>(row)] = std::max(0, height);
}

void GridModel::SetFixedRows(int rows) {
    fixedRows_ = std::clamp(rows, 0, RowCount());
    clampCurrent();
}

void GridModel::SetFixedCols(int cols) {
    fixedCols_ = std::clamp(cols, 0, ColCount());
    clampCurrent();
}

// The first index allowed is the first non-fixed one, or 0 if everything is fixed. With 5 columns
// and 1 fixed, column 0 becomes 1 and 9 becomes 4. The inner max keeps the upper bound from
// falling below the lower in an empty grid, as std::clamp requires.
void GridModel::clampCurrent() {
    const int firstCol = fixedCols_ < ColCount() ? fixedCols_ : 0;
    const int firstRow = fixedRows_ < RowCount() ? fixedRows_ : 0;
    col_ = std::clamp(col_, firstCol, std::max(firstCol, ColCount() - 1));
    row_ = std::clamp(row_, firstRow, std::max(firstRow, RowCount() - 1));
    leftCol_ = std::clamp(leftCol_, firstCol, std::max(firstCol, ColCount() - 1));
    topRow_ = std::clamp(topRow_, firstRow, std::max(firstRow, RowCount() - 1));
}

void GridModel::SetCurrent(int col, int row) {
    col_ = col;
    row_ = row;
    clampCurrent();
}

void GridModel::MoveCurrent(int dcol, int drow) { SetCurrent(col_ + dcol, row_ + drow); }

void GridModel::SetLeftCol(int col) {
    leftCol_ = col;
    clampCurrent();
}

void GridModel::SetTopRow(int row) {
    topRow_ = row;
    clampCurrent();
}

// INT_MIN stands for a column scrolled out. With widths of 64, lines of 1, one fixed column and
// leftCol_ 3, column 0 lies at 0, column 3 at 65 and column 4 at 130, while 1 and 2 give INT_MIN.
int GridModel::colLeft(int col) const {
    int x = 0;
    for (int c = 0; c < fixedCols_ && c < ColCount(); ++c) {
        if (c == col) return x;
        x += ColWidth(c) + GridLineWidth;
    }
    // Has to follow the loop, since fixed columns also lie below leftCol_ and yet are shown.
    if (col < leftCol_) return INT_MIN;
    for (int c = leftCol_; c < col; ++c) x += ColWidth(c) + GridLineWidth;
    return x;
}

int GridModel::rowTop(int row) const {
    int y = 0;
    for (int r = 0; r < fixedRows_ && r < RowCount(); ++r) {
        if (r == row) return y;
        y += RowHeight(r) + GridLineWidth;
    }
    if (row < topRow_) return INT_MIN;
    for (int r = topRow_; r < row; ++r) y += RowHeight(r) + GridLineWidth;
    return y;
}

GridRect GridModel::CellRect(int col, int row) const {
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return {};
    const int x = colLeft(col), y = rowTop(row);
    if (x == INT_MIN || y == INT_MIN) return {};
    return {x, y, x + ColWidth(col), y + RowHeight(row)};
}

int GridModel::TotalWidth() const {
    int w = 0;
    for (int c = 0; c < ColCount(); ++c) w += ColWidth(c) + GridLineWidth;
    return w;
}

int GridModel::TotalHeight() const {
    int h = 0;
    for (int r = 0; r < RowCount(); ++r) h += RowHeight(r) + GridLineWidth;
    return h;
}

// Both loops end at the latest when the current cell is the first one shown, even if it is larger
// than the client area. With width 200, no fixed column, columns of 64 and column 4 current, its
// right edge goes from 324 over 259 to 194, which leaves leftCol_ at 2.
void GridModel::ScrollToCurrent(int clientWidth, int clientHeight) {
    if (col_ < leftCol_) leftCol_ = col_;
    if (row_ < topRow_) topRow_ = row_;
    // Scroll forward while the current cell's far edge lies beyond the client area.
    while (leftCol_ < col_) {
        const GridRect r = CellRect(col_, row_);
        if (r.right <= clientWidth) break;
        ++leftCol_;
    }
    while (topRow_ < row_) {
        const GridRect r = CellRect(col_, row_);
        if (r.bottom <= clientHeight) break;
        ++topRow_;
    }
}

int GridModel::MaxLeftCol(int clientWidth) const {
    int fixed = 0;
    for (int c = 0; c < fixedCols_; ++c) fixed += ColWidth(c) + GridLineWidth;
    int room = clientWidth - fixed, c = ColCount() - 1;
    const int first = fixedCols_ < ColCount() ? fixedCols_ : 0;
    // Walks back from the last column while the one before it still fits whole. For 10 columns of
    // 64, none fixed, and width 200, room goes 200, 135, 70 and the result is 7: columns 7 to 9
    // take 195.
    while (c > first && room - (ColWidth(c) + GridLineWidth) >= ColWidth(c - 1) + GridLineWidth) {
        room -= ColWidth(c) + GridLineWidth;
        --c;
    }
    return std::max(first, c);
}

int GridModel::MaxTopRow(int clientHeight) const {
    int fixed = 0;
    for (int r = 0; r < fixedRows_; ++r) fixed += RowHeight(r) + GridLineWidth;
    int room = clientHeight - fixed, r = RowCount() - 1;
    const int first = fixedRows_ < RowCount() ? fixedRows_ : 0;
    while (r > first && room - (RowHeight(r) + GridLineWidth) >= RowHeight(r - 1) + GridLineWidth) {
        room -= RowHeight(r) + GridLineWidth;
        --r;
    }
    return std::max(first, r);
}

GridHit GridModel::HitTest(int x, int y) const {
    GridHit hit;
    if (x < 0 || y < 0) return hit;
    int col = -1, row = -1;
    for (int c = 0; c < ColCount(); ++c) {
        if (c >= fixedCols_ && c < leftCol_) continue;
        const int left = colLeft(c);
        // A grid line belongs to the cell on its left, so with a width of 64 the pixel 64 still
        // hits column 0.
        if (x < left + ColWidth(c) + GridLineWidth) {
            col = c;
            break;
        }
    }
    for (int r = 0; r < RowCount(); ++r) {
        if (r >= fixedRows_ && r < topRow_) continue;
        const int top = rowTop(r);
        if (y < top + RowHeight(r) + GridLineWidth) {
            row = r;
            break;
        }
    }
    constexpr int kGrip = 2;
    // Border grips: in the fixed row the right edges of columns, in the fixed column the bottom
    // edges of rows (without a fixed column: in the first column shown); the grip of a border also
    // reaches the first pixels of the next cell.
    if (ColSizing && fixedRows_ > 0 && y < rowTop(fixedRows_ - 1) + RowHeight(fixedRows_ - 1)) {
        for (int c = 0; c < ColCount(); ++c) {
            if (c >= fixedCols_ && c < leftCol_) continue;
            const int right = colLeft(c) + ColWidth(c);
            // For a right edge at 64 the grip reaches from 62 to 66. Borders are tested before the
            // cell is returned, and columns before rows, which decides the fixed corner.
            if (x >= right - kGrip && x <= right + kGrip) return {GridHit::ColBorder, c, -1};
        }
    }
    const int gripColsEnd = fixedCols_ > 0 ? colLeft(fixedCols_ - 1) + ColWidth(fixedCols_ - 1) : ColWidth(leftCol_);
    if (RowSizing && ColCount() > 0 && x < gripColsEnd) {
        for (int r = 0; r < RowCount(); ++r) {
            if (r >= fixedRows_ && r < topRow_) continue;
            const int bottom = rowTop(r) + RowHeight(r);
            if (y >= bottom - kGrip && y <= bottom + kGrip) return {GridHit::RowBorder, -1, r};
        }
    }
    if (col < 0 || row < 0) return hit;
    return {GridHit::Cell, col, row};
}

bool GridModel::BeginSizing(int x, int y) {
    const GridHit hit = HitTest(x, y);
    if (hit.kind == GridHit::ColBorder) {
        sizing_ = hit;
        sizingStart_ = x;
        sizingOrigin_ = ColWidth(hit.col);
        return true;
    }
    if (hit.kind == GridHit::RowBorder) {
        sizing_ = hit;
        sizingStart_ = y;
        sizingOrigin_ = RowHeight(hit.row);
        return true;
    }
    return false;
}

// Counts from the start of the drag, not from the last move, so the border stays under the mouse.
// A column of 64 grabbed at 63 and pulled to 93 becomes 94; pulled to 0 it would be 1 and stays at
// MinSize.
void GridModel::SizeTo(int x, int y) {
    if (sizing_.kind == GridHit::ColBorder)
        SetColWidth(sizing_.col, std::max(MinSize, sizingOrigin_ + x - sizingStart_));
    else if (sizing_.kind == GridHit::RowBorder)
        SetRowHeight(sizing_.row, std::max(MinSize, sizingOrigin_ + y - sizingStart_));
}

}  // namespace tx::ui
