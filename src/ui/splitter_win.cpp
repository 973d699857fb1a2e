/*
 * Runs a draggable bar as a child window whose messages are routed to its Splitter object. A press
 * notes where in the bar it was grabbed, each mouse move turns the pointer into a limited position
 * in the parent, and the bar moves itself before telling the owner through OnMoved. The position
 * is not stored but read back from the window. The object and the window may end in either order.
 */
#include "ui/splitter_win.h"

#include "ui/form_win.h"
#include "ui/layout.h"
#include "ui/window_proc_win.h"

namespace tx::ui {

namespace {

const wchar_t kSplitterClass[] = L"TxSplitter";

// No cursor of the class: the splitter shows the sizing arrows itself.
const FormClassStyle kSplitterStyle{DefWindowProcW, 0, false, false, false};

}  // namespace

// The procedure is put back first, so that the messages DestroyWindow sends no longer reach an
// object that is being destroyed.
Splitter::~Splitter() {
    if (hwnd_ && IsWindow(hwnd_)) {
        RestoreProc(hwnd_, &Splitter::WindowProc);
        DestroyWindow(hwnd_);
    }
    if (brush_) DeleteObject(brush_);
}

bool Splitter::Create(HWND parent, int x, int y, int width, int height, COLORREF colour, bool vertical) {
    RegisterFormClass(kSplitterClass, kSplitterStyle);
    vertical_ = vertical;
    brush_ = CreateSolidBrush(colour);
    hwnd_ = CreateWindowExW(0, kSplitterClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, x, y, width, height,
                            parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!hwnd_) return false;
    // Messages sent during creation go to the class's default procedure; Handle sees only those
    // after this line.
    ReplaceProc(hwnd_, &Splitter::WindowProc, this);
    return true;
}

int Splitter::Position() const {
    if (!hwnd_) return 0;
    RECT r{};
    GetWindowRect(hwnd_, &r);
    MapWindowPoints(nullptr, GetParent(hwnd_), reinterpret_cast<POINT*>(&r), 2);
    return vertical_ ? r.left : r.top;
}

void Splitter::Place(int x, int y, int width, int height) {
    if (hwnd_) MoveWindow(hwnd_, x, y, width, height, TRUE);
}

LRESULT Splitter::WindowProc(const ProcMessage& m) {
    try {
        return static_cast<Splitter*>(m.data)->Handle(m.msg, m.wp, m.lp);
    } catch (...) {
        return m.CallNext();
    }
}

LRESULT Splitter::Handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_ERASEBKGND: {
            RECT r{};
            GetClientRect(hwnd_, &r);
            FillRect(reinterpret_cast<HDC>(wp), &r, brush_);
            return 1;
        }
        case WM_SETCURSOR: SetCursor(LoadCursorW(nullptr, vertical_ ? IDC_SIZEWE : IDC_SIZENS)); return TRUE;
        case WM_LBUTTONDOWN:
            dragging_ = true;
            // The offset is signed and kept for the whole drag, so that the bar does not jump to
            // the pointer.
            grab_ = vertical_ ? static_cast<short>(LOWORD(lp)) : static_cast<short>(HIWORD(lp));
            SetCapture(hwnd_);
            return 0;
        case WM_MOUSEMOVE: {
            if (!dragging_) return 0;
            POINT p{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
            HWND parent = GetParent(hwnd_);
            // Measured in the parent, because the bar's own coordinates shift with each move. With
            // the bar grabbed at 3 and the pointer at 120 in the parent, the wanted position is
            // 117.
            MapWindowPoints(hwnd_, parent, &p, 1);
            RECT pr{}, r{};
            GetClientRect(parent, &pr);
            GetWindowRect(hwnd_, &r);
            const int bar = vertical_ ? r.right - r.left : r.bottom - r.top;
            const int wanted = (vertical_ ? p.x : p.y) - grab_;
            const int pos = SplitterPosition(wanted, bar, vertical_ ? pr.right : pr.bottom, MinBefore, MinAfter);
            if (pos != Position()) {
                MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
                if (vertical_)
                    MoveWindow(hwnd_, pos, r.top, bar, r.bottom - r.top, TRUE);
                else
                    MoveWindow(hwnd_, r.left, pos, r.right - r.left, bar, TRUE);
                // Called after the move, so Position already gives the new place. Place does not
                // call it, so the owner can lay out from here without a loop.
                if (OnMoved) OnMoved(pos);
            }
            return 0;
        }
        case WM_LBUTTONUP:
            if (dragging_) {
                dragging_ = false;
                ReleaseCapture();
            }
            return 0;
        // Also ends the drag when another window takes the capture and no button-up arrives here.
        case WM_CAPTURECHANGED: dragging_ = false; return 0;
        // The last message of the window: clearing hwnd_ keeps the destructor from touching a
        // handle that is gone, for instance after the parent was destroyed first.
        case WM_NCDESTROY: {
            const HWND h = hwnd_;
            hwnd_ = nullptr;
            return DefWindowProcW(h, msg, wp, lp);
        }
        default: break;
    }
    return DefWindowProcW(hwnd_, msg, wp, lp);
}

}  // namespace tx::ui
