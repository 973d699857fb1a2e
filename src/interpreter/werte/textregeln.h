// The order in which the sort command puts lines, locale-free.
#pragma once

#include <string>

namespace tx::interpreter {

// Words are compared by their letters first (a, ä and A next to each other, ß as ss), then by
// accents, then by case (small before capital letters); punctuation before digits before letters.
// Result below, equal to or above 0.
int TextVergleichen(const std::wstring& a, const std::wstring& b);

}  // namespace tx::interpreter
