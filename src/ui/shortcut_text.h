// The text a menu shows for a key combination ("Strg+C", "Umschalt+Entf").
#pragma once

#include <string>

namespace tx::ui {

// `key` is a virtual-key code; `modifiers` are ShortcutModifier flags (1 Shift, 2 Ctrl, 4 Alt).
// Empty for key 0.
std::wstring ShortcutText(unsigned key, unsigned modifiers);

}  // namespace tx::ui
