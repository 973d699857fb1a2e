// Keys as the user's keyboard gives them, sent to the focused window through SendInput.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace tx::test {

// Types the text as characters (the keyboard layout under Xvfb is US and has no umlauts).
inline void TextTippen(const std::wstring& text) {
    std::vector<INPUT> ein;
    for (wchar_t c : text)
        for (DWORD flags : {DWORD(KEYEVENTF_UNICODE), DWORD(KEYEVENTF_UNICODE | KEYEVENTF_KEYUP)}) {
            INPUT i{};
            i.type = INPUT_KEYBOARD;
            i.ki.wScan = c;
            i.ki.dwFlags = flags;
            ein.push_back(i);
        }
    SendInput(static_cast<UINT>(ein.size()), ein.data(), sizeof(INPUT));
}

}  // namespace tx::test
