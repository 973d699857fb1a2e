// Values of texts as the text and test commands read them.
#pragma once

#include <optional>
#include <string>

// The text as a 32-bit integer (decimal digits with an optional sign), else nothing.
std::optional<int> GanzzahlWert(const std::wstring& text);

// The integer of a text, or the default when the text is no integer.
inline int GanzzahlOder(const std::wstring& text, int vorgabe) { return GanzzahlWert(text).value_or(vorgabe); }

// The text as a German date, time or date and time ("dd.mm.yyyy", "hh:nn:ss", "dd.mm.yyyy hh:nn:ss"),
// in days since 30.12.1899 with the time as the fraction; nothing for other texts.
std::optional<double> DatumZeitWert(const std::wstring& text);
