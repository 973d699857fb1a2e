// The rules of the window tools that need no window: the rows of the inspector's details grid and what
// "Wert übernehmen" applies, the window tree built from a window list, its search and mark walks, the
// flag labels of the style editor, and how the message sender makes its message and parameters.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/fensterstile.h"
#include "interpreter/werte/variablen.h"

namespace tx::shell {

// ---------------------------------------------------------------- details grid

inline constexpr int kDetailZeilenAnzahl = 31;
inline constexpr int kZeileTitel = 1, kZeileParent = 4, kZeileX = 8, kZeileY = 9, kZeileBreite = 10, kZeileHoehe = 11,
                     kZeileStyle = 14, kZeileExStyle = 15, kZeileItems = 21, kZeileFarbe = 22, kZeileFokus = 23,
                     kZeileVordergrund = 24, kZeileGroesse = 27, kZeileTransparenz = 28, kZeileFensterform = 29,
                     kZeileTranspFarbe = 30;

struct DetailZeile {
    const wchar_t* name;  // as the grid shows it
    int eintrag;          // the window-data entry shown, -1: none (colour and the three shaping rows)
    bool gruen;           // editable
    bool details;         // has the "..." button
};
extern const std::array<DetailZeile, kDetailZeilenAnzahl> kDetailZeilen;

using DetailTexte = std::array<std::wstring, kDetailZeilenAnzahl>;

// The value texts of a refresh: every row showing an entry gets its text as it was read (truth values
// "Ja"/"Nein"), the colour row the decimal colour, the three shaping rows stay empty.
DetailTexte ZeilenTexte(const interpreter::TFensterDaten& daten, std::int32_t farbe);

// White for a system colour (negative) or a dark one (2·R + 5·G + B ≤ 1024), else black.
std::uint32_t KontrastFarbe(std::int32_t farbe);

// What "Wert übernehmen" changes on the window.
struct AnwendenPlan {
    std::vector<int> zeilen;   // rows 1, 4, 8–11, 14–19, 23, 24, 27 in this order
    bool transparenz = false;  // FensterTransparenzSetzen from rows 28 and 30
    bool fensterform = false;  // the shape from row 29
    bool rahmenFrage = false;  // ask whether to remove the frame (row 29 or 30 involved)
};
// All: only the rows whose text differs from the last refresh, transparency only when "Transparenz" or
// "Transp. Farbe" is filled, the shape only when "Fensterform" is. One: the selected row as it stands
// (rows 28 to 30 together).
AnwendenPlan AnwendenPlanen(const DetailTexte& vorher, const DetailTexte& jetzt, bool alle, int zeile);

// ---------------------------------------------------------------- window tree

struct ListenFenster {
    std::int32_t handle = 0;
    std::int32_t parent = 0;
    std::wstring handleText, parentText, klasse, index, titel;
};

struct BaumKnoten {
    std::wstring text;
    std::int32_t handle = 0;
    int ebene = 0;    // 0: top level
    int eltern = -1;  // index of the parent node, -1 at the top
};

// "Handle  |  Parent  |  Klasse  |  Index  |  Titel"
std::wstring KnotenText(const ListenFenster& f);
// The handle before the first "  |  " of a node text; 0 when it is not a number.
std::int32_t KnotenHandle(std::wstring_view text);

// The nodes in depth-first order: windows with parent 0 at the top, every window under its parent or
// owner in list order. A handle appears once, at its first place, so lists holding a window twice or
// parents that name each other end; `schritt` runs once per node added.
std::vector<BaumKnoten> FensterBaumBauen(const std::vector<ListenFenster>& liste,
                                         const std::function<void()>& schritt = {});

// Searches the node texts from `suchposition` on (wrapping to 0 when it lies beyond the end), ignoring
// case; the hit's index, and the next search starts behind it. Without a hit -1 and the position is 0.
int BaumSuchen(const std::vector<BaumKnoten>& knoten, const std::wstring& suchtext, int& suchposition);

// The top ancestor of a window through its parent/owner (0 when it has none); a chain that comes back
// to a window already seen stops there.
std::int32_t ObersterVorfahr(std::int32_t fenster, const std::function<std::int32_t(std::int32_t)>& parentVon);

struct MarkierenErgebnis {
    int treffer = -1;             // node to select, -1: not found
    std::vector<int> aufklappen;  // nodes to expand with their descendants
};
MarkierenErgebnis Markieren(const std::vector<BaumKnoten>& knoten, std::int32_t aktuell, std::int32_t oberster);

// The node texts one per line, CRLF after each.
std::wstring BaumAlsText(const std::vector<BaumKnoten>& knoten);

// ---------------------------------------------------------------- style editor

using StyleGruppe = common::FensterStilGruppe;
enum class LabelFarbe { Grau, Gruen, Rot };

struct StyleLabel {
    const wchar_t* caption;
    std::uint32_t wert;
    StyleGruppe gruppe;
    std::vector<int> mitglieder;  // indexes of the labels a click on this one passes on to
};
inline constexpr int kStyleLabelAnzahl = 53;
const std::vector<StyleLabel>& StyleLabels();
int StyleLabelIndex(std::wstring_view caption);  // -1 when unknown

class StyleModell {
public:
    StyleModell();

    std::uint32_t StyleVorgabe = 0, ExStyleVorgabe = 0;
    std::uint32_t StyleErgebnis = 0, ExStyleErgebnis = 0;

    LabelFarbe Farbe(int label) const { return farben_[static_cast<std::size_t>(label)]; }
    void FarbeSetzen(int label, LabelFarbe f) { farben_[static_cast<std::size_t>(label)] = f; }

    // "Zurücksetzen" (also when the window shows): results from the inputs, then StyleAnzeigen.
    void Zuruecksetzen();
    void StyleAnzeigen();
    void StyleUmschalten(int label);
    // A click on a label as the user makes it (combinations pass it on to their members).
    void Klick(int label);
    // The mouse-up after every click.
    void KombinationenAktualisieren();
    // "Ok": the green labels' bits over the bits of the input that no label stands for.
    void StyleBerechnen();
    // "Abbrechen".
    void Abbrechen();

private:
    bool Gruen(int label) const { return Farbe(label) == LabelFarbe::Gruen; }
    std::array<LabelFarbe, kStyleLabelAnzahl> farben_;
};

// ---------------------------------------------------------------- message sender

// The number for a message text: the listed names exactly, then an integer; nothing when the text is
// to be registered as a message name.
std::optional<std::uint32_t> SenderNachrichtNummer(std::wstring_view text);
// A parameter from its plain edit, or from its Low/High edits (each 0 when not a number).
std::int32_t SenderParameter(std::wstring_view text);
std::uint32_t LowHighParameter(std::wstring_view low, std::wstring_view high);
// A result as the sender shows it: the low 32 bits as unsigned decimal.
std::wstring SenderErgebnisText(std::int64_t ergebnis);
// The time-out: the text as integer, 1500 when it is not a number.
std::uint32_t SenderTimeOut(std::wstring_view text);

}  // namespace tx::shell
