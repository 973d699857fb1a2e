// The drag layer on Windows: targets are registered per window; a drag runs as a loop of its own
// from the press until the release, Esc or a lost mouse capture.
#pragma once

#include <windows.h>

#include "common/drag.h"

namespace tx::common {

// Registers a window as a drop target; nullptr removes it. The target must outlive the
// registration.
void DragZielSetzen(HWND fenster, DragTarget* ziel);

struct DragAusgang {
    DragErgebnis Ergebnis = DragErgebnis::Abgebrochen;
    POINT Punkt{};      // where the button came up, in the source window's client coordinates
    bool Strg = false;  // Ctrl was held at the drop
};

// Runs a drag of `quelle` from window `fenster`, whose left button went down at the client point
// `druck`: the drag begins once the pointer moved `schwelle` pixels; each window under the
// pointer that is registered (or has a registered parent) is asked whether it accepts, the cursor
// shows the answer, and the release drops onto an accepting target. Other messages are dispatched
// meanwhile.
DragAusgang DragAusfuehren(DragSource* quelle, HWND fenster, POINT druck, int schwelle = 2);

// The cursors of a running drag: over a target that accepts, and over anything else.
HCURSOR DragCursor();
HCURSOR KeinDropCursor();

}  // namespace tx::common
