/*
 * Keeps the shared settings in a function-local static, built on first call.
 */
#include "panels/beschreibung/panel_einstellungen.h"

namespace tx::panels {

PanelEinstellungen& Panels() {
    static PanelEinstellungen einstellungen;
    return einstellungen;
}

}  // namespace tx::panels
