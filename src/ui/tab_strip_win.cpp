/*
 * Shows a row of tabs in a child window and reports mouse presses and releases on it to the owner.
 * Changes of captions, font or size go through Measure, which refreshes the widths, the first
 * visible tab and the spans; painting and hit testing both read those spans and so agree. The
 * strip does not change the active tab on a click: the owner does that through SetTabs.
 */
#include "ui/tab_strip_win.h"

#include <windowsx.h>

#include "common/win32/gdi.h"
#include "ui/form_win.h"
#include "ui/window_proc_win.h"

namespace tx::ui {

namespace {

const wchar_t kClass[] = L"TTavolexTabSet";
constexpr int kMargin = 3;

}  // namespace

// The window's procedure is restored before the window is destroyed, so that its last messages do
// not reach this object.
TabStrip::~TabStrip() {
    if (hwnd_ && IsWindow(hwnd_)) {
        RestoreProc(hwnd_, &TabStrip::WindowProc);
        DestroyWindow(hwnd_);
    }
}

bool TabStrip::Create(HWND parent, int x, int y, int width, int height, int id) {
    RegisterFormClass(kClass, kControlClass);
    hwnd_ = CreateWindowExW(0, kClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, x, y, width, height, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (!hwnd_) return false;
    ReplaceProc(hwnd_, &TabStrip::WindowProc, this);
    font_ = DefaultFont();
    return true;
}

// The font is only borrowed: it is selected again for each measuring and painting, so it must stay
// valid as long as the strip uses it.
void TabStrip::SetFont(HFONT font) {
    font_ = font;
    Measure();
}

void TabStrip::SetTabs(std::vector<std::wstring> captions, int active) {
    captions_ = std::move(captions);
    // An index outside the captions becomes -1: no tab is drawn as selected and Measure does not
    // scroll to one.
    active_ = active >= 0 && active < static_cast<int>(captions_.size()) ? active : -1;
    Measure();
}

// The text as drawn, which is also the one measured; the index must be valid.
std::wstring TabStrip::Shown(int tab) const { return DisplayText ? DisplayText(captions_[tab]) : captions_[tab]; }

// Must run after each change that affects widths or the visible area. Without a window the text
// widths stay 0. The scroll position carries over from the last call, so a wider strip does not
// scroll back to earlier tabs by itself.
void TabStrip::Measure() {
    widths_.assign(captions_.size(), 0);
    if (hwnd_) {
        common::WindowDC dc(hwnd_);
        common::SelectGuard alt(dc.Get(), font_);
        for (size_t i = 0; i < captions_.size(); ++i) {
            const std::wstring text = Shown(static_cast<int>(i));
            SIZE s{};
            GetTextExtentPoint32W(dc.Get(), text.c_str(), static_cast<int>(text.size()), &s);
            // The text is drawn TextLeft into the tab, so that indent belongs to its width. A text
            // of 40 with an indent of 4 counts as 44, and the margins on both sides make the tab
            // 44 + 2 * 3 = 50 wide.
            widths_[i] = s.cx + TextLeft;
        }
        RECT r{};
        GetClientRect(hwnd_, &r);
        first_ = FirstVisibleTab(widths_, kMargin, r.right, active_, first_);
    }
    spans_ = TabSpans(widths_, kMargin, first_);
    // No erasing is needed, since Paint covers the whole client area.
    if (hwnd_) InvalidateRect(hwnd_, nullptr, FALSE);
}

int TabStrip::TabAt(POINT client) const {
    RECT r{};
    GetClientRect(hwnd_, &r);
    // The spans know only x, so the height is checked here; with the mouse captured, points above
    // or below the strip arrive too.
    if (client.y < 0 || client.y >= r.bottom) return -1;
    return ui::TabAt(spans_, client.x);
}

RECT TabStrip::TabRect(int tab) const {
    RECT r{};
    if (tab < 0 || tab >= static_cast<int>(spans_.size())) return r;
    RECT c{};
    GetClientRect(hwnd_, &c);
    return {spans_[tab].left, 0, spans_[tab].right, c.bottom};
}

void TabStrip::Paint(HDC target) {
    RECT c{};
    GetClientRect(hwnd_, &c);
    // Drawn off-screen first, so that the strip does not flicker while tabs change.
    common::UniqueDC dc(CreateCompatibleDC(target));
    // At least 1 by 1, so that an empty client area still gets a bitmap to draw on. The guards are
    // declared after the objects they select and so end before them: GDI objects must not be
    // deleted while selected.
    common::UniqueBitmap bild(CreateCompatibleBitmap(target, c.right > 0 ? c.right : 1, c.bottom > 0 ? c.bottom : 1));
    common::SelectGuard bildAlt(dc.Get(), bild.Get());
    FillRect(dc.Get(), &c, GetSysColorBrush(COLOR_BTNFACE));
    common::SelectGuard fontAlt(dc.Get(), font_);
    common::UniquePen rand(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW)));
    common::SelectGuard penAlt(dc.Get(), rand.Get());
    SetBkMode(dc.Get(), TRANSPARENT);
    SetTextColor(dc.Get(), TextColour);
    for (int i = 0; i < static_cast<int>(captions_.size()); ++i) {
        const RECT t = TabRect(i);
        // Tabs scrolled out on the left have empty spans.
        if (t.right <= t.left) continue;
        common::UniqueBrush farbe(CreateSolidBrush(i == active_ ? SelectedColour : UnselectedColour));
        RECT innen{t.left, 0, t.right, c.bottom - 1};
        FillRect(dc.Get(), &innen, farbe.Get());
        MoveToEx(dc.Get(), t.left, 0, nullptr);
        LineTo(dc.Get(), t.left, c.bottom - 1);
        LineTo(dc.Get(), t.right - 1, c.bottom - 1);
        // LineTo leaves out its end point, so the line runs to -1 to include row 0.
        LineTo(dc.Get(), t.right - 1, -1);
        const std::wstring text = Shown(i);
        RECT textRect{t.left + TextLeft, t.top + TextTop, t.right, c.bottom};
        DrawTextW(dc.Get(), text.c_str(), static_cast<int>(text.size()), &textRect,
                  DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    }
    BitBlt(target, 0, 0, c.right, c.bottom, dc.Get(), 0, 0, SRCCOPY);
}

// A press beside the tabs is ignored and takes no capture. The capture brings the release here
// even when the pointer has left the strip.
void TabStrip::Press(TabButton button, LPARAM lp) {
    const int tab = TabAt({GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
    if (tab < 0) return;
    SetCapture(hwnd_);
    if (button == TabButton::Left) dragging_ = true;
    if (OnMouseDown) OnMouseDown(tab, button);
}

// The tab is the one under the pointer now, not the one pressed, and -1 outside the tabs; the
// owner can compare the two to tell a click from a drag. The drag state and the capture are
// cleared before OnMouseUp, so the callback may open a menu or change the tabs.
void TabStrip::Release(TabButton button, LPARAM lp) {
    const POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    if (button == TabButton::Left) dragging_ = false;
    if (GetCapture() == hwnd_) ReleaseCapture();
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    POINT screen = p;
    ClientToScreen(hwnd_, &screen);
    if (OnMouseUp) OnMouseUp(TabAt(p), button, screen);
}

LRESULT TabStrip::WindowProc(const ProcMessage& m) { return static_cast<TabStrip*>(m.data)->Handle(m.msg, m.wp, m.lp); }

LRESULT TabStrip::Handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: {
            common::PaintDC dc(hwnd_);
            Paint(dc.Get());
            return 0;
        }
        case WM_PRINTCLIENT: Paint(reinterpret_cast<HDC>(wp)); return 0;
        case WM_SIZE: Measure(); return 0;
        case WM_LBUTTONDOWN:
        // The second press of a double click arrives as its own message and counts as a normal
        // press, so each release has its press.
        case WM_LBUTTONDBLCLK: Press(TabButton::Left, lp); return 0;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK: Press(TabButton::Right, lp); return 0;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK: Press(TabButton::Middle, lp); return 0;
        case WM_LBUTTONUP: Release(TabButton::Left, lp); return 0;
        case WM_RBUTTONUP: Release(TabButton::Right, lp); return 0;
        case WM_MBUTTONUP: Release(TabButton::Middle, lp); return 0;
        case WM_MOUSEMOVE:
            // The button state is checked as well, so the sizing arrows show only while the left
            // button is really down.
            SetCursor(LoadCursorW(nullptr, dragging_ && (wp & MK_LBUTTON) ? IDC_SIZEWE : IDC_ARROW));
            return 0;
        case WM_SETCURSOR:
            // Keeps the default handling from replacing the drag cursor.
            if (dragging_) return TRUE;
            break;
        case WM_CAPTURECHANGED: dragging_ = false; return 0;
        case WM_NCDESTROY: {
            const HWND h = hwnd_;
            // Cleared with the window's last message, so that the destructor does not destroy it
            // again; the copy serves the final default call.
            hwnd_ = nullptr;
            return DefWindowProcW(h, msg, wp, lp);
        }
    }
    return DefWindowProcW(hwnd_, msg, wp, lp);
}

}  // namespace tx::ui
