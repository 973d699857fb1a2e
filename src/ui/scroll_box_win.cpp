#include "ui/scroll_box_win.h"

#include <algorithm>
#include <vector>

namespace tx::ui {

namespace {

// How far the shown children reach, in content coordinates: their place plus what is scrolled away.
// Only the box's own children count (a combo box's edit field lies inside its box anyway).
struct Extent {
    int right = 0, bottom = 0;
};

Extent Measure(HWND box, const std::vector<HWND>& children) {
    Extent e;
    POINT origin{0, 0};
    ClientToScreen(box, &origin);
    for (HWND c : children) {
        if (GetParent(c) != box || !(GetWindowLongW(c, GWL_STYLE) & WS_VISIBLE)) continue;
        RECT r{};
        GetWindowRect(c, &r);
        e.right = std::max<int>(e.right, r.right - origin.x);
        e.bottom = std::max<int>(e.bottom, r.bottom - origin.y);
    }
    SCROLLINFO si{sizeof(si), SIF_POS};
    if (GetScrollInfo(box, SB_HORZ, &si)) e.right += si.nPos;
    si = {sizeof(si), SIF_POS};
    if (GetScrollInfo(box, SB_VERT, &si)) e.bottom += si.nPos;
    return e;
}

void Scroll(HWND box, int bar, int to) {
    SCROLLINFO si{sizeof(si), SIF_ALL};
    GetScrollInfo(box, bar, &si);
    const int max = std::max(0, si.nMax - static_cast<int>(si.nPage) + 1);
    to = std::clamp(to, 0, max);
    const int delta = si.nPos - to;
    if (delta == 0) return;
    si.fMask = SIF_POS;
    si.nPos = to;
    SetScrollInfo(box, bar, &si, TRUE);
    // The children move by hand: scrolling the window's bits does not move them while it is hidden.
    std::vector<HWND> kinder;
    for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) kinder.push_back(c);
    HDWP dwp = BeginDeferWindowPos(static_cast<int>(kinder.size()));
    for (HWND c : kinder) {
        RECT r{};
        GetWindowRect(c, &r);
        MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&r), 2);
        const int x = r.left + (bar == SB_HORZ ? delta : 0), y = r.top + (bar == SB_VERT ? delta : 0);
        if (dwp) dwp = DeferWindowPos(dwp, c, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (dwp) EndDeferWindowPos(dwp);
    InvalidateRect(box, nullptr, TRUE);
}

int NewPosition(HWND box, int bar, WPARAM wp) {
    SCROLLINFO si{sizeof(si), SIF_ALL};
    GetScrollInfo(box, bar, &si);
    switch (LOWORD(wp)) {
        case SB_LINEUP: return si.nPos - 20;
        case SB_LINEDOWN: return si.nPos + 20;
        case SB_PAGEUP: return si.nPos - static_cast<int>(si.nPage);
        case SB_PAGEDOWN: return si.nPos + static_cast<int>(si.nPage);
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: return si.nTrackPos;
        case SB_TOP: return 0;
        case SB_BOTTOM: return si.nMax;
        default: return si.nPos;
    }
}

}  // namespace

void UpdateScrollBox(HWND box) {
    if (!box) return;
    std::vector<HWND> children;
    for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) children.push_back(c);
    UpdateScrollBox(box, children);
}

void UpdateScrollBox(HWND box, const std::vector<HWND>& children) {
    if (!box) return;
    // Measured once: scrolling moves the children but not their content coordinates.
    const Extent e = Measure(box, children);
    // Twice: a bar that appears narrows the other direction's page.
    for (int runde = 0; runde < 2; ++runde)
        for (int bar : {SB_HORZ, SB_VERT}) {
            RECT client{};
            GetClientRect(box, &client);
            const int reach = (bar == SB_HORZ ? e.right : e.bottom) + 4;
            const int page = bar == SB_HORZ ? client.right : client.bottom;
            SCROLLINFO si{sizeof(si), SIF_RANGE | SIF_PAGE};
            si.nMin = 0;
            si.nMax = reach > page ? reach : 0;
            si.nPage = reach > page ? static_cast<UINT>(page) : 0;
            // Set only when it changes: each setting redraws the bar, and showing or hiding one
            // resizes the box, which updates it again.
            SCROLLINFO jetzt{sizeof(jetzt), SIF_RANGE | SIF_PAGE};
            if (!GetScrollInfo(box, bar, &jetzt)) jetzt = {sizeof(jetzt), 0, 0, 0, 0, 0, 0};
            if (jetzt.nMin != si.nMin || jetzt.nMax != si.nMax || jetzt.nPage != si.nPage)
                SetScrollInfo(box, bar, &si, TRUE);
            if (reach <= page) Scroll(box, bar, 0);
        }
}

void ScrollBoxAnfang(HWND box) {
    if (!box) return;
    Scroll(box, SB_VERT, 0);
    Scroll(box, SB_HORZ, 0);
}

bool ScrollBoxMessage(HWND box, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    (void)lp;
    switch (msg) {
        case WM_VSCROLL:
        case WM_HSCROLL: {
            const int bar = msg == WM_VSCROLL ? SB_VERT : SB_HORZ;
            Scroll(box, bar, NewPosition(box, bar, wp));
            result = 0;
            return true;
        }
        case WM_MOUSEWHEEL: {
            SCROLLINFO si{sizeof(si), SIF_POS};
            GetScrollInfo(box, SB_VERT, &si);
            Scroll(box, SB_VERT, si.nPos - GET_WHEEL_DELTA_WPARAM(wp) / 3);
            result = 0;
            return true;
        }
        case WM_SIZE: UpdateScrollBox(box); return false;
        default: return false;
    }
}

}  // namespace tx::ui
