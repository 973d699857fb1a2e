// The quick-start collection: its entries (categories and the buttons that follow them), the ".sam"
// file, the bar's placement and height, and the rules for collection names and links. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/kern/prg.h"
#include "shell/basis/hotkey_belegung.h"
#include "ui/category_buttons.h"

namespace tx::interpreter {
class Dateisystem;
class Platform;
}

namespace tx::shell {

inline constexpr int32_t kSchnellStartFarbe1 = 8388608;        // navy
inline constexpr int32_t kSchnellStartFarbe2 = 16432824;       // light blue
inline constexpr int32_t kSchnellStartSchriftFarbe = 16777215;  // white

struct TSchnellStartEintrag {
    std::wstring Bezeichnung;
    std::wstring Verknuepfung;  // file, optionally quoted, then its start parameters
    interpreter::THotKey HotKey;
    int32_t Farbe1 = kSchnellStartFarbe1;
    int32_t Farbe2 = kSchnellStartFarbe2;
    int32_t SchriftFarbe = kSchnellStartSchriftFarbe;
    uint8_t IsKategorie = 0;
    uint8_t Eingeklappt = 0;
    // Where the bar shows the entry, by index: category, and button (-1 for a category). -1 and -1 when
    // the bar does not show it (its buttons not made yet, or a button before the first category).
    int Kategorie = -1;
    int Button = -1;

    bool operator==(const TSchnellStartEintrag& o) const;
};

struct TSchnellStart {
    int32_t Breite = 200;
    int32_t Hoehe = 0;  // 0: automatic
    int32_t HoeheMin = 25;
    int32_t HoeheMax = 800;
    int32_t SchriftGroesse = 10;
    int32_t Transparenz = 0;  // 0 opaque, at most 200
    std::vector<TSchnellStartEintrag> Eintraege;
    std::wstring SammlungsDatei;  // the current ".sam" file, empty for an unsaved collection
};

// The one collection of the program.
TSchnellStart& SchnellStart();

// --- the file ---

// The collection of a file's lines; nothing when the file is damaged (fewer than six lines, an entry
// cut short, a truth-word line that is neither a truth word nor a number). SammlungsDatei stays empty.
std::optional<TSchnellStart> SchnellStartLesen(const std::vector<std::wstring>& zeilen);
// The lines of the file.
std::vector<std::wstring> SchnellStartZeilen(const TSchnellStart& s);

enum class LadeErgebnis {
    Geladen,   // read; SammlungsDatei is the file
    Vorgaben,  // no file named: the defaults without entries, SammlungsDatei unchanged
    Fehlt,     // the file does not exist: nothing changed
    Fehler     // the file is damaged or unreadable: nothing changed
};
// Reads a collection into `s`. Only a successful read changes it.
LadeErgebnis SchnellStartLaden(TSchnellStart& s, const std::wstring& datei);
// Writes the collection (ANSI, or UTF-8 with a byte-order mark when a text needs it) through a temporary
// file; false when it could not be written.
bool SchnellStartSpeichern(const TSchnellStart& s, const std::wstring& datei);

// --- the bar ---

// Fills the bar's model from the entries in order and sets each entry's place; the button's hint is its
// link. A button before the first category is not shown.
void SchnellStartModellBauen(TSchnellStart& s, ui::CategoryButtonsModel& modell);
// The entries in the bar's display order, each category with its collapsed state; entries the bar does
// not show stay at the head.
void SchnellStartEintraegeUebernehmen(TSchnellStart& s, const ui::CategoryButtonsModel& modell);
// The index of the entry shown at this place (button -1: a category), -1 when there is none.
int SchnellStartEintragIndex(const TSchnellStart& s, ui::HitResult platz);
// A button of the bar moved from one place to another (as the model's MoveButton moves it): the places
// of the entries follow.
void SchnellStartEintragVerschoben(TSchnellStart& s, ui::HitResult von, ui::HitResult nach);

struct SchnellStartGroesse {
    int Breite = 0;
    int Hoehe = 0;
};
// The bar's width and height from the settings and the model's metrics (`titelHoehe`: the title panel);
// settings at or below zero are put back to their defaults. Unbounded by the desktop.
SchnellStartGroesse SchnellStartHoeheAnpassen(TSchnellStart& s, const ui::CategoryButtonsModel& modell,
                                              int titelHoehe);

struct SchnellStartFlaeche {
    int Links = 0, Oben = 0, Rechts = 0, Unten = 0;
};
// Left and top of the bar: centred on the point (halves rounded toward zero) or at it, then kept on the
// desktop.
void SchnellStartPlatz(int x, int y, bool zentriert, int breite, int hoehe, const SchnellStartFlaeche& desktop,
                       int& links, int& oben);
// What is applied of the stored values: the font size within 6 to 72 points, the alpha of the bar
// (255 is opaque; 0 < Transparenz, capped at 200, blends with 255 - Transparenz).
int SchnellStartSchriftGroesse(int32_t gespeichert);
int SchnellStartAlpha(int32_t transparenz);

// --- hotkeys ---

// The entries' hotkeys in their order (categories too, without a key), named by their captions.
std::vector<BelegbarerHotkey> SchnellStartHotkeys(const TSchnellStart& s);
// The twelve program hotkeys as the occupancy test takes them.
std::array<BelegbarerHotkey, 12> ProgrammHotkeysBelegbar();
// The index of the first entry whose hotkey is this combination, -1 when none.
int SchnellStartHotkeyEintrag(const TSchnellStart& s, int code, bool shift, bool strg, bool alt);

// --- names and links ---

// A name a collection may have: not empty, no \ / : * ? " < > | and no "..".
bool SammlungsNameGueltig(const std::wstring& name);
// The file name without folder and extension.
std::wstring SammlungsName(const std::wstring& datei);
// The text that starts an entry's link: the file split off its parameters, resolved against the program
// folder (unchanged when it exists as given, else the program folder with its relative part, else with
// its file name), quoted, then the parameters. Web addresses stay as they are; empty for no file.
std::wstring SchnellStartStarttext(const interpreter::Dateisystem& fs, const std::wstring& programmOrdner,
                                   const std::wstring& verknuepfung);

// Starts an entry's link. A macro file of the program's own type plays in this program with the link's
// parameters, unless the system has a program for that type; anything else starts as its start text
// (above) through ProgrammStarten. Empty when something started, or when playback refused the macro
// with a hint of its own; else why nothing started.
std::wstring SchnellStartVerknuepfungStarten(interpreter::Platform& platform, const std::wstring& programmOrdner,
                                             const std::wstring& verknuepfung);
// The message for a link that started nothing: the link and why.
std::wstring SchnellStartFehlerText(const std::wstring& verknuepfung, const std::wstring& grund);

}  // namespace tx::shell
