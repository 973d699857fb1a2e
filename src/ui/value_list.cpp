/*
 * Keeps the rows of a value list in two stores that must grow and shrink together: the texts as
 * cells of a GridModel, the edit settings in props_. The length of props_ is the row count. Grid
 * row 0 holds the titles, so key row n lives in grid row n + 1. The readers and setters of a row
 * check the index, so a -1 from FindRow can be handed straight on to them.
 */
#include "ui/value_list.h"

#include <algorithm>

#include "common/deutsch.h"

namespace tx::ui {

std::optional<std::wstring> PickListEntry(const std::vector<std::wstring>& list, std::wstring_view text) {
    for (const std::wstring& entry : list)
        if (common::GleichOhneGrossKlein(entry, text)) return entry;
    return std::nullopt;
}

ValueListModel::ValueListModel() : grid_(2, 1) {
    grid_.DefaultRowHeight = rowHeight_;
    grid_.SetRowHeight(0, rowHeight_);
    grid_.SetFixedRows(1);
    grid_.SetFixedCols(0);
    grid_.RowSizing = false;
    grid_.ColSizing = true;
    grid_.SetColWidth(0, 150);
    grid_.SetColWidth(1, 197);
    grid_.SetCell(0, 0, L"Eigenschaft");
    grid_.SetCell(1, 0, L"Wert");
    grid_.SetCurrent(1, 1);
}

int ValueListModel::AddRow(const std::wstring& key, const std::wstring& value) {
    const int row = RowCount();
    props_.emplace_back();
    // `row` was taken before props_ grew, hence + 2: with 3 key rows, row is 3, the grid gets 5
    // rows (titles and 4 keys), and the new texts go to grid row 4.
    grid_.SetRowCount(row + 2);
    grid_.SetCell(0, row + 1, key);
    grid_.SetCell(1, row + 1, value);
    if (row == 0) grid_.SetCurrent(1, 1);
    return row;
}

void ValueListModel::DeleteRow(int row) {
    if (row < 0 || row >= RowCount()) return;
    // Moves the texts below up by one, then drops the last grid row. Deleting row 1 of 4 copies
    // grid rows 3 and 4 to 2 and 3; after the erase RowCount() is 3, so the grid keeps 4 rows.
    for (int r = row + 1; r < RowCount(); ++r) {
        grid_.SetCell(0, r, grid_.Cell(0, r + 1));
        grid_.SetCell(1, r, grid_.Cell(1, r + 1));
    }
    props_.erase(props_.begin() + row);
    grid_.SetRowCount(RowCount() + 1);
    grid_.SetCurrent(1, grid_.Row());
}

void ValueListModel::Clear() {
    props_.clear();
    grid_.SetRowCount(1);
    grid_.SetTopRow(1);
    grid_.SetCurrent(1, 1);
}

const std::wstring& ValueListModel::Key(int row) const {
    // Something lasting for the returned reference to point at when the row is out of range.
    static const std::wstring empty;
    return row >= 0 && row < RowCount() ? grid_.Cell(0, row + 1) : empty;
}

const std::wstring& ValueListModel::Value(int row) const {
    static const std::wstring empty;
    return row >= 0 && row < RowCount() ? grid_.Cell(1, row + 1) : empty;
}

void ValueListModel::SetKey(int row, const std::wstring& key) {
    if (row >= 0 && row < RowCount()) grid_.SetCell(0, row + 1, key);
}

bool ValueListModel::SetValue(int row, const std::wstring& value) {
    if (row < 0 || row >= RowCount() || grid_.Cell(1, row + 1) == value) return false;
    grid_.SetCell(1, row + 1, value);
    return true;
}

int ValueListModel::FindRow(std::wstring_view key) const {
    for (int row = 0; row < RowCount(); ++row)
        if (common::GleichOhneGrossKlein(Key(row), key)) return row;
    return -1;
}

const ItemProp& ValueListModel::Prop(int row) const {
    static const ItemProp none;
    return row >= 0 && row < RowCount() ? props_[static_cast<size_t>(row)] : none;
}

void ValueListModel::SetItemProp(int row, ItemProp prop) {
    if (row >= 0 && row < RowCount()) props_[static_cast<size_t>(row)] = std::move(prop);
}

void ValueListModel::SetEditStyle(int row, EditStyle style) {
    if (row >= 0 && row < RowCount()) props_[static_cast<size_t>(row)].editStyle = style;
}

void ValueListModel::SetPickList(int row, std::vector<std::wstring> list) {
    if (row >= 0 && row < RowCount()) props_[static_cast<size_t>(row)].pickList = std::move(list);
}

void ValueListModel::SetReadOnly(int row, bool readOnly) {
    if (row >= 0 && row < RowCount()) props_[static_cast<size_t>(row)].readOnly = readOnly;
}

void ValueListModel::SetRow(int row) {
    if (!RowCount()) return;
    grid_.SetCurrent(1, std::clamp(row, 0, RowCount() - 1) + 1);
}

int ValueListModel::RowAfter(int delta) const {
    if (!RowCount()) return -1;
    // Added in 64 bits, so that a huge delta cannot overflow before the clamp.
    const long long target = static_cast<long long>(Row()) + delta;
    return static_cast<int>(std::clamp<long long>(target, 0, RowCount() - 1));
}

int ValueListModel::PageRows(int clientHeight) const {
    const int line = grid_.GridLineWidth;
    const int room = clientHeight - (grid_.RowHeight(0) + line);
    // Example: with rows of 18, a line of 1 and a height of 200, the titles leave 181, and 181 /
    // 19 gives 9 rows.
    return std::max(1, room / std::max(1, rowHeight_ + line));
}

bool ValueListModel::CanType(int row) const {
    return editing_ && row >= 0 && row < RowCount() && !Prop(row).readOnly;
}

void ValueListModel::SetRowHeight(int height) {
    rowHeight_ = std::max(grid_.MinSize, height);
    // The default serves rows added later; the loop changes those already there.
    grid_.DefaultRowHeight = rowHeight_;
    for (int r = 0; r < grid_.RowCount(); ++r) grid_.SetRowHeight(r, rowHeight_);
}

int ValueListModel::RowAt(int x, int y) const {
    const GridHit hit = grid_.HitTest(x, y);
    if (hit.kind != GridHit::Cell || hit.row < 1) return -1;
    return hit.row - 1;
}

}  // namespace tx::ui
