// The system's colour, font, open and save dialogs for the designer's dialog seam.
#pragma once

#include <windows.h>

#include "designer/designer_host.h"

namespace tx::designer {

// Fills the dialog functions of `dienste` that are still empty with the system's dialogs, owned by
// `besitzer` (asked at each call: the owner may change).
void SystemDialogeEinsetzen(DesignerDienste& dienste, std::function<HWND()> besitzer);

}  // namespace tx::designer
