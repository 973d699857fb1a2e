/*
 * Paints the category model in a child window and turns mouse, keyboard and scroll messages into
 * model calls and events for the owner. Handle finds the item under the pointer with the model's
 * hit test and changes selection, collapse state or order; painting takes its rectangles from the
 * same model and scroll position. Code that changes the model directly must call Changed()
 * afterwards, as scroll range and picture do not follow by themselves. A button press takes one of
 * two ways: the drag layer when a dragDrop handler is set, otherwise a captured press that may
 * reorder the buttons.
 */
#include "ui/category_buttons_win.h"

#include <windowsx.h>

#include <algorithm>

#include "common/drag_win.h"
#include "ui/form_win.h"
#include "ui/tooltip_win.h"
#include "ui/window_proc_win.h"

namespace tx::ui {

namespace {

const wchar_t kClassName[] = L"TCategoryButtons";

// Horizontal two-colour gradient.
void FillGradient(HDC dc, const RECT& r, Colour from, Colour to) {
    TRIVERTEX v[2] = {};
    v[0].x = r.left;
    v[0].y = r.top;
    // The vertex colours have 16 bits per channel, so an 8-bit value moves to the high byte: 0x80
    // becomes 0x8000.
    v[0].Red = static_cast<COLOR16>(GetRValue(from) << 8);
    v[0].Green = static_cast<COLOR16>(GetGValue(from) << 8);
    v[0].Blue = static_cast<COLOR16>(GetBValue(from) << 8);
    v[1].x = r.right;
    v[1].y = r.bottom;
    v[1].Red = static_cast<COLOR16>(GetRValue(to) << 8);
    v[1].Green = static_cast<COLOR16>(GetGValue(to) << 8);
    v[1].Blue = static_cast<COLOR16>(GetBValue(to) << 8);
    // Indexes into v: the upper left and the lower right corner of the one rectangle.
    GRADIENT_RECT g{0, 1};
    GradientFill(dc, v, 2, &g, 1, GRADIENT_FILL_RECT_H);
}

// Returns a new font that the caller has to delete; without a font the bold version of the default
// GUI font is made.
HFONT BoldOf(HFONT font) {
    LOGFONTW lf{};
    GetObjectW(font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), sizeof(lf), &lf);
    lf.lfWeight = FW_BOLD;
    return CreateFontIndirectW(&lf);
}

}  // namespace

CategoryButtonsControl::~CategoryButtonsControl() {
    if (hwnd_) {
        // The drag target and the window procedure are taken off before the window is destroyed,
        // so the messages of its destruction no longer reach this object.
        common::DragZielSetzen(hwnd_, nullptr);
        RestoreProc(hwnd_, &CategoryButtonsControl::Proc);
        DestroyWindow(hwnd_);
    }
    if (boldFont_) DeleteObject(boldFont_);
}

