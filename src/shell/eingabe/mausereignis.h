// The mouse handlers' rules that need no window: what is recorded, which button may become the
// quick-start hotkey and when that hotkey shows the quick-start window.
#pragma once

#include <string>

#include "interpreter/kern/prg.h"
#include "shell/eingabe/systemhook.h"

namespace tx::shell {

// The recording word of a button code (1 left, 2 middle, 3 right): "«Links»", "«Mitte»", "«Rechts»".
std::wstring MausTastenWort(int taste);
// The hotkey name of a button: "Linke Maustaste", "Mittlere Maustaste", "Rechte Maustaste".
std::wstring MausTastenName(int taste);

// A press or release goes into a recording that records clicks.
bool MausKlickAufnehmen(const interpreter::TAufnahme& a);
// A macro's recording takes a click only when it differs from the previous mouse event.
bool MausKlickNeu(const interpreter::TMausVerlaufEintrag& jetzt, const interpreter::TMausVerlaufEintrag& vorher);
// A move goes into a recording that records moves, when a button is held or the recording does not
// ask for one, and when the point changed.
bool MausBewegungAufnehmen(const interpreter::TAufnahme& a, TShiftState s, const interpreter::TMausVerlaufEintrag& jetzt,
                           const interpreter::TMausVerlaufEintrag& vorher);

// Only the middle and the right button may become the quick-start hotkey: the left one would make
// every click show the quick-start window.
bool SchnellStartTasteErfassbar(int taste);
// A release of the quick-start hotkey's button with exactly its modifiers.
bool SchnellStartMaustastePasst(const interpreter::THotKeys& hotkeys, int taste, TShiftState s);

}  // namespace tx::shell
