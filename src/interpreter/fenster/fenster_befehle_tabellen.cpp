/*
 * Translates the words of the window commands into numbers and enum values through constant
 * tables, and decides which messages may be sent to which window. The lookups compare exactly and
 * report an unknown word as Keiner, Keine or an empty optional. NachrichtPruefen is the entry to
 * the message rules and picks one of two filters, depending on whether the target window is our
 * own. The functions keep no state between calls.
 */
#include "interpreter/fenster/fenster_befehle_tabellen.h"

#include <utility>

#include "common/deutsch.h"
#include "interpreter/fenster/fensterdaten_tabelle.h"

namespace tx::interpreter {

namespace {
constexpr std::uint32_t kHScroll = 0x0114, kVScroll = 0x0115;

struct Richtung {
    std::wstring_view wort;
    ScrollNachricht n;
};
// Horizontal and vertical directions share their wParam values, and only the message tells them
// apart: 0 and 1 move one step, 2 and 3 a page, 6 and 7 to the ends.
constexpr Richtung kRichtungen[] = {
    {L"Links", {kHScroll, 0}},
    {L"Rechts", {kHScroll, 1}},
    {L"Oben", {kVScroll, 0}},
    {L"Unten", {kVScroll, 1}},
    {L"Ganz links", {kHScroll, 6}},
    {L"Ganz rechts", {kHScroll, 7}},
    {L"Ganz oben", {kVScroll, 6}},
    {L"Ganz unten", {kVScroll, 7}},
    {L"Seite nach links", {kHScroll, 2}},
    {L"Seite nach rechts", {kHScroll, 3}},
    {L"Seite nach oben", {kVScroll, 2}},
    {L"Seite nach unten", {kVScroll, 3}},
};

// Serves two purposes: BenannteNachricht looks names up here, and NachrichtAnEigenesFensterErlaubt
// lets every number listed here through to our own windows. A new row therefore also widens that
// filter.
constexpr std::pair<std::wstring_view, std::uint32_t> kNachrichten[] = {
    {L"WM_COPYDATA", 0x004A},    {L"WM_KEYDOWN", 0x0100},     {L"WM_KEYUP", 0x0101},
    {L"WM_LBUTTONDOWN", 0x0201}, {L"WM_LBUTTONUP", 0x0202},   {L"WM_MBUTTONDOWN", 0x0207},
    {L"WM_MBUTTONUP", 0x0208},   {L"WM_RBUTTONDOWN", 0x0204}, {L"WM_RBUTTONUP", 0x0205},
};

constexpr std::pair<std::wstring_view, FensterTyp> kTypen[] = {
    {L"Desktop", FensterTyp::Desktop},
    {L"Fenster im Vordergrund", FensterTyp::Vordergrund},
    {L"Fenster unter Mausposition", FensterTyp::UnterMaus},
    {L"Fenster mit Eingabefokus", FensterTyp::EingabeFokus},
    {L"Parent", FensterTyp::Parent},
    {L"MakroFenster", FensterTyp::MakroFenster},
    {L"KXWebBrowser", FensterTyp::Browser},
};

// Only properties without an entry of their own in the window data belong here; AnpassungAusText
// finds the others through kFensterEintraege. The words must be in upper case, since the argument
// arrives that way and is compared exactly.
constexpr std::pair<std::wstring_view, Anpassung> kAnpassungen[] = {
    {L"HORIZONTAL ZENTRIEREN", Anpassung::HorizontalZentrieren},
    {L"VERTIKAL ZENTRIEREN", Anpassung::VertikalZentrieren},
    {L"MITTIG ZENTRIEREN", Anpassung::MittigZentrieren},
    {L"IMMER IM VORDERGRUND", Anpassung::ImmerImVordergrund},
    {L"TRANSPARENZ", Anpassung::Transparenz},
    {L"FENSTERFORM", Anpassung::Fensterform},
    {L"TRANSP. FARBE", Anpassung::TranspFarbe},
};
}  // namespace

FensterTyp FensterTypAusText(std::wstring_view typ) {
    for (const auto& [wort, t] : kTypen)
        if (wort == typ) return t;
    return FensterTyp::Keiner;
}

std::optional<ScrollNachricht> ScrollRichtung(std::wstring_view richtung) {
    for (const auto& r : kRichtungen)
        if (r.wort == richtung) return r.n;
    return std::nullopt;
}

std::optional<std::uint32_t> BenannteNachricht(std::wstring_view name) {
    for (const auto& [wort, n] : kNachrichten)
        if (wort == name) return n;
    return std::nullopt;
}

// Fixed names must match in full, while the two beginnings cover class families whose names vary
// at the end. A class missing here is treated as no system class, which lets WM_USER messages
// through if klasseVonUns is set.
bool IstSystemKlasse(std::wstring_view klasse) {
    static constexpr std::wstring_view kGenau[] = {
        L"Edit",
        L"Button",
        L"ComboBox",
        L"ComboLBox",
        L"ListBox",
        L"ScrollBar",
        L"Static",
        L"MDIClient",
        L"#32768",
        L"#32770",
        L"SysTabControl32",
        L"SysTreeView32",
        L"SysListView32",
        L"SysHeader32",
        L"SysLink",
        L"SysDateTimePick32",
        L"SysMonthCal32",
        L"SysIPAddress32",
        L"SysAnimate32",
        L"SysPager",
        L"tooltips_class32",
        L"ToolbarWindow32",
        L"ReBarWindow32",
        L"ComboBoxEx32",
        L"NativeFontCtl",
    };
    static constexpr std::wstring_view kAnfaenge[] = {L"RichEdit", L"msctls_"};
    for (const auto k : kGenau)
        if (common::GleichOhneGrossKlein(klasse, k)) return true;
    // "RichEdit20W" is cut to its first eight characters and matches "RichEdit"; a class name
    // shorter than the beginning is passed over.
    for (const auto k : kAnfaenge)
        if (klasse.size() >= k.size() && common::GleichOhneGrossKlein(klasse.substr(0, k.size()), k)) return true;
    return false;
}

bool NachrichtAnEigenesFensterErlaubt(std::uint32_t n, std::wstring_view klasse, bool klasseVonUns) {
    if (n == kWmCopyData) return true;
    for (const auto& [wort, m] : kNachrichten)
        if (m == n) return true;
    // Numbers from 0x8000 to 0xBFFF lie in neither range and are refused, even for a class of our
    // own.
    const bool benutzer = n >= 0x0400 && n <= 0x7FFF;     // WM_USER range
    const bool registriert = n >= 0xC000 && n <= 0xFFFF;  // registered messages
    // Both conditions on the class are needed: 0x0401 passes to a class of our own with a name of
    // its own, but is refused if that class is called "Edit" or klasseVonUns is false.
    return (benutzer || registriert) && klasseVonUns && !IstSystemKlasse(klasse);
}

bool NachrichtMitUmkopiertemZeiger(std::uint32_t n) {
    static constexpr std::uint32_t kMitZeiger[] = {
        0x000C,  // WM_SETTEXT
        0x000D,  // WM_GETTEXT
        0x001A,  // WM_SETTINGCHANGE
        0x00C2,  // EM_REPLACESEL
        0x00C4,  // EM_GETLINE
        0x0143,  // CB_ADDSTRING
        0x0145,  // CB_DIR
        0x0148,  // CB_GETLBTEXT
        0x014A,  // CB_INSERTSTRING
        0x014C,  // CB_FINDSTRING
        0x014D,  // CB_SELECTSTRING
        0x0158,  // CB_FINDSTRINGEXACT
        0x0180,  // LB_ADDSTRING
        0x0181,  // LB_INSERTSTRING
        0x0189,  // LB_GETTEXT
        0x018C,  // LB_SELECTSTRING
        0x018D,  // LB_DIR
        0x018F,  // LB_FINDSTRING
        0x01A2,  // LB_FINDSTRINGEXACT
    };
    for (std::uint32_t m : kMitZeiger)
        if (m == n) return true;
    return false;
}

// The class arguments matter only for our own windows and lParam only for those of other programs.
// WM_GETTEXT (0x000D) with lParam 1 gives Zeiger for another program's window and Nein with lParam
// 0; for our own window it gives EigenesFenster in both cases, because the named messages do not
// include it.
NachrichtVerweigert NachrichtPruefen(std::uint32_t nachricht, std::intptr_t lParam, bool eigenesFenster,
                                     std::wstring_view klasse, bool klasseVonUns) {
    if (eigenesFenster)
        return NachrichtAnEigenesFensterErlaubt(nachricht, klasse, klasseVonUns) ? NachrichtVerweigert::Nein
                                                                                 : NachrichtVerweigert::EigenesFenster;
    return NachrichtMitUmkopiertemZeiger(nachricht) && lParam != 0 ? NachrichtVerweigert::Zeiger
                                                                   : NachrichtVerweigert::Nein;
}

Anpassung AnpassungAusText(std::wstring_view g) {
    for (const auto& [wort, a] : kAnpassungen)
        if (wort == g) return a;
    // The other properties are entries of the window data, named by their facet keywords.
    const int i = FensterEintragNachFeld(g);
    // The test for a negative index has to come first, as the other two use it to read the table.
    // An entry not marked Anpassbar is refused, and so is a word that differs from the entry's own
    // keyword, even if the lookup returned an index.
    if (i < 0 || !kFensterEintraege[i].Anpassbar || g != kFensterEintraege[i].Feld) return Anpassung::Keine;
    // An entry marked Anpassbar in the table still needs its case here; without one it ends in the
    // default and is reported as Keine.
    switch (i) {
        case FD_Titel: return Anpassung::Titel;
        case FD_Parent: return Anpassung::Parent;
        case FD_X: return Anpassung::X;
        case FD_Y: return Anpassung::Y;
        case FD_Breite: return Anpassung::Breite;
        case FD_Hoehe: return Anpassung::Hoehe;
        case FD_Style: return Anpassung::Style;
        case FD_ExStyle: return Anpassung::ExStyle;
        case FD_Enabled: return Anpassung::Freigeschaltet;
        case FD_Sichtbar: return Anpassung::Sichtbar;
        case FD_Checked: return Anpassung::Checked;
        case FD_ItemIndex: return Anpassung::ItemIndex;
        case FD_EingabeFokus: return Anpassung::EingabeFokus;
        case FD_ImVordergrund: return Anpassung::ImVordergrund;
        case FD_FensterGroesse: return Anpassung::FensterGroesse;
        default: return Anpassung::Keine;
    }
}

}  // namespace tx::interpreter
