/*
 * Gathers the descriptions of the command panels into one table and finds a panel by its class
 * name. The table is a list of pointers filled group by group on first use, and the plain lookup
 * walks it from the front. The lookup that also takes a command sends web classes to their own
 * source and passes the rest on to the plain one.
 */
#include "panels/rahmen/panel_tabelle.h"

#include "panels/ablauf/panel_block.h"
#include "panels/eingabe/panel_eingabe.h"
#include "panels/fenster/panel_fenster.h"
#include "panels/ablauf/panel_kommentar.h"
#include "panels/ablauf/panel_makro.h"
#include "panels/meldungen/panel_meldung.h"
#include "panels/pause/panel_pause.h"
#include "panels/web/panel_web.h"
#include "panels/addons/panel_addon.h"
#include "panels/dateien/panel_datei.h"
#include "panels/texte/panel_strings.h"
#include "panels/variablen/panel_variablen.h"

namespace tx::panels {

// The lambda runs once, on the first call, and later calls return the same vector. It stores
// addresses, not copies, so each description function must return a reference to an object that
// outlives the table, as the pause panels do with their function statics. A new panel has to be
// entered here to be found by class.
const std::vector<const PanelBeschreibung*>& AllePanelBeschreibungen() {
    static const std::vector<const PanelBeschreibung*> alle = [] {
        std::vector<const PanelBeschreibung*> a;
        // Appends one group at the end, so the order of the calls below is the order of the table.
        // The pointers are copied, so the temporary list may end with the call.
        const auto dazu = [&a](std::initializer_list<const PanelBeschreibung*> gruppe) {
            a.insert(a.end(), gruppe.begin(), gruppe.end());
        };
        // Comment and macro control.
        dazu({&KommentarBeschreibung(), &MakroAufnahmeBeschreibung(), &MakroWiedergabeBeschreibung(),
              &MakroHotkeysBeschreibung(), &MakroTavolexBeendenBeschreibung(), &MakroNachrichtBeschreibung()});
        // Designed messages and ready-made dialogs.
        dazu({&MeldungAnzeigenBeschreibung(), &MeldungSchliessenBeschreibung(), &MeldungElementAbfragenBeschreibung(),
              &MeldungElementAnpassenBeschreibung()});
        // The dialogs come as a list of their own, whose length is not fixed here, so they are
        // appended one by one between the messages and the windows.
        for (const PanelBeschreibung* b : DialogBeschreibungen()) a.push_back(b);
        // Windows and window criteria.
        dazu({&FensterSuchenStandardBeschreibung(), &FensterAbfragenBeschreibung(), &FensterAnpassenBeschreibung(),
              &FensterSchliessenBeschreibung(), &FensterScrollenBeschreibung(), &FensterNachrichtBeschreibung(),
              &FarbePruefenBeschreibung(), &BildschirmFotoBeschreibung(), &FensterSuchenDetailsBeschreibung(),
              &PauseFensterEreignisBeschreibung()});
        // Keyboard and mouse.
        dazu({&TastaturTasteSendenBeschreibung(), &TastaturTextSendenBeschreibung(),
              &TastaturTasteAbfragenBeschreibung(), &MausTasteSendenBeschreibung(), &MausPositionSetzenBeschreibung(),
              &MausScrollRadBeschreibung(), &MausPositionRelativierenBeschreibung(), &MausTasteAbfragenBeschreibung(),
              &MausPositionAbfragenBeschreibung()});
        // Pauses.
        dazu({&PauseIntervallBeschreibung(), &PauseDatumZeitBeschreibung(), &PauseFensterBeschreibung(),
              &PauseMausBeschreibung(), &PauseTastaturBeschreibung(), &PauseNachrichtBeschreibung(),
              &PauseScrollRadBeschreibung(), &PauseZwischenablageBeschreibung()});
        // Blocks and playback positions.
        dazu({&VarWennDannBeschreibung(), &WiederholungenBeschreibung(), &WiedergabePositionBeschreibung(),
              &WiedergabeBlockBeschreibung()});
        // Variables, facts of the system and the macro, texts, numbers, files, the clipboard, add-ons.
        dazu({&VarVerwaltenBeschreibung(),     &VarZuweisenBeschreibung(),
              &VarPruefenBeschreibung(),       &VarZwischenablageBeschreibung(),
              &VarDateiBeschreibung(),         &VarDruckenBeschreibung(),
              &InfosSystemBeschreibung(),      &InfosMakroBeschreibung(),
              &StringsSuchenBeschreibung(),    &StringsPruefsummeBeschreibung(),
              &StringsTrimmenBeschreibung(),   &StringsEinfuegenBeschreibung(),
              &StringsErsetzenBeschreibung(),  &StringsKopierenBeschreibung(),
              &StringsLoeschenBeschreibung(),  &StringsGrossKleinschreibungBeschreibung(),
              &StringsSortierenBeschreibung(), &StringsDateinamenBeschreibung(),
              &ZahlenRechnenBeschreibung(),    &DateiSuchenBeschreibung(),
              &DateiOeffnenBeschreibung(),     &DateiOperationBeschreibung(),
              &ZwischenablageBeschreibung(),   &AddonsBeschreibung()});
        return a;
    }();
    return alle;
}

// Compares the class name exactly, including upper and lower case. If two descriptions shared a
// class, the one entered first would win, and the later one could not be reached this way. An
// unknown class gives nullptr, which callers must check for.
const PanelBeschreibung* PanelBeschreibungFuer(const std::wstring& klasse) {
    for (const PanelBeschreibung* beschreibung : AllePanelBeschreibungen())
        if (beschreibung->Klasse == klasse) return beschreibung;
    return nullptr;
}

// A web class is settled by WebBeschreibung alone and does not fall back to the table. For other
// classes the command plays no part in the choice.
const PanelBeschreibung* PanelBeschreibungFuer(const std::wstring& klasse, const std::wstring& befehl) {
    if (IstWebKlasse(klasse)) return WebBeschreibung(klasse, befehl);
    return PanelBeschreibungFuer(klasse);
}

}  // namespace tx::panels
