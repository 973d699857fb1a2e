/*
 * Turns calls on rows, columns and cells into messages to a list view window. The control itself
 * holds the texts, selection and check marks, and the object keeps just the handle. Rows and
 * columns count from zero, and a row is known only by its index, so an index taken before a
 * deletion may mean another row afterwards. Two functions work the other way: they decode a
 * notification the control sent into the row whose check box changed or that became selected.
 */
#include "ui/list_view_win.h"

#include <algorithm>

namespace tx::ui {

void ListView::AddColumn(const std::wstring& title, int width) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<wchar_t*>(title.c_str());
    column.cx = width;
    SendMessageW(hwnd_, LVM_INSERTCOLUMNW, ColumnCount(), reinterpret_cast<LPARAM>(&column));
}

int ListView::ColumnCount() const {
    HWND header = reinterpret_cast<HWND>(SendMessageW(hwnd_, LVM_GETHEADER, 0, 0));
    // The header control knows the number of columns; without a header the answer is 0, so
    // AddColumn inserts at the front.
    return header ? static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

void ListView::SetColumnWidth(int column, int width) { SendMessageW(hwnd_, LVM_SETCOLUMNWIDTH, column, width); }

int ListView::RowCount() const { return static_cast<int>(SendMessageW(hwnd_, LVM_GETITEMCOUNT, 0, 0)); }

int ListView::AddRow(const std::vector<std::wstring>& cells, LPARAM data) {
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = RowCount();
    item.pszText = const_cast<wchar_t*>(cells.empty() ? L"" : cells[0].c_str());
    item.lParam = data;
    // The first cell goes in with the item, the others follow as subitems. They use the index the
    // control answers, since a sorted list view may insert the row elsewhere than asked.
    const int row = static_cast<int>(SendMessageW(hwnd_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    if (row < 0) return -1;
    for (size_t c = 1; c < cells.size(); ++c) SetCell(row, static_cast<int>(c), cells[c]);
    return row;
}

void ListView::DeleteRow(int row) { SendMessageW(hwnd_, LVM_DELETEITEM, row, 0); }

void ListView::Clear() { SendMessageW(hwnd_, LVM_DELETEALLITEMS, 0, 0); }

std::wstring ListView::Cell(int row, int column) const {
    std::wstring text(256, L'\0');
    for (;;) {
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = text.data();
        item.cchTextMax = static_cast<int>(text.size());
        // The count leaves out the terminator. With room for 256, up to 254 characters are surely
        // complete, while 255 may be a cut text, so the next try has room for 1024. Growth ends at
        // 1048576, where the text is taken as it came.
        const int got = static_cast<int>(SendMessageW(hwnd_, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item)));
        // A text that fills the buffer may have been cut: try again with more room.
        if (got < static_cast<int>(text.size()) - 1 || text.size() >= (1u << 20)) {
            text.resize(static_cast<size_t>(std::max(0, got)));
            return text;
        }
        text.assign(text.size() * 4, L'\0');
    }
}

void ListView::SetCell(int row, int column, const std::wstring& text) {
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = const_cast<wchar_t*>(text.c_str());
    SendMessageW(hwnd_, LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
}

LPARAM ListView::RowData(int row) const {
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    // A failed query answers 0, which a caller who stores 0 in rows cannot tell apart.
    if (!SendMessageW(hwnd_, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) return 0;
    return item.lParam;
}

int ListView::SelectedRow() const {
    return static_cast<int>(SendMessageW(hwnd_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

std::vector<int> ListView::SelectedRows() const {
    std::vector<int> rows;
    int row = -1;
    // The search begins after the given row, so -1 includes row 0 and each hit is the start for
    // the next. The rows come out in ascending order.
    while ((row = static_cast<int>(SendMessageW(hwnd_, LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED))) >= 0)
        rows.push_back(row);
    return rows;
}

void ListView::SelectRow(int row) {
    LVITEMW clear{};
    clear.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    // Index -1 addresses all rows. This comes before the range check, so an index out of range
    // leaves nothing selected.
    SendMessageW(hwnd_, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&clear));
    if (row < 0 || row >= RowCount()) return;
    LVITEMW set{};
    set.state = LVIS_SELECTED | LVIS_FOCUSED;
    set.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(hwnd_, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&set));
    SendMessageW(hwnd_, LVM_ENSUREVISIBLE, row, FALSE);
}

bool ListView::Checked(int row) const {
    const auto state = static_cast<UINT>(SendMessageW(hwnd_, LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK));
    // The state image index sits in bits 12 to 15: 1 is an empty box, 2 a ticked one. A state of
    // 0x2000 gives 2, hence checked.
    return ((state & LVIS_STATEIMAGEMASK) >> 12) == 2;
}

void ListView::SetChecked(int row, bool checked) {
    LVITEMW item{};
    item.state = INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
    item.stateMask = LVIS_STATEIMAGEMASK;
    SendMessageW(hwnd_, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
}

void ListView::BeginUpdate() { SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0); }

void ListView::EndUpdate() {
    SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
    // Switching redraw on again does not paint what changed meanwhile, so the whole window is
    // invalidated.
    InvalidateRect(hwnd_, nullptr, TRUE);
}

int ListView::HitTest(POINT client, int* column) const {
    LVHITTESTINFO info{};
    info.pt = client;
    const int row = static_cast<int>(SendMessageW(hwnd_, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&info)));
    if (column) *column = row >= 0 ? info.iSubItem : -1;
    return row;
}

RECT ListView::CellRect(int row, int column) const {
    RECT rc{};
    // The message reads its input from the rectangle it fills: the column from top, the wanted
    // part from left. For column 0, LVIR_BOUNDS would mean the whole row.
    rc.top = column;
    rc.left = column == 0 ? LVIR_LABEL : LVIR_BOUNDS;
    if (!SendMessageW(hwnd_, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&rc))) return RECT{};
    return rc;
}

bool ListView::CheckChanged(const NMHDR* header, int& row, bool& checked) {
    if (!header || header->code != LVN_ITEMCHANGED) return false;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    // Item -1 reports a change to all rows at once and names no single row.
    if (change->iItem < 0 || !(change->uChanged & LVIF_STATE)) return false;
    const UINT oldImage = (change->uOldState & LVIS_STATEIMAGEMASK) >> 12;
    const UINT newImage = (change->uNewState & LVIS_STATEIMAGEMASK) >> 12;
    // Image 0 is the state before the check boxes were set up for the row.
    if (newImage == 0 || oldImage == 0 || oldImage == newImage) return false;
    row = change->iItem;
    checked = newImage == 2;
    return true;
}

bool ListView::Selected(const NMHDR* header, int& row) {
    if (!header || header->code != LVN_ITEMCHANGED) return false;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    if (change->iItem < 0 || !(change->uChanged & LVIF_STATE)) return false;
    // Only the step from unselected to selected counts; a row that merely gains the focus while
    // selected is passed over.
    if (!(change->uNewState & LVIS_SELECTED) || (change->uOldState & LVIS_SELECTED)) return false;
    row = change->iItem;
    return true;
}

}  // namespace tx::ui
