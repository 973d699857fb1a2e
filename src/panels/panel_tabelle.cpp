/*
 * Collects panel descriptions in one table and finds a description in it by its class. The table
 * is filled on the first call, which also calls every description function listed in it; later
 * calls return the same vector.
 */
#include "panels/panel_tabelle.h"

#include "panels/panel_kommentar.h"
#include "panels/panel_makro.h"
#include "panels/panel_addon.h"
#include "panels/panel_datei.h"
#include "panels/panel_strings.h"
#include "panels/panel_variablen.h"

namespace tx::panels {

const std::vector<const PanelBeschreibung*>& AllePanelBeschreibungen() {
    // The table keeps addresses, so each function listed must return a reference to an object that
    // lives as long as the program, never to a temporary.
    static const std::vector<const PanelBeschreibung*> alle = {
        &KommentarBeschreibung(),    &MakroAufnahmeBeschreibung(),       &MakroWiedergabeBeschreibung(),
        &MakroHotkeysBeschreibung(), &MakroTavolexBeendenBeschreibung(), &MakroNachrichtBeschreibung(),
        &VarVerwaltenBeschreibung(), &VarZuweisenBeschreibung(), &VarPruefenBeschreibung(),
        &VarZwischenablageBeschreibung(), &VarDateiBeschreibung(), &VarDruckenBeschreibung(),
        &InfosSystemBeschreibung(), &InfosMakroBeschreibung(), &StringsSuchenBeschreibung(),
        &StringsPruefsummeBeschreibung(), &StringsTrimmenBeschreibung(), &StringsEinfuegenBeschreibung(),
        &StringsErsetzenBeschreibung(), &StringsKopierenBeschreibung(), &StringsLoeschenBeschreibung(),
        &StringsGrossKleinschreibungBeschreibung(), &StringsSortierenBeschreibung(), &StringsDateinamenBeschreibung(),
        &ZahlenRechnenBeschreibung(), &DateiSuchenBeschreibung(), &DateiOeffnenBeschreibung(),
        &DateiOperationBeschreibung(), &ZwischenablageBeschreibung(), &AddonsBeschreibung(),
    };
    return alle;
}

const PanelBeschreibung* PanelBeschreibungFuer(const std::wstring& klasse) {
    // The class must match exactly, including upper and lower case, and the first match in table
    // order wins. An unknown class gives nullptr, so the caller has to test the result.
    for (const PanelBeschreibung* beschreibung : AllePanelBeschreibungen())
        if (beschreibung->Klasse == klasse) return beschreibung;
    return nullptr;
}

}  // namespace tx::panels
