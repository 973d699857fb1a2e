// Mouse input as a user's: one INPUT record for SendInput.
#pragma once

#include <windows.h>

#include "prozess_win.h"  // by its own name: the benchmarks include this file too

namespace tx::test {

// A mouse input with `flags`; an absolute move goes to the screen point `p`.
inline INPUT MausEingabe(DWORD flags, POINT p = {}) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    if (flags & MOUSEEVENTF_ABSOLUTE) {
        in.mi.dx = MulDiv(p.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
        in.mi.dy = MulDiv(p.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    }
    return in;
}

// Puts the pointer on the screen point and waits until it is there (asked again should a pointer
// event still on its way have put it back): a click sent before lands where the pointer was.
inline bool ZeigerAuf(POINT p, DWORD ms = 30000) {
    SetCursorPos(p.x, p.y);
    return WarteBis(ms, [&] {
        POINT jetzt{};
        if (GetCursorPos(&jetzt) && jetzt.x == p.x && jetzt.y == p.y) return true;
        SetCursorPos(p.x, p.y);
        return false;
    });
}

}  // namespace tx::test
