#include "panels/panel_tabelle.h"

#include "panels/panel_fenster.h"
#include "panels/panel_kommentar.h"
#include "panels/panel_makro.h"

namespace tx::panels {

const std::vector<const PanelBeschreibung*>& AllePanelBeschreibungen() {
    static const std::vector<const PanelBeschreibung*> alle = {
        &KommentarBeschreibung(),    &MakroAufnahmeBeschreibung(),       &MakroWiedergabeBeschreibung(),
        &MakroHotkeysBeschreibung(), &MakroTavolexBeendenBeschreibung(), &MakroNachrichtBeschreibung(),
        &FensterSuchenStandardBeschreibung(), &FensterAbfragenBeschreibung(), &FensterAnpassenBeschreibung(),
        &FensterSchliessenBeschreibung(), &FensterScrollenBeschreibung(), &FensterNachrichtBeschreibung(),
        &FarbePruefenBeschreibung(), &BildschirmFotoBeschreibung(), &FensterSuchenDetailsBeschreibung(),
        &PauseFensterEreignisBeschreibung(),
    };
    return alle;
}

const PanelBeschreibung* PanelBeschreibungFuer(const std::wstring& klasse) {
    for (const PanelBeschreibung* beschreibung : AllePanelBeschreibungen())
        if (beschreibung->Klasse == klasse) return beschreibung;
    return nullptr;
}

}  // namespace tx::panels
