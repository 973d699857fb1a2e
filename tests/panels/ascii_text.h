// A wide text for failure messages: ASCII kept, every other character "?".
#pragma once

#include <string>

namespace tx::panels {

inline std::string S(const std::wstring& w) {
    std::string s;
    for (wchar_t c : w) s += c < 128 ? static_cast<char>(c) : '?';
    return s;
}

}  // namespace tx::panels
