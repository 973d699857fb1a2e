#pragma once
// The pause panels: a time span, a point in time, a window property, a mouse event, a key, a
// window message, the mouse wheel and the clipboard. One source file each.

#include "panels/beschreibung/panel_beschreibung.h"

namespace tx::panels {

const PanelBeschreibung& PauseIntervallBeschreibung();
const PanelBeschreibung& PauseDatumZeitBeschreibung();
const PanelBeschreibung& PauseFensterBeschreibung();
const PanelBeschreibung& PauseMausBeschreibung();
const PanelBeschreibung& PauseTastaturBeschreibung();
const PanelBeschreibung& PauseNachrichtBeschreibung();
const PanelBeschreibung& PauseScrollRadBeschreibung();
const PanelBeschreibung& PauseZwischenablageBeschreibung();

// The four check boxes of the key and mouse pauses: SHIFT, STRG, ALT and the one-time lock.
std::vector<ArgRow> ModifikatorHaken();
// A pick list of result variables.
ArgRow ErgebnisListe(const wchar_t* name, const wchar_t* label);

}  // namespace tx::panels
