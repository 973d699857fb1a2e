/*
 * Answers a control's WM_NCPAINT from a bitmap of its last full frame drawing while nothing that
 * shows in the frame has changed. KeepFrame puts FrameProc in front of the control with a
 * KeptFrame of its own. On WM_NCPAINT, FrameProc compares a fresh FrameState with the stored one,
 * then either copies the bitmap back or has the frame drawn and copies it from the window.
 * TakeOverDrawing works apart from this: it compares two windows part by part and, if they look
 * alike, marks the new one as already drawn.
 */
#include "ui/frame_cache_win.h"

#include <string>
#include <vector>

#include "common/win32/gdi.h"
#include "ui/window_proc_win.h"

namespace tx::ui {

namespace {

// The other fields count only while pixels holds a bitmap; an empty one means nothing is kept.
struct KeptFrame {
    std::vector<long long> state;
    common::UniqueBitmap pixels;
    int width = 0, height = 0;
};

// Everything the drawn frame depends on.
std::vector<long long> FrameState(HWND control) {
    RECT w{}, c{}, root{};
    GetWindowRect(control, &w);
    GetClientRect(control, &c);
    MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&c), 2);
    GetWindowRect(GetAncestor(control, GA_ROOT), &root);
    // Positions count from the root, so moving the whole top-level window leaves the state equal:
    // a control at 110 in a root at 100 gives 10, and so does 310 in a root at 300.
    std::vector<long long> s = {w.left - root.left,
                                w.top - root.top,
                                w.right - w.left,
                                w.bottom - w.top,
                                c.left - w.left,
                                c.top - w.top,
                                c.right - w.left,
                                c.bottom - w.top,
                                GetWindowLongPtrW(control, GWL_STYLE),
                                GetWindowLongPtrW(control, GWL_EXSTYLE),
                                IsWindowEnabled(control),
                                GetFocus() == control};
    for (const LONG bar : {OBJID_HSCROLL, OBJID_VSCROLL}) {
        SCROLLINFO si{sizeof(si), SIF_ALL};
        const bool range = GetScrollInfo(control, bar == OBJID_HSCROLL ? SB_HORZ : SB_VERT, &si) != FALSE;
        s.insert(s.end(), {range, si.nMin, si.nMax, si.nPage, si.nPos, si.nTrackPos});
        SCROLLBARINFO sb{};
        sb.cbSize = sizeof(sb);
        // A bar without data adds 7 entries instead of 19, so gaining or losing one changes the
        // state's length.
        if (!GetScrollBarInfo(control, bar, &sb)) {
            s.push_back(-1);
            continue;
        }
        s.insert(s.end(), {sb.rcScrollBar.left - w.left, sb.rcScrollBar.top - w.top, sb.rcScrollBar.right - w.left,
                           sb.rcScrollBar.bottom - w.top, sb.dxyLineButton, sb.xyThumbTop, sb.xyThumbBottom});
        s.insert(s.end(), std::begin(sb.rgstate), std::end(sb.rgstate));
    }
    for (const int colour : {COLOR_SCROLLBAR, COLOR_BTNFACE, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW,
                             COLOR_3DLIGHT, COLOR_BTNTEXT, COLOR_GRAYTEXT, COLOR_WINDOW, COLOR_WINDOWFRAME})
        s.push_back(GetSysColor(colour));
    for (const int metric : {SM_CXVSCROLL, SM_CYVSCROLL, SM_CXHSCROLL, SM_CYHSCROLL, SM_CXEDGE, SM_CYEDGE,
                             SM_CXBORDER, SM_CYBORDER})
        s.push_back(GetSystemMetrics(metric));
    return s;
}

// Whether the frame is to be drawn as it is: the mouse over it may light up a part of it.
bool Live(HWND control) {
    // Capture counts too, since a thumb can be dragged with the mouse far outside the control.
    if (GetCapture() == control) return true;
    POINT p{};
    RECT w{};
    return GetCursorPos(&p) && GetWindowRect(control, &w) && PtInRect(&w, p);
}

// The client area in window coordinates, left out when the frame is put back.
RECT ClientInWindow(HWND control) {
    RECT w{}, c{};
    GetWindowRect(control, &w);
    GetClientRect(control, &c);
    MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&c), 2);
    OffsetRect(&c, -w.left, -w.top);
    return c;
}

