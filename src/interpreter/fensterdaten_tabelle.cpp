/*
 * Holds the constant table of window data entries and two lookups over it. A row ties an index
 * constant to its name, a one-bit mask, a kind, a text, its capitalised field words and a flag;
 * the masks run from bit 0 to bit 27 in row order. One lookup compares the name column, the other
 * the field words, and both hand back the index stored in the row, or -1. Neither changes
 * anything, so the order of calls does not matter.
 */
#include "interpreter/fensterdaten_tabelle.h"

namespace {
using A = FensterEintragArt;
// A mask with bit i set: Bit(4) is 16, Bit(27) is 134217728. In 32 signed bits i may go up to 30
// before the mask stops being positive, which leaves room for three more rows.
constexpr std::int32_t Bit(int i) { return std::int32_t{1} << i; }
}  // namespace

// clang-format off
const std::array<FensterEintragInfo, FensterEintragAnzahl> kFensterEintraege = {{
  {feHandle,         L"Handle",         Bit(0),  A::Zahl,     L"0",  L"HANDLE",         L"",        false},
  {feTitel,          L"Titel",          Bit(1),  A::Text,     L"",   L"TITEL",          L"",        true},
  {feKlasse,         L"Klasse",         Bit(2),  A::Text,     L"",   L"KLASSE",         L"",        false},
  {feIndex,          L"Index",          Bit(3),  A::Zahl,     L"-1", L"INDEX",          L"",        false},
  {feParent,         L"Parent",         Bit(4),  A::Zahl,     L"0",  L"PARENT",         L"",        true},
  {feParentTitel,    L"ParentTitel",    Bit(5),  A::Text,     L"",   L"PARENTTITEL",    L"",        false},
  {feParentKlasse,   L"ParentKlasse",   Bit(6),  A::Text,     L"",   L"PARENTKLASSE",   L"",        false},
  {feParentIndex,    L"ParentIndex",    Bit(7),  A::Zahl,     L"-1", L"PARENTINDEX",    L"",        false},
  {feX,              L"X",              Bit(8),  A::Zahl,     L"0",  L"X",              L"",        true},
  {feY,              L"Y",              Bit(9),  A::Zahl,     L"0",  L"Y",              L"",        true},
  {feBreite,         L"Breite",         Bit(10), A::Zahl,     L"0",  L"BREITE",         L"",        true},
  {feHoehe,          L"Hoehe",          Bit(11), A::Zahl,     L"0",  L"H\u00D6HE",      L"",        true},
  {feScreen_X,       L"Screen_X",       Bit(12), A::Zahl,     L"",   L"SCREEN_X",       L"SCREENX", false},
  {feScreen_Y,       L"Screen_Y",       Bit(13), A::Zahl,     L"0",  L"SCREEN_Y",       L"SCREENY", false},
  {feStyle,          L"Style",          Bit(14), A::Zahl,     L"0",  L"STYLE",          L"",        true},
  {feExStyle,        L"ExStyle",        Bit(15), A::Zahl,     L"0",  L"EXSTYLE",        L"",        true},
  {feEnabled,        L"Enabled",        Bit(16), A::Wahrheit, L"0",  L"FREIGESCHALTET", L"",        true},
  {feSichtbar,       L"Sichtbar",       Bit(17), A::Wahrheit, L"0",  L"SICHTBAR",       L"",        true},
  {feChecked,        L"Checked",        Bit(18), A::Wahrheit, L"0",  L"CHECKED",        L"",        true},
  {feItemIndex,      L"ItemIndex",      Bit(19), A::Zahl,     L"-1", L"ITEMINDEX",      L"",        true},
  {feItemsCount,     L"ItemsCount",     Bit(20), A::Zahl,     L"0",  L"ITEMSCOUNT",     L"",        false},
  {feItems,          L"Items",          Bit(21), A::Text,     L"",   L"ITEMS",          L"",        false},
  {feFarbe,          L"Farbe",          Bit(22), A::Zahl,     L"0",  L"FARBE",          L"",        false},
  {feEingabeFokus,   L"EingabeFokus",   Bit(23), A::Wahrheit, L"0",  L"EINGABEFOKUS",   L"",        true},
  {feImVordergrund,  L"ImVordergrund",  Bit(24), A::Wahrheit, L"0",  L"IMVORDERGRUND",  L"",        true},
  {feProzessID,      L"ProzessID",      Bit(25), A::Zahl,     L"0",  L"PROZESSID",      L"",        false},
  {feExeName,        L"ExeName",        Bit(26), A::Text,     L"",   L"EXENAME",        L"",        false},
  {feFensterGroesse, L"FensterGroesse", Bit(27), A::Zahl,     L"0",  L"FENSTERGR\u00D6\u00DFE", L"", true},
}};
// clang-format on

int FensterEintragNachName(std::wstring_view name) {
  // The comparison is exact, with no case folding: "Titel" is found, "TITEL" is not.
  for (const auto& e : kFensterEintraege)
    if (e.Name == name) return e.Index;
  // Also the result for an empty name, since no row has one. Check for -1 before using the result
  // as an array index.
  return -1;
}

// Expects the word in capitals already, umlauts included: the entry named "Hoehe" is found here as
// "HÖHE", not as "HOEHE".
int FensterEintragNachFeld(std::wstring_view feldGross) {
  if (feldGross.empty()) return -1;
  // Two rows have a second spelling, so "SCREEN_X" and "SCREENX" both give feScreen_X. In the
  // others it is empty and must not count as a match.
  for (const auto& e : kFensterEintraege)
    if (e.Feld == feldGross || (!e.FeldKurz.empty() && e.FeldKurz == feldGross)) return e.Index;
  return -1;
}