bool CategoryButtonsControl::Create(HWND parent, const RECT& bounds, const wchar_t* name, int id) {
    RegisterFormClass(kClassName, kControlClass);
    hwnd_ = CreateWindowExW(0, kClassName, name, WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_CLIPSIBLINGS, bounds.left,
                            bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (!hwnd_) return false;
    // From here on messages arrive in Handle; those sent during the creation itself do not.
    ReplaceProc(hwnd_, &CategoryButtonsControl::Proc, this);
    SetFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    tooltip_ = TooltipCreate(hwnd_);
    TooltipAddTool(tooltip_, hwnd_, hwnd_, L"");
    TooltipSetText(tooltip_, hwnd_, hwnd_, L"");
    UpdateScroll();
    return true;
}

// Called on each mouse move; the tooltip is touched only when the text differs from hint_. Headers
// and empty places give an empty text, which removes the hint.
void CategoryButtonsControl::UpdateHint(HitResult hit) {
    const Category* c = model_.CategoryAt(hit.category);
    const std::wstring text = c && hit.IsButton() && hit.button < static_cast<int>(c->buttons.size())
                                  ? c->buttons[static_cast<size_t>(hit.button)].hint
                                  : std::wstring();
    if (text == hint_) return;
    hint_ = text;
    TooltipSetText(tooltip_, hwnd_, hwnd_, hint_);
}

void CategoryButtonsControl::SetFont(HFONT font) {
    // The plain font is only borrowed and must outlive its use here, while the bold one belongs to
    // the control and is replaced with it.
    font_ = font;
    if (boldFont_) DeleteObject(boldFont_);
    boldFont_ = BoldOf(font);
    InvalidateAll(TRUE);
}

void CategoryButtonsControl::Changed() {
    UpdateScroll();
    InvalidateAll(TRUE);
}

void CategoryButtonsControl::InvalidateAll(BOOL erase) {
    if (!hwnd_) return;
    // The whole control will be painted with the current selection, so that is what counts as
    // shown from now on.
    shownSelection_ = model_.Selection();
    InvalidateRect(hwnd_, nullptr, erase);
}

// Uses the current layout and scroll position; an item that no longer exists or lies in a
// collapsed category has no rectangle and is skipped.
void CategoryButtonsControl::InvalidateItem(HitResult item) {
    if (!hwnd_ || item.category < 0 || item.category >= model_.CategoryCount()) return;
    const ItemRect r = item.IsButton() ? model_.ButtonRect(item.category, item.button, ClientWidth(), scrollY_)
                                       : model_.HeaderRect(item.category, ClientWidth(), scrollY_);
    if (r.bottom <= r.top) return;
    const RECT rect{r.left, r.top, r.right, r.bottom};
    InvalidateRect(hwnd_, &rect, FALSE);
}

// Selecting the same item again raises no second event. So a mouseDown handler may select the item
// itself, and the selection made by the press handling afterwards stays silent.
void CategoryButtonsControl::SelectItem(HitResult item) {
    if (model_.Select(item.category, item.button)) {
        ScrollTo(model_.ScrollIntoView(model_.Selection(), ClientWidth(), ClientHeight(), scrollY_));
        if (events_.selectionChanged) events_.selectionChanged(model_.Selection());
    }
    // Only the items whose look changed are painted again (a scroll has queued the whole control).
    InvalidateItem(shownSelection_);
    InvalidateItem(model_.Selection());
    shownSelection_ = model_.Selection();
}

void CategoryButtonsControl::ClearSelection() {
    // Needs shownSelection_ to find the item to repaint, because the model has already forgotten
    // it. No selectionChanged is raised.
    model_.ClearSelection();
    InvalidateItem(shownSelection_);
    shownSelection_ = {};
}

int CategoryButtonsControl::ClientWidth() const {
    RECT r{};
    if (hwnd_) GetClientRect(hwnd_, &r);
    return r.right;
}

int CategoryButtonsControl::ClientHeight() const {
    RECT r{};
    if (hwnd_) GetClientRect(hwnd_, &r);
    return r.bottom;
}

void CategoryButtonsControl::UpdateScroll() {
    if (!hwnd_) return;
    int content = model_.ContentHeight();
    int view = ClientHeight();
    // The content may have shrunk or the window grown, so the old position is brought back into
    // the range first.
    scrollY_ = std::clamp(scrollY_, 0, std::max(0, content - view));
    SCROLLINFO si{};
    si.cbSize = sizeof(si);
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    // The range includes its last value. For content 300 and view 100 it runs from 0 to 299, and
    // with a page of 100 the thumb stops at 200, which is content less view. When all fits, the
    // page covers the range and Windows hides the bar.
    si.nMax = std::max(0, content - 1);
    si.nPage = static_cast<UINT>(std::max(0, view));
    si.nPos = scrollY_;
    SetScrollInfo(hwnd_, SB_VERT, &si, TRUE);
}

void CategoryButtonsControl::ScrollTo(int y) {
    int limit = std::max(0, model_.ContentHeight() - ClientHeight());
    // Callers may pass any position: a page up from 30 in a view of 100 asks for -70 and ends at
    // 0. At the limit nothing changes and nothing is repainted.
    y = std::clamp(y, 0, limit);
    if (y == scrollY_) return;
    scrollY_ = y;
    UpdateScroll();
    InvalidateAll(TRUE);
}

LRESULT CategoryButtonsControl::Proc(const ProcMessage& m) {
    return static_cast<CategoryButtonsControl*>(m.data)->Handle(m.msg, m.wp, m.lp);
}

// Cases that return here are finished; those that break go on to the default procedure at the end.
LRESULT CategoryButtonsControl::Handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        // Reports the background as erased, since Paint fills it; erasing here too would flicker.
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd_, &ps);
            const RECT& rc = ps.rcPaint;
            // At least one pixel each way, so that an empty paint area still gets a valid bitmap.
            const LONG w = std::max<LONG>(1, rc.right - rc.left), h = std::max<LONG>(1, rc.bottom - rc.top);
            // Paint what is to be painted off screen, then copy, so that hovering does not flicker.
            HDC mem = CreateCompatibleDC(dc);
            HBITMAP bmp = CreateCompatibleBitmap(dc, w, h);
            HGDIOBJ oldBmp = SelectObject(mem, bmp);
            // The bitmap covers only the paint area. With the area starting at (40, 60), this
            // shift puts client point (40, 60) at the bitmap's corner, so Paint can go on using
            // client coordinates.
            SetViewportOrgEx(mem, -rc.left, -rc.top, nullptr);
            Paint(mem, rc);
            // Set back before the copy, whose source position 0, 0 has to be the bitmap's corner.
            SetViewportOrgEx(mem, 0, 0, nullptr);
            BitBlt(dc, rc.left, rc.top, w, h, mem, 0, 0, SRCCOPY);
            // A bitmap cannot be deleted while it is selected into a device context, so the old
            // one goes back first.
            SelectObject(mem, oldBmp);
            DeleteObject(bmp);
            DeleteDC(mem);
            EndPaint(hwnd_, &ps);
            return 0;
        }
        // Draws the whole client area into the device context of the caller, without a buffer of
        // its own.
        case WM_PRINTCLIENT: {
            RECT rc;
            GetClientRect(hwnd_, &rc);
            Paint(reinterpret_cast<HDC>(wp), rc);
            return 0;
        }
        case WM_SIZE:
            UpdateScroll();
            InvalidateAll(TRUE);
            return 0;
        case WM_VSCROLL: {
            SCROLLINFO si{};
            si.cbSize = sizeof(si);
            si.fMask = SIF_ALL;
            GetScrollInfo(hwnd_, SB_VERT, &si);
            int y = scrollY_;
            switch (LOWORD(wp)) {
                case SB_LINEUP: y -= model_.metrics.buttonHeight; break;
                case SB_LINEDOWN: y += model_.metrics.buttonHeight; break;
                case SB_PAGEUP: y -= ClientHeight(); break;
                case SB_PAGEDOWN: y += ClientHeight(); break;
                case SB_THUMBTRACK:
                // GetScrollInfo gives the thumb position in 32 bits, while the message itself
                // carries only 16.
                case SB_THUMBPOSITION: y = si.nTrackPos; break;
                case SB_TOP: y = 0; break;
                case SB_BOTTOM: y = model_.ContentHeight(); break;
            }
            ScrollTo(y);
            return 0;
        }
        case WM_MOUSEWHEEL:
            // One notch (120) moves two buttons, 48 pixels with the default metrics; a positive
            // delta means away from the user and scrolls towards the top.
            ScrollTo(scrollY_ - GET_WHEEL_DELTA_WPARAM(wp) / WHEEL_DELTA * model_.metrics.buttonHeight * 2);
            return 0;
        case WM_MOUSEMOVE: {
            // Windows reports a leave only once per request, so tracking is asked for again on the
            // first move after each leave. That first move also serves as the enter event.
            if (!tracking_) {
                TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, hwnd_, 0};
                tracking_ = TrackMouseEvent(&tme) != 0;
                if (events_.mouseEnter) events_.mouseEnter();
            }
            HitResult hit = model_.HitTest(GET_X_LPARAM(lp), GET_Y_LPARAM(lp), ClientWidth(), scrollY_);
            // A press becomes a reorder once the pointer reaches another item. Empty places do not
            // count, so a small slip beside the list keeps it a click.
            if (pressed_.IsButton() && options_.allowReorder && hit.category >= 0 && !(hit == pressed_))
                dragging_ = true;
            if (!(hit == hot_)) {
                hot_ = hit;
                InvalidateAll(FALSE);
            }
            UpdateHint(hit);
            if (events_.mouseMove) events_.mouseMove(hit);
            return 0;
        }
        case WM_MOUSELEAVE:
            tracking_ = false;
            // Without this the last button would stay highlighted after the pointer has gone.
            hot_ = {};
            UpdateHint({});
            InvalidateAll(FALSE);
            if (events_.mouseLeave) events_.mouseLeave();
            return 0;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            // The arrow keys reach the control only while it has the focus.
            SetFocus(hwnd_);
            HitResult hit = model_.HitTest(GET_X_LPARAM(lp), GET_Y_LPARAM(lp), ClientWidth(), scrollY_);
            // Raised before the control selects anything, and also with an empty hit for a press
            // beside the items.
            if (events_.mouseDown) events_.mouseDown(hit);
            if (msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN) {
                // The right and middle button only select, so a context menu finds its item
                // selected; a press on an empty place keeps the selection.
                if (hit.category >= 0) SelectItem(hit);
                return 0;
            }
            if (hit.IsHeader()) {
                const Category* c = model_.CategoryAt(hit.category);
                bool collapse = c && !c->collapsed;
                // The handler gets the state to come and can refuse it by returning false. The
                // header is selected in either case.
                if (!events_.collapseChanging || events_.collapseChanging(hit.category, collapse)) {
                    model_.SetCollapsed(hit.category, collapse);
                    Changed();
                    if (events_.collapsed) events_.collapsed(hit.category);
                }
                SelectItem(hit);
            } else if (hit.IsButton() && events_.dragDrop && msg == WM_LBUTTONDOWN) {
                // The drag layer runs its own loop until the release.
                SelectItem(hit);
                dragged_ = hit;
                // The control is a drop target only while its own drag runs, and dragged_ names
                // the button for DragOver and DragDrop during that time.
                common::DragZielSetzen(hwnd_, this);
                const common::DragAusgang aus =
                    common::DragAusfuehren(this, hwnd_, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}, 5);
                common::DragZielSetzen(hwnd_, nullptr);
                dragged_ = {};
                // The press ended without a drag. Its release was consumed by the drag loop, so
                // WM_LBUTTONUP does not follow and click and mouseUp are raised here.
                if (aus.Ergebnis == common::DragErgebnis::NichtBegonnen) {
                    HitResult up = model_.HitTest(aus.Punkt.x, aus.Punkt.y, ClientWidth(), scrollY_);
                    if (up == hit && events_.click) events_.click(hit);
                    if (events_.mouseUp) events_.mouseUp(up);
                }
                return 0;
            } else if (hit.IsButton()) {
                // Starts a press that WM_LBUTTONUP completes. The capture brings the moves and the
                // release here even when the pointer leaves the window.
                pressed_ = hit;
                dragging_ = false;
                SetCapture(hwnd_);
                SelectItem(hit);
            }
            return 0;
        }
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            if (events_.mouseUp)
                events_.mouseUp(model_.HitTest(GET_X_LPARAM(lp), GET_Y_LPARAM(lp), ClientWidth(), scrollY_));
            // The default handling of the right button's release asks for the context menu, which
            // goes on to the parent when no one on the way shows one.
            break;
        case WM_KEYDOWN:
            if (wp == VK_UP || wp == VK_DOWN) {
                // Without a selection the first header comes next; an empty model gives category
                // -1 and nothing is selected.
                HitResult next = model_.NeighbourItem(model_.Selection(), wp == VK_UP);
                if (next.category >= 0) SelectItem(next);
                return 0;
            }
            break;
        case WM_KEYUP:
            if (events_.keyUp) events_.keyUp(static_cast<UINT>(wp));
            return 0;
        case WM_LBUTTONUP: {
            HitResult hit = model_.HitTest(GET_X_LPARAM(lp), GET_Y_LPARAM(lp), ClientWidth(), scrollY_);
            if (events_.mouseUp) events_.mouseUp(hit);
            // Both values are copied because the release of the capture below resets the members.
            HitResult from = pressed_;
            bool dragged = dragging_;
            // Releasing the capture reports WM_CAPTURECHANGED, which forgets the press.
            if (GetCapture() == hwnd_) ReleaseCapture();
            pressed_ = {};
            dragging_ = false;
            // The press began on a header, on an empty place or in another window: no click and no
            // move.
            if (!from.IsButton()) return 0;
            if (dragged && hit.category >= 0 && !(hit == from)) {
                // Dropped on a button, the moved one takes that index; dropped on a header, it
                // goes to the end of the category. In its own category the count is one too high
                // after the removal, and MoveButton clamps it.
                int toIndex =
                    hit.IsButton() ? hit.button : static_cast<int>(model_.CategoryAt(hit.category)->buttons.size());
                if (model_.MoveButton(from.category, from.button, hit.category, toIndex)) {
                    Changed();
                    // The press selected the button and MoveButton carries the selection along, so
                    // Selection() tells its new place.
                    if (events_.reordered) events_.reordered(from, model_.Selection());
                }
                return 0;
            }
            // A drag that returned to its starting button ends here too and counts as a click.
            if (hit == from && events_.click) events_.click(hit);
            return 0;
        }
        // Also comes when another window takes the capture; the press is then given up and a later
        // release does nothing.
        case WM_CAPTURECHANGED:
            pressed_ = {};
            dragging_ = false;
            return 0;
        // Otherwise a dialog message loop would use the arrow keys to move the focus between
        // controls.
        case WM_GETDLGCODE: return DLGC_WANTARROWS;
    }
    return DefWindowProcW(hwnd_, msg, wp, lp);
}

