/*
 * Finds where a block of macro source ends and does small sums for intervals and dates.
 * BlockEndeErmitteln first settles on an opening line, below or above the given one, then
 * PassendesEnde counts nesting forward to its closer. Both read lines through
 * QuellzeileBeginntMit, and nothing is kept between calls.
 */
#include "interpreter/kern/bloecke.h"

#include <cmath>

#include "common/befehlszeile.h"
#include "interpreter/kern/makrothread.h"

namespace tx::interpreter {

bool QuellzeileBeginntMit(const QuelltextZeilen& quelle, const std::wstring& text, int zeile) {
    // This check lets callers ask for zeile + 1 on the last line.
    if (zeile < 0 || zeile >= static_cast<int>(quelle.size())) return false;
    return common::BeginntMitBefehl(text, quelle[static_cast<size_t>(zeile)]);
}

namespace {

// Both opener spellings count alike, so nesting does not tell which closer belongs to which.
bool Oeffnet(const QuelltextZeilen& q, int i) {
    return QuellzeileBeginntMit(q, L"begin", i) || QuellzeileBeginntMit(q, L"\u201E", i);
}
bool Schliesst(const QuelltextZeilen& q, int i) {
    return QuellzeileBeginntMit(q, L"end", i) || QuellzeileBeginntMit(q, L"\u201C", i);
}

// The closer that matches the opener at `oeffner`; -1 when the source ends first.
int PassendesEnde(const QuelltextZeilen& q, int oeffner) {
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

int BlockEndeErmitteln(const QuelltextZeilen& q, int zeile) {
    int oeffner = -1;
    if (Oeffnet(q, zeile + 1)) {
        oeffner = zeile + 1;
    } else {
        int offen = 0;  // closers met walking back, still waiting for their opener
        // The line itself is not examined, so from a closing line the walk reaches that line's own
        // opener.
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
    // Widened before multiplying: 1000 "Stunden" are 3600000000 ms, too many for 32 bits.
    return static_cast<int64_t>(anzahl) * faktor;
}

double DatumTeil(double datumZeit) { return std::floor(datumZeit); }

}  // namespace tx::interpreter
