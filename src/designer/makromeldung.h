#pragma once
// What a message window of a running macro decides without touching a window: the commands the
// interpreter sends it, property access by key word, the actions of a click, and the values its
// controls are set to (transparency, colours, picture placement, tab order).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/elementtext.h"
#include "ui/layout.h"

namespace tx::designer {

// ---------------------------------------------------------------- commands

enum class MeldungsBefehlArt { Keiner, Einblenden, Ausblenden, Position, Schliessen, ElementAnpassen, ElementAbfragen };

struct MeldungsBefehl {
    MeldungsBefehlArt Art = MeldungsBefehlArt::Keiner;
    std::wstring Element;   // Element_Anpassen, Element_Abfragen
    std::wstring Schluessel;
    std::wstring Wert;      // Element_Anpassen: the value with real line breaks
    std::wstring Variable;  // Einblenden: the result variable; Element_Abfragen: the variable to store into
    std::optional<int32_t> Links, Oben;  // Position: top only when left converted
};

// The command a text sent to a message window asks for. Lines end at CR, LF or CRLF; line 1 is the
// command word, compared exactly. A command with too few lines, or an unknown word, is Keiner.
// The value of Element_Anpassen is everything after the third line break, empty included, with "¬¤"
// turned into line breaks.
MeldungsBefehl MeldungsBefehlLesen(std::wstring_view text);

// ---------------------------------------------------------------- property access

// Brings record i up to date from its control (nothing for a record without one).
using Auffrischen = std::function<void(size_t)>;
// Applies record i to its control (nothing for a record without one).
using Anwenden = std::function<void(size_t)>;

// The first record whose Name equals the element name exactly; nothing when there is none.
std::optional<size_t> ElementIndex(const common::TElementArray& elemente, std::wstring_view element);

// The value of a key of an element as the element text writes it; "Objekt" gives the element's name.
// The record is refreshed first. Empty for an element or key that does not exist.
std::wstring EigenschaftLesen(common::TElementArray& elemente, std::wstring_view element, std::wstring_view schluessel,
                              const Auffrischen& auffrischen);

// Writes a key of an element (any key but Name and Klasse) and applies the record. An integer that
// does not convert keeps the old value (the record is applied all the same); a boolean that is no truth
// word changes nothing and applies nothing. Writing BildVariable empties Datei and the other way
// round. False when nothing was written.
bool EigenschaftSchreiben(common::TElementArray& elemente, std::wstring_view element, std::wstring_view schluessel,
                          std::wstring_view wert, const Anwenden& anwenden);

// What Element_Abfragen stores for a key's value: Text and Items with real line breaks, others as read.
std::wstring AbfrageWert(std::wstring_view schluessel, const std::wstring& wert);

// The entries of an Items value: split at "¬¤" and at line breaks.
std::vector<std::wstring> ListenEintraege(std::wstring_view items);

// ---------------------------------------------------------------- actions

enum class ElementAktion {
    Keine,
    MeldungSchliessen,
    MakroFortsetzen,
    MakroBeenden,
    TavolexBeenden,
    MakroAusVariable,
    DateiAusVariable,
    ElementnameSpeichern,
    DatenSpeichern,
};

// The action word of an element's Aktion (compared exactly); Keine for any other text.
ElementAktion AktionAusText(std::wstring_view aktion);

// What a click on an element does, decided from its record (refreshed from its control before).
struct AktionsPlan {
    ElementAktion Aktion = ElementAktion::Keine;
    // The variable the value goes to (MeldungSchliessen: the result variable), or whose value is the
    // macro or file to start.
    std::wstring Variable;
    std::wstring Wert;
    bool BildAusDatei = false;  // DatenSpeichern on an image: the shown picture goes with the value
};

// The plan for the element. "Daten in Variable speichern" stores: for a list box the entry at ItemIndex
// (the empty text without a selection), for an image its Datei, else its Text with real line breaks.
AktionsPlan AktionPlanen(const common::TMeldungsElement& element, std::wstring_view ergebnisVariable);

// ---------------------------------------------------------------- values of the controls

// A memo's text: "«leer»" is empty; a text naming a variable (any case) gives its value; then one "‹"
// and one "›", then one "«" and one "»" come off the ends.
std::wstring WertAusVariable(const std::wstring& text,
                             const std::function<std::optional<std::wstring>(const std::wstring&)>& variable);

struct Durchsicht {
    bool Ein = false;     // alpha blending on
    uint8_t Alpha = 255;  // 255 minus the low byte of the value
};
Durchsicht DurchsichtAus(int32_t durchsichtigkeit);

// The colour key: on for a value of 0 or more (its colour), off below.
std::optional<uint32_t> FarbSchluesselAus(int32_t transparenteFarbe);

// A colour value: 0x00BBGGRR, or negative for the system colour whose index is the low byte.
struct FarbWert {
    bool System = false;
    int SystemIndex = 0;
    uint32_t Rgb = 0;  // 0x00BBGGRR
};
FarbWert FarbWertAus(int32_t farbe);

// Where a picture of (bildB, bildH) is drawn in a field of (feldB, feldH): stretched fills the field;
// proportional shrinks a larger picture, and with stretched also enlarges one, keeping the ratio;
// centred places it in the middle, else at the top left.
ui::Bounds BildPlatz(int bildB, int bildH, int feldB, int feldH, bool zentriert, bool gestreckt, bool proportional);

// The tab order after the element moved to `index` (clamped to the list); the others keep their order.
void TabIndexSetzen(std::vector<size_t>& reihe, size_t element, int32_t index);

// Alignment word of Position; nothing for another word (the alignment stays).
std::optional<ui::Align> AusrichtungAus(std::wstring_view position);
std::wstring_view PositionsWort(ui::Align ausrichtung);

}  // namespace tx::designer