// Takes the frame as just drawn, if all of the control can be seen (nothing else covers a part).
void Take(HWND control, KeptFrame& kept, std::vector<long long> state) {
    // Dropped first, so that each early return below leaves nothing kept and the next WM_NCPAINT
    // draws in full.
    kept.pixels.Reset();
    RECT w{};
    GetWindowRect(control, &w);
    const int width = w.right - w.left, height = w.bottom - w.top;
    if (width <= 0 || height <= 0) return;
    const common::WindowDC dc(control, true);
    if (!dc.Get()) return;
    const common::UniqueRegion visible(CreateRectRgn(0, 0, 0, 0));
    RECT box{};
    // GetRandomRgn gives 1 on success, with the visible region in screen coordinates. It has to be
    // one rectangle equal to the window's: a 200 by 100 control at (100, 50) needs (100, 50, 300,
    // 150). A corner cut out makes the region complex, and nothing is kept.
    if (GetRandomRgn(dc.Get(), visible.Get(), SYSRGN) != 1 || GetRgnBox(visible.Get(), &box) != SIMPLEREGION ||
        !EqualRect(&box, &w))
        return;
    const common::UniqueDC memory(CreateCompatibleDC(dc.Get()));
    // Made for the window's DC: a new memory DC holds a monochrome bitmap, and one compatible with
    // it would lose the colours.
    common::UniqueBitmap pixels(CreateCompatibleBitmap(dc.Get(), width, height));
    if (!memory.Get() || !pixels.Get()) return;
    {
        // The selection ends with this block, before the bitmap changes owner; GDI does not select
        // a bitmap into two DCs at once.
        const common::SelectGuard into(memory.Get(), pixels.Get());
        if (!BitBlt(memory.Get(), 0, 0, width, height, dc.Get(), 0, 0, SRCCOPY)) return;
    }
    kept.state = std::move(state);
    kept.pixels = std::move(pixels);
    kept.width = width;
    kept.height = height;
}

bool PutBack(HWND control, const KeptFrame& kept) {
    const common::WindowDC dc(control, true);
    const common::UniqueDC memory(CreateCompatibleDC(dc.Get()));
    if (!dc.Get() || !memory.Get()) return false;
    const RECT client = ClientInWindow(control);
    // The bitmap also holds the client area as it was when taken; without this clip the old
    // content would cover the current one.
    ExcludeClipRect(dc.Get(), client.left, client.top, client.right, client.bottom);
    const common::SelectGuard from(memory.Get(), kept.pixels.Get());
    return BitBlt(dc.Get(), 0, 0, kept.width, kept.height, memory.Get(), 0, 0, SRCCOPY) != FALSE;
}

// In front of the control's procedure by the process's own table: a comctl32 subclass would ask the
// window server for a property on every message the control gets.
LRESULT FrameProc(const ProcMessage& m) {
    auto* kept = static_cast<KeptFrame*>(m.data);
    switch (m.msg) {
        case WM_NCPAINT: {
            // The frame may be showing a highlight now, so it is drawn normally and not taken
            // until the mouse has left.
            if (Live(m.hwnd)) {
                kept->pixels.Reset();
                break;
            }
            std::vector<long long> state = FrameState(m.hwnd);
            if (kept->pixels.Get() && state == kept->state && PutBack(m.hwnd, *kept)) return 0;
            // Drawn whole, so that what is taken is all of it.
            ProcMessage whole = m;
            // The wParam of WM_NCPAINT is the region to draw; 1 stands for the entire frame.
            whole.wp = 1;
            const LRESULT result = whole.CallNext();
            Take(m.hwnd, *kept, std::move(state));
            return result;
        }
        // A theme can change the look while every value in the state stays equal, so the pixels
        // are dropped outright.
        case WM_SYSCOLORCHANGE:
        case WM_SETTINGCHANGE:
        case WM_THEMECHANGED: kept->pixels.Reset(); break;
        // The last message a window gets. The next procedure runs first, while the entry still
        // stands; kept is deleted last, once FrameProc can no longer be reached with it.
        case WM_NCDESTROY: {
            const LRESULT result = m.CallNext();
            RestoreProc(m.hwnd, FrameProc);
            delete kept;
            return result;
        }
        default: break;
    }
    return m.CallNext();
}

// What a window shows of itself, bar its text.
struct Look {
    std::wstring windowClass, text;
    RECT place{};
    LONG_PTR style = 0, exStyle = 0;
    LRESULT buttonState = 0, uiState = 0;
    LOGFONTW font{};

