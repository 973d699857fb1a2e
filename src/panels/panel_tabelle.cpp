#include "panels/panel_tabelle.h"

#include "panels/panel_fenster.h"
#include "panels/panel_kommentar.h"
#include "panels/panel_makro.h"
#include "panels/panel_meldung.h"
#include "panels/panel_web.h"

namespace tx::panels {

const std::vector<const PanelBeschreibung*>& AllePanelBeschreibungen() {
    static const std::vector<const PanelBeschreibung*> alle = [] {
        std::vector<const PanelBeschreibung*> a = {
            &KommentarBeschreibung(),    &MakroAufnahmeBeschreibung(),       &MakroWiedergabeBeschreibung(),
            &MakroHotkeysBeschreibung(), &MakroTavolexBeendenBeschreibung(), &MakroNachrichtBeschreibung(),
        };
        for (const PanelBeschreibung* b :
             {&MeldungAnzeigenBeschreibung(), &MeldungSchliessenBeschreibung(), &MeldungElementAbfragenBeschreibung(),
              &MeldungElementAnpassenBeschreibung()})
            a.push_back(b);
        for (const PanelBeschreibung* b : DialogBeschreibungen()) a.push_back(b);
        for (const PanelBeschreibung* b :
             {&FensterSuchenStandardBeschreibung(), &FensterAbfragenBeschreibung(), &FensterAnpassenBeschreibung(),
              &FensterSchliessenBeschreibung(), &FensterScrollenBeschreibung(), &FensterNachrichtBeschreibung(),
              &FarbePruefenBeschreibung(), &BildschirmFotoBeschreibung(), &FensterSuchenDetailsBeschreibung(),
              &PauseFensterEreignisBeschreibung()})
            a.push_back(b);
        return a;
    }();
    return alle;
}

const PanelBeschreibung* PanelBeschreibungFuer(const std::wstring& klasse) {
    for (const PanelBeschreibung* beschreibung : AllePanelBeschreibungen())
        if (beschreibung->Klasse == klasse) return beschreibung;
    return nullptr;
}

const PanelBeschreibung* PanelBeschreibungFuer(const std::wstring& klasse, const std::wstring& befehl) {
    if (IstWebKlasse(klasse)) return WebBeschreibung(klasse, befehl);
    return PanelBeschreibungFuer(klasse);
}

}  // namespace tx::panels
