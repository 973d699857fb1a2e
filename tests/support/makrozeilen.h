// Macro lines for tests, written in the macro notation: ‹text›, «keyword», ·variable·, arguments
// joined by "‚ ".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tx::test {

inline const std::wstring kTrenner = L"\u201A ";
inline std::wstring Lit(const std::wstring& s) { return L"\u2039" + s + L"\u203A"; }
inline std::wstring Kw(const std::wstring& s) { return L"\u00AB" + s + L"\u00BB"; }
inline std::wstring Var(const std::wstring& s) { return L"\u00B7" + s + L"\u00B7"; }
inline std::wstring Zahl(std::int64_t n) { return Lit(std::to_wstring(n)); }

// A command line without delay.
inline std::wstring Zeile(const std::wstring& befehl, const std::vector<std::wstring>& args) {
    std::wstring z = L"[0000000000]  " + befehl + L"(";
    for (std::size_t i = 0; i < args.size(); ++i) z += (i ? kTrenner : L"") + args[i];
    return z + L")";
}

}  // namespace tx::test
