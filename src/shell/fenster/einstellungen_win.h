// The settings that take effect at once.
#pragma once

namespace tx::shell {

// Debug mode on or off: the settings window's box and every running macro follow.
void DebugModusSetzen(bool an);

}  // namespace tx::shell
