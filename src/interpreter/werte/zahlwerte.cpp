/*
 * Tries a text as a date alone, then as a time alone, and only then as both parts split at a
 * blank.
 */
#include "interpreter/werte/zahlwerte.h"

#include <cstdint>

#include "common/datumzeit.h"
#include "common/zahlen.h"

namespace tx::interpreter {

using namespace tx::common;

std::optional<double> DatumZeitWert(const std::wstring& text) {
    if (auto d = DatumLesen(text)) return static_cast<double>(TagesNummer(*d));
    if (auto u = UhrzeitLesen(text)) return Tagesanteil(*u);
    size_t a = 0;
    while (a < text.size() && text[a] == L' ') ++a;
    // Searching after the leading blanks makes the split fall between date and time.
    const size_t blank = text.find(L' ', a);
    if (blank == std::wstring::npos) return std::nullopt;
    auto d = DatumLesen(text.substr(0, blank));
    auto u = UhrzeitLesen(text.substr(blank + 1));
    if (!d || !u) return std::nullopt;
    return DatumZeitSerie(AlsDatumZeit(*d, *u));
}

}  // namespace tx::interpreter
