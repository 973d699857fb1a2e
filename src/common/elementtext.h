#pragma once
// The element text of a designed message: one block of 46 "key=value" lines per element record,
// the message form first. The macro file carries it inside "[Meldungen<]", the designer exports it
// as a file of its own, and a running macro builds its message windows from it.
//
//   [<"Meldung1"]          opening line: "[<" and a quotation mark start a record
//   Name=Meldung1
//   Klasse=TformTavolexDesignerMeldung
//   ...                    the 46 keys in field order
//   [>"Meldung1"]          closing line: "[>" and a quotation mark end it

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tx::common {

// One element of a designed message; record 0 is the message form. A new record is all empty
// texts, zeros and false. Colours are Windows colour values; a negative one is a system colour.
struct TMeldungsElement {
    std::wstring Name;
    std::wstring Klasse;
    std::wstring Kontainer;
    std::wstring Position;  // "Ohne", "Oben", "Unten", "Links", "Rechts", "Füllend"
    bool AnkerLinks = false;
    bool AnkerOben = false;
    bool AnkerRechts = false;
    bool AnkerUnten = false;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Breite = 0;
    int32_t Hoehe = 0;
    std::wstring Text;  // multi-line texts with "¬¤" between the lines
    std::wstring RahmenStil;
    std::wstring KanteAussen;
    std::wstring KanteInnen;
    int32_t KantenBreite = 0;
    bool IconSys = false;
    bool IconMin = false;
    bool IconMax = false;
    std::wstring FormStil;
    bool Ctl3D = false;
    bool Zentrieren = false;
    bool Strecken = false;
    bool Proportional = false;
    std::wstring Schriftart;
    int32_t SchriftFarbe = 0;
    int32_t SchriftGroesse = 0;
    bool SchriftFett = false;
    bool SchriftKursiv = false;
    bool SchriftUnterstrichen = false;
    bool SchriftDurchgestrichen = false;
    int32_t Farbe = 0;
    bool Magnetisch = false;
    int32_t Durchsichtigkeit = 0;
    int32_t TransparenteFarbe = 0;
    std::wstring FensterStatus;
    std::wstring Items;  // entries with "¬¤" between them
    std::wstring BildVariable;
    std::wstring Datei;
    bool NurListe = false;
    bool Checked = false;
    int32_t TabIndex = 0;
    int32_t ItemIndex = 0;
    std::wstring Variable;
    std::wstring Aktion;

    bool operator==(const TMeldungsElement&) const = default;
};
using TElementArray = std::vector<TMeldungsElement>;

// The kinds of element, one per class word.
enum class ElementArt { Formular, Button, Panel, Label, Edit, Memo, ComboBox, ListBox, Image, CheckBox, RadioButton };

// "TformTavolexDesignerMeldung" and "TformMakroMeldung" are the form; "TButton", "TPanel", "TLabelPanel",
// "TEdit", "TMemo", "TComboBoxNeu", "TListBox", "TImagePanel", "TCheckBox", "TRadioButton" the controls.
// Nothing for any other word (such a record gets no control).
std::optional<ElementArt> ElementArtAusKlasse(std::wstring_view klasse);
// The class word a control of that kind carries; the form's is the run-time window's "TformMakroMeldung".
std::wstring_view KlassenWort(ElementArt art);

enum class FeldArt { Text, Ganzzahl, Wahrheit };

// One of the 46 keys: its word, the kind of its value and the field it names.
struct ElementSchluessel {
    std::wstring_view Wort;
    FeldArt Art;
    std::wstring TMeldungsElement::*TextFeld = nullptr;
    int32_t TMeldungsElement::*ZahlFeld = nullptr;
    bool TMeldungsElement::*WahrheitFeld = nullptr;
    unsigned Klassen = 0;  // bit (1 << ElementArt) for each kind the key means something for
};

// The 46 keys in field order.
std::span<const ElementSchluessel> ElementSchluesselTabelle();
// The key of that word (compared exactly); nullptr when there is none.
const ElementSchluessel* SchluesselSuchen(std::wstring_view wort);
// Whether the key means something for elements of that kind.
bool SchluesselGilt(const ElementSchluessel& schluessel, ElementArt art);

// The field as the element text writes it: texts unchanged, integers in decimal, booleans "Ja"/"Nein".
std::wstring FeldText(const TMeldungsElement& element, const ElementSchluessel& schluessel);
// Sets the field from a text: texts unchanged, integers by GanzzahlLesen, booleans by WahrheitAusText.
// False, and the field unchanged, when the text does not convert.
bool FeldSetzen(TMeldungsElement& element, const ElementSchluessel& schluessel, std::wstring_view wert);

// The element text of the records, every line ended by CRLF. A value never holds a line break: a text
// field that holds one is written in its one-line form with "¬¤".
std::wstring ElementText(const TElementArray& elemente);

// A key line whose value did not convert: the field kept its default or its earlier value.
struct ElementTextSchaden {
    size_t Zeile = 0;  // 1-based line number in the element text
    std::wstring Text;
};

struct GelesenerElementText {
    TElementArray Elemente;
    std::vector<ElementTextSchaden> Schaeden;
};

// Reads an element text; never fails. A line beginning with "[<" and a quotation mark appends a new
// record; one beginning with "[>" and a quotation mark closes it; every other line, once a record
// exists, sets the key it begins with (key and "=") on the last record, the value being everything
// after the first "=". A later key overwrites an earlier one, a missing key leaves the default; lines
// before the first record and lines without a known key are ignored.
GelesenerElementText ElementTextLesen(std::wstring_view text);

// The export file: the element text as Windows-1252 without byte-order mark, replacing the file.
bool ElementDateiSchreiben(const std::wstring& pfad, const TElementArray& elemente);
// Reads an export file (a byte-order mark is honoured); nullopt when it cannot be read.
std::optional<GelesenerElementText> ElementDateiLesen(const std::wstring& pfad);

}  // namespace tx::common
