#pragma once
// The macro control panels: recorder, playback, program hotkeys, ending the program, messages
// between macros. One source file each.

#include "panels/panel_spec.h"

namespace tx::panels {

const PanelSpec& MakroAufnahmeSpec();
const PanelSpec& MakroWiedergabeSpec();
const PanelSpec& MakroHotkeysSpec();
const PanelSpec& MakroTavolexBeendenSpec();
const PanelSpec& MakroNachrichtSpec();

// Keywords the panels share.
inline const std::wstring kStart = L"\u00ABStart\u00BB";
std::vector<std::wstring> AktionsEintraege();
bool Leer(const PanelState& s, const std::wstring& name);

}  // namespace tx::panels
