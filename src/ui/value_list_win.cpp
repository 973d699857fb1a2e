/*
 * Puts a window around the value list model: a grid window shows the rows, and an edit, a combo
 * box or an edit with a button lies over the selected value cell. Changes go into model_ first;
 * Layout then refreshes the grid, whose OnViewChanged leads to PlaceEditor, which loads and
 * positions the controls. Typing comes back as WM_COMMAND through HandleGrid and Command to
 * EditorTyped, which writes the model and tells the owner. loadedRow_, loadedStyle_ and
 * loadedEditing_ record what the controls hold, loading_ mutes their notifications while they are
 * filled, and redrawOn_ postpones layout and painting while WM_SETREDRAW is off.
 */
#include "ui/value_list_win.h"

#include <commctrl.h>

#include <algorithm>

#include "ui/combo_box_win.h"
#include "ui/form_win.h"
#include "ui/window_proc_win.h"

namespace tx::ui {

namespace {

const wchar_t kValueListClass[] = L"TValueListEditor";
const wchar_t kProp[] = L"TxValueListObject";
constexpr int kEditId = 1, kComboId = 2, kButtonId = 3;
constexpr int kDropDownRows = 12;

std::wstring TextOf(HWND h) {
    // The reported length may be larger than the text really is, so the string is cut to the
    // number of characters copied.
    const int len = GetWindowTextLengthW(h);
    std::wstring text(static_cast<size_t>(len) + 1, L'\0');
    const int got = GetWindowTextW(h, text.data(), len + 1);
    text.resize(static_cast<size_t>(std::max(0, got)));
    return text;
}

void Hide(HWND h) {
    if (h && IsWindowVisible(h)) ShowWindow(h, SW_HIDE);
    // While redrawing is off IsWindowVisible is false for the children too: look at their own flag.
    if (h && (GetWindowLongW(h, GWL_STYLE) & WS_VISIBLE)) ShowWindow(h, SW_HIDE);
}

// Enter belongs to the grid (it applies the value, OnKeyPress): the form's dialog keys must not take it.
LRESULT EnterWanted(LPARAM getDlgCode) {
    // The pointer is null when the dialog manager asks in general and not about a certain message;
    // then Enter is not claimed.
    const auto* m = reinterpret_cast<const MSG*>(getDlgCode);
    return m && m->message == WM_KEYDOWN && m->wParam == VK_RETURN ? DLGC_WANTMESSAGE : 0;
}

void Place(HWND h, int x, int y, int w, int ht) {
    // Placing also shows the control and raises it above its siblings, without activating it. In a
    // very narrow column the computed width can fall below zero and is taken as 0.
    SetWindowPos(h, HWND_TOP, x, y, std::max(0, w), std::max(0, ht), SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

}  // namespace

// Calls an owner's handler if it is set. Exceptions end here, because most calls come from inside
// a window procedure, and a C++ exception must not travel through the system's frames. Arguments
// are forwarded as they are, so a handler taking a reference can change the caller's variable, as
// OnKeyPress does with its key.
template <typename F, typename... A>
void ValueListEditor::Fire(F& handler, A&&... args) {
    if (!handler || destroying_) return;
    try {
        handler(std::forward<A>(args)...);
    } catch (...) {
    }
}

ValueListEditor::~ValueListEditor() {
    // Set before anything else: DestroyWindow sends messages to the grid and its children while
    // this object is being taken down, and the flag makes Fire, Command, PlaceEditor and
    // EditorProc ignore them. The grid's callbacks capture `this` and are dropped for the same
    // reason. The child controls go with the grid window.
    destroying_ = true;
    if (HWND h = grid_.Handle()) {
        ::RemovePropW(h, kProp);
        grid_.OnMessage = nullptr;
        grid_.OnViewChanged = nullptr;
        grid_.OnDrawCell = nullptr;
        grid_.DrawsCell = nullptr;
        DestroyWindow(h);
    }
    if (brush_) DeleteObject(brush_);
}

bool ValueListEditor::Create(HWND parent, int x, int y, int width, int height, int id) {
    if (!grid_.Create(parent, x, y, width, height, id, kValueListClass, 0, false)) return false;
    const HWND h = grid_.Handle();
    ::SetPropW(h, kProp, this);
    const HINSTANCE inst = GetModuleHandleW(nullptr);
    // The controls start hidden and without size; PlaceEditor shows the one the selected row
    // needs. If one cannot be made, Create returns false and the grid window stays until the
    // destructor.
    edit_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | ES_AUTOHSCROLL, 0, 0, 0, 0, h,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditId)), inst, nullptr);
    combo_ = CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0, 0, 0, 0, h,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(kComboId)), inst, nullptr);
    button_ = CreateWindowExW(0, L"BUTTON", L"...", WS_CHILD | BS_PUSHBUTTON, 0, 0, 0, 0, h,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(kButtonId)), inst, nullptr);
    if (!edit_ || !combo_ || !button_) return false;
    // The combo box's inner edit field has the keyboard focus and gets the keys, so that field is
    // hooked and not the combo box around it.
    comboEdit_ = ComboEditField(combo_);
    for (HWND e : {edit_, comboEdit_, button_})
        if (e) ReplaceProc(e, &ValueListEditor::EditorProc, this);
    grid_.OnMessage = [this](UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
        return HandleGrid(msg, wp, lp, result);
    };
    grid_.OnViewChanged = [this] {
        fullDirty_ = true;  // the grid invalidated all of itself
        PlaceEditor();
    };
    // Grid row 0 holds the titles and is not offered to the owner; the other rows are passed on as
    // key rows, one lower.
    grid_.OnDrawCell = [this](HDC dc, int col, int row, const RECT& rect) {
        if (row < 1 || !OnDrawCell) return false;
        return OnDrawCell(dc, col, row - 1, rect);
    };
    grid_.DrawsCell = [this](int col, int row) {
        return row >= 1 && OnDrawCell && (!DrawsCell || DrawsCell(col, row - 1));
    };
    grid_.Color = color_;
    SetFont(font_ ? font_ : DefaultFont());
    grid_.Refresh();
    return true;
}

