#pragma once
// The engine's wait: serves the thread's messages (and with them the browser connection) until a
// condition holds or the time is up.

#include <cstdint>
#include <functional>

namespace tx::webmodule {

// True as soon as `fertig` holds; false when `ms` ran out or WM_QUIT came (posted again for the loop).
bool MaschinenWarten(int64_t ms, const std::function<bool()>& fertig);

}  // namespace tx::webmodule
