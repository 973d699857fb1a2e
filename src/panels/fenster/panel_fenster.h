#pragma once
// The window command panels: finding, querying, changing, closing, scrolling and messaging windows,
// the colour of a point and pictures of the screen; and the two panels that describe a window by its
// 28 criteria (the search and the wait for a window event).

#include <cstdint>
#include <string>

#include "panels/beschreibung/panel_beschreibung.h"

namespace tx::panels {

const PanelBeschreibung& FensterSuchenStandardBeschreibung();
const PanelBeschreibung& FensterAbfragenBeschreibung();
const PanelBeschreibung& FensterAnpassenBeschreibung();
const PanelBeschreibung& FensterSchliessenBeschreibung();
const PanelBeschreibung& FensterScrollenBeschreibung();
const PanelBeschreibung& FensterNachrichtBeschreibung();
const PanelBeschreibung& FarbePruefenBeschreibung();
const PanelBeschreibung& BildschirmFotoBeschreibung();
const PanelBeschreibung& FensterSuchenDetailsBeschreibung();
const PanelBeschreibung& PauseFensterEreignisBeschreibung();

// The 32-bit value of a high and a low word, each read as an integer (0 when it is none) and taken
// modulo 65536, as a signed decimal.
std::wstring WoerterVerbinden(const std::wstring& low, const std::wstring& high);

// The kind of value a window criterion holds.
enum class KriteriumArt { Text, Zahl, JaNein, Groesse };

struct Kriterium {
    const wchar_t* Label;
    const wchar_t* Name;   // the combo box
    const wchar_t* Stamm;  // of its two check boxes
    KriteriumArt Art;
};
// The 28 criteria in the order of a window's data.
const Kriterium (&Kriterien())[28];
std::wstring GrossKleinName(const Kriterium& k);
std::wstring GenauName(const Kriterium& k);

// A text criterion as written: a variable, the empty text and "«leer»" unchanged, other text in "‹" "›".
std::wstring AlsTextParameter(const std::wstring& wert, const PanelHost& host);

}  // namespace tx::panels
