// Combo boxes made ahead while their thread waits for input. Under the platform a combo box is by far
// the most costly control a form makes (its drop-down list is a window of its own on the desktop, some
// ten times the cost of an edit field): a form made later takes ready boxes from here and only moves
// them into place.
#pragma once

#include <windows.h>

#include <cstddef>

namespace tx::ui {

// Keeps `count` combo boxes of the window style `style`, made `width` by `height` pixels (the drop-down
// included) in the forms' font, ready on the calling thread. A timer of the thread makes them one after
// another, only while no input waits, and makes again every box taken. Asking again for the same kind
// raises its count, never lowers it.
void ComboPoolReserve(DWORD style, int width, int height, size_t count);

// A ready box of `style` moved into `parent` at `bounds` (in the parent's client area, the drop-down
// included) with the control id `id`, below its siblings as a box just made is; nullptr when none is
// ready. Its notifications and colour questions reach `parent` as those of a box made there.
HWND ComboPoolTake(DWORD style, HWND parent, const RECT& bounds, int id);

// Whether every box reserved on the calling thread is ready.
bool ComboPoolFull();

}  // namespace tx::ui
