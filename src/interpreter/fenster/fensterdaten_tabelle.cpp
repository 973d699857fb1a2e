/*
 * Holds the one table that describes the entries of a window's data, and two lookups that turn an
 * entry name or a facet keyword into the entry's position. Both walk the rows from the top and
 * return the Index of the first match, or -1. The window searches walk the same rows and use that
 * Index to pick the criterion and the mask bit, so a row's Index, its place and its bit have to
 * agree.
 */
#include "interpreter/fenster/fensterdaten_tabelle.h"

namespace tx::interpreter {

namespace {
using EintragArt = FensterEintragArt;
// Bit(27) is 134217728, and the bits 0 to 27 together give 268435455, which is kMaskeAlle. The bit
// number is written by hand beside each row's FD_ constant, so a row that is moved or added needs
// both changed, and kMaskeAlle as well when the number of rows changes.
constexpr std::int32_t Bit(int i) { return std::int32_t{1} << i; }
}  // namespace

// clang-format off
const std::array<FensterEintragInfo, FensterEintragAnzahl> kFensterEintraege = {{
  {FD_Handle,         L"Handle",         Bit(0),  EintragArt::Zahl,     L"0",  L"HANDLE",         L"",        false},
  {FD_Titel,          L"Titel",          Bit(1),  EintragArt::Text,     L"",   L"TITEL",          L"",        true},
  {FD_Klasse,         L"Klasse",         Bit(2),  EintragArt::Text,     L"",   L"KLASSE",         L"",        false},
  {FD_Index,          L"Index",          Bit(3),  EintragArt::Zahl,     L"-1", L"INDEX",          L"",        false},
  {FD_Parent,         L"Parent",         Bit(4),  EintragArt::Zahl,     L"0",  L"PARENT",         L"",        true},
  {FD_ParentTitel,    L"ParentTitel",    Bit(5),  EintragArt::Text,     L"",   L"PARENTTITEL",    L"",        false},
  {FD_ParentKlasse,   L"ParentKlasse",   Bit(6),  EintragArt::Text,     L"",   L"PARENTKLASSE",   L"",        false},
  {FD_ParentIndex,    L"ParentIndex",    Bit(7),  EintragArt::Zahl,     L"-1", L"PARENTINDEX",    L"",        false},
  {FD_X,              L"X",              Bit(8),  EintragArt::Zahl,     L"0",  L"X",              L"",        true},
  {FD_Y,              L"Y",              Bit(9),  EintragArt::Zahl,     L"0",  L"Y",              L"",        true},
  {FD_Breite,         L"Breite",         Bit(10), EintragArt::Zahl,     L"0",  L"BREITE",         L"",        true},
  {FD_Hoehe,          L"Hoehe",          Bit(11), EintragArt::Zahl,     L"0",  L"H\u00D6HE",      L"",        true},
  {FD_Screen_X,       L"Screen_X",       Bit(12), EintragArt::Zahl,     L"",   L"SCREEN_X",       L"SCREENX", false},
  {FD_Screen_Y,       L"Screen_Y",       Bit(13), EintragArt::Zahl,     L"0",  L"SCREEN_Y",       L"SCREENY", false},
  {FD_Style,          L"Style",          Bit(14), EintragArt::Zahl,     L"0",  L"STYLE",          L"",        true},
  {FD_ExStyle,        L"ExStyle",        Bit(15), EintragArt::Zahl,     L"0",  L"EXSTYLE",        L"",        true},
  {FD_Enabled,        L"Enabled",        Bit(16), EintragArt::Wahrheit, L"0",  L"FREIGESCHALTET", L"",        true},
  {FD_Sichtbar,       L"Sichtbar",       Bit(17), EintragArt::Wahrheit, L"0",  L"SICHTBAR",       L"",        true},
  {FD_Checked,        L"Checked",        Bit(18), EintragArt::Wahrheit, L"0",  L"CHECKED",        L"",        true},
  {FD_ItemIndex,      L"ItemIndex",      Bit(19), EintragArt::Zahl,     L"-1", L"ITEMINDEX",      L"",        true},
  {FD_ItemsCount,     L"ItemsCount",     Bit(20), EintragArt::Zahl,     L"0",  L"ITEMSCOUNT",     L"",        false},
  {FD_Items,          L"Items",          Bit(21), EintragArt::Text,     L"",   L"ITEMS",          L"",        false},
  {FD_Farbe,          L"Farbe",          Bit(22), EintragArt::Zahl,     L"0",  L"FARBE",          L"",        false},
  {FD_EingabeFokus,   L"EingabeFokus",   Bit(23), EintragArt::Wahrheit, L"0",  L"EINGABEFOKUS",   L"",        true},
  {FD_ImVordergrund,  L"ImVordergrund",  Bit(24), EintragArt::Wahrheit, L"0",  L"IMVORDERGRUND",  L"",        true},
  {FD_ProzessID,      L"ProzessID",      Bit(25), EintragArt::Zahl,     L"0",  L"PROZESSID",      L"",        false},
  {FD_ExeName,        L"ExeName",        Bit(26), EintragArt::Text,     L"",   L"EXENAME",        L"",        false},
  {FD_FensterGroesse, L"FensterGroesse", Bit(27), EintragArt::Zahl,     L"0",  L"FENSTERGR\u00D6\u00DFE", L"", true},
}};
// clang-format on

int FensterEintragNachName(std::wstring_view name) {
    // Names and keywords are separate sets: "Hoehe" and "Enabled" are found here, while "HÖHE" and
    // "FREIGESCHALTET" are found only by the keyword lookup. "TITEL" gives -1 here because case
    // counts.
    for (const auto& e : kFensterEintraege)
        if (e.Name == name) return e.Index;
    return -1;
}

int FensterEintragNachFeld(std::wstring_view feldGross) {
    // Most rows have an empty FeldKurz. Without this line and the empty test in the loop, an empty
    // keyword would match the first row and read as FD_Handle.
    if (feldGross.empty()) return -1;
    // Both "SCREEN_X" and "SCREENX" give FD_Screen_X. Nothing is upper-cased here, so "Titel"
    // finds no row, and neither does the spelling "HOEHE".
    for (const auto& e : kFensterEintraege)
        if (e.Feld == feldGross || (!e.FeldKurz.empty() && e.FeldKurz == feldGross)) return e.Index;
    // The result must be tested before it is used as an index, as -1 lies outside the table.
    return -1;
}

}  // namespace tx::interpreter
