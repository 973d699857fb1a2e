// What the playback options window does, apart from the window itself: its
// start button, the modifier check boxes of the playback hotkeys and clearing
// a hotkey with Strg and a click.
#pragma once

#include <string>

namespace tx::interpreter {

// Start button: nothing while the list of running macros is shown; the entry
// "Test aus Editor" runs the editor's test run, any other text starts that file.
// True when the window should close.
bool WiedergabeOptionenStarten(const std::wstring& auswahl);

// One of the modifier check boxes of a program hotkey (Shift 0, Strg 1, Alt 2).
void WiedergabeOptionenUmschalttaste(int hotkey, int umschalttaste, bool gesetzt);

// Strg + left click in a hotkey field: the hotkey is cleared (code 0).
void WiedergabeOptionenHotkeyLoeschen(int hotkey);

}  // namespace tx::interpreter
