// The characters of the argument notation, spelled out once for the tests of common.
#pragma once

#include <string>

namespace tx::common {

inline const std::wstring T = L"\x201A";         // ‚ argument separator
inline const std::wstring LA = L"\x2039";        // ‹
inline const std::wstring LZ = L"\x203A";        // ›
inline const std::wstring KA = L"\x00AB";        // «
inline const std::wstring KZ = L"\x00BB";        // »
inline const std::wstring P = L"\x00B7";         // ·
inline const std::wstring NL = L"\x00AC\x00A4";  // ¬¤

}  // namespace tx::common
