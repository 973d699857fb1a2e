// Date-time values of texts as the test command compares them.
#pragma once

#include <optional>
#include <string>

namespace tx::interpreter {

// A German date, time, or date and time ("dd.mm.yyyy", "hh:nn:ss", "dd.mm.yyyy hh:nn:ss") in days
// since 30.12.1899 with the time of day as the fraction; nothing for other texts.
std::optional<double> DatumZeitWert(const std::wstring& text);

}  // namespace tx::interpreter
