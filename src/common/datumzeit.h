#pragma once
// Points in local time: the local clock, the date serial (days since 30.12.1899 with the time of
// day as fraction, as the program stores and compares dates) and the German text
// "dd.mm.yyyy hh:nn:ss".

#include <compare>
#include <cstdint>
#include <string>

#include "common/zahlen.h"

namespace tx::common {

struct DatumZeit {
    int Jahr = 1900, Monat = 1, Tag = 1, Stunde = 0, Minute = 0, Sekunde = 0;
    Kalenderdatum Datum() const { return {Jahr, Monat, Tag}; }
    Tageszeit Uhrzeit() const { return {Stunde, Minute, Sekunde}; }
    auto operator<=>(const DatumZeit&) const = default;
};

DatumZeit AlsDatumZeit(const Kalenderdatum& datum, const Tageszeit& zeit = {});

// The local date and time now, to the second.
DatumZeit LokaleZeitJetzt();

// "dd.mm.yyyy hh:nn:ss"
std::wstring DatumZeitText(const DatumZeit& z);

// Days from 30.12.1899 to the day (negative before it), in the proleptic Gregorian calendar.
int64_t TagesNummer(const Kalenderdatum& datum);
Kalenderdatum DatumAusTagesNummer(int64_t tage);

// The time of day as a fraction of the day.
double Tagesanteil(const Tageszeit& zeit);

// The date serial: the day number, and the time of day as fraction. Before 30.12.1899 the fraction
// counts away from zero (-1.25 is 29.12.1899 06:00), so that the whole part is always the day.
double DatumZeitSerie(const DatumZeit& z);
// Back from a serial, rounded to the nearest second; a serial beyond the years 1 to 9999 gives
// the nearest day of that range.
DatumZeit DatumZeitAusSerie(double serie);

}  // namespace tx::common
