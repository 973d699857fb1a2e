/*
 * Converts a date, a time or both, written as d.m.yyyy h:nn:ss, into a number of days since
 * 30.12.1899 with the time of day as its fraction. DatumZeitWert reads the text from left to
 * right; Ziffern moves the index past the digits it takes. DatumGueltig has to accept a date
 * before TageSeit1899 counts it, since that function checks nothing itself. A text with a wrong
 * part or a rest gives nullopt.
 */
#include "interpreter/zahlwerte.h"

#include <cstdint>

namespace {

// Reads up to maxZiffern digits at i; nothing when there is none.
std::optional<int> Ziffern(const std::wstring& s, size_t& i, size_t maxZiffern) {
    size_t start = i;
    int wert = 0;
    while (i < s.size() && i - start < maxZiffern && s[i] >= L'0' && s[i] <= L'9') wert = wert * 10 + (s[i++] - L'0');
    if (i == start) return std::nullopt;
    return wert;
}

int64_t TageSeit1899(int tag, int monat, int jahr) {
    // Days from 01.01.0001 with the Gregorian rules, then shifted to 30.12.1899.
    auto schalt = [](int j) { return (j % 4 == 0 && j % 100 != 0) || j % 400 == 0; };
    static const int kMonat[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int64_t j = jahr - 1;
    int64_t tage = j * 365 + j / 4 - j / 100 + j / 400;
    for (int m = 1; m < monat; ++m) tage += kMonat[m - 1] + (m == 2 && schalt(jahr) ? 1 : 0);
    tage += tag;
    // 01.01.1900 counts to 693596 and so becomes 2.
    return tage - 693594;
}

bool DatumGueltig(int tag, int monat, int jahr) {
    static const int kMonat[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (jahr < 1 || jahr > 9999 || monat < 1 || monat > 12 || tag < 1) return false;
    const bool schalt = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    // The month is in range by now, as the index needs; 29.02.2000 passes, 29.02.1900 does not.
    return tag <= kMonat[monat - 1] + (monat == 2 && schalt ? 1 : 0);
}

}  // namespace

std::optional<double> DatumZeitWert(const std::wstring& text) {
    std::wstring s = text;
    while (!s.empty() && s.front() == L' ') s.erase(s.begin());
    while (!s.empty() && s.back() == L' ') s.pop_back();
    size_t i = 0;
    double wert = 0;
    bool datum = false;
    // Date part: d.m.yyyy (a two-digit year counts from 2000 below 50, else from 1900).
    {
        // An index of its own: in 12:30 the 12 is read here, no dot follows, and the time part
        // starts again at i = 0.
        size_t j = 0;
        auto tag = Ziffern(s, j, 2);
        if (tag && j < s.size() && s[j] == L'.') {
            ++j;
            auto monat = Ziffern(s, j, 2);
            if (!monat || j >= s.size() || s[j] != L'.') return std::nullopt;
            ++j;
            size_t jahrAnfang = j;
            auto jahr = Ziffern(s, j, 4);
            if (!jahr) return std::nullopt;
            int y = *jahr;
            // The number of digits typed decides, not the value: 49 becomes 2049, 50 becomes 1950,
            // 0049 stays 49.
            if (j - jahrAnfang <= 2) y += y < 50 ? 2000 : 1900;
            if (!DatumGueltig(*tag, *monat, y)) return std::nullopt;
            wert = static_cast<double>(TageSeit1899(*tag, *monat, y));
            datum = true;
            i = j;
            if (i == s.size()) return wert;
            if (s[i] != L' ') return std::nullopt;
            while (i < s.size() && s[i] == L' ') ++i;
        }
    }
    // Time part: h:nn[:ss].
    auto stunde = Ziffern(s, i, 2);
    if (!stunde || i >= s.size() || s[i] != L':') return std::nullopt;
    ++i;
    auto minute = Ziffern(s, i, 2);
    if (!minute) return std::nullopt;
    int sekunde = 0;
    if (i < s.size() && s[i] == L':') {
        ++i;
        auto sek = Ziffern(s, i, 2);
        if (!sek) return std::nullopt;
        sekunde = *sek;
    }
    if (i != s.size() || *stunde > 23 || *minute > 59 || sekunde > 59) return std::nullopt;
    const double zeit = (*stunde * 3600 + *minute * 60 + sekunde) / 86400.0;
    // Before 30.12.1899 the day is negative and the time is subtracted: 29.12.1899 18:00 is -1 -
    // 0.75 = -1.75.
    return datum ? (wert >= 0 ? wert + zeit : wert - zeit) : zeit;
}
