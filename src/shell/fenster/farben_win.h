// The navy of the small windows: the message box's and the menu's background, the toast's frame and text.
#pragma once

#include <windows.h>

namespace tx::shell {

inline constexpr COLORREF kNavy = RGB(0, 0, 128);

}  // namespace tx::shell
