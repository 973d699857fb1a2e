#pragma once
// The panels of the commands that drive a macro's designed message windows and of the ready-made
// dialogs that return their result in a variable.

#include <string>
#include <vector>

#include "panels/beschreibung/panel_beschreibung.h"

namespace tx::panels {

const PanelBeschreibung& MeldungAnzeigenBeschreibung();
const PanelBeschreibung& MeldungSchliessenBeschreibung();
const PanelBeschreibung& MeldungElementAbfragenBeschreibung();
const PanelBeschreibung& MeldungElementAnpassenBeschreibung();

// The properties a message element can be asked for: "«Objekt»" and the element text's keys, each
// between "«" and "»"; those that can be changed leave out "«Objekt»", "«Name»" and "«Klasse»".
const std::vector<std::wstring>& AbfrageEigenschaften();
const std::vector<std::wstring>& AnpassEigenschaften();

// The dialog family: Dialog_Meldung, Dialog_Eingabe, Dialog_Verzeichniswahl, Dialog_Datei_Öffnen,
// Dialog_Datei_Speichern, Dialog_Farbwahl, then Dialog_Menü.
const std::vector<const PanelBeschreibung*>& DialogBeschreibungen();

}  // namespace tx::panels
