#pragma once
// The file panels (searching, opening, file operations) and the clipboard panel.

#include <string>

#include "panels/beschreibung/panel_beschreibung.h"

namespace tx::panels {

const PanelBeschreibung& DateiSuchenBeschreibung();
const PanelBeschreibung& DateiOeffnenBeschreibung();
const PanelBeschreibung& DateiOperationBeschreibung();
const PanelBeschreibung& ZwischenablageBeschreibung();

// A date or time bound of the file search as it is written: "‹›" when empty, a variable
// unchanged, "‹dd.mm.yyyy›" or "‹hh:nn:ss›"; nothing when the text is no date or no time.
std::optional<std::wstring> GrenzeSchreiben(const std::wstring& text, bool datum, const PanelHost& host);

}  // namespace tx::panels
