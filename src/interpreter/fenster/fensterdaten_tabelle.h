#pragma once
// The 28 entries of a window's data in their fixed order: entry name, mask bit, the keywords by which
// macros name them and the kind of value each holds. Everything that needs a name, a keyword or a mask
// bit of an entry reads it from this one table.

#include <array>
#include <cstdint>
#include <string_view>

#include "interpreter/werte/variablen.h"

namespace tx::interpreter {

enum class FensterEintragArt { Zahl, Text, Wahrheit };

// Entry positions are those of FensterFeld (FD_Handle .. FD_FensterGroesse), also the bit positions of the
// case and exactness masks of window searches.
inline constexpr int FensterEintragAnzahl = FD_Anzahl;

struct FensterEintragInfo {
    int Index;
    std::wstring_view Name;  // entry name, compared case-sensitively
    std::int32_t Maske;      // 2 to the power of Index
    FensterEintragArt Art;
    std::wstring_view StandardText;  // text of the entry at its default
    std::wstring_view Feld;          // the variable-facet keyword, upper-cased
    std::wstring_view FeldKurz;      // a second facet keyword ("SCREENX"), or empty
    bool Anpassbar;                  // Fenster_Anpassen changes it under the facet keyword
};

extern const std::array<FensterEintragInfo, FensterEintragAnzahl> kFensterEintraege;

// All 28 mask bits.
inline constexpr std::int32_t kMaskeAlle = 0x0FFFFFFF;

// Position of the entry with this exact name, or -1.
int FensterEintragNachName(std::wstring_view name);

// Position of the entry that an upper-cased facet keyword ("HÖHE", "SCREENX", "FREIGESCHALTET") reads,
// or -1 for any other keyword.
int FensterEintragNachFeld(std::wstring_view feldGross);

}  // namespace tx::interpreter
