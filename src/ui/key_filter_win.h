// A filter of typed characters on one control: characters it refuses never reach the control.
#pragma once

#include <windows.h>

#include <functional>

namespace tx::ui {

// `allow` sees every WM_CHAR of the control (Backspace as '\b', Ctrl+V as 0x16); replaces an
// earlier filter of the control. The filter goes with the window.
void SetKeyFilter(HWND control, std::function<bool(wchar_t)> allow);
void RemoveKeyFilter(HWND control);

}  // namespace tx::ui
