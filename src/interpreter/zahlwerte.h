// Date-time values of texts as the test command reads them.
#pragma once

#include <optional>
#include <string>

// The text as a German date, time or date and time ("dd.mm.yyyy", "hh:nn:ss", "dd.mm.yyyy hh:nn:ss"),
// in days since 30.12.1899 with the time as the fraction; nothing for other texts.
std::optional<double> DatumZeitWert(const std::wstring& text);
