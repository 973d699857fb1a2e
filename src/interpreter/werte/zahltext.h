// Numbers as macros write and read them: decimal comma, at most 15 significant digits.
#pragma once

#include <optional>
#include <string>

namespace tx::interpreter {

// The general float-to-text form: at most 15 significant digits, decimal comma, no thousands
// separators, no trailing zeros; exponent form (2,5E-7, 1E20) below 0,0001 or with more than 15
// integer digits. Not-a-number and infinities give "NAN", "INF" and "-INF".
std::wstring GleitkommaText(long double wert);

// The same digits, never in exponent form (0,00001 rather than 1E-5).
std::wstring FestkommaText(long double wert);

// Reads a number written with a decimal comma (the same texts as IstGleitkommazahl): an optional
// sign, digits with at most one comma, an optional exponent ("E" or "e", optional sign, digits).
// A point is no decimal separator. Nothing for any other text. The value is exact to extended
// precision, so that rounding 1,005 to two places gives 1,01.
std::optional<long double> GleitkommaLesen(const std::wstring& text);

}  // namespace tx::interpreter
