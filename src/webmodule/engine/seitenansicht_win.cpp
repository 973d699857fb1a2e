/*
 * Paints a page's frames in a child window and passes mouse and keyboard messages back to the
 * page. FensterProc finds the object for a window message and Nachricht sorts it: size, show and
 * timer messages lead to ScreencastPruefen, which starts, restarts or stops the page's screencast,
 * and input goes through Weiterleiten. BildAbholen takes a decoded frame and asks for a repaint,
 * which Zeichnen carries out. Nothing is cast until both a page is bound and the window exists;
 * the two may come in either order, since the timer repeats the check.
 */
#include "webmodule/engine/seitenansicht_win.h"

#include <windowsx.h>

#include <algorithm>

#include "common/uhr.h"
#include "webmodule/engine/browser_win.h"
#include "webmodule/engine/seite_win.h"

namespace tx::webmodule {

namespace {
constexpr UINT_PTR kPruefTimer = 1;
// A screencast's first frame comes within a fraction of a second, and within a few on a busy machine.
// One that never comes (a start the browser lost) would leave the view white for good.
constexpr int64_t kErsteBildFrist = 3000;
// Upper end of the doubling wait: without a frame it goes 3000, 6000, 12000 ms and then stays at
// 12000.
constexpr int64_t kLaengsteBildFrist = 12000;
}

// The page is released first, so that it stops its screencast and forgets this view. The user data
// is cleared before DestroyWindow because that call still sends messages, which must not reach an
// object being destroyed.
SeitenAnsicht::~SeitenAnsicht() {
    SeiteSetzen(nullptr);
    if (hwnd_) {
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
}

// Registering the class again for a second view fails, and that result is ignored on purpose.
// `this` travels as the creation parameter, so FensterProc can already serve the messages sent
// while CreateWindowExW is running.
bool SeitenAnsicht::Erzeugen(HWND eltern, int x, int y, int breite, int hoehe) {
    WNDCLASSW wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = FensterProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kSeitenAnsichtKlasse;
    RegisterClassW(&wc);
    hwnd_ = CreateWindowExW(0, kSeitenAnsichtKlasse, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, x, y,
                            breite, hoehe, eltern, nullptr, wc.hInstance, this);
    if (!hwnd_) return false;
    // Minimising the top window sends the view nothing; a slow look keeps the screencast in step.
    SetTimer(hwnd_, kPruefTimer, 250, nullptr);
    return true;
}

void SeitenAnsicht::SeiteSetzen(Seite* seite) {
    if (seite_) {
        seite_->ScreencastStoppen();
        seite_->AnsichtSetzen(nullptr);
    }
    // Without this reset a new page of the same size and zoom would count as already casting and
    // would not be started.
    screencast_ = false;
    seite_ = seite;
    bild_ = {};
    if (seite_) {
        seite_->AnsichtSetzen(this);
        ScreencastPruefen();
    }
    Neuzeichnen();
}

void SeitenAnsicht::Neuzeichnen() {
    if (hwnd_) InvalidateRect(hwnd_, nullptr, FALSE);
}

void SeitenAnsicht::GroesseGeaendert() { ScreencastPruefen(); }

// Remembers the time and the frame count. As long as bilder_ equals bilderDamals_, no frame has
// arrived since this moment.
void SeitenAnsicht::NeuesDokument() {
    ohneBildSeit_ = common::MillisekundenZaehler();
    bilderDamals_ = bilder_;
}

void SeitenAnsicht::BildAbholen() {
    if (!seite_) return;
    BildPost& post = seite_->browser_.Bilder();
    if (auto b = post.Abholen(seite_->Nummer())) {
        bild_ = std::move(b->bild);
        // A frame proves that the screencast works, so the next silence is again measured with the
        // short wait.
        ohneBildFrist_ = kErsteBildFrist;
        ++bilder_;
        Neuzeichnen();
    }
}

// Brings the screencast in line with the window's present state. It may be called at any time and
// as often as wished: if nothing has changed and frames arrive, it returns without touching the
// screencast.
void SeitenAnsicht::ScreencastPruefen() {
    if (!hwnd_ || !seite_) return;
    RECT r;
    GetClientRect(hwnd_, &r);
    const bool flaeche = r.right > 0 && r.bottom > 0;
    // The page is laid out at the view's size whether or not it is shown (a minimised window keeps
    // its views at their size).
    if (flaeche && !seite_->Weg() && (r.right != seite_->Breite() || r.bottom != seite_->Hoehe()))
        seite_->Ansicht(r.right, r.bottom);
    // A child of a minimised window still counts as visible to IsWindowVisible, hence the separate
    // look at the top window.
    const bool zeigen = IsWindowVisible(hwnd_) && flaeche && !IsIconic(GetAncestor(hwnd_, GA_ROOT)) && !seite_->Weg();
    if (!zeigen) {
        if (screencast_) seite_->ScreencastStoppen();
        screencast_ = false;
        return;
    }
    if (screencast_ && r.right == castBreite_ && r.bottom == castHoehe_ && seite_->Zoom() == castZoom_) {
        // Only a silent screencast whose wait is over gets past this line. With no frame at all
        // the restarts come about 3 s after the start, then 6 s later, then every 12 s.
        if (bilder_ != bilderDamals_ || common::MillisekundenZaehler() - ohneBildSeit_ < ohneBildFrist_) return;
        ohneBildFrist_ = std::min(ohneBildFrist_ * 2, kLaengsteBildFrist);
    } else {
        ohneBildFrist_ = kErsteBildFrist;
    }
    castBreite_ = r.right;
    castHoehe_ = r.bottom;
    castZoom_ = seite_->Zoom();
    seite_->Ansicht(r.right, r.bottom);
    // The old screencast ends before the new one begins, and NeuesDokument below starts the wait
    // afresh from this start.
    if (screencast_) seite_->ScreencastStoppen();
    seite_->ScreencastStarten(r.right, r.bottom);
    screencast_ = true;
    NeuesDokument();
}

void SeitenAnsicht::Zeichnen() {
    PAINTSTRUCT ps;
    // BeginPaint and EndPaint must run even without a picture; otherwise the area stays invalid
    // and WM_PAINT keeps coming.
    HDC dc = BeginPaint(hwnd_, &ps);
    RECT r;
    GetClientRect(hwnd_, &r);
    if (bild_.pixel.empty()) {
        FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    } else {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = bild_.breite;
        bi.bmiHeader.biHeight = -bild_.hoehe;  // top row first
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        if (bild_.breite == r.right && bild_.hoehe == r.bottom) {
            SetDIBitsToDevice(dc, 0, 0, bild_.breite, bild_.hoehe, 0, 0, 0, bild_.hoehe, bild_.pixel.data(), &bi,
                              DIB_RGB_COLORS);
        } else {
            // Until a frame of the new size arrives the old one is stretched.
            SetStretchBltMode(dc, HALFTONE);
            // Windows asks for the brush origin to be set again after choosing HALFTONE, or the
            // brush pattern may be misaligned.
            SetBrushOrgEx(dc, 0, 0, nullptr);
            StretchDIBits(dc, 0, 0, r.right, r.bottom, 0, 0, bild_.breite, bild_.hoehe, bild_.pixel.data(), &bi,
                          DIB_RGB_COLORS, SRCCOPY);
        }
    }
    EndPaint(hwnd_, &ps);
}

void SeitenAnsicht::Weiterleiten(UINT msg, WPARAM wp, LPARAM lp) {
    if (!seite_ || seite_->Weg()) return;
    FensterNachricht n;
    n.msg = msg;
    n.umschalt = GetKeyState(VK_SHIFT) < 0;
    n.strg = GetKeyState(VK_CONTROL) < 0;
    n.alt = GetKeyState(VK_MENU) < 0;
    // The wheel messages also lie between WM_MOUSEFIRST and WM_MOUSELAST, so they have to be
    // tested before that range.
    if (msg == WM_MOUSEWHEEL || msg == WM_MOUSEHWHEEL) {
        POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};  // screen coordinates for the wheel
        ScreenToClient(hwnd_, &p);
        n.x = p.x;
        n.y = p.y;
        n.radDelta = GET_WHEEL_DELTA_WPARAM(wp);
    } else if (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) {
        n.x = GET_X_LPARAM(lp);
        n.y = GET_Y_LPARAM(lp);
    } else {
        n.taste = static_cast<unsigned>(wp);
        // Bit 30 tells that the key was already down before this message, which marks a key-down
        // as auto-repeat.
        n.wiederholung = (lp & (1 << 30)) != 0;
    }
    // eingabe_ is kept from one message to the next, so the messages must pass through here in
    // their order. A message that maps to nothing is dropped.
    if (auto e = EingabeAbbilden(n, seite_->Zoom(), eingabe_)) seite_->EingabeSenden(*e);
}

LRESULT SeitenAnsicht::Nachricht(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_PAINT: Zeichnen(); return 0;
        // Claims the background as erased; Zeichnen fills the whole client area, and erasing first
        // would flicker.
        case WM_ERASEBKGND: return 1;
        case WM_SIZE:
        case WM_SHOWWINDOW:
        case WM_TIMER:
            if (msg != WM_TIMER || wp == kPruefTimer) ScreencastPruefen();
            break;
        // In a dialog, Tab, the arrows and Enter would otherwise be used for moving between
        // controls and not reach the page.
        case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK:
            SetFocus(hwnd_);
            // With the capture a drag that leaves the window still delivers its moves and the
            // release here.
            SetCapture(hwnd_);
            if (beiKlick) beiKlick();
            Weiterleiten(msg, wp, lp);
            return 0;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            Weiterleiten(msg, wp, lp);
            // On a release `wp` holds the buttons still down. If left goes up while right is held,
            // the capture stays until right goes up too.
            if (!(wp & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) ReleaseCapture();
            return 0;
        case WM_MOUSEMOVE:
        case WM_MOUSEWHEEL:
        case WM_MOUSEHWHEEL: Weiterleiten(msg, wp, lp); return 0;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            // AltGr is reported as Ctrl plus Alt, so the test that Alt is up keeps AltGr+R from
            // reloading.
            if (wp == VK_F5 || (wp == 'R' && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0)) {
                if (beiAktualisieren)
                    beiAktualisieren();
                else if (seite_)
                    seite_->Neuladen();
                return 0;
            }
            Weiterleiten(msg, wp, lp);
            if (msg == WM_SYSKEYDOWN) break;  // Alt+F4 and the menu keys still work
            return 0;
        case WM_KEYUP:
        case WM_SYSKEYUP:
        case WM_CHAR:
            Weiterleiten(msg, wp, lp);
            if (msg == WM_SYSKEYUP) break;
            return 0;
        case WM_DESTROY:
            KillTimer(hwnd_, kPruefTimer);
            if (seite_) seite_->ScreencastStoppen();
            screencast_ = false;
            break;
        default: break;
    }
    return DefWindowProcW(hwnd_, msg, wp, lp);
}

LRESULT CALLBACK SeitenAnsicht::FensterProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* a = static_cast<SeitenAnsicht*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(a));
        // Set here because messages arriving before CreateWindowExW returns already use hwnd_.
        if (a) a->hwnd_ = hwnd;
    }
    auto* a = reinterpret_cast<SeitenAnsicht*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!a) return DefWindowProcW(hwnd, msg, wp, lp);
    // An exception must not leave a window procedure, as its caller is Windows code.
    try {
        return a->Nachricht(msg, wp, lp);
    } catch (...) {
        return 0;
    }
}

}  // namespace tx::webmodule
