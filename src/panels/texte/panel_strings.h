/*
 * Declares the accessors through which callers get constant panel descriptions. They receive a
 * reference and not a copy; for ZahlenRechnenBeschreibung it refers to a function static, built on
 * the first call and kept until the program ends.
 */
#pragma once
// The text panels (the ten "Strings_" commands) and the arithmetic panel.

#include "panels/beschreibung/panel_beschreibung.h"

namespace tx::panels {

const PanelBeschreibung& StringsSuchenBeschreibung();
const PanelBeschreibung& StringsPruefsummeBeschreibung();
const PanelBeschreibung& StringsTrimmenBeschreibung();
const PanelBeschreibung& StringsEinfuegenBeschreibung();
const PanelBeschreibung& StringsErsetzenBeschreibung();
const PanelBeschreibung& StringsKopierenBeschreibung();
const PanelBeschreibung& StringsLoeschenBeschreibung();
const PanelBeschreibung& StringsGrossKleinschreibungBeschreibung();
const PanelBeschreibung& StringsSortierenBeschreibung();
const PanelBeschreibung& StringsDateinamenBeschreibung();
const PanelBeschreibung& ZahlenRechnenBeschreibung();

}  // namespace tx::panels
