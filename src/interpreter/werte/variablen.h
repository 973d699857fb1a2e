// Macro variables: value, picture and window data, and the window-data
// entries with their defaults and setters. The store operations themselves
// are members of TMakroThread (makrothread.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "interpreter/werte/bild.h"

namespace tx::interpreter {

// The 28 entries of window data, in their fixed order (bit i of a search mask is entry i).
enum FensterFeld : int {
    FD_Handle = 0,
    FD_Titel,
    FD_Klasse,
    FD_Index,
    FD_Parent,
    FD_ParentTitel,
    FD_ParentKlasse,
    FD_ParentIndex,
    FD_X,
    FD_Y,
    FD_Breite,
    FD_Hoehe,
    FD_Screen_X,
    FD_Screen_Y,
    FD_Style,
    FD_ExStyle,
    FD_Enabled,
    FD_Sichtbar,
    FD_Checked,
    FD_ItemIndex,
    FD_ItemsCount,
    FD_Items,
    FD_Farbe,
    FD_EingabeFokus,
    FD_ImVordergrund,
    FD_ProzessID,
    FD_ExeName,
    FD_FensterGroesse,
    FD_Anzahl
};

struct TFensterDatenSatz {
    std::wstring Text;
    int32_t Zahl = 0;
    bool Bool = false;
    bool Unbelegt = true;  // holds its default; searches skip such entries

    bool operator==(const TFensterDatenSatz&) const = default;
};

struct TFensterDaten {
    std::array<TFensterDatenSatz, FD_Anzahl> Eintraege;

    TFensterDaten();  // starts at the defaults
    TFensterDatenSatz& operator[](int i) { return Eintraege[static_cast<size_t>(i)]; }
    const TFensterDatenSatz& operator[](int i) const { return Eintraege[static_cast<size_t>(i)]; }
    bool operator==(const TFensterDaten&) const = default;
};

void FensterDatenInitialisieren(TFensterDaten& daten);
void DatenSatzAusText(TFensterDatenSatz& satz, const std::wstring& text);
void DatenSatzAusZahl(TFensterDatenSatz& satz, int32_t zahl);
void DatenSatzAusBool(TFensterDatenSatz& satz, bool wert);

struct TVariable {
    std::wstring Name;  // as declared, with its two "·"
    std::wstring Wert;
    Pixelbild Bild;
    TFensterDaten Fenster;
};

// Main thread: stores all three facets into the first variable of that name in
// the store of the macro in the given slot. -1 and slots outside the table store
// nothing; true when stored.
bool MakroVariableSetzen(const TVariable& variable, int slot);

// A variable record carrying only a value: empty picture, default window data.
TVariable WertVariable(const std::wstring& name, const std::wstring& wert);

// Name comparison of the store: whole strings, case ignored by the German rules.
bool VariablenNameGleich(const std::wstring& a, const std::wstring& b);

// Index of the window-data entry a facet keyword reads (upper-cased keyword),
// -1 for "WERT", "BILD", "ALLES KOPIEREN" and unknown keywords.
int FensterFeldAusSchluessel(const std::wstring& schluesselGross);

}  // namespace tx::interpreter
