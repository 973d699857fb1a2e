// The rules of the message box that do not need a window: the focus button. Its answer is made by
// MeldungsErgebnisAus (shell/basis/nachfrage.h), for the box and its stand-ins alike.
#pragma once

#include "shell/basis/nachfrage.h"

namespace tx::shell {

// The button that gets the focus when the box shows: "Ja", else "OK", else "Abbrechen", else "Nein".
// Only a shown button is ever chosen; with none shown, none.
MeldungKnopf MeldungFokusKnopf(bool abbrechen, bool ok, bool nein, bool ja);

}  // namespace tx::shell
