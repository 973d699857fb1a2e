// The model of a value list: a two-column grid of key and value rows under a title row. Each row
// carries how its value is edited (typed, typed or picked from a list, or through an ellipsis
// button), its pick list and a read-only flag. One row is selected while there are rows; editing can
// be switched off for the whole list. Geometry (column widths, scrolling, hit tests, border drags) is
// the GridModel's; row indices here count the key rows only (0 is the first row under the titles).
// The window is ui/value_list_win.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/grid.h"

namespace tx::ui {

enum class EditStyle { Simple, Ellipsis, PickList };

// How one row's value is edited.
struct ItemProp {
    EditStyle editStyle = EditStyle::Simple;
    std::vector<std::wstring> pickList;
    bool readOnly = false;
    bool operator==(const ItemProp&) const = default;
};

// The entry of `list` equal to `text` with letter case ignored (German rules), in the list's own
// spelling; nothing when the list does not hold it.
std::optional<std::wstring> PickListEntry(const std::vector<std::wstring>& list, std::wstring_view text);

class ValueListModel {
public:
    ValueListModel();

    // ---- rows
    int RowCount() const { return static_cast<int>(props_.size()); }
    // Appends a row and returns its index. The first row of an empty list becomes selected.
    int AddRow(const std::wstring& key, const std::wstring& value);
    // Removes a row; the selection keeps its index, or moves to the new last row.
    void DeleteRow(int row);
    // Removes all rows; nothing is selected.
    void Clear();
    // Out-of-range rows read as empty and ignore writes.
    const std::wstring& Key(int row) const;
    const std::wstring& Value(int row) const;
    void SetKey(int row, const std::wstring& key);
    // True when the value changed.
    bool SetValue(int row, const std::wstring& value);
    // The first row with this key, letter case ignored; -1 when none.
    int FindRow(std::wstring_view key) const;

    // ---- row editors
    const ItemProp& Prop(int row) const;
    void SetItemProp(int row, ItemProp prop);
    void SetEditStyle(int row, EditStyle style);
    void SetPickList(int row, std::vector<std::wstring> list);
    void SetReadOnly(int row, bool readOnly);

    // ---- selection: -1 only while there are no rows
    int Row() const { return RowCount() ? grid_.Row() - 1 : -1; }
    // Selects a row (clamped to the rows there are).
    void SetRow(int row);
    // The row `delta` rows away from the selected one, clamped; -1 when there are no rows.
    int RowAfter(int delta) const;
    // How many key rows a client area of this height shows in full (at least 1): a page step.
    int PageRows(int clientHeight) const;

    // ---- editing
    // Editing switched on for the list.
    bool Editing() const { return editing_; }
    void SetEditing(bool on) { editing_ = on; }
    // The row's value may be typed: editing on and the row not read-only.
    bool CanType(int row) const;

    // ---- columns: 0 keys, 1 values
    const std::wstring& Title(int col) const { return grid_.Cell(col, 0); }
    void SetTitle(int col, const std::wstring& title) { grid_.SetCell(col, 0, title); }
    int ColWidth(int col) const { return grid_.ColWidth(col); }
    void SetColWidth(int col, int width) { grid_.SetColWidth(col, width); }
    // Height of every key row (the title row too).
    int RowHeight() const { return rowHeight_; }
    void SetRowHeight(int height);

    // ---- geometry
    GridModel& Grid() { return grid_; }
    const GridModel& Grid() const { return grid_; }
    // The value cell of a row in client coordinates; empty when scrolled out.
    GridRect ValueRect(int row) const { return grid_.CellRect(1, row + 1); }
    // The key row under a client point, -1 for the titles, borders and the empty space.
    int RowAt(int x, int y) const;

private:
    GridModel grid_;
    std::vector<ItemProp> props_;  // one per key row
    bool editing_ = true;
    int rowHeight_ = 18;
};

}  // namespace tx::ui
