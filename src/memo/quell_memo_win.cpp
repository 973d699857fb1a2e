/*
 * Puts the memo model on a Win32 child window. Messages enter through WindowProc and handle, which
 * turn them into model calls, and the model answers through the view port methods with requests to
 * repaint, scroll or move the caret. Caret and scroll bar requests made while a message is handled
 * are only noted, and are carried out once the outermost message has finished. Painting asks the
 * model for a text plan and a gutter plan, compares them with those of the last drawing and
 * redraws in a kept bitmap just the rows that differ, or the whole picture where that cannot be
 * done.
 */
#include "memo/quell_memo_win.h"

#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <vector>

#include "common/zwischenablage_text_win.h"
#include "memo/fensterklasse_win.h"

namespace tx::memo {

namespace {

const wchar_t kMemoKlasse[] = L"TQuellMemo";
const wchar_t kScrollHintKlasse[] = L"TQuellMemoScrollHint";
// Timer ids are per window, so this one must differ from kBalkenTimer, which runs on the same
// window.
constexpr UINT_PTR kHintTimer = 1;
constexpr UINT kUrlOeffnen = WM_APP + 0x51;

// GetKeyState has its high bit set for a key that is down, which makes the value negative. It
// gives the state that belongs to the message being handled, not the one at this instant.
unsigned Umschalt() {
    unsigned s = 0;
    if (GetKeyState(VK_SHIFT) < 0) s |= ssShift;
    if (GetKeyState(VK_CONTROL) < 0) s |= ssCtrl;
    if (GetKeyState(VK_MENU) < 0) s |= ssAlt;
    return s;
}

// A mouse message carries Shift, Ctrl and the buttons in wp but not Alt, so Alt is asked for
// separately.
unsigned MausUmschalt(WPARAM wp) {
    unsigned s = 0;
    if (wp & MK_SHIFT) s |= ssShift;
    if (wp & MK_CONTROL) s |= ssCtrl;
    if (GetKeyState(VK_MENU) < 0) s |= ssAlt;
    if (wp & MK_LBUTTON) s |= ssLeft;
    if (wp & MK_RBUTTON) s |= ssRight;
    if (wp & MK_MBUTTON) s |= ssMiddle;
    return s;
}

void Fuellen(HDC dc, int l, int t, int r, int b, COLORREF farbe) {
    // Callers pass computed edges without checking them: a row filled beyond the right margin, for
    // example, arrives here with r <= l.
    if (r <= l || b <= t) return;
    RECT rc{l, t, r, b};
    SetDCBrushColor(dc, farbe);
    FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// LineTo leaves out the end point: from (0, 5) to (10, 5) the pixels 0 to 9 are drawn. The stock
// pen stays selected in the device context and needs no deleting.
void Linie(HDC dc, int x1, int y1, int x2, int y2, COLORREF farbe) {
    SelectObject(dc, GetStockObject(DC_PEN));
    SetDCPenColor(dc, farbe);
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

}  // namespace

// Returns a reference to one function shared by all memo windows, so a caller can replace how
// addresses are opened. An empty function switches opening off, since handle tests it before the
// call.
std::function<void(HWND, const std::wstring&)>& MemoWindow::ShellOeffnen() {
    static std::function<void(HWND, const std::wstring&)> f = [](HWND owner, const std::wstring& url) {
        ShellExecuteW(owner, L"open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    };
    return f;
}

MemoWindow::MemoWindow() {
    ClipboardSetText = [](const std::wstring& t) { common::ZwischenablageTextSetzen(t); };
    ClipboardGetText = [](std::wstring& t) {
        auto text = common::ZwischenablageTextLesen();
        // Without text on the clipboard the caller's string is left as it was.
        if (!text) return false;
        t = std::move(*text);
        return true;
    };
    ClipboardHasText = [] { return common::ZwischenablageHatText(); };
    // This handler and the hint window's capture this, so the object must stay at its address for
    // its whole life.
    OnGutterDraw = [this](HDC dc, const RECT& cell, const GutterCell& data) { GutterZelleMalen(dc, cell, data); };
    hintForm_.OnMausDruck = [this] {
        SetFocus();
        Invalidate();
    };
    SetViewPort(this);
}

MemoWindow::~MemoWindow() {
    // Detaches the model first, so that it does not call back into a window that is being taken
    // down.
    SetViewPort(nullptr);
    if (hwnd_) {
        // With the pointer cleared, WM_DESTROY no longer reaches handle, which is why the drag
        // target is signed off here as well.
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        common::DragZielSetzen(hwnd_, nullptr);
        DestroyWindow(hwnd_);
        hwnd_ = nullptr;
    }
    // Puts the device context's first bitmap back, because a bitmap cannot be deleted while it is
    // selected.
    if (puffer_ && pufferAlt_) SelectObject(puffer_.Get(), pufferAlt_);
}

MemoWindow* MemoWindow::FromHandle(HWND hwnd) {
    wchar_t name[32] = {};
    // The class is checked before the user data is read: in a window of another class that value
    // is not a MemoWindow.
    if (!hwnd || !GetClassNameW(hwnd, name, 32) || std::wstring_view(name) != kMemoKlasse) return nullptr;
    return reinterpret_cast<MemoWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

// Builds the memo window with its two scroll bars and the two hint windows. A second call returns
// true and changes neither parent nor place.
bool MemoWindow::Create(HWND parent, int x, int y, int width, int height, int id) {
    if (hwnd_) return true;
    // Without CS_DBLCLKS the window would get no WM_LBUTTONDBLCLK, and a double click would not
    // select a word.
    if (!FensterKlasseRegistrieren(kMemoKlasse, &MemoWindow::WindowProc, CS_DBLCLKS, nullptr)) return false;
    HINSTANCE inst = GetModuleHandleW(nullptr);
    // WM_NCCREATE stores this and hwnd_ during the call, so messages such as WM_SIZE already run
    // through handle before the scroll bars exist; applyScrollBars returns early for that case.
    hwnd_ = CreateWindowExW(0, kMemoKlasse, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN, x, y, width,
                            height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), inst, this);
    if (!hwnd_) return false;
    // Both bars start hidden and without size; applyScrollBars places and shows them when the
    // model wants them.
    vbar_ = CreateWindowExW(0, L"SCROLLBAR", nullptr, WS_CHILD | SBS_VERT, 0, 0, 0, 0, hwnd_, nullptr, inst, nullptr);
    hbar_ = CreateWindowExW(0, L"SCROLLBAR", nullptr, WS_CHILD | SBS_HORZ, 0, 0, 0, 0, hwnd_, nullptr, inst, nullptr);
    hintForm_.Create(GetAncestor(parent, GA_ROOT));
    if (FensterKlasseRegistrieren(kScrollHintKlasse, &ScrollHintProc, 0, nullptr))
        scrollHint_ =
            CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kScrollHintKlasse, L"",
                            WS_POPUP | WS_BORDER, 0, 0, 0, 0, GetAncestor(parent, GA_ROOT), nullptr, inst, nullptr);
    common::DragZielSetzen(hwnd_, this);
    // Catches up on a SetAcceptFiles made before there was a window.
    if (acceptFiles_) DragAcceptFiles(hwnd_, TRUE);
    if (autoThemeAdapt_) ApplyThemeColors(ThemeColorName());
    // The character cell has to be known before the layout and the scroll ranges are worked out
    // from it.
    measure();
    Relayout();
    UpdateScrollBars(true);
    return true;
}

bool MemoWindow::SetFocus() {
    if (!hwnd_ || !IsWindowVisible(hwnd_)) return false;
    ::SetFocus(hwnd_);
    // Tells whether the focus really arrived, as the call alone does not ensure it.
    return GetFocus() == hwnd_;
}

// ---------------------------------------------------------------- view port

int MemoWindow::Width() const {
    RECT rc{};
    // Before Create the base class answers with 250 by 350, so the model can lay itself out
    // without a window.
    if (!hwnd_ || !GetClientRect(hwnd_, &rc)) return MemoViewPort::Width();
    return rc.right;
}

int MemoWindow::Height() const {
    RECT rc{};
    if (!hwnd_ || !GetClientRect(hwnd_, &rc)) return MemoViewPort::Height();
    return rc.bottom;
}

std::uint32_t MemoWindow::ResolveColor(std::uint32_t c) const {
    // The low byte of a system colour is its index: 0xFF000018 asks for index 24, the info
    // background.
    return IstSystemfarbe(c) ? GetSysColor(static_cast<int>(c & 0xFF)) : c;
}

bool MemoWindow::Focused() const { return hwnd_ && GetFocus() == hwnd_; }

void MemoWindow::Invalidate() {
    if (hwnd_) InvalidateRect(hwnd_, nullptr, FALSE);
}

void MemoWindow::InvalidateGutter() {
    if (!hwnd_) return;
    const Rect g = GutterRect();
    RECT rc{g.Left, g.Top, g.Right, g.Bottom};
    InvalidateRect(hwnd_, &rc, FALSE);
}

// Keeps one font for each of the 16 combinations of the four style bits and creates it on first
// use. The cache owns the handle: callers must not delete it, nor keep it beyond freeFonts.
HFONT MemoWindow::font(unsigned style) {
    common::UniqueFont& f = fonts_[style & 15];
    if (!f) {
        const MemoFont& mf = Font();
        LOGFONTW lf{};
        lf.lfHeight = mf.Height;
        lf.lfWeight = (style & fsBold) ? FW_BOLD : FW_NORMAL;
        lf.lfItalic = (style & fsItalic) != 0;
        lf.lfUnderline = (style & fsUnderline) != 0;
        lf.lfStrikeOut = (style & fsStrikeOut) != 0;
        lf.lfCharSet = static_cast<BYTE>(mf.CharSet);
        // A text of cells: where the face is missing, a substitute of the same family is taken.
        const int pitch = mf.Pitch == 1 ? FIXED_PITCH : mf.Pitch == 2 ? VARIABLE_PITCH : DEFAULT_PITCH;
        lf.lfPitchAndFamily = static_cast<BYTE>(pitch | FF_MODERN);
        lstrcpynW(lf.lfFaceName, mf.Name.c_str(), LF_FACESIZE);
        f.Reset(CreateFontIndirectW(&lf));
    }
    return f.Get();
}

void MemoWindow::freeFonts() {
    for (common::UniqueFont& f : fonts_) f.Reset();
    gutterFont_.Reset();
    // The buffer still shows the old font while the plans may compare equal, so the next drawing
    // has to be a full one.
    stand_.gueltig = false;
}

// The character cell from the bold face of the font: "W" for the width, "W_" + 1 for the height.
void MemoWindow::measure() {
    const common::WindowDC dc(hwnd_);
    const common::SelectGuard fett(dc.Get(), font(Font().Style | fsBold));
    SIZE w{}, wu{};
    GetTextExtentPoint32W(dc.Get(), L"W", 1, &w);
    GetTextExtentPoint32W(dc.Get(), L"W_", 2, &wu);
    // A measurement of 0 keeps the previous cell, so the cell size does not fall to zero. A
    // measured height of 15 gives a line height of 16.
    if (w.cx > 0) cw_ = w.cx;
    if (wu.cy > 0) lh_ = wu.cy + 1;
}

void MemoWindow::FontChanged() {
    freeFonts();
    measure();
    // The caret's height comes from lh_, so an existing caret is destroyed and updateCaret creates
    // one in the new height.
    if (caretErzeugt_ && Focused()) {
        DestroyCaret();
        caretErzeugt_ = caretSichtbar_ = false;
    }
    updateCaret();
    Invalidate();
}

// Brings the system caret in line with the model. HideCaret calls add up and need as many
// ShowCaret calls, so caretSichtbar_ makes sure that each is called only on a change.
void MemoWindow::updateCaret() {
    if (!hwnd_) return;
    if (!Focused() || HiddenCaret()) {
        if (caretSichtbar_) HideCaret(hwnd_);
        caretSichtbar_ = false;
        return;
    }
    if (!caretErzeugt_) {
        CreateCaret(hwnd_, nullptr, 2, std::max(1, lh_ - 2));
        caretErzeugt_ = true;
        caretSichtbar_ = false;
        // A new caret is hidden and has no known place; this value makes the comparison below set
        // its position.
        caretPos_ = {-1, -1};
    }
    int x = 0, y = 0;
    // With the caret outside the view it is hidden but kept, ready for the next call.
    if (!CaretPoint(x, y)) {
        if (caretSichtbar_) HideCaret(hwnd_);
        caretSichtbar_ = false;
        return;
    }
    if (x != caretPos_.x || y != caretPos_.y) {
        SetCaretPos(x, y);
        caretPos_ = {x, y};
    }
    if (!caretSichtbar_) {
        ShowCaret(hwnd_);
        caretSichtbar_ = true;
    }
}

void MemoWindow::CaretChanged() {
    // A single key may move the caret several times. Inside a message only the flag is set, and
    // WindowProc updates once at the end; outside a message it happens at once. ScrollBarsChanged
    // works the same way.
    if (imHandeln_ > 0)
        caretOffen_ = true;
    else
        updateCaret();
}

void MemoWindow::ScrollBarsChanged() {
    if (imHandeln_ > 0)
        balkenOffen_ = true;
    else
        applyScrollBars();
}

namespace {
constexpr UINT_PTR kBalkenTimer = 2;

void BalkenSetzen(HWND bar, const ScrollBarState& s) {
    SCROLLINFO si{};
    si.cbSize = sizeof(si);
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    // The range includes nMax, so the furthest position is nMax - nPage + 1: with a maximum of 99
    // and a page of 20 the thumb ends at 80.
    si.nMax = std::max(0, s.Max);
    si.nPage = static_cast<UINT>(std::max(0, s.Page));
    si.nPos = s.Pos;
    SetScrollInfo(bar, SB_CTL, &si, TRUE);
}
}  // namespace

// Where a bar lies and whether it shows follows the model at once; its range and thumb follow a
// moment later, so that a run of keys or notches costs one redraw of the bar, not one per step.
void MemoWindow::applyScrollBars() {
    if (!hwnd_ || !vbar_ || !hbar_) return;
    const Rect t = GetTextRect();
    bool spaeter = false;
    // alt holds what the bar shows at present, s what the model wants. Comparing the two keeps
    // unchanged bars from being moved or redrawn.
    auto spiegeln = [&](HWND bar, BalkenStand& alt, const ScrollBarState& s, RECT lage) {
        if (!s.Visible) {
            if (alt.sichtbar) ShowWindow(bar, SW_HIDE);
            alt.sichtbar = false;
            return;
        }
        // A bar about to appear gets its values before it is shown, so it never appears with an
        // old thumb.
        if (!alt.sichtbar) {
            BalkenSetzen(bar, s);
            alt.s = s;
        } else if (alt.s.Max != s.Max || alt.s.Page != s.Page || alt.s.Pos != s.Pos) {
            // alt.s keeps the old values on purpose: balkenNachziehen finds the bars to redraw by
            // that difference.
            spaeter = true;
        }
        if (!EqualRect(&alt.lage, &lage))
            MoveWindow(bar, lage.left, lage.top, lage.right - lage.left, lage.bottom - lage.top, TRUE);
        if (!alt.sichtbar) ShowWindow(bar, SW_SHOWNA);
        alt.sichtbar = true;
        alt.lage = lage;
    };
    const ScrollBarState& v = VScroll();
    spiegeln(vbar_, vStand_, v, RECT{t.Right, t.Top, t.Right + SystemVScrollWidth(), t.Bottom + 1});
    // In a memo 300 wide with a visible 17-pixel vertical bar the width is 300 - 4 - 17 = 279, so
    // the horizontal bar runs from x = 2 to 281.
    const int breite = std::max(0, Width() - 4 - (v.Visible ? SystemVScrollWidth() : 0));
    spiegeln(hbar_, hStand_, HScroll(), RECT{2, t.Bottom, 2 + breite, t.Bottom + SystemHScrollHeight()});
    // A running timer is not started again: during a run of steps the bar follows every 30 ms.
    if (spaeter && !balkenTimer_) balkenTimer_ = SetTimer(hwnd_, kBalkenTimer, 30, nullptr) != 0;
}

// Works as a single shot: the timer ends here and the next change starts a new one. The model is
// read now, so positions passed in between are never drawn.
void MemoWindow::balkenNachziehen() {
    KillTimer(hwnd_, kBalkenTimer);
    balkenTimer_ = false;
    for (auto [bar, stand, s] : {std::tuple{vbar_, &vStand_, VScroll()}, std::tuple{hbar_, &hStand_, HScroll()}}) {
        // A hidden bar is passed over, because applyScrollBars sets its values when it shows it
        // again.
        if (!stand->sichtbar || !s.Visible) continue;
        if (stand->s.Max == s.Max && stand->s.Page == s.Page && stand->s.Pos == s.Pos) continue;
        BalkenSetzen(bar, s);
        stand->s = s;
    }
}

void MemoWindow::HintChanged() {
    if (!hwnd_) return;
    const HintZustand& h = Hint();
    if (!h.Visible) {
        hintForm_.Verbergen();
        KillTimer(hwnd_, kHintTimer);
        return;
    }
    // The model gives the place in client coordinates, while the popup needs screen coordinates.
    POINT p{h.Left, h.Top};
    ClientToScreen(hwnd_, &p);
    hintForm_.Zeigen(h, p.x, p.y, ResolveColor(h.BkColor), ResolveColor(h.TextColor));
    // Only a new generation restarts the delay; a call that brings the same generation leaves the
    // running timer alone. SetTimer with the same id replaces the earlier timer. With a delay of 0
    // or less no timer is started, so the hint does not end by time.
    if (h.Generation != hintGeneration_) {
        // The delay starts again with every update.
        hintGeneration_ = h.Generation;
        if (AutoHintParameterDelay() > 0)
            SetTimer(hwnd_, kHintTimer, static_cast<UINT>(AutoHintParameterDelay()), nullptr);
    }
}

void MemoWindow::ScrollHintChanged() {
    if (!scrollHint_) return;
    const std::wstring& text = ScrollHintText();
    if (text.empty()) {
        ShowWindow(scrollHint_, SW_HIDE);
        return;
    }
    SetWindowTextW(scrollHint_, text.c_str());
    SIZE groesse{};
    {
        const common::WindowDC dc(scrollHint_);
        const common::SelectGuard schrift(dc.Get(), GetStockObject(DEFAULT_GUI_FONT));
        GetTextExtentPoint32W(dc.Get(), text.c_str(), static_cast<int>(text.size()), &groesse);
    }
    // 10 pixels right of the mouse, at most 100 pixels wide.
    POINT maus{};
    GetCursorPos(&maus);
    // A text 60 wide and 13 high gives a window of 68 by 17; from a text width of 92 on the window
    // stays at 100 and the text is cut off.
    SetWindowPos(scrollHint_, HWND_TOPMOST, maus.x + 10, maus.y, std::min<int>(groesse.cx + 8, 100), groesse.cy + 4,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(scrollHint_, nullptr, TRUE);
    // Paints at once instead of waiting until the message queue is empty, so the text keeps up
    // with the scrolling.
    UpdateWindow(scrollHint_);
}

LRESULT CALLBACK MemoWindow::ScrollHintProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
        // Lets the mouse through to the memo's windows below, as the hint stands right beside the
        // pointer.
        case WM_NCHITTEST: return HTTRANSPARENT;
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: {
            const common::PaintDC dc(hwnd);
            RECT rc{};
            GetClientRect(hwnd, &rc);
            SetDCBrushColor(dc.Get(), GetSysColor(COLOR_INFOBK));
            FillRect(dc.Get(), &rc, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
            // Holds at most 63 characters and the terminator; longer text is cut.
            wchar_t text[64] = {};
            const int n = GetWindowTextW(hwnd, text, 64);
            const common::SelectGuard schrift(dc.Get(), GetStockObject(DEFAULT_GUI_FONT));
            SetBkMode(dc.Get(), TRANSPARENT);
            SetTextColor(dc.Get(), GetSysColor(COLOR_INFOTEXT));
            TextOutW(dc.Get(), 3, 1, text, n);
            return 0;
        }
        default: break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

// ---------------------------------------------------------------- dropped files and theme

void MemoWindow::SetAcceptFiles(bool accept) {
    // Remembered without a window too; Create applies it then.
    acceptFiles_ = accept;
    if (hwnd_) DragAcceptFiles(hwnd_, accept ? TRUE : FALSE);
}

void MemoWindow::DropFiles(HDROP drop) {
    // The index 0xFFFFFFFF asks for the number of files instead of a name.
    const UINT anzahl = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < anzahl; ++i) {
        // The first call returns the length without the terminator. The second is given one more,
        // which lands on the string's own closing zero.
        std::wstring datei(DragQueryFileW(drop, i, nullptr, 0), L'\0');
        if (datei.empty()) continue;
        DragQueryFileW(drop, i, datei.data(), static_cast<UINT>(datei.size() + 1));
        // A file is loaded unless OnFileDrop sets this to false; without a handler each dropped
        // file is loaded in turn.
        bool erlaubt = true;
        if (OnFileDrop) OnFileDrop(datei, erlaubt);
        if (erlaubt) LoadFromFile(datei);
    }
    DragFinish(drop);
}

std::wstring MemoWindow::ThemeColorName() {
    // The visual-style library is asked only when it is there and a style is active.
    HMODULE ux = GetModuleHandleW(L"uxtheme.dll");
    // The library is not released again, so the next call finds it by its module handle.
    if (!ux) ux = LoadLibraryW(L"uxtheme.dll");
    if (!ux) return L"";
    using Aktiv = BOOL(WINAPI*)();
    using Name = HRESULT(WINAPI*)(LPWSTR, int, LPWSTR, int, LPWSTR, int);
    const auto istAktiv = reinterpret_cast<Aktiv>(reinterpret_cast<void*>(GetProcAddress(ux, "IsThemeActive")));
    const auto name = reinterpret_cast<Name>(reinterpret_cast<void*>(GetProcAddress(ux, "GetCurrentThemeName")));
    // An empty name stands for no active style or a failed query, and is handed to
    // ApplyThemeColors like any other name.
    if (!istAktiv || !name || !istAktiv()) return L"";
    wchar_t datei[MAX_PATH] = {}, farbe[MAX_PATH] = {};
    if (FAILED(name(datei, MAX_PATH, farbe, MAX_PATH, nullptr, 0))) return L"";
    return farbe;
}

void MemoWindow::SetAutoThemeAdapt(bool adapt) {
    // Switching off keeps the colours already applied and only stops later adapting.
    autoThemeAdapt_ = adapt;
    if (adapt && hwnd_) ApplyThemeColors(ThemeColorName());
}

// ---------------------------------------------------------------- drag target

void MemoWindow::DragOver(common::DragSource* source, int x, int y, bool& accept) {
    // Named with its class, because this method hides the model's one with other parameters.
    // DragDrop does the same and reads Ctrl at the moment of the drop.
    accept = TQuellCustomMemo::DragOver(source, x, y);
}

void MemoWindow::DragDrop(common::DragSource* source, int x, int y) {
    TQuellCustomMemo::DragDrop(source, x, y, GetKeyState(VK_CONTROL) < 0);
}

// ---------------------------------------------------------------- painting

namespace {

// Top is left out of the comparison on purpose: the caller matches rows by band, and a scrolled
// row has the same content at another height. Two missing rows count as equal.
bool GleicheZeile(const PaintRow* a, const PaintRow* b) {
    if (!a || !b) return a == b;
    return a->Line == b->Line && a->Parts == b->Parts && a->FillCell == b->FillCell && a->FillColor == b->FillColor &&
           a->Ellipsis == b->Ellipsis && a->Underlines == b->Underlines && a->Fold == b->Fold;
}

bool GleicheZelle(const GutterCell* a, const GutterCell* b) {
    if (!a || !b) return a == b;
    return a->Line == b->Line && a->X == b->X && a->Marker == b->Marker && a->ImageIndex == b->ImageIndex &&
           a->Number == b->Number && a->NumberX == b->NumberX && a->Exists == b->Exists && a->BarColor == b->BarColor &&
           a->Breakpoint == b->Breakpoint && a->Arrow == b->Arrow;
}

// Everything of the plans but their rows and cells.
bool GleicheFlaeche(const PaintPlan& a, const PaintPlan& b) {
    return a.Text == b.Text && a.CharWidth == b.CharWidth && a.LineHeight == b.LineHeight && a.BkColor == b.BkColor &&
           a.FoldColumn == b.FoldColumn && a.FoldLineColor == b.FoldLineColor && a.RightMarginX == b.RightMarginX &&
           a.RightMarginColor == b.RightMarginColor && a.Border == b.Border && a.Border3D == b.Border3D &&
           a.BorderColor == b.BorderColor;
}

bool GleicheFlaeche(const GutterPlan& a, const GutterPlan& b) {
    return a.Visible == b.Visible && a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height &&
           a.BorderColor == b.BorderColor && a.Gradient == b.Gradient && a.Color == b.Color && a.Bands == b.Bands &&
           a.CellRight == b.CellRight && a.LineHeight == b.LineHeight && a.NumberColor == b.NumberColor;
}

}  // namespace

// Umfeld holds what the picture depends on besides the two plans. A difference here makes
// nurGeaendertes give up, so a new influence on the drawing that is not in a plan has to be added
// here and in umfeld.
bool MemoWindow::Umfeld::operator==(const Umfeld& o) const {
    for (int i = 0; i < 2; ++i)
        if (!EqualRect(&balken[i], &o.balken[i])) return false;
    return w == o.w && h == o.h && faltSpalte == o.faltSpalte && gutterFont == o.gutterFont && bilder == o.bilder &&
           faltBilder[0] == o.faltBilder[0] && faltBilder[1] == o.faltBilder[1] && bildZahl == o.bildZahl &&
           bildBreite == o.bildBreite && bildHoehe == o.bildHoehe && zellHoehe == o.zellHoehe &&
           std::equal(std::begin(systemFarben), std::end(systemFarben), std::begin(o.systemFarben));
}

MemoWindow::Umfeld MemoWindow::umfeld(int w, int h) {
    Umfeld u;
    u.w = w;
    u.h = h;
    u.faltSpalte = RegionCount() > 0;
    int i = 0;
    for (HWND bar : {vbar_, hbar_}) {
        RECT& r = u.balken[i++];
        // A hidden bar takes up no space, so its rectangle is not filled in and zeichnen draws no
        // frame for it.
        if (!bar || !IsWindowVisible(bar)) continue;
        GetWindowRect(bar, &r);
        MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
    }
    u.gutterFont = Gutter.Font;
    u.faltBilder[0] = collapsedGlyph_.Get();
    u.faltBilder[1] = expandGlyph_.Get();
    u.bilder = MarkerImageList;
    if (MarkerImageList) {
        // An image list can change under the same handle, so the number and size of its images are
        // compared as well.
        u.bildZahl = ImageList_GetImageCount(MarkerImageList);
        ImageList_GetIconSize(MarkerImageList, &u.bildBreite, &u.bildHoehe);
    }
    TEXTMETRICW tm{};
    if (Gutter.Visible) {
        // Measures in the buffer's device context, so DrawTo must have created puffer_ before it
        // calls umfeld.
        const common::SelectGuard schrift(puffer_.Get(), gutterFont());
        GetTextMetricsW(puffer_.Get(), &tm);
    }
    // The height a gutter cell may really cover. Images start 2 pixels below the cell's top: with
    // a line height of 16 and images 16 high this is 18, and a cell reaches 2 pixels into the next
    // row.
    u.zellHoehe = std::max({lh_, u.bilder ? 2 + u.bildHoehe : 0, static_cast<int>(tm.tmHeight)});
    // The plans may carry system colours by index only. Their present values are kept here so that
    // a change of the colour scheme leads to a full drawing.
    for (int f = 0; f < 31; ++f) u.systemFarben[f] = GetSysColor(f);
    return u;
}

// Draws the view into dc. With afresh the picture is made in a bitmap of its own and neither the
// kept buffer nor stand_ changes; otherwise the buffer is brought up to date and copied.
void MemoWindow::DrawTo(HDC dc, bool afresh) {
    RECT rc{};
    GetClientRect(hwnd_, &rc);
    const int w = std::max<LONG>(rc.right, 1), h = std::max<LONG>(rc.bottom, 1);
    if (!puffer_) {
        const common::WindowDC fensterDc(hwnd_);
        puffer_.Reset(CreateCompatibleDC(fensterDc.Get()));
    }
    PaintPlan plan = Paint();
    GutterPlan gutter = PaintGutter();
    Umfeld u = umfeld(w, h);
    if (afresh) {
        const common::UniqueDC eigen(CreateCompatibleDC(puffer_.Get()));
        void* bits = nullptr;
        const common::UniqueBitmap bild(common::TopDownBitmap(puffer_.Get(), w, h, &bits));
        const common::SelectGuard mitBild(eigen.Get(), bild.Get());
        zeichnen(eigen.Get(), u, plan, gutter);
        BitBlt(dc, 0, 0, w, h, eigen.Get(), 0, 0, SRCCOPY);
        return;
    }
    if (pufferGroesse_.cx != w || pufferGroesse_.cy != h) {
        void* bits = nullptr;
        common::UniqueBitmap neu(common::TopDownBitmap(puffer_.Get(), w, h, &bits));
        HGDIOBJ alt = SelectObject(puffer_.Get(), neu.Get());
        // Only the first exchange returns the device context's original bitmap, which the
        // destructor needs; later ones return an earlier buffer.
        if (!pufferAlt_) pufferAlt_ = alt;
        // Frees the earlier buffer, which is possible now that neu has taken its place in the
        // device context.
        pufferBild_ = std::move(neu);
        pufferGroesse_ = {w, h};
        pufferBits_ = static_cast<std::uint32_t*>(bits);
        // The new bitmap holds no picture yet, so there is nothing to compare with.
        stand_.gueltig = false;
    }
    HDC b = puffer_.Get();
    if (!nurGeaendertes(b, u, plan, gutter)) zeichnen(b, u, plan, gutter);
    // Without access to the pixels rows cannot be moved, and each drawing is then a full one.
    stand_.gueltig = pufferBits_ != nullptr;
    // The plans are handed over only after drawing, and must not be read in this function any
    // more.
    stand_.umfeld = std::move(u);
    stand_.plan = std::move(plan);
    stand_.gutter = std::move(gutter);
    BitBlt(dc, 0, 0, w, h, b, 0, 0, SRCCOPY);
}

// The whole picture as far as the device context's clipping lets it through: background, the pixel
// around the scroll bars, gutter, rows, right margin and border.
void MemoWindow::zeichnen(HDC b, const Umfeld& u, const PaintPlan& plan, const GutterPlan& gutter) {
    const int w = u.w, h = u.h;
    Fuellen(b, 0, 0, w, h, ResolveColor(plan.BkColor));
    // Around each visible scroll bar a pixel of the scroll bars' colour.
    for (const RECT& r : u.balken)
        if (!IsRectEmpty(&r))
            Fuellen(b, r.left - 1, r.top - 1, r.right + 1, r.bottom + 1, GetSysColor(COLOR_SCROLLBAR));
    drawGutter(b, gutter, u.zellHoehe);
    drawRows(b, plan);
    const Rect& t = plan.Text;
    // Comes after the rows, whose fill reaches the right edge and would cover the line.
    if (plan.RightMarginX >= t.Left && plan.RightMarginX < t.Right)
        Fuellen(b, plan.RightMarginX, t.Top, plan.RightMarginX + 2, t.Bottom, ResolveColor(plan.RightMarginColor));
    // A 3D border takes precedence over the plain one and has only a right and a bottom edge, each
    // two pixels thick.
    if (plan.Border3D) {
        Linie(b, 0, h - 2, w - 1, h - 2, RGB(0xD0, 0xD0, 0xD0));
        Linie(b, w - 2, 0, w - 2, h - 1, RGB(0xD0, 0xD0, 0xD0));
        Linie(b, 0, h - 1, w, h - 1, RGB(0xFF, 0xFF, 0xFF));
        Linie(b, w - 1, 0, w - 1, h, RGB(0xFF, 0xFF, 0xFF));
    } else if (plan.Border) {
        SetDCBrushColor(b, ResolveColor(plan.BorderColor));
        RECT rc{0, 0, w, h};
        FrameRect(b, &rc, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }
}

// Where the buffer holds the last drawing and the new one differs from it only in rows, moved by a
// few rows or not: the rows' pixels are moved, and only the rows whose content differs from what now
// stands at their place are drawn again, with the edges above and below them. Rows lie in bands of a
// line height from the text area's top; a band inside the text area and the gutter has nothing that
// depends on its place but its row and gutter cell (and the cell above it when cells reach down into
// the next band). False where anything is unsure: the caller draws everything.
bool MemoWindow::nurGeaendertes(HDC b, const Umfeld& u, const PaintPlan& plan, const GutterPlan& gutter) {
    if (!stand_.gueltig || !pufferBits_ || !(u == stand_.umfeld) || !GleicheFlaeche(plan, stand_.plan) ||
        !GleicheFlaeche(gutter, stand_.gutter))
        return false;
    const int lh = plan.LineHeight;
    const Rect& t = plan.Text;
    // Further down a changed cell affects just the one band below it, so a cell reaching over more
    // than two bands cannot be handled.
    if (lh <= 0 || u.zellHoehe > 2 * lh) return false;
    // Bands [erstes, ende) lie inside the text area, inside the gutter and between the border's
    // lines; a scroll bar's frame runs through all of them or beside them.
    int oben = std::max(t.Top, 1), unten = std::min(t.Bottom, u.h - 2);
    if (gutter.Visible) {
        oben = std::max(oben, gutter.Top);
        unten = std::min(unten, gutter.Top + gutter.Height);
    }
    for (const RECT& r : u.balken) {
        const int rahmenOben = r.top - 1, rahmenUnten = r.bottom + 1;
        if (IsRectEmpty(&r) || rahmenUnten <= oben || rahmenOben >= unten) continue;
        // A bar beside all bands looks the same at each height, so moving whole pixel lines past
        // it does no harm.
        if (rahmenOben <= oben && rahmenUnten >= unten) continue;
        // A horizontal bar cuts the bands off at its frame: with its top at 300, unten becomes
        // 299. A frame in the middle would split the bands in two, and that leads to a full
        // drawing.
        if (rahmenUnten >= unten)
            unten = rahmenOben;
        else if (rahmenOben <= oben)
            oben = rahmenUnten;
        else
            return false;
    }
    // The first band is rounded up and the last down, so only whole bands count. With t.Top = 2,
    // lh = 16, oben = 5 and unten = 298, the bands 1 to 17 remain: erstes = 18 / 16 = 1, ende =
    // 296 / 16 = 18.
    const int erstes = (oben - t.Top + lh - 1) / lh, ende = (unten - t.Top) / lh;
    // Also ensures that ende is positive before it becomes a vector size.
    if (ende - erstes < 2) return false;
    // The rows and cells of each band; something off the bands: unsure.
    std::vector<const PaintRow*> zeilenNeu(std::size_t(ende), nullptr), zeilenAlt(std::size_t(ende), nullptr);
    std::vector<const GutterCell*> zellenNeu(std::size_t(ende), nullptr), zellenAlt(std::size_t(ende), nullptr);
    // Files each entry under its band. An entry off the grid or a second one in the same band ends
    // the attempt; entries from ende on are skipped, because that area is drawn again anyway.
    auto einordnen = [&](auto& liste, auto& nachBand, int top0) {
        for (const auto& e : liste) {
            if (e.Top < top0 || (e.Top - top0) % lh != 0) return false;
            const int band = (e.Top - top0) / lh;
            if (band >= ende) continue;
            if (nachBand[std::size_t(band)]) return false;
            nachBand[std::size_t(band)] = &e;
        }
        return true;
    };
    if (!einordnen(plan.Rows, zeilenNeu, t.Top) || !einordnen(stand_.plan.Rows, zeilenAlt, t.Top) ||
        !einordnen(gutter.Cells, zellenNeu, t.Top) || !einordnen(stand_.gutter.Cells, zellenAlt, t.Top))
        return false;
    // How far the view moved: the new band of a line shown before and after, from the first line
    // of either drawing.
    int k = 0;
    auto bandVon = [&](const std::vector<const PaintRow*>& zeilen, int line) {
        for (int i = erstes; i < ende; ++i)
            if (zeilen[std::size_t(i)] && zeilen[std::size_t(i)]->Line == line) return i;
        return -1;
    };
    // Scrolling down: a line that stood in band 5 and now stands in band 2 gives k = 5 - 2 = 3.
    // Only the first real line of the new drawing is looked up.
    for (int i = erstes; i < ende; ++i) {
        const PaintRow* r = zeilenNeu[std::size_t(i)];
        if (!r || r->Line < 0) continue;
        if (const int j = bandVon(zeilenAlt, r->Line); j >= 0) k = j - i;
        break;
    }
    // Scrolling up: the first new line was not visible before, so the first old line is looked up
    // instead; from band 0 to band 3 gives k = -3. A poor guess only costs more drawing, since the
    // bands are compared afterwards.
    if (k == 0)
        for (int j = erstes; j < ende; ++j) {
            const PaintRow* r = zeilenAlt[std::size_t(j)];
            if (!r || r->Line < 0) continue;
            if (const int i = bandVon(zeilenNeu, r->Line); i >= 0) k = j - i;
            break;
        }
    if (std::abs(k) >= ende - erstes) k = 0;
    // GDI may hold back drawing calls, so they are flushed before the pixels are touched directly.
    if (k != 0) {
        // Band i takes the pixels of band i + k, whole pixel lines of the buffer.
        GdiFlush();
        // Only bands whose source lies inside the range are moved. With bands 0 to 17 and k = 3,
        // the bands 0 to 14 take 3 to 17; with k = -3, the bands 3 to 17 take 0 to 14.
        const int von = std::max(erstes, erstes - k), bis = std::min(ende, ende - k);
        // The bitmap is stored top down with 32 bits per pixel, so pixel line n starts at n * u.w
        // without padding.
        std::uint32_t* ziel = pufferBits_ + std::size_t(t.Top + von * lh) * std::size_t(u.w);
        const std::uint32_t* quelle = pufferBits_ + std::size_t(t.Top + (von + k) * lh) * std::size_t(u.w);
        // Source and target overlap when the view moves by a few rows, which memcpy would not
        // allow.
        std::memmove(ziel, quelle, std::size_t(bis - von) * std::size_t(lh) * std::size_t(u.w) * sizeof(std::uint32_t));
    }
    // Starts as changed, so the bands uncovered by the move, which have no old counterpart, are
    // drawn.
    std::vector<char> anders(std::size_t(ende), 1);
    for (int i = erstes; i < ende; ++i) {
        const int j = i + k;
        if (j < erstes || j >= ende) continue;
        anders[std::size_t(i)] = !GleicheZeile(zeilenNeu[std::size_t(i)], zeilenAlt[std::size_t(j)]) ||
                                 !GleicheZelle(zellenNeu[std::size_t(i)], zellenAlt[std::size_t(j)]);
    }
    // A cell reaching into the band below: that band follows the one above it.
    std::vector<char> neu(anders);
    if (u.zellHoehe > lh)
        for (int i = std::max(erstes, 1); i < ende; ++i)
            neu[std::size_t(i)] = neu[std::size_t(i)] || anders[std::size_t(i - 1)];
    // Drawn again: above and below the bands, and every band that differs.
    common::UniqueRegion bereich(CreateRectRgn(0, 0, u.w, t.Top + erstes * lh));
    common::UniqueRegion streifen(CreateRectRgn(0, t.Top + ende * lh, u.w, u.h));
    if (!bereich || !streifen) return false;
    CombineRgn(bereich.Get(), bereich.Get(), streifen.Get(), RGN_OR);
    for (int i = erstes; i < ende;) {
        if (!neu[std::size_t(i)]) {
            ++i;
            continue;
        }
        // Joins neighbouring bands into one rectangle, which keeps the region simple.
        int j = i;
        while (j < ende && neu[std::size_t(j)]) ++j;
        SetRectRgn(streifen.Get(), 0, t.Top + i * lh, u.w, t.Top + j * lh);
        CombineRgn(bereich.Get(), bereich.Get(), streifen.Get(), RGN_OR);
        i = j;
    }
    SelectClipRgn(b, bereich.Get());
    // Runs through the whole drawing, but the clip region protects the rows that are kept, and
    // drawRows and drawGutter pass by rows that RectVisible rejects.
    zeichnen(b, u, plan, gutter);
    // The buffer's device context is kept, so a clip region left in it would limit the next
    // drawing too.
    SelectClipRgn(b, nullptr);
    return true;
}

HFONT MemoWindow::gutterFont() {
    // Gutter.Font can be changed directly, without a notification, so the font is compared on each
    // use and built again when it differs.
    if (!gutterFont_ || !(gutterFontFuer_ == Gutter.Font)) {
        LOGFONTW lf{};
        lf.lfHeight = Gutter.Font.Height;
        lf.lfWeight = (Gutter.Font.Style & fsBold) ? FW_BOLD : FW_NORMAL;
        lf.lfCharSet = static_cast<BYTE>(Gutter.Font.CharSet);
        lstrcpynW(lf.lfFaceName, Gutter.Font.Name.c_str(), LF_FACESIZE);
        gutterFont_.Reset(CreateFontIndirectW(&lf));
        gutterFontFuer_ = Gutter.Font;
    }
    return gutterFont_.Get();
}

void MemoWindow::drawGutter(HDC dc, const GutterPlan& g, int zellHoehe) {
    if (!g.Visible) return;
    const int saved = SaveDC(dc);
    // Narrows the present clipping instead of replacing it, so a region set by nurGeaendertes
    // stays in force; RestoreDC takes it back.
    IntersectClipRect(dc, g.Left, g.Top, g.Left + g.Width, g.Top + g.Height);
    Linie(dc, g.Left + g.Width - 1, g.Top, g.Left + g.Width - 1, g.Top + g.Height, ResolveColor(g.BorderColor));
    Linie(dc, g.Left + g.Width - 2, g.Top, g.Left + g.Width - 2, g.Top + g.Height, RGB(0xFF, 0xFF, 0xFF));
    if (g.Gradient) {
        for (const GutterBand& band : g.Bands) Fuellen(dc, band.Left, g.Top, band.Right, g.Top + g.Height, band.Color);
    } else {
        // Ends two pixels early to spare the white line and the border line drawn above.
        Fuellen(dc, g.Left, g.Top, g.Left + g.Width - 2, g.Top + g.Height, ResolveColor(g.Color));
    }
    const int lh = g.LineHeight;
    for (const GutterCell& c : g.Cells) {
        // Cells outside what is drawn are passed by.
        const RECT zelle{g.Left, c.Top, g.Left + g.Width, c.Top + std::max(lh, zellHoehe)};
        if (!RectVisible(dc, &zelle)) continue;
        if (OnGutterDraw) OnGutterDraw(dc, RECT{g.Left, c.Top, g.CellRight, c.Top + lh}, c);
    }
    RestoreDC(dc, saved);
}

// The default for OnGutterDraw. Brush and pen stay selected in the device context, and
// drawGutter's RestoreDC undoes that.
void MemoWindow::GutterZelleMalen(HDC dc, const RECT& cell, const GutterCell& c) {
    const int lh = cell.bottom - cell.top;
    const int left = static_cast<int>(cell.left);
    const common::SelectGuard schrift(dc, gutterFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ResolveColor(Gutter.LineNumberTextColor));
    if (c.ImageIndex >= 0 && MarkerImageList)
        ImageList_Draw(MarkerImageList, c.ImageIndex, dc, left + 1, c.Top + 2, ILD_TRANSPARENT);
    if (!c.Number.empty()) TextOutW(dc, c.NumberX, c.Top, c.Number.c_str(), static_cast<int>(c.Number.size()));
    // A cell that does not exist still gets its image and number, but no bar, breakpoint or arrow.
    if (!c.Exists) return;
    if (c.BarColor != clNone) Fuellen(dc, cell.right - 4, c.Top, cell.right, c.Top + lh, ResolveColor(c.BarColor));
    if (c.Breakpoint) {
        SelectObject(dc, GetStockObject(DC_BRUSH));
        SelectObject(dc, GetStockObject(DC_PEN));
        SetDCBrushColor(dc, RGB(0xFF, 0, 0));
        SetDCPenColor(dc, RGB(0, 0, 0));
        Ellipse(dc, c.X + 2, c.Top + 4, c.X + 12, c.Top + 14);
    }
    if (c.Arrow) {
        // An arrow pointing right with its tip at X + 21. It starts at X + 13, just beyond the
        // breakpoint's circle, so both can stand side by side.
        const POINT p[] = {{c.X + 13, c.Top + 7},  {c.X + 13, c.Top + 11}, {c.X + 16, c.Top + 11},
                           {c.X + 16, c.Top + 14}, {c.X + 21, c.Top + 9},  {c.X + 16, c.Top + 4},
                           {c.X + 16, c.Top + 7}};
        SelectObject(dc, GetStockObject(DC_BRUSH));
        SelectObject(dc, GetStockObject(DC_PEN));
        SetDCBrushColor(dc, RGB(0, 0xFF, 0));
        SetDCPenColor(dc, RGB(0x80, 0x80, 0x80));
        Polygon(dc, p, 7);
    }
}

void MemoWindow::SetExpandGlyph(HBITMAP glyph) {
    // Takes over the bitmap: the previous one is deleted, and the caller must not delete the new
    // one. With a null handle drawRows goes back to its own drawn box. SetCollapsedGlyph follows
    // the same rules.
    expandGlyph_.Reset(glyph);
    Invalidate();
}

void MemoWindow::SetCollapsedGlyph(HBITMAP glyph) {
    collapsedGlyph_.Reset(glyph);
    Invalidate();
}

// A folding picture at the box's place (2 pixels into the column, the box's top), in its own size; one
// wider than the 16-pixel column fills the column's width, its height in proportion.
void MemoWindow::faltBildMalen(HDC dc, HBITMAP bild, int spalte, int oben, int unten) {
    BITMAP b{};
    if (!GetObjectW(bild, sizeof b, &b) || b.bmWidth <= 0 || b.bmHeight <= 0) return;
    const common::UniqueDC quelle(CreateCompatibleDC(dc));
    if (!quelle) return;
    const common::SelectGuard mitBild(quelle.Get(), bild);
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, spalte, oben, spalte + 16, unten);
    // With the 2-pixel indent, pictures up to 14 wide keep their size. A picture of 32 by 24 is
    // scaled to 16 wide and 24 * 16 / 32 = 12 high.
    if (2 + b.bmWidth <= 16) {
        BitBlt(dc, spalte + 2, oben, b.bmWidth, b.bmHeight, quelle.Get(), 0, 0, SRCCOPY);
    } else {
        SetStretchBltMode(dc, HALFTONE);
        StretchBlt(dc, spalte, oben, 16, std::max<int>(1, b.bmHeight * 16 / b.bmWidth), quelle.Get(), 0, 0, b.bmWidth,
                   b.bmHeight, SRCCOPY);
    }
    RestoreDC(dc, saved);
}

void MemoWindow::drawRows(HDC dc, const PaintPlan& plan) {
    const Rect& t = plan.Text;
    const int cw = plan.CharWidth, lh = plan.LineHeight;
    if (cw <= 0 || lh <= 0) return;
    const COLORREF bk = ResolveColor(plan.BkColor);
    const COLORREF linie = ResolveColor(plan.FoldLineColor);
    // RegionCount is not part of the plan, so umfeld records it to notice when the column comes or
    // goes.
    const bool faltSpalte = plan.FoldColumn && RegionCount() > 0;
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, faltSpalte ? t.Left - 16 : t.Left, t.Top, t.Right, t.Bottom);
    const common::SelectGuard schrift(dc, font(Font().Style));
    std::vector<INT> abstaende;
    for (const PaintRow& r : plan.Rows) {
        const int y = r.Top;
        const RECT zeile{faltSpalte ? t.Left - 16 : t.Left, y, t.Right, y + lh};
        if (!RectVisible(dc, &zeile)) continue;
        if (faltSpalte) {
            const int x0 = t.Left - 16;
            // Centres the 9-pixel box in the line: with a line height of 16, m is 3 and the box
            // covers y + 3 to y + 11.
            const int m = (lh - 9) / 2;
            if (r.Fold.Line) Linie(dc, x0 + 6, y, x0 + 6, r.Fold.LineToCenter ? y + m : y + lh, linie);
            if (r.Fold.Tick) Linie(dc, x0 + 6, y + lh - 1, x0 + 11, y + lh - 1, linie);
            const HBITMAP bild = r.Fold.Box == 1 ? collapsedGlyph_.Get() : expandGlyph_.Get();
            if (r.Fold.Box && bild) {
                // The line goes on below the box only for Box == 1; otherwise nothing is connected
                // underneath.
                if (r.Fold.Box == 1) Linie(dc, x0 + 6, y + m + 9, x0 + 6, y + lh, linie);
                faltBildMalen(dc, bild, x0, y + m, y + lh);
            } else if (r.Fold.Box) {
                Fuellen(dc, x0 + 2, y + m, x0 + 11, y + m + 9, bk);
                SetDCBrushColor(dc, linie);
                RECT box{x0 + 2, y + m, x0 + 11, y + m + 9};
                FrameRect(dc, &box, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
                // The horizontal stroke alone makes a minus for Box == 1; the other case adds the
                // vertical stroke for a plus.
                Linie(dc, x0 + 4, y + m + 4, x0 + 9, y + m + 4, linie);
                if (r.Fold.Box == 1)
                    Linie(dc, x0 + 6, y + m + 9, x0 + 6, y + lh, linie);
                else
                    Linie(dc, x0 + 6, y + m + 2, x0 + 6, y + m + 7, linie);
            }
        }
        // Text: one advance per cell, so a substitute font stays on the grid.
        for (const PaintPart& p : r.Parts) {
            const int n = static_cast<int>(p.Text.size());
            const int x = t.Left + p.Cell * cw;
            // Grows only when a longer text comes. The entries are all cw, so earlier ones can be
            // used again for the next part.
            if (static_cast<int>(abstaende.size()) < n) abstaende.resize(std::size_t(n), cw);
            // The text call fills this rectangle with the background and clips to it, so slanted
            // or wide glyphs do not spill into the neighbouring cells.
            RECT zelle{x, y, x + n * cw, y + lh};
            SelectObject(dc, font(p.Style));
            SetTextColor(dc, ResolveColor(p.FontColor));
            ::SetBkColor(dc, ResolveColor(p.BkColor));
            ExtTextOutW(dc, x, y, ETO_OPAQUE | ETO_CLIPPED, &zelle, p.Text.c_str(), static_cast<UINT>(n),
                        abstaende.data());
        }
        const int rest = t.Left + r.FillCell * cw;
        // When the view is scrolled right past the row's end, rest lies left of the text area and
        // filling starts at its edge.
        Fuellen(dc, std::max(rest, t.Left), y, t.Right, y + lh - 1, ResolveColor(r.FillColor));
        if (r.Ellipsis) {
            Fuellen(dc, rest + 5, y, rest + 30, y + lh, bk);
            SetDCBrushColor(dc, linie);
            RECT box{rest + 5, y, rest + 30, y + lh};
            FrameRect(dc, &box, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
            for (int dx : {9, 17, 25}) Fuellen(dc, rest + dx, y + lh - 6, rest + dx + 2, y + lh - 4, linie);
        }
        for (const PaintUnderline& u : r.Underlines) {
            const int x1 = t.Left + u.FromCell * cw, x2 = t.Left + u.ToCell * cw, yu = y + lh - 2;
            if (!u.Zigzag) {
                Fuellen(dc, x1, yu, x2, yu + 1, ResolveColor(u.Color));
                continue;
            }
            SelectObject(dc, GetStockObject(DC_PEN));
            SetDCPenColor(dc, ResolveColor(u.Color));
            MoveToEx(dc, x1, yu, nullptr);
            // Each step goes 2 pixels right and changes between yu - 2 and yu: from x1 = 10 the
            // points are 12 up, 14 down, 16 up.
            for (int x = x1 + 2, k = 1; x <= x2; x += 2, ++k) LineTo(dc, x, yu + ((k % 2) ? -2 : 0));
        }
    }
    RestoreDC(dc, saved);
}

// ---------------------------------------------------------------- messages

void MemoWindow::mausDruck(TMouseButton button, WPARAM wp, LPARAM lp, bool doppelt) {
    // The coordinates are read as signed values, because with the mouse captured they can be
    // negative.
    const int x = GET_X_LPARAM(lp), y = GET_Y_LPARAM(lp);
    if (button == TMouseButton::mbLeft) {
        // With the capture, moves and the release reach the memo even outside its window. druck_
        // keeps the place of the press, from which a drag starts.
        SetCapture(hwnd_);
        druck_ = {x, y};
    }
    const MausAntwort a = MouseDown(button, MausUmschalt(wp) | (doppelt ? ssDouble : 0u), x, y);
    // Comes after MouseDown, which has handled the press already.
    if (doppelt) SelectWordAtCaret(x, y);
    if (!a.Url.empty()) {
        // Opened once the mouse handling has returned.
        offeneUrl_ = a.Url;
        PostMessageW(hwnd_, kUrlOeffnen, 0, 0);
    }
}

void MemoWindow::kontextMenue(LPARAM lp) {
    SetFocus();
    POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    // Both coordinates are -1 when the menu was asked for by keyboard; it then opens one line
    // below the caret.
    if (p.x == -1 && p.y == -1) {
        int cx = 0, cy = 0;
        CaretPoint(cx, cy);
        p = {cx, cy + lh_};
        ClientToScreen(hwnd_, &p);
    }
    // The callback comes first, then an assigned menu, and the built-in one only when neither is
    // set.
    if (KontextMenue) {
        KontextMenue(p);
        return;
    }
    if (PopupMenu) {
        TrackPopupMenu(PopupMenu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, p.x, p.y, 0, GetAncestor(hwnd_, GA_ROOT), nullptr);
        return;
    }
    POINT c = p;
    ScreenToClient(hwnd_, &c);
    // The built-in menu does not open over the gutter.
    if (c.x <= Gutter.GutterWidth) return;
    HMENU menue = CreatePopupMenu();
    for (const MenuEintrag& e : ContextMenuItems()) {
        if (e.Text.empty())
            AppendMenuW(menue, MF_SEPARATOR, 0, nullptr);
        else
            AppendMenuW(menue, MF_STRING | (e.Enabled ? 0u : MF_GRAYED), static_cast<UINT_PTR>(e.Id), e.Text.c_str());
    }
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    // TPM_RETURNCMD returns the chosen id instead of sending a command message. Closing without a
    // choice gives 0, so 0 cannot serve as an id.
    const int id = static_cast<int>(
        TrackPopupMenu(menue, TPM_RETURNCMD | TPM_LEFTBUTTON | TPM_LEFTALIGN, p.x, p.y, 0, hwnd_, nullptr));
    DestroyMenu(menue);
    if (id) DoMenuCommand(id);
}

LRESULT CALLBACK MemoWindow::WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        // The object passed to CreateWindowExW arrives here, before any message that needs it.
        // Messages sent even earlier find no pointer and go to the default handling.
        auto* self = static_cast<MemoWindow*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->hwnd_ = hwnd;
    }
    auto* self = reinterpret_cast<MemoWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
    // No exception leaves a window procedure.
    LRESULT ergebnis = 0;
    // Counts nested calls, since handling one message can send others to this window. Only the
    // outermost call carries out what was put off.
    ++self->imHandeln_;
    try {
        ergebnis = self->handle(msg, wp, lp);
    } catch (...) {
        ergebnis = DefWindowProcW(hwnd, msg, wp, lp);
    }
    --self->imHandeln_;
    // self is still used after handle has returned, so no handler may delete the MemoWindow. After
    // WM_NCDESTROY hwnd_ is null and nothing more is updated.
    if (self->imHandeln_ == 0 && self->hwnd_) {
        if (self->balkenOffen_) {
            self->balkenOffen_ = false;
            self->applyScrollBars();
        }
        if (self->caretOffen_) {
            self->caretOffen_ = false;
            self->updateCaret();
        }
    }
    return ergebnis;
}

LRESULT MemoWindow::handle(UINT msg, WPARAM wp, LPARAM lp) {
    // A copy, because WM_NCDESTROY clears hwnd_ and the default handling at the end still needs
    // the handle.
    HWND hwnd = hwnd_;
    switch (msg) {
        case WM_PAINT: {
            // Inside an update nothing is drawn, yet the paint is taken: the view is drawn once
            // when the update ends.
            const common::PaintDC dc(hwnd);
            if (!PaintSuspended()) DrawTo(dc.Get());
            return 0;
        }
        case WM_PRINTCLIENT: DrawTo(reinterpret_cast<HDC>(wp), true); return 0;
        // zeichnen fills the background itself; erasing it beforehand would flicker.
        case WM_ERASEBKGND: return 1;
        case WM_SIZE:
            Relayout();
            UpdateScrollBars(true);
            Invalidate();
            return 0;
        case WM_GETDLGCODE: {
            LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
            if (WantTab) code |= DLGC_WANTTAB;
            const auto* m = reinterpret_cast<const MSG*>(lp);
            // Return is claimed only for the key press just asked about; otherwise the surrounding
            // dialog would use it for its default button.
            if (m && m->message == WM_KEYDOWN && m->wParam == VK_RETURN) code |= DLGC_WANTMESSAGE;
            return code;
        }
        case WM_KEYDOWN: KeyDown(static_cast<int>(wp), Umschalt()); return 0;
        case WM_SYSKEYDOWN:
            KeyDown(static_cast<int>(wp), Umschalt());
            // Other Alt keys go on to the default handling, which opens menus and closes windows
            // with them.
            if (wp == VK_BACK) return 0;
            break;
        case WM_KEYUP:
        case WM_SYSKEYUP: KeyUp(static_cast<int>(wp), Umschalt()); break;
        case WM_CHAR: KeyPress(static_cast<wchar_t>(wp)); return 0;
        case WM_SYSCHAR:
            if (wp == 8) return 0;  // Alt+Backspace undid: no beep
            break;
        case WM_SETFOCUS:
            FocusChanged(true);
            updateCaret();
            return 0;
        case WM_KILLFOCUS: {
            FocusChanged(false);
            const HWND neu = reinterpret_cast<HWND>(wp);
            // When the focus goes to one of the memo's own scroll bars the caret object is kept.
            // Otherwise it is destroyed, since the caret is shared with the other windows of the
            // thread.
            if (neu != vbar_ && neu != hbar_ && caretErzeugt_) {
                DestroyCaret();
                caretErzeugt_ = caretSichtbar_ = false;
            }
            return 0;
        }
        case WM_LBUTTONDOWN: mausDruck(TMouseButton::mbLeft, wp, lp, false); return 0;
        case WM_LBUTTONDBLCLK: mausDruck(TMouseButton::mbLeft, wp, lp, true); return 0;
        case WM_RBUTTONDOWN: mausDruck(TMouseButton::mbRight, wp, lp, false); return 0;
        case WM_MBUTTONDOWN: mausDruck(TMouseButton::mbMiddle, wp, lp, false); return 0;
        case WM_MOUSEMOVE: {
            const unsigned shift = MausUmschalt(wp);
            const MausAntwort a = MouseMove(shift, GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
            if (a.DragBeginnen) {
                const common::DragAusgang aus = common::DragAusfuehren(this, hwnd, druck_, 2);
                const bool begonnen = aus.Ergebnis != common::DragErgebnis::NichtBegonnen;
                DragEnded(begonnen, aus.Punkt.x, aus.Punkt.y);
                // When no drag began, the press was an ordinary click; the model gets its release
                // here, without ssLeft because the button counts as up.
                if (!begonnen) MouseUp(TMouseButton::mbLeft, shift & ~unsigned(ssLeft), aus.Punkt.x, aus.Punkt.y);
                Invalidate();
            }
            return 0;
        }
        case WM_LBUTTONUP:
            if (GetCapture() == hwnd) ReleaseCapture();
            MouseUp(TMouseButton::mbLeft, MausUmschalt(wp), GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
            return 0;
        case WM_RBUTTONUP:
            MouseUp(TMouseButton::mbRight, MausUmschalt(wp), GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
            break;  // the default handling asks for the context menu
        case WM_MBUTTONUP:
            MouseUp(TMouseButton::mbMiddle, MausUmschalt(wp), GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
            return 0;
        case WM_MOUSEWHEEL: {
            // Deltas add up to notches of 120.
            radRest_ += GET_WHEEL_DELTA_WPARAM(wp);
            // Three deltas of 40 give one notch with the third. Division rounds towards zero, so
            // -150 gives -1 and leaves -30 for the next message.
            const int raster = radRest_ / WHEEL_DELTA;
            radRest_ -= raster * WHEEL_DELTA;
            if (raster) MouseWheel(raster);
            return 0;
        }
        case WM_VSCROLL:
        case WM_HSCROLL: {
            HWND bar = reinterpret_cast<HWND>(lp);
            // Only the memo's own two bars are served, and the bar rather than the message decides
            // the direction.
            if (bar != vbar_ && bar != hbar_) break;
            const int code = LOWORD(wp);
            int pos = 0;
            if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) {
                // The 32-bit track position: the message's own word ends at 65,535.
                SCROLLINFO si{};
                si.cbSize = sizeof(si);
                si.fMask = SIF_TRACKPOS;
                GetScrollInfo(bar, SB_CTL, &si);
                pos = si.nTrackPos;
            }
            ScrollBarScroll(bar == vbar_, code, pos);
            return 0;
        }
        case WM_SETCURSOR:
            // Over a scroll bar wp names that child window, and the default handling chooses the
            // cursor.
            if (reinterpret_cast<HWND>(wp) == hwnd && LOWORD(lp) == HTCLIENT) {
                const DWORD mp = GetMessagePos();
                POINT p{GET_X_LPARAM(mp), GET_Y_LPARAM(mp)};
                ScreenToClient(hwnd, &p);
                const TCursor c = CursorAt(p.x, p.y);
                SetCursor(LoadCursorW(nullptr, c == TCursor::crHandPoint ? IDC_HAND
                                               : c == TCursor::crArrow   ? IDC_ARROW
                                                                         : IDC_IBEAM));
                return 1;
            }
            break;
        case WM_CONTEXTMENU: kontextMenue(lp); return 0;
        case WM_COPY: CopyToClipboard(); return 0;
        case WM_CUT: CutToClipboard(); return 0;
        case WM_PASTE: PasteFromClipboard(); return 0;
        case EM_GETSEL: {
            const int start = GetSelStart();
            // Either pointer may be null when the sender wants just one of the positions.
            if (wp) *reinterpret_cast<DWORD*>(wp) = static_cast<DWORD>(start);
            if (lp) *reinterpret_cast<DWORD*>(lp) = static_cast<DWORD>(start + GetSelLength());
            break;
        }
        case WM_TIMER:
            if (wp == kBalkenTimer) {
                balkenNachziehen();
                return 0;
            }
            if (wp == kHintTimer) {
                // Stopped before the model is called, so a delay started by HintTimer itself would
                // not be cancelled.
                KillTimer(hwnd, kHintTimer);
                HintTimer();
                return 0;
            }
            break;
        case kUrlOeffnen: {
            // Taken out before opening, so that a click arriving in the meantime can store its own
            // address.
            const std::wstring url = std::move(offeneUrl_);
            offeneUrl_.clear();
            if (!url.empty() && ShellOeffnen()) ShellOeffnen()(GetAncestor(hwnd, GA_ROOT), url);
            return 0;
        }
        case WM_DROPFILES:
            if (acceptFiles_)
                DropFiles(reinterpret_cast<HDROP>(wp));
            else
                DragFinish(reinterpret_cast<HDROP>(wp));
            // Both branches release the drop handle, which belongs to the receiver of the message.
            return 0;
        case WM_THEMECHANGED:
            if (autoThemeAdapt_) ApplyThemeColors(ThemeColorName());
            break;
        case WM_DESTROY:
            // The scroll hint belongs to the top-level window, not to the memo, and would
            // otherwise outlive it. This path runs when the window is destroyed from outside, as
            // with its parent.
            if (scrollHint_) DestroyWindow(scrollHint_);
            scrollHint_ = nullptr;
            KillTimer(hwnd, kHintTimer);
            common::DragZielSetzen(hwnd, nullptr);
            if (caretErzeugt_) DestroyCaret();
            caretErzeugt_ = caretSichtbar_ = false;
            break;
        case WM_NCDESTROY:
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
            // The window and its two child bars are gone now; with null handles the destructor
            // does not destroy them a second time.
            hwnd_ = vbar_ = hbar_ = nullptr;
            break;
        default: break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace tx::memo
