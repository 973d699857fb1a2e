// Mouse input as a user's: one INPUT record for SendInput.
#pragma once

#include <windows.h>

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

}  // namespace tx::test
