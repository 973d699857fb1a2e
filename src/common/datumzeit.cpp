/*
 * Converts between calendar dates, day numbers and floating-point serials. A serial is split into
 * day and seconds, and the day goes through DatumAusTagesNummer, the inverse of TagesNummer; both
 * rely on the same kTagNull offset. Internally years begin on 1 March, which puts the leap day
 * last.
 */
#include "common/datumzeit.h"

#include <cmath>
#include <ctime>

namespace tx::common {

namespace {

// Days between 01.03.0000 and 30.12.1899 in the scheme of TageSeitNull.
constexpr int64_t kTagNull = 693899;
// Day numbers of 01.01.0001 and 31.12.9999.
constexpr int64_t kErsterTag = -693593;
constexpr int64_t kLetzterTag = 2958465;

// Days since 01.03.0000, counting in 400-year eras so that every year is handled alike.
int64_t TageSeitNull(int64_t jahr, int monat, int tag) {
    // January and February count as the end of the previous year.
    jahr -= monat <= 2;
    // Subtracting 399 turns truncation into rounding down, so year -1 falls into era -1.
    const int64_t era = (jahr >= 0 ? jahr : jahr - 399) / 400;
    const int64_t jahrInEra = jahr - era * 400;
    // Gives the days before the month, counted from March: 0 for March, 31 for April, (153 * 2 +
    // 2) / 5 = 61 for May.
    const int64_t tagImJahr = (153 * (monat + (monat > 2 ? -3 : 9)) + 2) / 5 + tag - 1;
    const int64_t tagInEra = jahrInEra * 365 + jahrInEra / 4 - jahrInEra / 100 + tagImJahr;
    return era * 146097 + tagInEra;
}

}  // namespace

DatumZeit AlsDatumZeit(const Kalenderdatum& datum, const Tageszeit& zeit) {
    return {datum.Jahr, datum.Monat, datum.Tag, zeit.Stunde, zeit.Minute, zeit.Sekunde};
}

std::wstring DatumZeitText(const DatumZeit& z) { return DatumText(z.Datum()) + L" " + UhrzeitText(z.Uhrzeit()); }

int64_t TagesNummer(const Kalenderdatum& datum) { return TageSeitNull(datum.Jahr, datum.Monat, datum.Tag) - kTagNull; }

Kalenderdatum DatumAusTagesNummer(int64_t tage) {
    const int64_t z = tage + kTagNull;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t tagInEra = z - era * 146097;
    // Takes the leap days out before dividing. Without the last term, day 146096, the 29 February
    // closing an era, would give year 400 instead of 399.
    const int64_t jahrInEra = (tagInEra - tagInEra / 1460 + tagInEra / 36524 - tagInEra / 146096) / 365;
    const int64_t tagImJahr = tagInEra - (365 * jahrInEra + jahrInEra / 4 - jahrInEra / 100);
    const int64_t m = (5 * tagImJahr + 2) / 153;
    Kalenderdatum d;
    d.Tag = static_cast<int>(tagImJahr - (153 * m + 2) / 5 + 1);
    d.Monat = static_cast<int>(m < 10 ? m + 3 : m - 9);
    d.Jahr = static_cast<int>(jahrInEra + era * 400 + (d.Monat <= 2 ? 1 : 0));
    return d;
}

double Tagesanteil(const Tageszeit& zeit) { return (zeit.Stunde * 3600 + zeit.Minute * 60 + zeit.Sekunde) / 86400.0; }

double DatumZeitSerie(const DatumZeit& z) {
    const double tage = static_cast<double>(TagesNummer(z.Datum()));
    const double anteil = Tagesanteil(z.Uhrzeit());
    return tage >= 0 ? tage + anteil : tage - anteil;
}

DatumZeit DatumZeitAusSerie(double serie) {
    // NaN and infinities would make the integer cast below undefined; they become day 0,
    // 30.12.1899.
    if (!std::isfinite(serie)) serie = 0;
    if (serie < static_cast<double>(kErsterTag)) serie = static_cast<double>(kErsterTag);
    constexpr double kLetzteSekunde = static_cast<double>(kLetzterTag) + 86399.0 / 86400.0;
    if (serie > kLetzteSekunde) serie = kLetzteSekunde;
    int64_t tag = static_cast<int64_t>(serie);  // toward zero: the day, before 30.12.1899 too
    // The absolute value makes the fraction count forward within the day: -1.25 gives day -1 and
    // 21600 seconds, 06:00.
    int64_t sekunden = std::llround(std::fabs(serie - static_cast<double>(tag)) * 86400.0);
    // Rounding can reach a full day: 1.999999 gives 86400 seconds and becomes day 2, 00:00:00. The
    // upper clamp at 23:59:59 keeps this from passing the last day.
    if (sekunden >= 86400) {
        sekunden -= 86400;
        ++tag;
    }
    DatumZeit z = AlsDatumZeit(DatumAusTagesNummer(tag));
    z.Stunde = static_cast<int>(sekunden / 3600);
    z.Minute = static_cast<int>(sekunden / 60 % 60);
    z.Sekunde = static_cast<int>(sekunden % 60);
    return z;
}

#ifndef _WIN32
// Native build: the C library's local time (the zone of TZ).
DatumZeit LokaleZeitJetzt() {
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
    localtime_r(&jetzt, &t);
    // The C library counts years from 1900 and months from 0.
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}
#endif

}  // namespace tx::common
