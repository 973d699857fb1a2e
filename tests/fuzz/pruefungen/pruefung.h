#pragma once
// What every check of a fuzz target shares: the input as text, and the answer "" for a sound result or
// a description of what went wrong.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/cp1252.h"

namespace tx::fuzz {

// The fuzzer's bytes as a Windows-1252 text, as the program reads its files.
inline std::wstring AlsText(std::string_view bytes) { return common::Cp1252Decode(bytes); }

// The text for a report, with the characters outside ASCII as "\uXXXX".
inline std::string Zeigen(std::wstring_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string s;
    for (const wchar_t c : text) {
        if (c >= 32 && c < 127) {
            s += static_cast<char>(c);
            continue;
        }
        s += "\\u";
        for (int k = 12; k >= 0; k -= 4) s += kHex[(static_cast<unsigned>(c) >> k) & 0xF];
    }
    return s;
}

// The fuzzer's bytes as a script: a start text up to the first zero byte, then one byte after the other
// for the steps; past the end every read gives 0.
class Skript {
public:
    explicit Skript(std::string_view bytes) {
        const size_t null = bytes.find('\0');
        text_ = bytes.substr(0, null);
        if (null != std::string_view::npos) schritte_ = bytes.substr(null + 1);
    }
    std::string_view Text() const { return text_; }
    bool Ende() const { return pos_ >= schritte_.size(); }
    unsigned Byte() { return pos_ < schritte_.size() ? static_cast<unsigned char>(schritte_[pos_++]) : 0u; }
    // A number below n (0 for n <= 0).
    int Zahl(int n) { return n <= 0 ? 0 : static_cast<int>((Byte() << 8 | Byte()) % static_cast<unsigned>(n)); }

private:
    std::string_view text_, schritte_;
    size_t pos_ = 0;
};

// In a fuzz target: a failed check ends the run, so that the fuzzer keeps the input.
inline void Melden(const std::string& fehler) {
    if (fehler.empty()) return;
    std::fprintf(stderr, "check failed: %s\n", fehler.c_str());
    std::abort();
}

}  // namespace tx::fuzz
