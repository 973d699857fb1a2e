// The main-thread entries that end key, mouse-button and wheel waits. The
// input hook handlers call them for every event; each returns true when a
// waiting macro took the event.
#pragma once

#include <cstdint>

namespace tx::interpreter {

struct EingabeZustand {
    bool Shift = false;
    bool Strg = false;
    bool Alt = false;
};

bool TastaturWarteBeenden(int32_t keyCode, bool unten, const EingabeZustand& zustand);
// Button 1 left, 2 middle, 3 right.
bool MausWarteBeenden(int32_t taste, bool unten, int32_t x, int32_t y, const EingabeZustand& zustand);
// A move, with the buttons held during it: a wait for a button applies while it is held ("UNTEN"
// only), a wait without a button word to any move. No lock entries change.
bool MausBewegungWarteBeenden(int32_t x, int32_t y, bool links, bool mitte, bool rechts, const EingabeZustand& zustand);
bool ScrollRadWarteBeenden(int32_t delta);

}  // namespace tx::interpreter
