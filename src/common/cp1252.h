#pragma once
// Windows-1252, our own codec: macro files, settings, quick-start collections and
// side files are ANSI text and must not depend on the process code page.

#include <string>
#include <string_view>

namespace tx::common {

// Character for one byte. Every byte maps to exactly one character; the five bytes the
// code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to U+0081 ... U+009D,
// which the macro notation uses as state characters.
wchar_t Cp1252Zeichen(unsigned char byte);

// Byte for one character, or -1 when the code page has none for it.
int Cp1252Byte(wchar_t zeichen);

std::wstring Cp1252Decode(std::string_view bytes);
// Appends the characters of the bytes to the text.
void Cp1252DecodeAppend(std::string_view bytes, std::wstring& text);

// Characters without a byte become `ersatz` (as the system converter's default character).
std::string Cp1252Encode(std::wstring_view text, char ersatz = '?');

}  // namespace tx::common
