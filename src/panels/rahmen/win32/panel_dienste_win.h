// The platform's dialogs and lists a panel host hands to the panels: the font dialog and the
// installed printers.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "panels/beschreibung/panel_host.h"

namespace tx::panels {

// The font dialog over `besitzer`, prepared with `vorgabe` (size in points, colour as a COLORREF
// number); nothing when cancelled.
std::optional<PanelSchrift> SchriftDialog(HWND besitzer, const PanelSchrift& vorgabe);

// The names of the installed printers in the order the platform lists them.
std::vector<std::wstring> InstallierteDrucker();

}  // namespace tx::panels
