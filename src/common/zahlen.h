#pragma once
// Numbers, dates and times in text, by the program's German rules and never by the locale:
// decimal comma, dates "dd.mm.yyyy", times "hh:nn:ss".

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tx::common {

// A 32-bit signed integer: an optional "+" or "-", then at least one decimal digit, nothing
// else (no blanks, no hex or octal prefixes). Leading zeros are plain zeros: "0000002500" is 2500.
std::optional<int32_t> GanzzahlLesen(std::wstring_view text);
bool IstGanzzahl(std::wstring_view text);

// The same digits, up to 64 bits (time spans, file sizes).
std::optional<int64_t> Ganzzahl64Lesen(std::wstring_view text);

// A floating-point number with the decimal separator ",": optional sign, digits with at most one
// comma (at least one digit), optional exponent "E"/"e" with optional sign and digits. No
// blanks, no thousands separators, no "." as decimal point; the value must be finite.
std::optional<double> GleitkommazahlLesen(std::wstring_view text);
bool IstGleitkommazahl(std::wstring_view text);

// Fields in the order they compare: year, month, day.
struct Kalenderdatum {
    int Jahr = 1900;
    int Monat = 1;
    int Tag = 1;
    auto operator<=>(const Kalenderdatum&) const = default;
};

struct Tageszeit {
    int Stunde = 0;
    int Minute = 0;
    int Sekunde = 0;
    auto operator<=>(const Tageszeit&) const = default;
};

// "d.m.yyyy" or "dd.mm.yyyy" (surrounding blanks allowed), a real calendar day of the years
// 1 to 9999; nullopt otherwise.
std::optional<Kalenderdatum> DatumLesen(std::wstring_view text);
// "h:n", "h:n:s" with one or two digits each (surrounding blanks allowed); "7:5" is 07:05:00.
std::optional<Tageszeit> UhrzeitLesen(std::wstring_view text);

std::wstring DatumText(const Kalenderdatum& datum);  // "dd.mm.yyyy"
std::wstring UhrzeitText(const Tageszeit& zeit);     // "hh:nn:ss"

bool IstSchaltjahr(int jahr);
int TageImMonat(int jahr, int monat);

}  // namespace tx::common
