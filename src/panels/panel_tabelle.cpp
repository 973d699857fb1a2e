#include "panels/panel_tabelle.h"

#include "panels/panel_block.h"
#include "panels/panel_eingabe.h"
#include "panels/panel_kommentar.h"
#include "panels/panel_makro.h"
#include "panels/panel_pause.h"

namespace tx::panels {

const std::vector<const PanelBeschreibung*>& AllePanelBeschreibungen() {
    static const std::vector<const PanelBeschreibung*> alle = {
        &KommentarBeschreibung(),    &MakroAufnahmeBeschreibung(),       &MakroWiedergabeBeschreibung(),
        &MakroHotkeysBeschreibung(), &MakroTavolexBeendenBeschreibung(), &MakroNachrichtBeschreibung(),
        // Keyboard and mouse.
        &TastaturTasteSendenBeschreibung(), &TastaturTextSendenBeschreibung(), &TastaturTasteAbfragenBeschreibung(),
        &MausTasteSendenBeschreibung(), &MausPositionSetzenBeschreibung(), &MausScrollRadBeschreibung(),
        &MausPositionRelativierenBeschreibung(), &MausTasteAbfragenBeschreibung(), &MausPositionAbfragenBeschreibung(),
        // Pauses.
        &PauseIntervallBeschreibung(), &PauseDatumZeitBeschreibung(), &PauseFensterBeschreibung(),
        &PauseMausBeschreibung(), &PauseTastaturBeschreibung(), &PauseNachrichtBeschreibung(),
        &PauseScrollRadBeschreibung(), &PauseZwischenablageBeschreibung(),
        // Blocks and playback positions.
        &VarWennDannBeschreibung(), &WiederholungenBeschreibung(), &WiedergabePositionBeschreibung(),
        &WiedergabeBlockBeschreibung(),
    };
    return alle;
}

const PanelBeschreibung* PanelBeschreibungFuer(const std::wstring& klasse) {
    for (const PanelBeschreibung* beschreibung : AllePanelBeschreibungen())
        if (beschreibung->Klasse == klasse) return beschreibung;
    return nullptr;
}

}  // namespace tx::panels
