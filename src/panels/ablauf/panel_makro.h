#pragma once
// The macro control panels: recorder, playback, program hotkeys, ending the program, messages
// between macros. One source file each.

#include "panels/beschreibung/panel_beschreibung.h"

namespace tx::panels {

const PanelBeschreibung& MakroAufnahmeBeschreibung();
const PanelBeschreibung& MakroWiedergabeBeschreibung();
const PanelBeschreibung& MakroHotkeysBeschreibung();
const PanelBeschreibung& MakroTavolexBeendenBeschreibung();
const PanelBeschreibung& MakroNachrichtBeschreibung();

// Keywords the panels share.
inline const std::wstring kStart = L"\u00ABStart\u00BB";
std::vector<std::wstring> AktionsEintraege();
bool Leer(const PanelState& s, std::wstring_view name);

}  // namespace tx::panels
