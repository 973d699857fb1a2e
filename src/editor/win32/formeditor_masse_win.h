// What the files of the editor window share: the measures of its parts and its own messages.
#pragma once

#include <windows.h>

namespace tx::editor {

inline constexpr int kHoehe = 700;          // the designed client height
inline constexpr int kAuswahlBreite = 264;  // the command palette's designed width
// The window's own message: a load of command details asked while a panel's handler ran.
inline constexpr UINT kLadenNachHandler = WM_APP + 43;

}  // namespace tx::editor
