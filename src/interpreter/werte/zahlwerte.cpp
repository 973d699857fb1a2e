#include "interpreter/werte/zahlwerte.h"

#include <cstdint>

#include "common/zahlen.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

int64_t TageSeit1899(const TDatum& d) {
    int64_t tage = 0;
    const int64_t j = d.Jahr - 1;
    tage = j * 365 + j / 4 - j / 100 + j / 400;
    for (int m = 1; m < d.Monat; ++m) tage += TageImMonat(d.Jahr, m);
    return tage + d.Tag - 693594;
}

double Tagesanteil(const TUhrzeit& u) { return (u.Stunde * 3600 + u.Minute * 60 + u.Sekunde) / 86400.0; }

}  // namespace

std::optional<double> DatumZeitWert(const std::wstring& text) {
    if (auto d = DatumLesen(text)) return static_cast<double>(TageSeit1899(*d));
    if (auto u = UhrzeitLesen(text)) return Tagesanteil(*u);
    size_t a = 0;
    while (a < text.size() && text[a] == L' ') ++a;
    const size_t blank = text.find(L' ', a);
    if (blank == std::wstring::npos) return std::nullopt;
    auto d = DatumLesen(text.substr(0, blank));
    auto u = UhrzeitLesen(text.substr(blank + 1));
    if (!d || !u) return std::nullopt;
    const double tage = static_cast<double>(TageSeit1899(*d));
    return tage >= 0 ? tage + Tagesanteil(*u) : tage - Tagesanteil(*u);
}

}  // namespace tx::interpreter