HWND ValueListEditor::Handle() const { return grid_.Handle(); }

ValueListEditor* ValueListEditor::FromHandle(HWND hwnd) {
    return hwnd ? static_cast<ValueListEditor*>(::GetPropW(hwnd, kProp)) : nullptr;
}

// ---- rows

int ValueListEditor::AddRow(const std::wstring& key, const std::wstring& value) {
    const int row = model_.AddRow(key, value);
    Layout();
    return row;
}

void ValueListEditor::DeleteRow(int row) {
    if (row < 0 || row >= model_.RowCount()) return;
    // The edited value goes away with its row, so OnValidate must not report it later for the row
    // that moves up.
    if (row == model_.Row()) modified_ = false;
    model_.DeleteRow(row);
    loadedRow_ = -1;  // the row under the cell editor is another one now
    Layout();
}

void ValueListEditor::Clear() {
    model_.Clear();
    modified_ = false;
    loadedRow_ = -1;
    Layout();
}

void ValueListEditor::SetValue(int row, const std::wstring& value) {
    // An unchanged value or a row out of range ends here, without repainting or an event.
    if (!model_.SetValue(row, value)) return;
    if (row == loadedRow_ && grid_.Handle()) {
        // SetWindowTextW makes the edit send EN_CHANGE at once. Without the flag, Command would
        // take that for typing, mark the cell as modified and fire OnSetEditText.
        loading_ = true;
        if (HWND e = ActiveEditor()) SetWindowTextW(e == comboEdit_ ? combo_ : e, value.c_str());
        loading_ = false;
    }
    InvalidateRow(row);
    Fire(OnStringsChange);
}

// A missing key gives row -1, which reads as empty: the result does not tell it from a key with an
// empty value.
std::wstring ValueListEditor::ValueOf(const std::wstring& key) const { return model_.Value(model_.FindRow(key)); }

bool ValueListEditor::SetValueOf(const std::wstring& key, const std::wstring& value) {
    const int row = model_.FindRow(key);
    if (row < 0) return false;
    SetValue(row, value);
    return true;
}

// ---- row editors

void ValueListEditor::SetItemProp(int row, ItemProp prop) {
    model_.SetItemProp(row, std::move(prop));
    // PlaceEditor reloads when row, style or editing differ from what is loaded. A new pick list
    // or read-only flag alone would go unnoticed, so the loaded row is forgotten first.
    if (row == model_.Row()) loadedRow_ = -1, Layout();
}

