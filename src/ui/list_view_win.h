// Access to a list view in report mode (the kinds ListView and CheckList of the form layer): columns,
// rows of texts with a value of the caller, selection, check boxes and hit tests.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

namespace tx::ui {

class ListView {
public:
    explicit ListView(HWND hwnd) : hwnd_(hwnd) {}
    HWND Handle() const { return hwnd_; }

    void AddColumn(const std::wstring& title, int width);
    int ColumnCount() const;
    void SetColumnWidth(int column, int width);

    int RowCount() const;
    // Appends a row of cells; the value is the caller's (RowData). Returns the row's index.
    int AddRow(const std::vector<std::wstring>& cells, LPARAM data = 0);
    void DeleteRow(int row);
    void Clear();
    std::wstring Cell(int row, int column) const;
    void SetCell(int row, int column, const std::wstring& text);
    LPARAM RowData(int row) const;

    // The first selected row, or -1.
    int SelectedRow() const;
    std::vector<int> SelectedRows() const;
    // Selects and focuses this row alone and scrolls it into view; -1 clears the selection.
    void SelectRow(int row);

    bool Checked(int row) const;
    void SetChecked(int row, bool checked);

    // Stops and resumes painting around many changes.
    void BeginUpdate();
    void EndUpdate();

    // The row under a client point (-1: none) and, when asked, its column.
    int HitTest(POINT client, int* column = nullptr) const;
    // A cell's rectangle in client coordinates (column 0: the first column's text part).
    RECT CellRect(int row, int column) const;

    // A row's check box changed (LVN_ITEMCHANGED with a new state image): its row and state.
    static bool CheckChanged(const NMHDR* header, int& row, bool& checked);
    // A row became selected (LVN_ITEMCHANGED gaining LVIS_SELECTED): its row.
    static bool Selected(const NMHDR* header, int& row);

private:
    HWND hwnd_;
};

}  // namespace tx::ui
