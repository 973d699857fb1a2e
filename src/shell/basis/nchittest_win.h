// The title-bar buttons of the program's dialogs react to the left-button press that the input hook
// saw, not to the system's own button handling.
#pragma once

#include <windows.h>

#include "ui/form_win.h"

namespace tx::shell {

// Applies the rules to an inherited hit-test result; consumes the recorded left-button press.
void NCHitTestAuswerten(int& zustand, LRESULT& ergebnis, bool& verbergen, bool& schliessen);

// The whole WM_NCHITTEST handling of such a dialog: inherited hit test, the rules above, then hide,
// close and the new window state. Returns the message result.
LRESULT NCHitTestBehandeln(ui::Form& form, WPARAM wp, LPARAM lp);

// The hook reports a left-button press after the system has hit-tested it, so the hit test of the
// press itself never sees it: run once more at the press's point when one of these dialogs of this
// thread is there. A plain click on a title-bar button then acts every time.
void NCHitTestNachDruck(int x, int y);

}  // namespace tx::shell
