// The rules of the title-bar buttons of the program's dialogs, which react to the left-button press
// the input hook saw rather than to the system's own button handling.
#pragma once

namespace tx::shell {

enum FensterZustand { wsNormal = 0, wsMinimized = 1, wsMaximized = 2 };
// Applies the caption-button rules to an inherited hit-test result. `druckGesehen` tells whether the
// input hook saw the left button pressed (the caller consumes that press whatever the result).
void NCHitTestRegeln(int& zustand, long& ergebnis, bool druckGesehen, bool& verbergen, bool& schliessen);

}  // namespace tx::shell
