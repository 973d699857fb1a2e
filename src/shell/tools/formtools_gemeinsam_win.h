// What the files of the inspector "Tavolex II - Tools" share: its sizes and its state.
#pragma once

#include <windows.h>

namespace tx::shell::inspektor {

// The client width with the window list closed and open, and the client height.
inline constexpr int kLinksBreite = 316;
inline constexpr int kVolleBreite = 800;
inline constexpr int kHoehe = 719;

// The inspector's state, main thread only: the window it shows, the foreground and focus windows
// found when the search began, and the search under the cursor.
inline HWND gAktuellesFenster = nullptr;
inline HWND gVordergrundFenster = nullptr;
inline HWND gFokusFenster = nullptr;
inline bool gSucheAktiv = false;
inline bool gSucheRechteMaustaste = false;

}  // namespace tx::shell::inspektor
