// Blocks and loops over a macro's source lines: matching "begin"/"end" (and
// the comment-block marks "„"/"“"), and the done test of the loop kinds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "interpreter/kern/quelltext.h"

namespace tx::interpreter {

// False when the index is outside the lines; else BeginntMitBefehl on that line.
bool QuellzeileBeginntMit(const QuelltextZeilen& quelle, const std::wstring& text, int zeile);

// The closing line of the block that belongs to header line `zeile` (or that
// `zeile` lies in); `zeile` itself when there is no opener.
int BlockEndeErmitteln(const QuelltextZeilen& quelle, int zeile);

// Milliseconds of an interval: the count times the unit word ("Sekunden",
// "Minuten", "Stunden"; anything else milliseconds), in 64 bits.
int64_t IntervallMillisekunden(int32_t anzahl, const std::wstring& einheit);

// The calendar day of a date-time value (its whole days).
double DatumTeil(double datumZeit);

}  // namespace tx::interpreter
