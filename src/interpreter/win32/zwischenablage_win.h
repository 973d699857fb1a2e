#pragma once
// The clipboard routines that need a window of the caller.

#include <windows.h>

#include <string>

namespace tx::interpreter {

// ZwischenablageFormate with the clipboard opened for `besitzer` (the macro window when a clipboard
// wait ends; nullptr for the calling thread).
std::wstring ZwischenablageFormate(HWND besitzer);

}  // namespace tx::interpreter
