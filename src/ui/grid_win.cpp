/*
 * Puts a window around a GridModel: messages change the model, and Paint draws what the model
 * says. Create makes the window and places WindowProc in front of it, which hands each message to
 * Handle; there OnMessage may answer before the grid does. Scrolling, sizing and keys end in
 * Refresh, which sets the scroll bars, marks the window for painting and reports the new view.
 * Font, tooltip and window handle are kept in the Grid, which has to outlive its use as the
 * procedure's data.
 */
#include "ui/grid_win.h"

#include <commctrl.h>

#include <algorithm>

#include "common/win32/gdi.h"
#include "ui/form_win.h"
#include "ui/tooltip_win.h"
#include "ui/window_proc_win.h"

namespace tx::ui {

namespace {

const wchar_t kGridClass[] = L"TxGrid";

}  // namespace

Grid::~Grid() {
    if (hwnd_ && IsWindow(hwnd_)) {
        // Taken out first, so that the messages DestroyWindow sends no longer reach a Grid that is
        // being destroyed.
        RestoreProc(hwnd_, &Grid::WindowProc);
        DestroyWindow(hwnd_);
    }
    // The tooltip may already have gone with the window that owns it, hence the second IsWindow.
    if (tooltip_ && IsWindow(tooltip_)) DestroyWindow(tooltip_);
}

Grid* Grid::FromHandle(HWND hwnd) { return static_cast<Grid*>(ProcData(hwnd, &Grid::WindowProc)); }

bool Grid::Create(HWND parent, int x, int y, int width, int height, int id, const wchar_t* className, DWORD exStyle,
                  bool tabStop) {
    if (!className) className = kGridClass;
    RegisterFormClass(className, kControlClass);
    hwnd_ = CreateWindowExW(exStyle, className, L"",
                            WS_CHILD | WS_VISIBLE | (tabStop ? WS_TABSTOP : 0) | WS_HSCROLL | WS_VSCROLL |
                                WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                            x, y, width, height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                            GetModuleHandleW(nullptr), nullptr);
    if (!hwnd_) return false;
    // Messages sent during CreateWindowExW, the first WM_SIZE among them, come before this and
    // miss Handle; that is why the scroll bars are set below.
    ReplaceProc(hwnd_, &Grid::WindowProc, this);
    font_ = DefaultFont();

    tooltip_ = TooltipCreate(hwnd_);
    TooltipAddTool(tooltip_, hwnd_, hwnd_, L"");
    if (tooltip_) SendMessageW(tooltip_, TTM_ACTIVATE, FALSE, 0);
    UpdateScrollBars();
    return true;
}

// The font is neither copied nor deleted here, so the caller has to keep it alive while the grid
// uses it. With null, Paint takes DefaultFont.
void Grid::SetFont(HFONT font) {
    font_ = font;
    if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
}

void Grid::SetHint(const std::wstring& text) {
    if (text == hint_) return;
    hint_ = text;
    TooltipSetText(tooltip_, hwnd_, hwnd_, hint_);
}

void Grid::Refresh() {
    if (!hwnd_) return;
    // Comes before OnViewChanged, because it may still move the first column or row shown.
    UpdateScrollBars();
    InvalidateRect(hwnd_, nullptr, TRUE);
    if (OnViewChanged) OnViewChanged();
}

void Grid::UpdateScrollBars() {
    RECT rc{};
    GetClientRect(hwnd_, &rc);
    const int first = model_.FixedCols() < model_.ColCount() ? model_.FixedCols() : 0;
    const int firstRow = model_.FixedRows() < model_.RowCount() ? model_.FixedRows() : 0;
    const int maxCol = model_.MaxLeftCol(rc.right), maxRow = model_.MaxTopRow(rc.bottom);
    // After the window has grown or columns have gone, the old position may leave empty space at
    // the end; this pulls it back.
    if (model_.LeftCol() > maxCol) model_.SetLeftCol(maxCol);
    if (model_.TopRow() > maxRow) model_.SetTopRow(maxRow);
    SCROLLINFO si{};
    si.cbSize = sizeof(si);
    si.fMask = SIF_RANGE | SIF_POS | SIF_PAGE | SIF_DISABLENOSCROLL;
    // Being too wide is not enough: a single very wide column leaves nowhere to scroll, and the
    // bar stays hidden.
    const bool h = model_.TotalWidth() > rc.right && maxCol > first;
    si.nMin = first;
    si.nMax = maxCol;
    // Windows lets the thumb go up to nMax - nPage + 1, so with a page of 1 it reaches maxCol
    // itself.
    si.nPage = 1;
    si.nPos = model_.LeftCol();
    // Showing or hiding a bar changes the client area, so a WM_SIZE can arrive here and run this
    // method again before it ends.
    ShowScrollBar(hwnd_, SB_HORZ, h);
    if (h) SetScrollInfo(hwnd_, SB_HORZ, &si, TRUE);
    const bool v = model_.TotalHeight() > rc.bottom && maxRow > firstRow;
    si.nMin = firstRow;
    si.nMax = maxRow;
    si.nPos = model_.TopRow();
    ShowScrollBar(hwnd_, SB_VERT, v);
    if (v) SetScrollInfo(hwnd_, SB_VERT, &si, TRUE);
}

void Grid::Scroll(bool vertical, int code) {
    RECT rc{};
    GetClientRect(hwnd_, &rc);
    SCROLLINFO si{};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    GetScrollInfo(hwnd_, vertical ? SB_VERT : SB_HORZ, &si);
    int pos = vertical ? model_.TopRow() : model_.LeftCol();
    // Line and page codes both move by one column or row. Codes not listed, such as SB_ENDSCROLL,
    // leave without a refresh.
    switch (LOWORD(code)) {
        case SB_LINEUP:
        case SB_PAGEUP: --pos; break;
        case SB_LINEDOWN:
        case SB_PAGEDOWN: ++pos; break;
        case SB_THUMBTRACK:
        // The position in the message has only 16 bits; nTrackPos has the full 32.
        case SB_THUMBPOSITION: pos = si.nTrackPos; break;
        case SB_TOP: pos = si.nMin; break;
        case SB_BOTTOM: pos = si.nMax; break;
        default: return;
    }
    pos = std::clamp(pos, si.nMin, std::max(si.nMin, si.nMax));
    if (vertical)
        model_.SetTopRow(pos);
    else
        model_.SetLeftCol(pos);
    Refresh();
}

void Grid::DrawCellDefault(HDC dc, int col, int row, const RECT& rect) {
    const bool fixed = col < model_.FixedCols() || row < model_.FixedRows();
    const bool current = HighlightCurrent && !fixed && col == model_.Col() && row == model_.Row();
    COLORREF back = GetSysColor(fixed ? COLOR_BTNFACE : current ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    // Color applies to ordinary cells only; fixed cells and the highlighted one keep the system
    // colours.
    if (!fixed && !current && Color != CLR_INVALID) back = Color;
    COLORREF text = GetSysColor(fixed ? COLOR_BTNTEXT : current ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    SetBkColor(dc, back);
    SetTextColor(dc, text);
    const std::wstring& s = model_.Cell(col, row);
    RECT r = rect;
    // ETO_OPAQUE fills the cell and draws its text in one call. At most 4096 characters are passed
    // on.
    ExtTextOutW(dc, rect.left + 2, rect.top + 2, ETO_OPAQUE | ETO_CLIPPED, &r, s.c_str(),
                static_cast<UINT>(std::min<size_t>(s.size(), 4096)), nullptr);
}

void Grid::Paint(HDC dc) {
    RECT rc{};
    GetClientRect(hwnd_, &rc);
    RECT bereich{};
    // Without a usable clip box the whole client area is painted.
    if (GetClipBox(dc, &bereich) == ERROR || IsRectEmpty(&bereich)) bereich = rc;
    common::SelectGuard f(dc, font_ ? font_ : DefaultFont());
    FillRect(dc, &bereich, GetSysColorBrush(COLOR_WINDOW));
    // Declared before its guard, so that on leaving the pen is deselected first and deleted after.
    common::UniquePen pen(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW)));
    common::SelectGuard p(dc, pen.Get());
    for (int row = 0; row < model_.RowCount(); ++row) {
        if (row >= model_.FixedRows() && row < model_.TopRow()) continue;
        for (int col = 0; col < model_.ColCount(); ++col) {
            if (col >= model_.FixedCols() && col < model_.LeftCol()) continue;
            const GridRect g = model_.CellRect(col, row);
            // A scrolled-out cell has neither width nor height. A column set to width 0 still has
            // its height and goes on, so its grid line is drawn.
            if (g.Width() <= 0 && g.Height() <= 0) continue;
            if (g.left > rc.right) break;
            const RECT r{g.left, g.top, g.right, g.bottom};
            // Only the cells (with their grid lines) in the area to paint.
            if (r.right + 1 <= bereich.left || r.left >= bereich.right || r.bottom + 1 <= bereich.top ||
                r.top >= bereich.bottom)
                continue;
            bool drawn = false;
            if (OnDrawCell && (!DrawsCell || DrawsCell(col, row))) {
                const int saved = SaveDC(dc);
                IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
                // An exception in the handler leaves drawn false: the DC is restored all the same
                // and the default drawing follows.
                try {
                    drawn = OnDrawCell(dc, col, row, r);
                } catch (...) {
                }
                RestoreDC(dc, saved);
            }
            // The default drawing clips its text to the cell itself.
            if (!drawn) DrawCellDefault(dc, col, row, r);
            // Grid lines right of and below the cell.
            MoveToEx(dc, r.right, r.top, nullptr);
            // LineTo leaves out its end point, hence the + 1: for a cell 24 high, the line covers
            // 0 to 24.
            LineTo(dc, r.right, r.bottom + 1);
            MoveToEx(dc, r.left, r.bottom, nullptr);
            LineTo(dc, r.right + 1, r.bottom);
        }
        if (model_.CellRect(0, row).top > rc.bottom) break;
    }
}

// OnSelectCell is called only when the current cell changes; clicks on borders, fixed cells or the
// current cell return before it.
void Grid::ClickAt(int x, int y) {
    const GridHit hit = model_.HitTest(x, y);
    if (hit.kind != GridHit::Cell) return;
    if (hit.col < model_.FixedCols() || hit.row < model_.FixedRows()) return;
    if (hit.col == model_.Col() && hit.row == model_.Row()) return;
    model_.SetCurrent(hit.col, hit.row);
    InvalidateRect(hwnd_, nullptr, FALSE);
    if (OnSelectCell) OnSelectCell();
}

LRESULT Grid::WindowProc(const ProcMessage& m) {
    try {
        return static_cast<Grid*>(m.data)->Handle(m.msg, m.wp, m.lp);
    } catch (...) {
        // An exception must not leave a window procedure through the system's code, so the message
        // goes to the next procedure instead.
        return m.CallNext();
    }
}

LRESULT Grid::Handle(UINT msg, WPARAM wp, LPARAM lp) {
    // WM_NCDESTROY is held back from OnMessage, which could otherwise answer it and keep the
    // handles below from being cleared.
    if (OnMessage && msg != WM_NCDESTROY) {
        LRESULT result = 0;
        if (OnMessage(msg, wp, lp, result)) return result;
    }
    switch (msg) {
        case WM_PAINT: {
            common::PaintDC pdc(hwnd_);
            Paint(pdc.Get());
            return 0;
        }
        case WM_PRINTCLIENT: Paint(reinterpret_cast<HDC>(wp)); return 0;
        // Reports the background as erased; Paint fills it itself, which avoids flicker.
        case WM_ERASEBKGND: return 1;
        case WM_SIZE:
            UpdateScrollBars();
            if (OnViewChanged) OnViewChanged();
            return 0;
        // In a dialog, the arrow keys would otherwise move the focus instead of arriving as
        // WM_KEYDOWN.
        case WM_GETDLGCODE: return DLGC_WANTARROWS;
        case WM_HSCROLL: Scroll(false, static_cast<int>(wp)); return 0;
        case WM_VSCROLL: Scroll(true, static_cast<int>(wp)); return 0;
        // One row for each message, however large the wheel delta is.
        case WM_MOUSEWHEEL: Scroll(true, GET_WHEEL_DELTA_WPARAM(wp) > 0 ? SB_LINEUP : SB_LINEDOWN); return 0;
        case WM_SETCURSOR:
            if (LOWORD(lp) == HTCLIENT) {
                POINT pt{};
                GetCursorPos(&pt);
                ScreenToClient(hwnd_, &pt);
                const GridHit hit = model_.Sizing() ? GridHit{} : model_.HitTest(pt.x, pt.y);
                if (hit.kind == GridHit::ColBorder || hit.kind == GridHit::RowBorder) {
                    SetCursor(LoadCursorW(nullptr, hit.kind == GridHit::ColBorder ? IDC_SIZEWE : IDC_SIZENS));
                    return TRUE;
                }
            }
            break;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN: {
            SetFocus(hwnd_);
            const int x = static_cast<short>(LOWORD(lp)), y = static_cast<short>(HIWORD(lp));
            if (msg == WM_LBUTTONDOWN && model_.BeginSizing(x, y)) {
                // Keeps the moves and the release coming while the mouse is outside the window.
                SetCapture(hwnd_);
                return 0;
            }
            ClickAt(x, y);
            return 0;
        }
        case WM_MOUSEMOVE: {
            // With the mouse captured, coordinates can be negative; the cast to short turns 65531
            // back into -5.
            const int x = static_cast<short>(LOWORD(lp)), y = static_cast<short>(HIWORD(lp));
            if (model_.Sizing()) {
                model_.SizeTo(x, y);
                Refresh();
            }
            if (OnMouseMove) OnMouseMove(x, y);
            return 0;
        }
        case WM_LBUTTONUP:
            if (model_.Sizing()) {
                // Ended before ReleaseCapture, which sends WM_CAPTURECHANGED at once; that handler
                // then finds no drag.
                model_.EndSizing();
                ReleaseCapture();
                Refresh();
            }
            return 0;
        case WM_CAPTURECHANGED:
            // If the capture is lost midway, the drag ends and the size reached so far stays.
            if (model_.Sizing()) model_.EndSizing();
            return 0;
        case WM_RBUTTONUP:
            if (OnContextMenu) {
                POINT pt{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
                ClientToScreen(hwnd_, &pt);
                OnContextMenu(pt);
            }
            return 0;
        case WM_KEYDOWN: {
            int dc = 0, dr = 0;
            switch (wp) {
                case VK_LEFT: dc = -1; break;
                case VK_RIGHT: dc = 1; break;
                case VK_UP: dr = -1; break;
                case VK_DOWN: dr = 1; break;
                // Steps by the whole count and lets the model clamp. With 5 columns, 1 fixed and
                // column 3 current, Home gives -2 and so 1, End gives 8 and so 4.
                case VK_HOME: dc = -model_.ColCount(); break;
                case VK_END: dc = model_.ColCount(); break;
                case VK_PRIOR: dr = -10; break;
                case VK_NEXT: dr = 10; break;
                default: return DefWindowProcW(hwnd_, msg, wp, lp);
            }
            model_.MoveCurrent(dc, dr);
            RECT rc{};
            GetClientRect(hwnd_, &rc);
            model_.ScrollToCurrent(rc.right, rc.bottom);
            Refresh();
            // Called after each of these keys, even if the current cell was at the edge and did
            // not move.
            if (OnSelectCell) OnSelectCell();
            return 0;
        }
        case WM_SETFOCUS:
        case WM_KILLFOCUS: InvalidateRect(hwnd_, nullptr, FALSE); break;
        case WM_NCDESTROY: {
            // The tooltip, owned by the grid, goes with it.
            const HWND h = hwnd_;
            // Cleared before the last call, so that Refresh and the destructor find no window from
            // here on; h keeps the handle for DefWindowProcW.
            hwnd_ = nullptr;
            tooltip_ = nullptr;
            return DefWindowProcW(h, msg, wp, lp);
        }
        default: break;
    }
    return DefWindowProcW(hwnd_, msg, wp, lp);
}

}  // namespace tx::ui
