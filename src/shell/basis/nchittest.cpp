/*
 * Turns a hit on a title-bar button into a new window state or a request to hide and close,
 * provided a press was seen.
 */
#include "shell/basis/nchittest.h"

namespace tx::shell {

void NCHitTestRegeln(int& zustand, long& ergebnis, bool druckGesehen, bool& verbergen, bool& schliessen) {
    verbergen = false;
    schliessen = false;
    constexpr long kMin = 8, kMax = 9, kClose = 20;
    switch (ergebnis) {
        case kMin:
            // The result is cleared even without a press, so that a button hit is not passed on.
            ergebnis = 0;
            if (druckGesehen) zustand = zustand == wsMinimized ? wsNormal : wsMinimized;
            break;
        case kMax:
            ergebnis = 0;
            if (druckGesehen) zustand = zustand == wsMaximized ? wsNormal : wsMaximized;
            break;
        case kClose:
            ergebnis = 0;
            if (druckGesehen) {
                verbergen = true;
                schliessen = true;
            }
            break;
        default: break;
    }
}

}  // namespace tx::shell
