// Closing, moving and centring windows.
#include "common/uhr.h"
#include "interpreter/fenster/fenster_geometrie.h"
#include "interpreter/win32/fenster_hilfen_win.h"
#include "interpreter/win32/fensterroutinen_win.h"

namespace tx::interpreter {

using namespace tx::common;

// Asks the window to close with a posted WM_CLOSE, waits, and ends the owning process if the
// window is still there. A stop request during the waits leaves the window as it is.
void FensterSchliessen(HWND w, bool topLevel, bool warten, std::int64_t timeOutMs, std::uint32_t erstePauseMs,
                       const std::function<bool()>& stop) {
    const auto gestoppt = [&stop] { return stop && stop(); };
    const std::int64_t start = MillisekundenZaehler();
    if (topLevel) {
        for (HWND p = ParentOderOwner(w); p && IsWindow(p); p = ParentOderOwner(p)) w = p;
    }
    // The program that owns the window now is the only one that may be ended for it.
    DWORD prozess = 0;
    // Noted before the close request, because the system may later give the same handle to a
    // window of another program.
    if (IsWindow(w)) GetWindowThreadProcessId(w, &prozess);
    PostMessageW(w, WM_CLOSE, 0, 0);
    MillisekundenWarten(erstePauseMs, gestoppt);
    bool haengt;
    if (warten) {
        // The time-out runs from the start and includes the first pause: with a pause of 500 and a
        // time-out of 2000, about 1500 ms remain here.
        while (IsWindow(w) && MillisekundenZaehler() - start < timeOutMs && !gestoppt())
            MillisekundenWarten(100, gestoppt);
        // With waiting on, a time-out of 0 or less never counts as hanging, so nothing is forced.
        haengt = IsWindow(w) && timeOutMs > 0;
    } else {
        haengt = IsWindow(w) != FALSE;
    }
    if (!haengt || gestoppt()) return;
    DWORD jetzt = 0;
    GetWindowThreadProcessId(w, &jetzt);
    const bool beenden = prozess != 0 && jetzt == prozess && prozess != GetCurrentProcessId();
    if (beenden) {
        HANDLE h = OpenProcess(PROCESS_TERMINATE | PROCESS_QUERY_INFORMATION, FALSE, prozess);
        if (h) {
            TerminateProcess(h, 0);
            CloseHandle(h);
            return;
        }
    }
    // Reached for our own process, which is never terminated, or when the other one could not be
    // opened.
    if (jetzt == prozess) NachrichtMitTimeOut(w, WM_CLOSE, 0, 0, 0);
}

void FensterBewegenBildschirm(HWND fenster, int x, int y, int breite, int hoehe) {
    const RECT r = AussenRechteck(fenster);
    if (breite < 0) breite = r.right - r.left;
    if (hoehe < 0) hoehe = r.bottom - r.top;
    POINT p{x, y};
    // MoveWindow expects a child's position relative to its parent's client area: with that area
    // starting at (300, 200), the screen point (350, 260) becomes (50, 60).
    if ((GetWindowLongPtrW(fenster, GWL_STYLE) & WS_CHILD) && GetParent(fenster))
        ScreenToClient(GetParent(fenster), &p);
    MoveWindow(fenster, p.x, p.y, breite, hoehe, TRUE);
}

void FensterZentrieren(HWND bezug, HWND fenster) {
    const RECT r = AussenRechteck(fenster);
    HWND basis = ParentOderOwner(fenster);
    if (!basis || !IsWindow(basis)) basis = GetDesktopWindow();
    if (!bezug || !IsWindow(bezug)) bezug = basis;
    const RECT b = AussenRechteck(bezug);
    const Punkt p = ZentriertePosition({r.left, r.top, r.right, r.bottom}, {b.left, b.top, b.right, b.bottom},
                                       GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    // Only a child window is placed in its parent's client coordinates; an owned window stays on the screen.
    FensterBewegenBildschirm(fenster, p.x, p.y);
}

}  // namespace tx::interpreter
