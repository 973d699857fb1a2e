/*
 * Supplies rows for pause panels: the check boxes for the modifier keys with the one-time lock,
 * and a pick list for a result. The check boxes come from one helper, so they share the same rules
 * for writing and reading.
 */
#include "panels/panel_pause.h"

namespace tx::panels {

namespace {

// With neben left at false the row does not ask to stand beside the one before it; STRG and ALT
// pass true.
ArgRow Haken(const wchar_t* name, const wchar_t* text, int breite, bool neben = false) {
    return {.Name = name,
            .Beschriftung = text,
            .Art = Steuerung::Haken,
            .Schreiben = Schreibregel::JaNein,
            .Lesen = Leseregel::HakenBeiJa,
            .Neben = neben,
            .Breite = breite};
}

}  // namespace

std::vector<ArgRow> ModifikatorHaken() {
    return {Haken(L"chbxSHIFT", L"SHIFT", 100), Haken(L"chbxSTRG", L"STRG", 100, true),
            Haken(L"chbxALT", L"ALT", 100, true),
            Haken(L"chbxSperren",
                  L"Diese Kombination aus Taste, Shift, Strg, Alt einmalig sperren (Status: Taste wird komplett "
                  L"gespert).",
                  600)};
}

ArgRow ErgebnisListe(const wchar_t* name, const wchar_t* label) {
    return {.Name = name, .Beschriftung = label, .Art = Steuerung::Auswahlliste, .Lesen = Leseregel::Auswaehlen};
}

}  // namespace tx::panels
