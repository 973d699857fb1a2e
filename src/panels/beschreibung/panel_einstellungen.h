#pragma once
// The program-wide settings the command panels and the editor share.

#include <string>

namespace tx::panels {

struct PanelEinstellungen {
    // Set by "Alle farblich hervorheben": new position lines get U+009D behind their U+0081.
    bool PositionsmarkenHervorgehoben = false;
    // The bottom bar's choice "Auswahl" (true) or "Marker" (false).
    bool EinfuegenAnAuswahl = true;
    // The bottom bar's check box " TimeCode behalten".
    bool TimeCodeBehalten = true;
    // Command names, each between commas.
    std::wstring HervorgehobeneBefehle;
    // The command whose panel the editor shows.
    std::wstring AktuellerBefehl = L"Pause_Intervall";
};

// The one record of the running program.
PanelEinstellungen& Panels();

}  // namespace tx::panels
