#pragma once
// What the message designer decides without touching a window: element names, where the eight
// resize nodes lie and how dragging one changes an element, the property rows each class lists and
// how each row is edited and checked, containers, and the reading of a message to open.

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/elementtext.h"
#include "ui/layout.h"
#include "ui/value_list.h"

namespace tx::designer {

// The class word the designer writes for the message form.
inline constexpr std::wstring_view kDesignerFormKlasse = L"TformTavolexDesignerMeldung";
// The name a message started after a deletion gets.
inline constexpr std::wstring_view kLeereMeldungName = L"TavolexMeldung";

// ---------------------------------------------------------------- names

// A component name: an ASCII letter or "_", then ASCII letters, digits and "_".
bool KomponentenNameGueltig(std::wstring_view name);

// The names of the designer form's own parts, which no element or message may take: "Node0" to
// "Node7", "PopupDesigner", "SaveDialog", "OpenDialog" and the names of the pop-up menu's items.
bool FormularTeilName(std::wstring_view name);

// True when a record's Name equals the name, letter case ignored.
bool ElementNameVorhanden(const common::TElementArray& elemente, std::wstring_view name);

// The class word of an element kind as the designer creates it.
std::wstring_view DesignerKlasse(common::ElementArt art);

// The name for a new element of that kind: the class word's stem ("Button", "Label", "Image", ...)
// and 1 + the number of records of that class; while `vergeben` says the name is taken (a live or a
// deleted element's control, a part of the form), the next number.
std::wstring NeuerElementName(const common::TElementArray& elemente, common::ElementArt art,
                              const std::function<bool(std::wstring_view)>& vergeben);

// A name the user gives a new or renamed message or element: a valid component name, no part of the
// form, no element's name, no reserved characters, and no name of another message of the macro
// (`andereMeldungen`; letter case ignored).
bool NameAnnehmbar(std::wstring_view name, const common::TElementArray& elemente,
                   std::span<const std::wstring> andereMeldungen);

// ---------------------------------------------------------------- nodes

struct Punkt {
    int x = 0, y = 0;
    bool operator==(const Punkt&) const = default;
};

// The eight nodes of a control with these bounds, in its container's client coordinates, in the
// order top-left, top-middle, top-right, right-middle, bottom-right, bottom-middle, bottom-left,
// left-middle: just outside its corners and edge middles, so that none covers the control (a small
// label's first letter), and within the container's client area of `breite` x `hoehe`, where a node
// beyond its edge could be neither seen nor grabbed.
std::array<Punkt, 8> ControlNodes(const ui::Bounds& b, int breite, int hoehe);

// The nodes of the form of width w and height h placed at `formEcke` (the designer position, in the
// designer panel's client coordinates): 5 pixels outside its frame.
std::array<Punkt, 8> FormNodes(Punkt formEcke, int w, int h);

// The form's top-left corner beside the designer panel: (splitter right, panel top) + 20 each way.
Punkt DesignerPosition(int splitterRechts, int panelOben);

// An element's bounds after node `node` was dragged by (dx, dy). The form moves only its right and
// bottom edges. A width or height below 13 keeps the old edges of that direction.
ui::Bounds NodeGezogen(const ui::Bounds& alt, int node, int dx, int dy, bool formular);

inline constexpr int kMindestGroesse = 13;

// ---------------------------------------------------------------- property rows

// The keys the grid lists for an element of that kind, in their order (34 for the form).
std::span<const std::wstring_view> ZeilenSchluessel(common::ElementArt art);

// How the row of a key is edited: its grid editor (style, pick list, read-only), its check type
// ("String", "Integer", "Boolean") and whether the row can be selected at all.
struct ZeilenEditor {
    ui::ItemProp Prop;
    std::wstring Typ;  // empty for a key of no row: the last type stays
    bool Waehlbar = true;
};

// The row editor of `schluessel` while element `ausgewaehlt` of `elemente` is selected; `variablen`
// are the active macro's variable names, sorted. The Kontainer list leaves out the element itself and
// every element inside it, so no choice can make a container cycle.
ZeilenEditor ZeilenEditorFuer(std::wstring_view schluessel, const common::TElementArray& elemente,
                              size_t ausgewaehlt, std::span<const std::wstring> variablen);

// The value to store for a value typed or chosen in a row, or nothing when it is refused: a row with
// a pick list takes an entry of its list, letter case ignored, in the list's own spelling; a "String"
// row anything (line breaks in their one-line form); an "Integer" row what IstGanzzahl accepts.
std::optional<std::wstring> WertPruefen(std::wstring_view typ, const std::vector<std::wstring>& liste,
                                        std::wstring_view wert);

// True when `kandidat` lies inside `element` (its container, or its container's, and so on).
bool LiegtIn(const common::TElementArray& elemente, std::wstring_view kandidat, std::wstring_view element);

// The records to remove with an element: the element itself and every record inside it, in list order.
std::vector<size_t> ElementMitInhalt(const common::TElementArray& elemente, size_t index);

// ---------------------------------------------------------------- opening

struct GeleseneMeldung {
    common::TElementArray Elemente;
    // One line per damaged value and per renamed element, for the error window.
    std::vector<std::wstring> Fehler;
};

// Reads a message's element text for the designer. Every block is read; a value that does not convert
// keeps its default; an element whose name is invalid, a part of the form or an earlier element's gets
// a new name by NeuerElementName (taken by the form's parts and the records before it).
GeleseneMeldung MeldungLesen(std::wstring_view text);

}  // namespace tx::designer