// Takes the clip in client coordinates and draws only what touches it. It must fill the background
// itself, as WM_ERASEBKGND leaves it alone.
void CategoryButtonsControl::Paint(HDC dc, const RECT& clip) {
    HBRUSH bg = CreateSolidBrush(options_.background);
    FillRect(dc, &clip, bg);
    DeleteObject(bg);
    SetBkMode(dc, TRANSPARENT);
    const int width = ClientWidth();
    // The right and bottom edges are exclusive, so an item that merely touches the clip is left
    // out.
    const auto outside = [&](const ItemRect& r) {
        return r.bottom <= clip.top || r.top >= clip.bottom || r.right <= clip.left || r.left >= clip.right;
    };
    for (int c = 0; c < model_.CategoryCount(); ++c) {
        ItemRect h = model_.HeaderRect(c, width, scrollY_);
        if (!outside(h)) PaintHeader(dc, c, RECT{h.left, h.top, h.right, h.bottom});
        const Category* cat = model_.CategoryAt(c);
        if (cat->collapsed) continue;
        for (int b = 0; b < static_cast<int>(cat->buttons.size()); ++b) {
            ItemRect r = model_.ButtonRect(c, b, width, scrollY_);
            if (outside(r)) continue;
            PaintButton(dc, {c, b}, RECT{r.left, r.top, r.right, r.bottom});
        }
    }
}

