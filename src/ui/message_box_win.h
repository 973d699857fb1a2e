// The platform's message boxes, through one function that tests replace to answer in advance.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace tx::ui {

using MessageBoxFunction =
    std::function<int(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type)>;

// Shows a message box (MessageBoxW) unless a replacement is set; answers its button (IDOK, IDYES…).
int PlatformMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type);

// Sets the replacement; an empty function restores the platform's box. Answers the previous one.
MessageBoxFunction SetPlatformMessageBox(MessageBoxFunction replacement);

}  // namespace tx::ui
