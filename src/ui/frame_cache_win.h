// The drawn frame of a control (its border and scroll bars) kept as pixels: drawn again in the same
// state, it is put back at once instead of being drawn anew. A box shown again and again (a panel's
// text box) thus costs the scroll bars' drawing only when they change.
#pragma once

#include <windows.h>

namespace tx::ui {

// Keeps the control's frame from its next full drawing on, for as long as the control lives. The
// kept pixels are used only while everything the frame shows is as it was when they were taken:
// size, styles, enabled state and focus, both bars' ranges, positions and states, the colours and
// metrics of the system; while the mouse is over the control or has it captured, the frame is drawn.
void KeepFrame(HWND control);

}  // namespace tx::ui