    // Face names are compared as text up to the terminator, because the rest of the array can
    // differ between equal names.
    bool SameButText(const Look& o) const {
        return windowClass == o.windowClass && EqualRect(&place, &o.place) && style == o.style &&
               exStyle == o.exStyle && buttonState == o.buttonState && uiState == o.uiState &&
               std::wstring_view(font.lfFaceName) == std::wstring_view(o.font.lfFaceName) &&
               font.lfHeight == o.font.lfHeight && font.lfWeight == o.font.lfWeight &&
               font.lfItalic == o.font.lfItalic && font.lfUnderline == o.font.lfUnderline &&
               font.lfCharSet == o.font.lfCharSet;
    }
};

// Places relative to the root's.
Look LookOf(HWND window, const RECT& root) {
    Look l;
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    l.windowClass = name;
    const int n = GetWindowTextLengthW(window);
    l.text.resize(static_cast<size_t>(n) + 1);
    l.text.resize(static_cast<size_t>(GetWindowTextW(window, l.text.data(), n + 1)));
    GetWindowRect(window, &l.place);
    OffsetRect(&l.place, -root.left, -root.top);
    l.style = GetWindowLongPtrW(window, GWL_STYLE);
    l.exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    // BM_GETSTATE has a meaning only for buttons. Window class names ignore case, hence lstrcmpiW.
    if (lstrcmpiW(name, L"Button") == 0) l.buttonState = SendMessageW(window, BM_GETSTATE, 0, 0);
    l.uiState = SendMessageW(window, WM_QUERYUISTATE, 0, 0);
    if (HFONT f = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)))
        GetObjectW(f, sizeof(l.font), &l.font);
    return l;
}

}  // namespace

bool DrawnWhole(const std::vector<HWND>& windows) {
    for (HWND w : windows)
        if (!w || !IsWindowVisible(w) || GetUpdateRect(w, nullptr, FALSE)) return false;
    return !windows.empty();
}

// All checks come before the first change, so on false the update regions of shown are left as
// they were.
bool TakeOverDrawing(HWND shown, const std::vector<HWND>& shownWindows, HWND before,
                     const std::vector<HWND>& beforeWindows) {
    if (!shown || !before || shown == before || !IsWindowVisible(shown)) return false;
    if (shownWindows.size() != beforeWindows.size()) return false;
    RECT a{}, b{};
    GetWindowRect(shown, &a);
    GetWindowRect(before, &b);
    if (!EqualRect(&a, &b)) return false;
    // Every window between the two and their common parent leaves its children out when it draws:
    // otherwise its drawing would go over the pixels taken over.
    HWND common = GetParent(shown);
    // Climbs from shown's parent to the first window that also holds before. If both sit directly
    // in one panel, the body does not run and the next check tests that panel.
    for (; common && !IsChild(common, before); common = GetParent(common))
        if (!(GetWindowLongPtrW(common, GWL_STYLE) & WS_CLIPCHILDREN)) return false;
    if (!common || !(GetWindowLongPtrW(common, GWL_STYLE) & WS_CLIPCHILDREN)) return false;
    // The roots differ in being shown: the one is, the other was until just now.
    Look root = LookOf(shown, a), rootBefore = LookOf(before, b);
    rootBefore.style = (rootBefore.style & ~WS_VISIBLE) | (root.style & WS_VISIBLE);
    if (!root.SameButText(rootBefore) || root.text != rootBefore.text) return false;
    std::vector<HWND> redraw;
    for (size_t i = 0; i < shownWindows.size(); ++i) {
        const Look now = LookOf(shownWindows[i], a), then = LookOf(beforeWindows[i], b);
        if (!now.SameButText(then)) return false;
        if (now.text == then.text) continue;
        if (GetWindow(shownWindows[i], GW_CHILD)) return false;
        redraw.push_back(shownWindows[i]);
    }
    // Validating comes first: it clears the update regions of all children, so in the other order
    // the windows with changed text would not be drawn again.
    RedrawWindow(shown, nullptr, nullptr, RDW_VALIDATE | RDW_NOERASE | RDW_NOFRAME | RDW_ALLCHILDREN);
    for (HWND h : redraw) InvalidateRect(h, nullptr, TRUE);
    return true;
}

// A second call for the same control does nothing. The KeptFrame is freed by FrameProc at
// WM_NCDESTROY, or here if FrameProc could not be put in place.
void KeepFrame(HWND control) {
    if (!control) return;
    if (ProcData(control, FrameProc)) return;
    auto* kept = new KeptFrame;
    if (!ReplaceProc(control, FrameProc, kept)) delete kept;
}

}  // namespace tx::ui
