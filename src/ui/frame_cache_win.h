// The drawn frame of a control (its border and scroll bars) kept as pixels: drawn again in the same
// state, it is put back at once instead of being drawn anew. A box shown again and again (a panel's
// text box) thus costs the scroll bars' drawing only when they change.
//
// Likewise a window shown in the place of another that was hidden without erasing: what the two
// show alike already stands on screen and is not drawn again.
#pragma once

#include <windows.h>

#include <vector>

namespace tx::ui {

// Keeps the control's frame from its next full drawing on, for as long as the control lives. The
// kept pixels are used only while everything the frame shows is as it was when they were taken:
// size, styles, enabled state and focus, both bars' ranges, positions and states, the colours and
// metrics of the system; while the mouse is over the control or has it captured, the frame is drawn.
void KeepFrame(HWND control);

// Whether the windows stand drawn whole: each shown, nothing of it waiting to be drawn. Asked of a
// window and the windows in it before it is hidden without erasing, to know its pixels are all there.
bool DrawnWhole(const std::vector<HWND>& windows);

// `shown` has just been shown where `before` stood, and `before` was drawn whole and hidden without
// erasing (SWP_DEFERERASE), so its pixels are still on screen; `shownWindows` and `beforeWindows`
// are the windows in each, all that draw there, in the same order. Where the two look alike window for
// window (same class, place, styles, button state, font), nothing of `shown` is drawn again; windows
// without children whose text alone differs draw again by themselves. What a window draws from data
// of its own (a gradient's colours) is the caller's to vouch for. Returns whether the pixels were
// taken over; if not, `shown` is drawn as usual.
bool TakeOverDrawing(HWND shown, const std::vector<HWND>& shownWindows, HWND before,
                     const std::vector<HWND>& beforeWindows);

}  // namespace tx::ui
