#pragma once
// Upper and lower case by our own rules, independent of the locale: one character maps to one
// character, so a text keeps its length and positions found in a case-folded copy hold in the
// original. ß has no single upper-case letter and stays ß.

#include <string>
#include <string_view>

namespace tx::common {

wchar_t GrossBuchstabe(wchar_t c);
wchar_t KleinBuchstabe(wchar_t c);

std::wstring GrossSchreiben(std::wstring_view text);
std::wstring KleinSchreiben(std::wstring_view text);

// Equal when compared without regard to letter case.
bool GleichOhneGrossKlein(std::wstring_view a, std::wstring_view b);

}  // namespace tx::common
