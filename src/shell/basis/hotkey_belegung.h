// Which program hotkey or quick-start entry already uses a key combination.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tx::shell {

struct BelegbarerHotkey {
    std::wstring Bezeichnung;
    int Code = -2;
    bool Shift = false, Strg = false, Alt = false;
};

// The name of what already uses exactly this key combination, or empty: the
// twelve program hotkeys first (by their fixed names), then the quick-start
// entries by their labels, skipping the entry at `ausgenommen` (-1: none).
// A hotkey without a key (code below 1) uses nothing.
std::wstring HotkeyBelegung(const std::array<BelegbarerHotkey, 12>& programm,
                            const std::vector<BelegbarerHotkey>& schnellStart, int code, bool shift, bool strg,
                            bool alt, int ausgenommen);

}  // namespace tx::shell
