#pragma once
// Putting keyboard and mouse events into the system's input stream, reading key and button states, and
// the report of keys about to be sent to the lock-list program.

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace tx::interpreter {

// The six held-modifier flags of an interpreter thread (left/right Shift, Ctrl, Alt: codes 160..165).
using GehalteneTastenFlags = std::array<std::uint8_t, 6>;

// Sends count keyboard events by virtual-key code (state 0 up, 1 down, 2 down and up); keeps the held
// modifier flags when given. Returns the number of events the system accepted.
int TastaturEreignisSenden(GehalteneTastenFlags* gehalten, int code, int anzahl, int zustand);
// Sends count keyboard events by scan code (the virtual-key code given too); extended keys always carry
// the extended flag. Returns the number of events the system accepted.
int TasteSenden(int code, int anzahl, int zustand, bool erweitert);
// Sends one Unicode character as a key down and a key up.
int UnicodeZeichenSenden(wchar_t zeichen);
// Types a text, 25 ms after each typed character, until abgebrochen() turns true.
void TextTippen(const std::wstring& text, bool pos1NachEingabe, GehalteneTastenFlags* gehalten,
                const std::function<bool()>& abgebrochen);
// One absolute mouse event at a screen position; button 0 moves only, 1 left, 2 middle, 3 right.
void MausSenden(int x, int y, int taste, int zustand);
// The common entry of the event routines.
void EingabeSenden(HWND fenster, bool maus, bool relativX, bool relativY, int x, int y, int code, int zustand,
                   bool erweitert);
// Whether a key is down ("UntenOben") or down or switched on (any other mode).
bool TastenStatusAbfragen(int code, const std::wstring& modus);
// Reports a key the macro is about to send to the lock-list program (state 1 down, 0 up).
void SperrlisteMelden(int code, int zustand);

}  // namespace tx::interpreter
