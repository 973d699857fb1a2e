#pragma once
// Every panel by its class, as the command-details loader finds them.

#include <string>
#include <vector>

#include "panels/beschreibung/panel_beschreibung.h"

namespace tx::panels {

// The panel of a class ("TframeMakro_Aufnahme"), or nullptr.
const PanelBeschreibung* PanelBeschreibungFuer(const std::wstring& klasse);
// The same for the panel that shows `befehl`: the web panels differ by command.
const PanelBeschreibung* PanelBeschreibungFuer(const std::wstring& klasse, const std::wstring& befehl);
// All panels, in the order of the palette (the web panels, one per command, are not among them).
const std::vector<const PanelBeschreibung*>& AllePanelBeschreibungen();

}  // namespace tx::panels
