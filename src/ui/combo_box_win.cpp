/*
 * Reads and changes a combo box through window messages, with the window itself holding the state.
 * The box's kind decides the path: a pick list's text comes from its selected entry, an editable
 * box's from the window text. Refilling saves that text first and puts it back afterwards, for a
 * pick list through the exact search. Separately, a replaced window procedure paints the box into
 * a memory bitmap and copies the result to the screen in one step.
 */
#include "ui/combo_box_win.h"

#include <commctrl.h>

#include "common/win32/gdi.h"
#include "ui/window_proc_win.h"

namespace tx::ui {

namespace {

std::wstring WindowText(HWND h) {
    const int len = GetWindowTextLengthW(h);
    std::wstring text(static_cast<size_t>(len) + 1, L'\0');
    const int got = GetWindowTextW(h, text.data(), len + 1);
    // The length asked for beforehand may exceed what is copied, so the count actually copied
    // decides; this also cuts off the terminator.
    text.resize(static_cast<size_t>(got > 0 ? got : 0));
    return text;
}

std::wstring ItemText(HWND combo, int index) {
    const LRESULT len = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (len == CB_ERR) return L"";
    std::wstring text(static_cast<size_t>(len) + 1, L'\0');
    SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(len));
    return text;
}

// In front of the box's procedure by the process's own table: a comctl32 subclass would ask the
// window server for a property on every message the box gets.
LRESULT DoubleBufferProc(const ProcMessage& m) {
    switch (m.msg) {
        case WM_ERASEBKGND:
            // The paint below covers the whole client area.
            return 1;
        case WM_PAINT: {
            if (m.wp) break;  // painting into a given DC already
            PAINTSTRUCT ps{};
            HDC target = BeginPaint(m.hwnd, &ps);
            RECT c{};
            GetClientRect(m.hwnd, &c);
            if (c.right > 0 && c.bottom > 0) {
                common::UniqueDC dc(CreateCompatibleDC(target));
                common::UniqueBitmap bild(CreateCompatibleBitmap(target, c.right, c.bottom));
                {
                    // The inner block ends the selection before the bitmap is destroyed, since GDI
                    // does not delete a bitmap still selected into a DC.
                    common::SelectGuard alt(dc.Get(), bild.Get());
                    FillRect(dc.Get(), &c, GetSysColorBrush(COLOR_WINDOW));
                    ProcMessage inDc = m;
                    inDc.wp = reinterpret_cast<WPARAM>(dc.Get());
                    inDc.CallNext();
                    BitBlt(target, 0, 0, c.right, c.bottom, dc.Get(), 0, 0, SRCCOPY);
                }
            }
            EndPaint(m.hwnd, &ps);
            return 0;
        }
    }
    return m.CallNext();
}

}  // namespace

void ComboDoubleBuffered(HWND combo) {
    if (combo) ReplaceProc(combo, DoubleBufferProc, nullptr);
}

// The two low bits form one number (1 simple, 2 drop-down, 3 pick list), so they are compared
// together: testing a single bit would also match another kind.
bool IsPickList(HWND combo) { return (GetWindowLongW(combo, GWL_STYLE) & 3) == CBS_DROPDOWNLIST; }

std::vector<std::wstring> ComboItems(HWND combo) {
    std::vector<std::wstring> items;
    const LRESULT n = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; ++i) items.push_back(ItemText(combo, i));
    return items;
}

void ComboSetItems(HWND combo, const std::vector<std::wstring>& items) {
    const bool pick = IsPickList(combo);
    // Must be read before CB_RESETCONTENT, which empties the list and the edit field.
    const std::wstring before = ComboText(combo);
    const bool hadSelection = SendMessageW(combo, CB_GETCURSEL, 0, 0) != CB_ERR;
    SendMessageW(combo, WM_SETREDRAW, FALSE, 0);
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    for (const std::wstring& item : items) SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    if (pick) {
        // Without a selection `before` is empty too, and the search could then select an empty
        // entry nobody chose.
        if (hadSelection) ComboSelectExact(combo, before);
    } else {
        SetWindowTextW(combo, before.c_str());
    }
    SendMessageW(combo, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(combo, nullptr, TRUE);
}

int ComboSelectExact(HWND combo, const std::wstring& text) {
    // CB_FINDSTRINGEXACT ignores letter case: "«ja»" would find "«Ja»".
    const LRESULT n = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    // The first match wins: for "ja" in {"Ja", "ja", "ja"} index 0 differs in case and 1 is
    // returned.
    for (int i = 0; i < n; ++i) {
        if (ItemText(combo, i) == text) {
            SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
            return i;
        }
    }
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    return -1;
}

std::wstring ComboSelectedItem(HWND combo) {
    const LRESULT sel = SendMessageW(combo, CB_GETCURSEL, 0, 0);
    return sel == CB_ERR ? L"" : ItemText(combo, static_cast<int>(sel));
}

std::wstring ComboText(HWND combo) { return IsPickList(combo) ? ComboSelectedItem(combo) : WindowText(combo); }

HWND ComboEditField(HWND combo) {
    if (IsPickList(combo)) return nullptr;
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (GetComboBoxInfo(combo, &info) && info.hwndItem) return info.hwndItem;
    return FindWindowExW(combo, nullptr, L"Edit", nullptr);
}

}  // namespace tx::ui
