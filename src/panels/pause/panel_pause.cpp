/*
 * Supplies rows shared by pause panels: check boxes for the modifier keys and the one-time lock,
 * and a pick list for a result. The panels append them to their own rows and name the fields again
 * in their argument lists.
 */
#include "panels/pause/panel_pause.h"

#include "panels/beschreibung/panel_argumente.h"

namespace tx::panels {

std::vector<ArgRow> ModifikatorHaken() {
    return {Flagge(L"chbxSHIFT", L"SHIFT", 100), Flagge(L"chbxSTRG", L"STRG", 100, true),
            Flagge(L"chbxALT", L"ALT", 100, true),
            Flagge(L"chbxSperren",
                   L"Diese Kombination aus Taste, Shift, Strg, Alt einmalig sperren (Status: Taste wird komplett "
                   L"gespert).",
                   600)};
}

ArgRow ErgebnisListe(const wchar_t* name, const wchar_t* label) {
    return {.Name = name, .Beschriftung = label, .Art = Steuerung::Auswahlliste, .Lesen = Leseregel::Auswaehlen};
}

}  // namespace tx::panels