void ValueListEditor::SetEditStyle(int row, EditStyle style) {
    model_.SetEditStyle(row, style);
    if (row == model_.Row()) loadedRow_ = -1, Layout();
}

void ValueListEditor::SetPickList(int row, std::vector<std::wstring> list) {
    model_.SetPickList(row, std::move(list));
    if (row == model_.Row()) loadedRow_ = -1, Layout();
}

void ValueListEditor::SetReadOnly(int row, bool readOnly) {
    model_.SetReadOnly(row, readOnly);
    if (row == model_.Row()) loadedRow_ = -1, Layout();
}

// ---- selection

bool ValueListEditor::SelectRow(int row) { return SelectRowAt(row, 1); }

void ValueListEditor::LeaveCell() {
    if (!modified_) return;
    // Cleared before the handler runs: if the handler moves the focus or the selection, LeaveCell
    // is entered again and must not validate the same edit twice. The value is already in the
    // model by now, so the handler can correct it but not hold it back.
    modified_ = false;
    const int row = model_.Row();
    if (row < 0) return;
    Fire(OnValidate, 1, row, model_.Key(row), model_.Value(row));
}

// Moves the selection in a fixed order: the old cell is validated, the owner may refuse the new
// one, then the model changes and the view follows. A refusal thus comes after the validation. A
// handler that throws counts as consent, since `allow` keeps its true. Choosing the selected row
// again succeeds without any event.
bool ValueListEditor::SelectRowAt(int row, int col) {
    if (row < 0 || row >= model_.RowCount()) return false;
    if (row == model_.Row()) return true;
    LeaveCell();
    if (OnSelectCell && !destroying_) {
        bool allow = true;
        try {
            allow = OnSelectCell(col, row);
        } catch (...) {
        }
        if (!allow) return false;
    }
    if (row < 0 || row >= model_.RowCount()) return false;  // the handler may have changed the rows
    // Asked before the row changes, because Layout may hide the control that has the focus.
    const bool hadFocus = Ours(GetFocus());
    model_.SetRow(row);
    if (grid_.Handle()) {
        RECT rc{};
        GetClientRect(grid_.Handle(), &rc);
        model_.Grid().ScrollToCurrent(rc.right, rc.bottom);
        Layout();
        if (hadFocus && redrawOn_) SetFocus(ActiveEditor() ? ActiveEditor() : grid_.Handle());
    }
    return model_.Row() == row;
}

void ValueListEditor::MoveBy(int delta) {
    // At either end the target is the selected row itself, and SelectRowAt returns without events.
    const int target = model_.RowAfter(delta);
    if (target >= 0) SelectRowAt(target, 1);
}

// ---- editing

void ValueListEditor::SetEditing(bool on) {
    if (on == model_.Editing()) return;
    model_.SetEditing(on);
    // With editing off no cell editor stands in the selected row, so the grid's own highlight
    // marks it.
    grid_.HighlightCurrent = !on;
    loadedRow_ = -1;
    Layout();
    if (grid_.Handle()) InvalidateRow(model_.Row());
}

std::wstring ValueListEditor::EditText() const {
    if (HWND e = ActiveEditor(); e && e != button_) return TextOf(e);
    return model_.Value(model_.Row());
}

// Goes by what is loaded and not by the model, so it gives nullptr from the moment loadedRow_ is
// reset until PlaceEditor has run. For a pick list it is the inner edit field; callers that set
// the text or look at the visible flag must turn to combo_ instead.
HWND ValueListEditor::ActiveEditor() const {
    if (!grid_.Handle() || loadedRow_ < 0 || !loadedEditing_) return nullptr;
    return loadedStyle_ == EditStyle::PickList ? comboEdit_ : edit_;
}

bool ValueListEditor::Ours(HWND hwnd) const {
    return hwnd && (hwnd == grid_.Handle() || hwnd == edit_ || hwnd == combo_ || hwnd == comboEdit_ || hwnd == button_);
}

// ---- columns and look

void ValueListEditor::SetTitles(const std::wstring& keyTitle, const std::wstring& valueTitle) {
    model_.SetTitle(0, keyTitle);
    model_.SetTitle(1, valueTitle);
    InvalidateAll();
}

void ValueListEditor::SetColWidth(int col, int width) {
    model_.SetColWidth(col, width);
    Layout();
}

