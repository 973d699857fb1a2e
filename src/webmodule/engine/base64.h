#pragma once
// Base64 (RFC 4648, the standard alphabet with padding).

#include <optional>
#include <string>
#include <string_view>

namespace tx::webmodule {

std::string Base64Kodieren(std::string_view bytes);
// Nothing for a text that is not canonical base64: a wrong length, a character outside the
// alphabet, padding in the middle or bits left over in the last character.
std::optional<std::string> Base64Dekodieren(std::string_view text);

}  // namespace tx::webmodule
