// Keys as the user's keyboard gives them, sent to the focused window through SendInput.
#pragma once

#include <windows.h>

#include <initializer_list>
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

// A key pressed or released (`los`), by its virtual-key code and scan code.
inline INPUT TastenEingabe(WORD vk, bool los) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = los ? KEYEVENTF_KEYUP : 0;
    return in;
}

// Presses the keys in order and releases them in reverse.
inline void TastenDruecken(std::initializer_list<WORD> tasten) {
    std::vector<INPUT> ein;
    for (WORD k : tasten) ein.push_back(TastenEingabe(k, false));
    for (auto it = tasten.end(); it != tasten.begin();) ein.push_back(TastenEingabe(*--it, true));
    SendInput(static_cast<UINT>(ein.size()), ein.data(), sizeof(INPUT));
}

}  // namespace tx::test
