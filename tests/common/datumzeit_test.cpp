#include "common/datumzeit.h"

#include <gtest/gtest.h>

#include <ctime>
#include <limits>

#include "support/zeitzone.h"
namespace tx::common {

namespace {

TEST(DatumZeit, SerialCalendarAndTextTable) {
    const struct {
        DatumZeit z;
        double serie;
        const wchar_t* text;
    } faelle[] = {
        {{1899, 12, 30, 0, 0, 0}, 0.0, L"30.12.1899 00:00:00"},
        {{1899, 12, 31, 12, 0, 0}, 1.5, L"31.12.1899 12:00:00"},
        // Before the zero day the fraction counts away from zero: the whole part stays the day.
        {{1899, 12, 29, 6, 0, 0}, -1.25, L"29.12.1899 06:00:00"},
        {{1900, 3, 1, 0, 0, 0}, 61.0, L"01.03.1900 00:00:00"},
        {{1970, 1, 1, 0, 0, 0}, 25569.0, L"01.01.1970 00:00:00"},
        {{2000, 2, 29, 23, 59, 59}, 36585.0 + 86399.0 / 86400.0, L"29.02.2000 23:59:59"},
        {{2024, 12, 31, 8, 5, 3}, 45657.0 + (8 * 3600 + 5 * 60 + 3) / 86400.0, L"31.12.2024 08:05:03"},
        {{1, 1, 1, 0, 0, 0}, -693593.0, L"01.01.0001 00:00:00"},
        {{9999, 12, 31, 23, 59, 59}, 2958465.0 + 86399.0 / 86400.0, L"31.12.9999 23:59:59"},
    };
    for (const auto& f : faelle) {
        EXPECT_NEAR(DatumZeitSerie(f.z), f.serie, 1e-9) << f.text;
        EXPECT_EQ(DatumZeitAusSerie(f.serie), f.z) << f.text;
        EXPECT_EQ(DatumZeitText(f.z), f.text);
    }
}

TEST(DatumZeit, EveryDayOfEightCenturiesHasTheNextNumber) {
    int64_t erwartet = TagesNummer({1600, 1, 1});
    EXPECT_EQ(erwartet, -109571);
    for (int jahr = 1600; jahr <= 2400; ++jahr)
        for (int monat = 1; monat <= 12; ++monat)
            for (int tag = 1; tag <= TageImMonat(jahr, monat); ++tag) {
                const Kalenderdatum d{jahr, monat, tag};
                ASSERT_EQ(TagesNummer(d), erwartet) << DatumText(d);
                ASSERT_EQ(DatumAusTagesNummer(erwartet), d) << DatumText(d);
                ++erwartet;
            }
}

TEST(DatumZeit, SerialsRoundToTheSecondAndStayInTheCalendar) {
    const struct {
        double serie;
        const wchar_t* text;
    } faelle[] = {
        {0.4999999, L"30.12.1899 12:00:00"},
        {0.99999999, L"31.12.1899 00:00:00"},   // the rounded second carries into the next day
        {-1.99999999, L"30.12.1899 00:00:00"},  // so it does before the zero day
        {1e300, L"31.12.9999 23:59:59"},
        {-1e300, L"01.01.0001 00:00:00"},
        {std::numeric_limits<double>::quiet_NaN(), L"30.12.1899 00:00:00"},
    };
    for (const auto& f : faelle) EXPECT_EQ(DatumZeitText(DatumZeitAusSerie(f.serie)), f.text) << f.serie;
}

#ifndef _WIN32
// The local clock follows the zone of the machine, not UTC: under each zone the local serial is the
// UTC serial plus the zone's offset.
TEST(DatumZeit, LocalNowFollowsTheZone) {
    const struct {
        const char* zone;
        double stunden;  // east of UTC
    } faelle[] = {{"UTC0", 0}, {"<+05>-5", 5}, {"<-0330>3:30", -3.5}};
    for (const auto& f : faelle) {
        const test::Zeitzone zone(f.zone);
        const std::time_t jetzt = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&jetzt, &utc);
        const double utcSerie =
            DatumZeitSerie({utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec});
        const double lokal = DatumZeitSerie(LokaleZeitJetzt());
        EXPECT_NEAR((lokal - utcSerie) * 24.0, f.stunden, 2.0 / 3600.0) << f.zone;
    }
}
#endif

}  // namespace

}  // namespace tx::common
