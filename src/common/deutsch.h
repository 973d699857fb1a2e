#pragma once
// Upper and lower case by our own rules, independent of the locale: one character maps to one
// character, so a text keeps its length and positions found in a case-folded copy hold in the
// original. ß has no single upper-case letter and stays ß.
//
// Two foldings, each for its own use:
// - GrossSchreiben / KleinSchreiben (and their single letters): the program's case for every text a
//   user or a file gives (names, keywords, file names, command words, settings keys): ASCII, the
//   German umlauts and the other Latin letters of the Windows-1252 and Latin Extended-A ranges.
// - AsciiGrossSchreiben / AsciiKleinSchreiben: only "a"-"z" and "A"-"Z" change, for the places of the
//   text control that fold that way by design (search, fold regions, numbers, addresses).

#include <string>
#include <string_view>

namespace tx::common {

wchar_t GrossBuchstabe(wchar_t c);
wchar_t KleinBuchstabe(wchar_t c);

std::wstring GrossSchreiben(std::wstring_view text);
std::wstring KleinSchreiben(std::wstring_view text);

// Equal when compared without regard to letter case (the program's case).
bool GleichOhneGrossKlein(std::wstring_view a, std::wstring_view b);

inline wchar_t AsciiGrossBuchstabe(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - 32) : c; }
inline wchar_t AsciiKleinBuchstabe(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c + 32) : c; }

std::wstring AsciiGrossSchreiben(std::wstring_view text);
std::wstring AsciiKleinSchreiben(std::wstring_view text);

}  // namespace tx::common
