/*
 * Connects the title-bar rules to real windows. NCHitTestBehandeln marks its window, runs the
 * default hit test and carries out what the rules decide; NCHitTestNachDruck repeats the hit test
 * for marked windows once a press is recorded.
 */
#include "shell/basis/nchittest_win.h"

#include "shell/basis/gedrueckte_tasten.h"
#include "shell/basis/nchittest.h"

namespace tx::shell {

namespace {

// Marks a top-level window whose hit test follows the rules here.
constexpr wchar_t kRegelnProp[] = L"TxTitelKnoepfeNachHaken";

}  // namespace

void NCHitTestAuswerten(int& zustand, LRESULT& ergebnis, bool& verbergen, bool& schliessen) {
    // The press is consumed by this hit test, whatever the result.
    bool gesehen = TasteGedrueckt(1);
    // Forgetting the press keeps one click from acting again on the next hit test, which comes
    // with each mouse move.
    TasteMerken(1, false);
    long wert = static_cast<long>(ergebnis);
    NCHitTestRegeln(zustand, wert, gesehen, verbergen, schliessen);
    ergebnis = wert;
}

LRESULT NCHitTestBehandeln(ui::Form& form, WPARAM wp, LPARAM lp) {
    HWND hwnd = form.Handle();
    // Set on the first hit test; until then NCHitTestNachDruck passes the window over.
    if (!GetPropW(hwnd, kRegelnProp)) SetPropW(hwnd, kRegelnProp, reinterpret_cast<HANDLE>(1));
    LRESULT ergebnis = DefWindowProcW(hwnd, WM_NCHITTEST, wp, lp);
    int zustand = IsIconic(hwnd) ? wsMinimized : IsZoomed(hwnd) ? wsMaximized : wsNormal;
    const int vorher = zustand;
    bool verbergen = false, schliessen = false;
    NCHitTestAuswerten(zustand, ergebnis, verbergen, schliessen);
    if (verbergen) form.Hide();
    if (schliessen) ui::FormularSchliessen(form);
    if (zustand != vorher && IsWindow(hwnd)) {
        ShowWindow(hwnd, zustand == wsMinimized ? SW_MINIMIZE : zustand == wsMaximized ? SW_MAXIMIZE : SW_RESTORE);
    }
    return ergebnis;
}

void NCHitTestNachDruck(int x, int y) {
    HWND unter = WindowFromPoint(POINT{x, y});
    HWND fenster = unter ? GetAncestor(unter, GA_ROOT) : nullptr;
    // Windows of other threads are left out, so the send below is a direct call that waits for no
    // other thread.
    if (!fenster || GetWindowThreadProcessId(fenster, nullptr) != GetCurrentThreadId()) return;
    if (!GetPropW(fenster, kRegelnProp)) return;
    // The returned value is not needed; the message is sent for what its handling does to the
    // window.
    SendMessageW(fenster, WM_NCHITTEST, 0, MAKELPARAM(x, y));
}

}  // namespace tx::shell
