/*
 * Describes the panel that picks two variables to receive the X and the Y coordinate of the mouse
 * position, built by a local function and kept as one shared description for its callers.
 */
#include "panels/eingabe/panel_eingabe.h"

namespace tx::panels {

namespace {

PanelBeschreibung MausPositionAbfragenBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Maus_Position_Abfragen";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen = {
        {.Name = L"cmbxX", .Beschriftung = L"X - Koordinate", .Art = Steuerung::Auswahlliste, .Lesen = Leseregel::Auswaehlen},
        {.Name = L"cmbxY", .Beschriftung = L"Y - Koordinate", .Art = Steuerung::Auswahlliste, .Lesen = Leseregel::Auswaehlen},
    };
    // A test that returns true means its message applies. Each box passes only with a declared
    // variable, because the command needs a place to store each coordinate.
    s.Pruefungen = {
        {[](const PanelState& st, const BauKontext& k) { return !k.Host.IstVariable(st.Wert(L"cmbxX")); },
         L"Sie m\u00FCssen eine Variable f\u00FCr die X-Koordinate w\u00E4hlen."},
        // Without a full stop, as the panel has always shown it.
        {[](const PanelState& st, const BauKontext& k) { return !k.Host.IstVariable(st.Wert(L"cmbxY")); },
         L"Sie m\u00FCssen eine Variable f\u00FCr die Y-Koordinate w\u00E4hlen"},
    };
    return s;
}

}  // namespace

const PanelBeschreibung& MausPositionAbfragenBeschreibung() {
    static const PanelBeschreibung beschreibung = MausPositionAbfragenBauen();
    return beschreibung;
}

}  // namespace tx::panels
