#include "interpreter/kern/bloecke.h"

#include <cmath>

#include "interpreter/kern/makrothread.h"

namespace tx::interpreter {

bool QuellzeileBeginntMit(const TQuelltext& quelle, const std::wstring& text, int zeile) {
    if (zeile < 0 || zeile >= static_cast<int>(quelle.size())) return false;
    return ZeilentextBeginntMit(text, quelle[static_cast<size_t>(zeile)]);
}

namespace {

bool Oeffnet(const TQuelltext& q, int i) {
    return QuellzeileBeginntMit(q, L"begin", i) || QuellzeileBeginntMit(q, L"\u201E", i);
}
bool Schliesst(const TQuelltext& q, int i) {
    return QuellzeileBeginntMit(q, L"end", i) || QuellzeileBeginntMit(q, L"\u201C", i);
}

// The closer that matches the opener at `oeffner`; -1 when the source ends first.
int PassendesEnde(const TQuelltext& q, int oeffner) {
    int tiefe = 1;
    for (int i = oeffner + 1; i < static_cast<int>(q.size()); ++i) {
        if (Oeffnet(q, i))
            ++tiefe;
        else if (Schliesst(q, i) && --tiefe == 0)
            return i;
    }
    return -1;
}

}  // namespace

int BlockEndeErmitteln(const TQuelltext& q, int zeile) {
    int oeffner = -1;
    if (Oeffnet(q, zeile + 1)) {
        oeffner = zeile + 1;
    } else {
        int offen = 0;  // closers met walking back, still waiting for their opener
        for (int i = std::min(zeile, static_cast<int>(q.size())) - 1; i >= 0; --i) {
            if (Schliesst(q, i)) {
                ++offen;
            } else if (Oeffnet(q, i)) {
                if (offen == 0) {
                    oeffner = i;
                    break;
                }
                --offen;
            }
        }
    }
    if (oeffner < 0) return zeile;
    const int ende = PassendesEnde(q, oeffner);
    // A block that is never closed has no end to jump to.
    return ende < 0 ? zeile : ende;
}

int64_t IntervallMillisekunden(int32_t anzahl, const std::wstring& einheit) {
    int64_t faktor = 1;
    if (einheit == L"Sekunden")
        faktor = 1000;
    else if (einheit == L"Minuten")
        faktor = 60000;
    else if (einheit == L"Stunden")
        faktor = 3600000;
    return static_cast<int64_t>(anzahl) * faktor;
}

double DatumZeitWert(int jahr, int monat, int tag, int stunde, int minute, int sekunde) {
    // Days from the civil date (proleptic Gregorian), counted from 30.12.1899.
    auto tageSeit0 = [](int y, int m, int d) {
        y -= m <= 2;
        const int era = (y >= 0 ? y : y - 399) / 400;
        const int yoe = y - era * 400;
        const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return static_cast<int64_t>(era) * 146097 + doe;
    };
    const int64_t tage = tageSeit0(jahr, monat, tag) - tageSeit0(1899, 12, 30);
    return static_cast<double>(tage) + (stunde * 3600 + minute * 60 + sekunde) / 86400.0;
}

double DatumTeil(double datumZeit) { return std::floor(datumZeit); }

}  // namespace tx::interpreter
