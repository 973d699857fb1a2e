#pragma once
// UTF-8 to and from the program's wide text. On Windows wide text is UTF-16 (surrogate pairs
// joined and split); in the host build a wide character holds one code point.

#include <cstdint>
#include <string>
#include <string_view>

namespace tx::common {

// Malformed sequences and lone surrogates become U+FFFD.
std::wstring Utf8Dekodieren(std::string_view bytes);
std::string Utf8Kodieren(std::wstring_view text);
// One code point.
std::string Utf8Zeichen(uint32_t codepunkt);

}  // namespace tx::common
