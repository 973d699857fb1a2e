#pragma once
// The engine's wait: serves the thread's messages (and with them the browser connection) until a
// condition holds or the time is up.

#include <windows.h>

#include <cstdint>
#include <functional>

namespace tx::webmodule {

// True as soon as `fertig` holds; false when `ms` ran out or WM_QUIT came (posted again for the loop).
bool MaschinenWarten(int64_t ms, const std::function<bool()>& fertig);

// What sees every message the waits take, before it is dispatched, as the program's own loop shows it
// its messages (the module's F12); empty for nothing.
std::function<void(const MSG&)>& WartenNachrichtenBeobachter();

}  // namespace tx::webmodule
