#pragma once
// The names of the clipboard formats as macros see them (the list of formats on the clipboard).

#include <string>

namespace tx::common {

// Name of a predefined clipboard format ("TEXT", "UNICODETEXT", ..., "MAX", "PRIVATE", "GDIOBJ");
// empty for a registered one, whose name the clipboard holds.
std::wstring VordefinierterFormatname(unsigned format);

}  // namespace tx::common
