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

}  // namespace tx::shell
