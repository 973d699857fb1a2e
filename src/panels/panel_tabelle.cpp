#include "panels/panel_tabelle.h"

#include "panels/panel_kommentar.h"
#include "panels/panel_makro.h"

namespace tx::panels {

const std::vector<const PanelSpec*>& AllePanelSpecs() {
    static const std::vector<const PanelSpec*> alle = {
        &KommentarSpec(),    &MakroAufnahmeSpec(),       &MakroWiedergabeSpec(),
        &MakroHotkeysSpec(), &MakroTavolexBeendenSpec(), &MakroNachrichtSpec(),
    };
    return alle;
}

const PanelSpec* PanelSpecFuer(const std::wstring& klasse) {
    for (const PanelSpec* spec : AllePanelSpecs())
        if (spec->Klasse == klasse) return spec;
    return nullptr;
}

}  // namespace tx::panels
