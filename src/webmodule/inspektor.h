#pragma once
// What the element inspector (TformTools) does with a snapshot without a window: the grid's rows, the
// values the grid and the multi-line view write back, the search and actions of "Set Element", the
// text of the element list, and the zoom dialog's number.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "webmodule/web_befehle.h"

namespace tx::webmodule {

// The grid's rows, in order.
inline constexpr size_t kInspektorZeilen = 26;
const std::array<const wchar_t*, kInspektorZeilen>& InspektorSchluessel();
// The row of a key; -1 for none.
int InspektorZeile(const std::wstring& schluessel);
// The snapshot value a key stands for ("Screen_X (ohne Frames)" → Screen_X); nothing for "Items"
// and any unknown key.
std::optional<std::wstring> WertNameVon(const std::wstring& schluessel);
// The four rows whose values are long texts, shown in full only in the multi-line view.
bool IstLangerText(const std::wstring& schluessel);

// A snapshot value by name; nothing where it was not read or the name is none.
std::optional<std::wstring> SchnappschussWert(const TElemente& e, const std::wstring& name);

// What the grid shows of a snapshot: the text of each row and the pick list of "Items".
struct InspektorAnzeige {
    std::array<std::wstring, kInspektorZeilen> Texte;
    std::vector<std::wstring> Items;
};
InspektorAnzeige EigenschaftenAnzeigen(const TElemente& e);

// The multi-line view's text for a row: the full value of a long text, the item texts one per line
// (CR LF) for "Items", else the row's grid text.
std::wstring AnsichtText(const TElemente& e, const std::wstring& schluessel, const std::wstring& gridText);

// A text typed into the grid, stored for the rows that take it; false for the others ("Items" and the
// long texts), which keep their values.
bool GridTextSpeichern(TElemente& e, const std::wstring& schluessel, const std::wstring& text);
// The multi-line view's text stored for a row without its line breaks; for "Items" one entry per line,
// the entries there keep their values and new ones get an empty value. False for an unknown key.
bool AnsichtSpeichern(TElemente& e, const std::wstring& schluessel, const std::wstring& text);

// What the test tab asks for besides the grid.
struct TestEingaben {
    std::wstring Value, Index, HScrollPos, VScrollPos, Event;
    bool ScrollIntoView = false, Fokus = false, Checked = false, Klick = false;
    bool CaseSensitiv = false, Komplett = false;
};
// The search and the actions of "Set Element". The actions in the order they are applied, each
// with its value.
struct SetElementPlan {
    ElementSuchDaten Kriterien;
    std::vector<std::pair<ElementAktion, std::wstring>> Aktionen;
};
// Every row whose grid text is not empty gives its criterion, with the value of the snapshot (the
// items' texts joined with CR LF for "Items"); "IsReady" gives none. An empty field or a clear check
// box gives no action; "Checked" can only set the mark.
SetElementPlan SetElementPlanen(const TElemente& e, const std::array<std::wstring, kInspektorZeilen>& gridTexte,
                                const TestEingaben& eingaben);

// The element list as the "Elemente" tab shows it: the first `anzahl` elements, each a block of its
// values ending in an empty line, a line of 117 "=" and an empty line; lines joined with CR LF.
std::wstring ElementListeText(const std::vector<TElemente>& liste, int anzahl);

// The zoom dialog's field as a percentage; -1 when it is no integer.
int ZoomAusText(const std::wstring& text);

}  // namespace tx::webmodule
