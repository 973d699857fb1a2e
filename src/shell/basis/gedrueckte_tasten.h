// The keys and mouse buttons the input hook has seen pressed, kept in the
// global state as "," + code + "," pieces.
#pragma once

#include <functional>
#include <string>

namespace tx::shell {

// Asks the system whether a key is down or was pressed since the last query
// (the asynchronous key state); replaced in tests.
using AsyncTastenAbfrage = std::function<bool(int virtualKey)>;

// On a given text (no locking).
void TastenTextMerken(std::wstring& text, int code, bool gedrueckt);
bool TastenTextGedrueckt(std::wstring& text, int code, const AsyncTastenAbfrage& abfrage);

// On the global set, under its lock.
void TasteMerken(int code, bool gedrueckt);
bool TasteGedrueckt(int code);
// The query TasteGedrueckt uses; the Windows build installs the real one.
void AsyncTastenAbfrageSetzen(AsyncTastenAbfrage abfrage);

}  // namespace tx::shell
