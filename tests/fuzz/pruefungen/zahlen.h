/*
 * Decodes one input as Windows-1252 text and hands the same text to every reader in turn: whole
 * numbers, floating-point numbers, truth values, dates and times. A text that a reader rejects
 * skips that reader's round trip. The first contradiction ends the function with a message quoting
 * the text in question, and an empty string means that none was found, which is the answer Melden
 * expects.
 */
#pragma once
// Numbers, dates and times: each reader agrees with its test, and what it reads it writes so that it
// reads the same value back; dates are real calendar days, times real times of day.

#include <string>

#include "common/zahlen.h"
#include "fuzz/pruefungen/pruefung.h"

namespace tx::fuzz {

inline std::string ZahlenPruefen(std::string_view bytes) {
    using namespace common;
    const std::wstring text = AlsText(bytes);
    const auto ganz = GanzzahlLesen(text);
    if (ganz.has_value() != IstGanzzahl(text)) return "IstGanzzahl disagrees with GanzzahlLesen: " + Zeigen(text);
    if (ganz && GanzzahlLesen(std::to_wstring(*ganz)) != ganz) return "integer does not read back: " + Zeigen(text);
    if (const auto lang = Ganzzahl64Lesen(text); lang && Ganzzahl64Lesen(std::to_wstring(*lang)) != lang)
        return "64-bit integer does not read back: " + Zeigen(text);
    // The implication runs one way only: a text too large for 32 bits may still read in 64.
    if (ganz && Ganzzahl64Lesen(text) != std::optional<int64_t>(*ganz))
        return "a 32-bit integer reads otherwise in 64 bits: " + Zeigen(text);
    const auto zahl = GleitkommazahlLesen(text);
    if (zahl.has_value() != IstGleitkommazahl(text))
        return "IstGleitkommazahl disagrees with GleitkommazahlLesen: " + Zeigen(text);
    // Subtracting a number from itself gives 0 only when it is finite; infinity and NaN both give
    // NaN, which equals nothing, so the negated comparison catches both.
    if (zahl && !(*zahl - *zahl == 0)) return "a floating-point number is not finite: " + Zeigen(text);
    if (const auto w = WahrheitAusText(text); ganz && w != std::optional<bool>(*ganz != 0))
        return "an integer is no truth value: " + Zeigen(text);
    if (const auto d = DatumLesen(text)) {
        if (d->Jahr < 1 || d->Jahr > 9999 || d->Monat < 1 || d->Monat > 12 || d->Tag < 1 ||
            d->Tag > TageImMonat(d->Jahr, d->Monat))
            return "no calendar day: " + Zeigen(text);
        if (DatumLesen(DatumText(*d)) != d) return "date does not read back: " + Zeigen(DatumText(*d));
    }
    if (const auto z = UhrzeitLesen(text)) {
        if (z->Stunde < 0 || z->Stunde > 23 || z->Minute < 0 || z->Minute > 59 || z->Sekunde < 0 || z->Sekunde > 59)
            return "no time of day: " + Zeigen(text);
        if (UhrzeitLesen(UhrzeitText(*z)) != z) return "time does not read back: " + Zeigen(UhrzeitText(*z));
    }
    return {};
}

}  // namespace tx::fuzz