void ValueListEditor::SetRowHeight(int height) {
    model_.SetRowHeight(height);
    Layout();
}

void ValueListEditor::SetFont(HFONT font) {
    font_ = font;
    grid_.SetFont(font);
    for (HWND h : {edit_, combo_, button_})
        if (h) SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (edit_) SendMessageW(edit_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    Layout();
}

void ValueListEditor::SetColor(COLORREF color) {
    color_ = color;
    grid_.Color = color;
    // The old brush has the old colour; the next WM_CTLCOLOREDIT or WM_CTLCOLORSTATIC makes a new
    // one.
    if (brush_) DeleteObject(brush_);
    brush_ = nullptr;
    InvalidateAll();
}

void ValueListEditor::Redraw() {
    const HWND h = grid_.Handle();
    if (!h || !redrawOn_) return;
    // Asked without a change known: all of it.
    if (!fullDirty_ && dirtyRows_.empty()) fullDirty_ = true;
    InvalidateChanges();
    // Paints before returning. The marks in fullDirty_ and dirtyRows_ are not cleared here but by
    // HandleGrid when WM_PAINT arrives.
    RedrawWindow(h, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void ValueListEditor::InvalidateAll() {
    fullDirty_ = true;
    if (HWND h = grid_.Handle(); h && redrawOn_)
        RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
}

void ValueListEditor::InvalidateChanges() {
    const HWND h = grid_.Handle();
    if (!h || !redrawOn_) return;
    if (fullDirty_) {
        RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
        return;
    }
    for (int row : dirtyRows_) {
        const GridRect k = model_.Grid().CellRect(0, row + 1), v = model_.ValueRect(row);
        // A row scrolled out of view has an empty rectangle and nothing to repaint.
        if (k.Height() <= 0) continue;
        // The cell editor invalidates itself when its text changes.
        const RECT r{k.left, k.top, v.right + 1, k.bottom + 1};
        InvalidateRect(h, &r, FALSE);
    }
}

// Asks whether the grid or one of its controls still has an unpainted area. HandleGrid needs this
// before redrawing is switched off, when such an area would be lost.
bool ValueListEditor::UpdatePending() const {
    for (HWND w : {grid_.Handle(), edit_, combo_, comboEdit_, button_})
        if (w && IsWindowVisible(w) && GetUpdateRect(w, nullptr, FALSE)) return true;
    return false;
}

RECT ValueListEditor::ValueCellRect(int row) const {
    const GridRect g = model_.ValueRect(row);
    return RECT{g.left, g.top, g.right, g.bottom};
}

void ValueListEditor::DrawCellDefault(HDC dc, int col, int row, const RECT& rect) {
    grid_.DrawCellDefault(dc, col, row + 1, rect);
}

void ValueListEditor::InvalidateRow(int row) {
    if (row < 0 || !grid_.Handle()) return;
    // Noted even while redrawing is off, so that InvalidateChanges can catch up when it is
    // switched on again; a row is listed once, however often it changes.
    if (std::find(dirtyRows_.begin(), dirtyRows_.end(), row) == dirtyRows_.end()) dirtyRows_.push_back(row);
    if (!redrawOn_ || fullDirty_) return;
    const GridRect k = model_.Grid().CellRect(0, row + 1), v = model_.ValueRect(row);
    if (k.Height() <= 0) return;
    RECT r{k.left, k.top, v.right + 1, k.bottom + 1};
    InvalidateRect(grid_.Handle(), &r, FALSE);
}

// ---- layout and cell editor

void ValueListEditor::Layout() {
    if (!grid_.Handle()) return;
    // With redrawing off the work is just noted; HandleGrid calls Layout again when WM_SETREDRAW
    // switches it on, so many AddRow calls cost one layout.
    if (!redrawOn_) {
        layoutPending_ = true;
        fullDirty_ = true;
        return;
    }
    layoutPending_ = false;
    grid_.Refresh();  // places the cell editor through OnViewChanged
}

// Brings the cell editor in line with the selected row: reloads it when row, style or editing
// changed, then shows, moves or hides the controls. It runs after every view change the grid
// reports, so scrolling moves the editor without loading its text again.
void ValueListEditor::PlaceEditor() {
    if (!grid_.Handle() || destroying_) return;
    if (!redrawOn_) {
        layoutPending_ = true;
        return;
    }
    const int row = model_.Row();
    const ItemProp& prop = model_.Prop(row);
    const bool editing = model_.Editing() && row >= 0;
    if (row != loadedRow_ || prop.editStyle != loadedStyle_ || editing != loadedEditing_) {
        const bool hadFocus = Ours(GetFocus()) && GetFocus() != grid_.Handle();
        // Recorded before LoadEditor and ActiveEditor, which both read these fields to choose the
        // control.
        loadedRow_ = row;
        loadedStyle_ = prop.editStyle;
        loadedEditing_ = editing;
        LoadEditor();
        if (hadFocus) SetFocus(ActiveEditor() ? ActiveEditor() : grid_.Handle());
    }
    const GridRect cell = model_.ValueRect(row);
    // Without rows, row is -1 and `cell` is that of the title row; `editing` is false then and
    // keeps the editor away from it. An empty cell means the row is scrolled out.
    if (!editing || cell.Width() <= 0 || cell.Height() <= 0) {
        const HWND f = GetFocus();
        Hide(edit_), Hide(combo_), Hide(button_);
        // A hidden editor takes no keys: the grid has them.
        if (f && f != grid_.Handle() && Ours(f)) SetFocus(grid_.Handle());
        return;
    }
    const int h = cell.Height();
    if (prop.editStyle == EditStyle::PickList) {
        Hide(edit_), Hide(button_);
        // An item height of -1 addresses the field and not the list entries. The height given to a
        // combo box includes its opened list: for a cell 18 high the field gets 12, and the window
        // 18 + 12 * 14 = 186.
        SendMessageW(combo_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), std::max(1, h - 6));
        Place(combo_, cell.left, cell.top, cell.Width(), h + kDropDownRows * std::max(1, h - 4));
        return;
    }
    Hide(combo_);
    int editRight = cell.right;
    if (prop.editStyle == EditStyle::Ellipsis) {
        // The button is as wide as the cell is high, and the edit gets the rest: a cell of 197 by
        // 18 gives a button of 18 and an edit of 197 - 18 - 2 = 177.
        const int bw = std::min(h, cell.Width());
        editRight = cell.right - bw;
        Place(button_, editRight, cell.top, bw, h);
    } else {
        Hide(button_);
    }
    Place(edit_, cell.left + 2, cell.top + 2, editRight - cell.left - 2, h - 2);
}

void ValueListEditor::LoadEditor() {
    // Filling the controls sends the same notifications as typing; the flag keeps them from
    // reaching EditorTyped, which would write to the model while `value` still refers to its
    // string. A freshly loaded cell counts as unmodified.
    loading_ = true;
    modified_ = false;
    const int row = loadedRow_;
    const std::wstring& value = model_.Value(row);
    const bool readOnly = !model_.CanType(row);
    // Text and flag are set only when they differ: each costs an edit its layout of the text anew.
    const HWND textFenster = loadedStyle_ == EditStyle::PickList ? combo_ : edit_;
    const HWND feld = loadedStyle_ == EditStyle::PickList ? comboEdit_ : edit_;
    if (loadedStyle_ == EditStyle::PickList) ComboSetItems(combo_, model_.Prop(row).pickList);
    if (TextOf(textFenster) != value) SetWindowTextW(textFenster, value.c_str());
    if (feld && ((GetWindowLongW(feld, GWL_STYLE) & ES_READONLY) != 0) != readOnly)
        SendMessageW(feld, EM_SETREADONLY, readOnly, 0);
    loading_ = false;
}

void ValueListEditor::EditorTyped(const std::wstring& text) {
    const int row = loadedRow_;
    // A notification for a row that is no longer loaded or selected is dropped, so text cannot
    // land in another row.
    if (row < 0 || row != model_.Row()) return;
    modified_ = true;
    // Stored before the events, so a handler that reads the model finds the new text.
    // OnSetEditText follows each accepted notification, OnStringsChange just those that altered
    // the value.
    const bool changed = model_.SetValue(row, text);
    Fire(OnSetEditText, 1, row, text);
    if (changed) Fire(OnStringsChange);
}

void ValueListEditor::Command(HWND control, int code) {
    if (loading_ || destroying_) return;
    if (control == edit_ && code == EN_CHANGE) {
        EditorTyped(TextOf(edit_));
    } else if (control == combo_ && code == CBN_EDITCHANGE) {
        EditorTyped(TextOf(combo_));
    } else if (control == combo_ && code == CBN_SELENDOK) {
        // At CBN_SELENDOK the edit field still shows the old text, so the choice is read from the
        // list.
        const std::wstring picked = ComboSelectedItem(combo_);
        if (SendMessageW(combo_, CB_GETCURSEL, 0, 0) == CB_ERR) return;
        EditorTyped(picked);
    } else if (control == button_ && code == BN_CLICKED) {
        Fire(OnEditButtonClick);
        // The click left the focus on the button; it goes back to the edit, unless the handler has
        // put it elsewhere.
        if (HWND e = ActiveEditor(); e && IsWindow(e) && GetFocus() == button_) SetFocus(e);
    }
}

// True means the key is used up. `wp` is a reference so that a character changed by OnKeyPress
// gets back to the caller. HandleGrid sends its key presses here as well, with the grid as
// `editor`, so the arrow and page keys work without a cell editor.
bool ValueListEditor::HandleEditorKey(HWND editor, UINT msg, WPARAM& wp) {
    // While the pick list is open, its keys (Enter and Escape close it) are the list's.
    if (editor == comboEdit_ && SendMessageW(combo_, CB_GETDROPPEDSTATE, 0, 0)) return false;
    if (msg == WM_KEYDOWN) {
        switch (wp) {
            case VK_UP: MoveBy(-1); return true;
            case VK_DOWN:
                if (editor == comboEdit_ && (GetKeyState(VK_MENU) & 0x8000)) return false;
                MoveBy(1);
                return true;
            case VK_PRIOR:
            case VK_NEXT: {
                RECT rc{};
                GetClientRect(grid_.Handle(), &rc);
                const int page = model_.PageRows(rc.bottom);
                MoveBy(wp == VK_PRIOR ? -page : page);
                return true;
            }
            case 'A':
                // Ctrl+A selects the cell's text, so that what is typed next replaces it.
                if (editor == button_ || !(GetKeyState(VK_CONTROL) & 0x8000) || (GetKeyState(VK_MENU) & 0x8000))
                    return false;
                SendMessageW(editor, EM_SETSEL, 0, -1);
                return true;
            default: return false;
        }
    }
    // The character of Ctrl+A types nothing.
    if (msg == WM_CHAR && wp == 1 && editor != button_) return true;
    if (msg == WM_CHAR && editor != button_) {
        wchar_t key = static_cast<wchar_t>(wp);
        Fire(OnKeyPress, key);
        // Enter and dropped keys do not reach the edit (a single-line edit would only beep); a key
        // the handler changed reaches it changed.
        wp = key;
        return key == 0 || key == L'\r';
    }
    return false;
}

// Stands before the window procedures of the edit, the combo box's field and the button; `data` is
// the object given to ReplaceProc. What is not used up here, or ends in an exception, goes on to
// the control's own procedure.
LRESULT ValueListEditor::EditorProc(const ProcMessage& m) {
    auto* self = static_cast<ValueListEditor*>(m.data);
    const HWND hwnd = m.hwnd;
    const UINT msg = m.msg;
    WPARAM wp = m.wp;
    const LPARAM lp = m.lp;
    if (msg == WM_NCDESTROY) return m.CallNext();
    if (self && !self->destroying_) {
        try {
            if ((msg == WM_KEYDOWN || msg == WM_CHAR) && self->HandleEditorKey(hwnd, msg, wp)) return 0;
            if (msg == WM_GETDLGCODE && hwnd != self->button_) {
                return m.CallNext() | DLGC_WANTARROWS | DLGC_WANTCHARS | EnterWanted(lp);
            }
            // wParam is the window that gets the focus. Moving between the list's own windows
            // keeps the edit open; leaving for another window, or for none, validates it.
            if (msg == WM_KILLFOCUS && !self->Ours(reinterpret_cast<HWND>(wp))) self->LeaveCell();
            // The wheel scrolls the list, unless the pick list is open.
            if (msg == WM_MOUSEWHEEL && !SendMessageW(self->combo_, CB_GETDROPPEDSTATE, 0, 0))
                return SendMessageW(self->grid_.Handle(), msg, wp, lp);
        } catch (...) {
        }
    }
    // A key the handler changed goes on changed.
    ProcMessage passed = m;
    passed.wp = wp;
    return passed.CallNext();
}

// True means the message is answered with `result`; false leaves it to the grid's own handling.
bool ValueListEditor::HandleGrid(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    const HWND h = grid_.Handle();
    switch (msg) {
        case WM_SETREDRAW:
            if (!wp) {
                // Switching off drops what waits to be painted: it is painted in full afterwards.
                if (redrawOn_ && UpdatePending()) fullDirty_ = true;
                redrawOn_ = false;
                return false;
            }
            // Set before Layout, which would otherwise just note itself as pending again.
            redrawOn_ = true;
            // The window's own flag first, so that the children placed now are shown with it.
            result = DefWindowProcW(h, msg, wp, lp);
            if (layoutPending_) Layout();
            // What changed meanwhile is invalid again; Redraw or the next paint shows it.
            InvalidateChanges();
            return true;
        case WM_PAINT:
            // Cleared before the grid paints, so a change made during painting is marked anew and
            // not lost.
            fullDirty_ = false;
            dirtyRows_.clear();
            return false;
        case WM_COMMAND:
            Command(reinterpret_cast<HWND>(lp), HIWORD(wp));
            result = 0;
            return true;
        case WM_CTLCOLOREDIT:
        // A read-only edit asks for its colours with WM_CTLCOLORSTATIC, so both messages get the
        // same answer. The brush stays this object's own and is used again for later requests.
        case WM_CTLCOLORSTATIC: {
            const HDC dc = reinterpret_cast<HDC>(wp);
            SetBkColor(dc, color_);
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            if (!brush_) brush_ = CreateSolidBrush(color_);
            result = reinterpret_cast<LRESULT>(brush_);
            return true;
        }
        case WM_SETFOCUS:
            // The focus is passed on to the cell editor if that is shown. For a pick list the
            // combo box's flag counts, since Hide and Place act on it and not on its field. With
            // the editor hidden, the grid keeps the focus.
            if (HWND e = ActiveEditor(); e && (GetWindowLongW(e == comboEdit_ ? combo_ : e, GWL_STYLE) & WS_VISIBLE))
                SetFocus(e);
            result = 0;
            return true;
        case WM_GETDLGCODE: result = DLGC_WANTARROWS | DLGC_WANTCHARS | EnterWanted(lp); return true;
        case WM_KEYDOWN:
            if (WPARAM taste = wp; HandleEditorKey(h, msg, taste)) {
                result = 0;
                return true;
            }
            // Left, right, Home and End belong to the cell editor; the grid does not move columns.
            result = 0;
            return wp == VK_LEFT || wp == VK_RIGHT || wp == VK_HOME || wp == VK_END;
        case WM_CHAR: {
            wchar_t key = static_cast<wchar_t>(wp);
            // No edit field has the focus here: the owner hears of the character, but it is typed
            // nowhere.
            Fire(OnKeyPress, key);
            result = 0;
            return true;
        }
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            // The coordinates are signed; without the cast to short a point left of or above the
            // window would become a large positive number.
            const int x = static_cast<short>(LOWORD(lp)), y = static_cast<short>(HIWORD(lp));
            // Tested before the row, so that grabbing a column border does not select anything.
            // The capture keeps mouse messages coming when the pointer leaves the window during
            // the drag.
            if (msg != WM_RBUTTONDOWN && model_.Grid().BeginSizing(x, y)) {
                SetCapture(h);
                result = 0;
                return true;
            }
            const int row = model_.RowAt(x, y);
            if (row >= 0) {
                const GridHit hit = model_.Grid().HitTest(x, y);
                SelectRowAt(row, hit.col);
            }
            // The clicked row is the selected one unless the owner refused it. After a refusal, or
            // a click on the titles or empty space, the list just takes the focus if it was
            // outside.
            if (HWND e = ActiveEditor(); e && row == model_.Row())
                SetFocus(e);
            else if (!Ours(GetFocus()))
                SetFocus(h);
            result = 0;
            return true;
        }
        // Also reached when the parent destroys the window; from then on FromHandle gives nullptr
        // for it.
        case WM_DESTROY: ::RemovePropW(h, kProp); return false;
        default: return false;
    }
}

}  // namespace tx::ui