void CategoryButtonsControl::PaintHeader(HDC dc, int category, const RECT& r) {
    const Category* c = model_.CategoryAt(category);
    FillGradient(dc, r, c->colour, c->gradientColour);
    HGDIOBJ old = SelectObject(dc, boldFont_ ? boldFont_ : font_);
    SetTextColor(dc, c->textColour);
    RECT text = r;
    text.left += 6;
    // The mark sits 6 pixels from the right edge, and the caption ends 18 pixels before that edge
    // so that a long one is cut with an ellipsis before it reaches the mark.
    if (options_.plusMinus) {
        RECT mark = r;
        mark.right -= 6;
        DrawTextW(dc, c->collapsed ? L"+" : L"\x2212", -1, &mark, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        text.right -= 18;
    }
    DrawTextW(dc, c->caption.c_str(), -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    SelectObject(dc, old);
}

void CategoryButtonsControl::PaintButton(HDC dc, HitResult item, const RECT& r) {
    bool selected = model_.Selection() == item;
    bool hot = hot_ == item;
    // Selection wins over hovering: a selected button keeps its colour under the pointer.
    Colour from = selected ? options_.selectedColour : hot ? options_.hotColour : options_.buttonColour;
    RECT inner = r;
    // The last row stays in the background colour and separates the buttons: 24 pixels of height
    // show 23 of gradient.
    inner.bottom -= 1;
    FillGradient(dc, inner, from, options_.buttonGradient);
    // The owner can draw over the finished gradient; returning true leaves out the caption, false
    // adds it on top.
    if (events_.drawButton && events_.drawButton(dc, item, inner, hot)) return;
    HGDIOBJ old = SelectObject(dc, options_.boldCaptions ? boldFont_ : font_);
    SetTextColor(dc, options_.buttonText);
    RECT text = inner;
    text.left += 8;
    DrawTextW(dc, model_.CategoryAt(item.category)->buttons[item.button].caption.c_str(), -1, &text,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    SelectObject(dc, old);
}

void CategoryButtonsControl::DragOver(common::DragSource* source, int x, int y, bool& accept) {
    // Refused unless the handler agrees; drags from other sources are never offered to it.
    accept = false;
    if (source != this || !events_.dragOver) return;
    events_.dragOver(dragged_, model_.HitTest(x, y, ClientWidth(), scrollY_), accept);
}

void CategoryButtonsControl::DragDrop(common::DragSource* source, int x, int y) {
    // The target may be a header or an empty place (category -1); sorting that out is left to the
    // handler, and the model is not changed here.
    if (source != this || !events_.dragDrop) return;
    const HitResult from = dragged_;
    events_.dragDrop(from, model_.HitTest(x, y, ClientWidth(), scrollY_));
}

}  // namespace tx::ui
