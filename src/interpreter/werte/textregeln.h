// An order of texts without a locale: the one of the platform without Windows, where the sort
// command has no locale-aware comparison to ask.
#pragma once

#include <string>

namespace tx::interpreter {

// Words are compared by their letters first (a, ä and A next to each other, ß as ss), then by
// accents, then by case (small before capital letters); punctuation before digits before letters.
// Result below, equal to or above 0.
int TextVergleichen(const std::wstring& a, const std::wstring& b);

}  // namespace tx::interpreter
