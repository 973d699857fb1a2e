// The form layer's placing and showing: controls shown and hidden, tab pages, anchored controls
// following the form's size, and the form's own place on the screen.
#include "ui/form_win.h"

#include <commctrl.h>

#include "ui/form_shared_win.h"

#include <algorithm>

namespace tx::ui {

POINT BottomRightOfWorkArea(SIZE outer) {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return POINT{(work.right - work.left) - outer.cx, (work.bottom - work.top) - outer.cy};
}

POINT InsideWorkArea(POINT topLeft, SIZE outer) {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    POINT p = topLeft;
    p.x = std::max(work.left, std::min(p.x, work.right - outer.cx));
    p.y = std::max(work.top, std::min(p.y, work.bottom - outer.cy));
    return p;
}

void Form::SetVisible(const std::wstring& name, bool visible) {
    HWND h = Control(name);
    if (!h) return;
    const HWND focus = GetFocus();
    if (visible || focus == h || IsChild(h, focus)) {
        // Hiding the control with the focus hands the focus to its parent.
        ShowWindow(h, visible ? SW_SHOWNA : SW_HIDE);
        return;
    }
    // Hidden without erasing its parent at once: the uncovered part is drawn with the next paint,
    // as when it is shown, and a form hiding several controls draws once.
    SetWindowPos(h, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_DEFERERASE);
}

bool Form::IsShown(const std::wstring& name) const {
    HWND h = Control(name);
    return h && (GetWindowLongW(h, GWL_STYLE) & WS_VISIBLE) != 0;
}

int Form::PageCount(const std::wstring& tabs) const {
    HWND h = Control(tabs);
    return h ? static_cast<int>(SendMessageW(h, TCM_GETITEMCOUNT, 0, 0)) : 0;
}

std::wstring Form::PageCaption(const std::wstring& tabs, int index) const {
    HWND h = Control(tabs);
    if (!h) return L"";
    wchar_t buffer[256] = {};
    TCITEMW tci{};
    tci.mask = TCIF_TEXT;
    tci.pszText = buffer;
    tci.cchTextMax = 255;
    if (!SendMessageW(h, TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&tci))) return L"";
    return buffer;
}

int Form::ActivePage(const std::wstring& tabs) const {
    HWND h = Control(tabs);
    return h ? static_cast<int>(SendMessageW(h, TCM_GETCURSEL, 0, 0)) : -1;
}

void Form::SelectPage(const std::wstring& tabs, int index) {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].row.name && tabs == items_[i].row.name) ShowPageOf(static_cast<int>(i), index);
}

void Form::ShowPageOf(int tabsIndex, int page) {
    HWND tabs = items_[tabsIndex].hwnd;
    if (!tabs) return;
    SendMessageW(tabs, TCM_SETCURSEL, page, 0);
    for (const auto& item : items_)
        if (item.parentIndex == tabsIndex && item.row.kind == Kind::TabPage && item.hwnd)
            ShowWindow(item.hwnd, item.pageIndex == page ? SW_SHOWNA : SW_HIDE);
}

void Form::Relayout() {
    // Parents come before their children in the table, so every parent already
    // has its new size when its children are placed. What a move uncovers is
    // erased with the next paint, once, not at once for every control.
    constexpr UINT kMove = SWP_NOZORDER | SWP_NOACTIVATE | SWP_DEFERERASE;
    for (auto& item : items_) {
        if (!item.hwnd) continue;
        int designedW = style_.clientWidth, designedH = style_.clientHeight;
        if (item.parentIndex >= 0 && item.row.kind != Kind::TabPage) {
            designedW = items_[item.parentIndex].row.bounds.w;
            designedH = items_[item.parentIndex].row.bounds.h;
        }
        RECT pr{};
        GetClientRect(item.parent, &pr);
        if (item.row.kind == Kind::TabPage) {
            const Item& tabs = items_[item.parentIndex];
            RECT tr{};
            GetWindowRect(tabs.hwnd, &tr);
            MapWindowPoints(nullptr, item.parent, reinterpret_cast<POINT*>(&tr), 2);
            SendMessageW(tabs.hwnd, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&tr));
            SetWindowPos(item.hwnd, nullptr, tr.left, tr.top, tr.right - tr.left, tr.bottom - tr.top, kMove);
            continue;
        }
        if (item.row.anchors == AnchorTopLeft) continue;
        Bounds b = Anchored(item.row.bounds, item.row.anchors, designedW, designedH, pr.right, pr.bottom);
        SetWindowPos(item.hwnd, nullptr, b.x, b.y, b.w, b.h, kMove);
        if (item.row.kind == Kind::CheckList) FitSingleColumn(item.hwnd);
    }
}

void Form::Show() {
    if (!hwnd_) return;
    try {
        FormShow();
    } catch (...) {
    }
    ShowWindow(hwnd_, SW_SHOW);
}

void Form::Hide() {
    if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

bool Form::Visible() const { return hwnd_ && IsWindowVisible(hwnd_); }

void Form::MoveTo(int left, int top) {
    if (hwnd_) SetWindowPos(hwnd_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE Form::OuterSize() const {
    RECT r{};
    if (hwnd_) GetWindowRect(hwnd_, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

void SnapToWorkArea(RECT& moving, int distance) {
    MONITORINFO mi{};
    mi.cbSize = sizeof(mi);
    if (!GetMonitorInfoW(MonitorFromRect(&moving, MONITOR_DEFAULTTONEAREST), &mi)) return;
    const RECT& w = mi.rcWork;
    const Bounds b = SnappedTo({moving.left, moving.top, moving.right - moving.left, moving.bottom - moving.top},
                               {w.left, w.top, w.right - w.left, w.bottom - w.top}, distance);
    moving = RECT{b.x, b.y, b.x + b.w, b.y + b.h};
}

}  // namespace tx::ui
