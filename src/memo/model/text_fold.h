#pragma once
#include <string>

// Small case helpers of the memo model.
namespace tx::memo::detail {

inline wchar_t AsciiUpper(wchar_t c) { return (c >= L'a' && c <= L'z') ? wchar_t(c - 32) : c; }
inline wchar_t AsciiLower(wchar_t c) { return (c >= L'A' && c <= L'Z') ? wchar_t(c + 32) : c; }

// German case: ASCII letters and the umlauts; ß stays.
inline wchar_t DeutschKlein(wchar_t c) {
    if (c >= L'A' && c <= L'Z') return wchar_t(c + 32);
    if (c == L'\u00C4' || c == L'\u00D6' || c == L'\u00DC') return wchar_t(c + 32);
    return c;
}
inline wchar_t DeutschGross(wchar_t c) {
    if (c >= L'a' && c <= L'z') return wchar_t(c - 32);
    if (c == L'\u00E4' || c == L'\u00F6' || c == L'\u00FC') return wchar_t(c - 32);
    return c;
}

template <class F>
inline std::wstring Map(const std::wstring& s, F f) {
    std::wstring out(s);
    for (auto& c : out) c = f(c);
    return out;
}

inline bool IstBlankBisLeer(wchar_t c) { return c <= L' '; }

// Leading and trailing characters up to U+0020 removed.
inline std::wstring Trim(const std::wstring& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && s[a] <= L' ') ++a;
    while (b > a && s[b - 1] <= L' ') --b;
    return s.substr(a, b - a);
}
inline std::wstring TrimRight(const std::wstring& s) {
    std::size_t b = s.size();
    while (b > 0 && s[b - 1] <= L' ') --b;
    return s.substr(0, b);
}

}  // namespace tx::memo::detail
