#pragma once
// Every panel by its class, as the command-details loader finds them.

#include <string>
#include <vector>

#include "panels/panel_beschreibung.h"

namespace tx::panels {

// The panel of a class ("TframeMakro_Aufnahme"), or nullptr.
const PanelBeschreibung* PanelBeschreibungFuer(const std::wstring& klasse);
// All panels, in the order of the palette.
const std::vector<const PanelBeschreibung*>& AllePanelBeschreibungen();

}  // namespace tx::panels
