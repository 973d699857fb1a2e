// Tooltips of the program's windows: one tooltip window per owner, tools that cover a whole control.
#pragma once

#include <windows.h>

#include <string>

namespace tx::ui {

// A tooltip window for `owner` (topmost, shown also for inactive windows, "&" shown as it is, lines wrap
// at 600 pixels); destroyed with its owner. Nullptr when it could not be made.
HWND TooltipCreate(HWND owner);
// A tool covering the whole `control` (a child of `owner`, or the owner itself) with its text.
void TooltipAddTool(HWND tooltip, HWND owner, HWND control, const std::wstring& text);
// The tool's new text; an empty text shows no tip.
void TooltipSetText(HWND tooltip, HWND owner, HWND control, const std::wstring& text);

}  // namespace tx::ui
