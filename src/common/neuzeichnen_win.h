#pragma once

#include <windows.h>

namespace tx::common {

// Invalidates a window and every window below it, so that all of them repaint.
void SteuerelementeNeuZeichnen(HWND fenster);

}  // namespace tx::common
