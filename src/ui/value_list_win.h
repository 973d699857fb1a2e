// The value list editor: a child window of class "TValueListEditor" that shows a ValueListModel as
// a grid (title row, grid lines, columns the user sizes by dragging the title row's border) and keeps
// the cell editor of the selected row's value always shown: an edit, an edit combo box for a pick
// list (typed text is taken as well), and an ellipsis button beside the cell for the ellipsis style.
// Up, Down, Page Up and Page Down move the selection from the grid and from the cell editor; Ctrl+A in
// the cell editor selects its text.
// WM_SETREDRAW is honoured: with redrawing off, changes only mark what to do when it is switched on
// again, so a bulk change paints once; when only values were set, only their rows are painted.
//
// Row numbers in the events and functions count the key rows (0 is the first row under the titles);
// column 0 holds the keys, column 1 the values. Events run on the window's thread; an exception a
// handler throws is caught and dropped.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/grid_win.h"
#include "ui/value_list.h"

namespace tx::ui {

struct ProcMessage;

class ValueListEditor {
public:
    ValueListEditor() = default;
    ~ValueListEditor();
    ValueListEditor(const ValueListEditor&) = delete;
    ValueListEditor& operator=(const ValueListEditor&) = delete;

    // Creates the child window (visible, no border, no tab stop) with its cell editor.
    bool Create(HWND parent, int x, int y, int width, int height, int id = 0);
    HWND Handle() const;
    static ValueListEditor* FromHandle(HWND hwnd);
    const ValueListModel& Model() const { return model_; }

    // ---- rows (the selected row's cell editor follows its value)
    int RowCount() const { return model_.RowCount(); }
    int AddRow(const std::wstring& key, const std::wstring& value);
    void DeleteRow(int row);
    void Clear();
    const std::wstring& Key(int row) const { return model_.Key(row); }
    const std::wstring& Value(int row) const { return model_.Value(row); }
    // Sets a value from the program; fires OnStringsChange when it changed.
    void SetValue(int row, const std::wstring& value);
    int FindRow(const std::wstring& key) const { return model_.FindRow(key); }
    // The value of the first row with this key; empty when there is none.
    std::wstring ValueOf(const std::wstring& key) const;
    // Sets the value of the first row with this key; false when there is none.
    bool SetValueOf(const std::wstring& key, const std::wstring& value);

    // ---- row editors (the cell editor changes at once when the row is the selected one)
    const ItemProp& Prop(int row) const { return model_.Prop(row); }
    void SetItemProp(int row, ItemProp prop);
    void SetEditStyle(int row, EditStyle style);
    void SetPickList(int row, std::vector<std::wstring> list);
    void SetReadOnly(int row, bool readOnly);

    // ---- selection
    int Row() const { return model_.Row(); }
    // Selects a row as the user does: the row left is validated, OnSelectCell may refuse. True when
    // the row is selected afterwards.
    bool SelectRow(int row);

    // ---- editing on or off for the whole list; off hides the cell editor
    bool Editing() const { return model_.Editing(); }
    void SetEditing(bool on);
    // The text in the cell editor (the selected row's value while it is being typed).
    std::wstring EditText() const;
    HWND CellEdit() const { return edit_; }
    HWND CellCombo() const { return combo_; }
    HWND EllipsisButton() const { return button_; }

    // ---- columns and look
    void SetTitles(const std::wstring& keyTitle, const std::wstring& valueTitle);
    int ColWidth(int col) const { return model_.ColWidth(col); }
    void SetColWidth(int col, int width);
    void SetRowHeight(int height);
    void SetFont(HFONT font);
    HFONT Font() const { return font_; }
    // The grid's colour: the background of the key and value cells.
    COLORREF Color() const { return color_; }
    void SetColor(COLORREF color);
    // Paints at once what changed since the last paint (after a bulk change): the rows whose values
    // were set, or all of it after any other change; all of it when no change is known.
    void Redraw();

    // The value cell of a row in client coordinates; empty when scrolled out.
    RECT ValueCellRect(int row) const;

    // ---- events
    // A row is about to be selected (`col` is the column clicked; 1 when keys or the program select):
    // false refuses, and the selection stays where it was.
    std::function<bool(int col, int row)> OnSelectCell;
    // The cell being left had its value typed or picked: the owner checks it.
    std::function<void(int col, int row, const std::wstring& key, const std::wstring& value)> OnValidate;
    // A character typed into the cell editor (Enter is 13); set it to 0 to drop it, or change it.
    std::function<void(wchar_t& key)> OnKeyPress;
    // A value changed: typed, picked, or set through this window.
    std::function<void()> OnStringsChange;
    // The ellipsis button was clicked (the selected row's).
    std::function<void()> OnEditButtonClick;
    // The user changed the cell editor's text (every key, every pick); the row's value holds it already.
    std::function<void(int col, int row, const std::wstring& text)> OnSetEditText;
    // Draws a key or value cell in place of the grid (`row` counts key rows; the titles are the
    // grid's); true when it drew it. `rect` is the cell's client rectangle.
    std::function<bool(HDC dc, int col, int row, const RECT& rect)> OnDrawCell;
    // The key or value cells OnDrawCell may draw; without it, every one is offered.
    std::function<bool(int col, int row)> DrawsCell;

    // Draws a cell as the grid does, for owners that draw only some.
    void DrawCellDefault(HDC dc, int col, int row, const RECT& rect);

private:
    static LRESULT EditorProc(const ProcMessage& m);
    bool HandleGrid(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    bool HandleEditorKey(HWND editor, UINT msg, WPARAM& wp);
    void Command(HWND control, int code);
    bool SelectRowAt(int row, int col);
    void MoveBy(int delta);
    // The cell editor of the selected row is placed (or hidden) and, for a new row or style, loaded.
    void PlaceEditor();
    void LoadEditor();
    void EditorTyped(const std::wstring& text);
    void LeaveCell();
    void Layout();
    void InvalidateRow(int row);
    void InvalidateAll();
    void InvalidateChanges();
    bool UpdatePending() const;
    bool Ours(HWND hwnd) const;
    HWND ActiveEditor() const;
    template <typename F, typename... A>
    void Fire(F& handler, A&&... args);

    ValueListModel model_;
    Grid grid_{model_.Grid()};
    HWND edit_ = nullptr, combo_ = nullptr, comboEdit_ = nullptr, button_ = nullptr;
    HFONT font_ = nullptr;
    COLORREF color_ = RGB(255, 255, 255);
    HBRUSH brush_ = nullptr;
    bool redrawOn_ = true;
    bool layoutPending_ = false;
    // Not painted yet: all of the window, or these rows.
    bool fullDirty_ = true;
    std::vector<int> dirtyRows_;
    bool loading_ = false;   // the program fills the cell editor: its change notices are not the user's
    bool modified_ = false;  // the user typed or picked since the row was entered
    bool destroying_ = false;
    int loadedRow_ = -1;  // the row and style the cell editor holds
    EditStyle loadedStyle_ = EditStyle::Simple;
    bool loadedEditing_ = false;
};

}  // namespace tx::ui
