#include "shell/basis/nchittest_win.h"

#include "shell/basis/gedrueckte_tasten.h"
#include "shell/basis/nchittest.h"

namespace tx::shell {

void NCHitTestAuswerten(int& zustand, LRESULT& ergebnis, bool& verbergen, bool& schliessen) {
    // The press is consumed by this hit test, whatever the result.
    bool gesehen = TasteGedrueckt(1);
    TasteMerken(1, false);
    long wert = static_cast<long>(ergebnis);
    NCHitTestRegeln(zustand, wert, gesehen, verbergen, schliessen);
    ergebnis = wert;
}

LRESULT NCHitTestBehandeln(ui::Form& form, WPARAM wp, LPARAM lp) {
    HWND hwnd = form.Handle();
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

}  // namespace tx::shell
