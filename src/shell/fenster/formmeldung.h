// The rules of the message box that do not need a window: the answer and the focus button.
#pragma once

#include <string>

namespace tx::shell {

enum class MeldungKnopf { Ja, Nein, OK, Abbrechen, Keiner };

// The answer for the button that closed the box. With a choice list, "Ja" and "OK" answer the chosen
// entry's text. Closing by the caption button, Esc or anything else answers "Abbrechen".
std::wstring MeldungAntwort(MeldungKnopf knopf, bool mitAuswahl, const std::wstring& auswahl);

// The button that gets the focus when the box shows: "Ja", else "OK", else "Abbrechen", else "Nein".
// Only a shown button is ever chosen; with none shown, none.
MeldungKnopf MeldungFokusKnopf(bool abbrechen, bool ok, bool nein, bool ja);

}  // namespace tx::shell
