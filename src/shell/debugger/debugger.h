// The debugger window's rules that need no window: the breakpoint text of a macro thread, the
// thirty fields a variable can be inspected by, the variables table of the grid, the picture scale
// and the hint of a cell, the line a stop is shown at, and the state of a stop between the thread and
// the window.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/werte/variablen.h"

namespace tx::shell {

// ---- breakpoints ----
// The breakpoint lines of a breakpoint text (",3,17," and ",3,,17," alike), ascending and each once.
// Only a canonical decimal between two commas counts ("3", not "03", "+3" or "-3"), as the thread
// itself finds its breakpoints.
std::vector<int> HaltepunkteLesen(std::wstring_view text);
// The breakpoint text of these lines: comma, line, comma for each, in the given order (",2,,3,").
std::wstring HaltepunkteSchreiben(const std::vector<int>& zeilen);

// ---- fields of a variable ----
// What a field shows: the value, the picture, or one entry of the window data.
inline constexpr int kFeldWert = -1;
inline constexpr int kFeldBild = -2;
struct DebugFeld {
    const wchar_t* Name;  // as the list shows it
    int Eintrag;          // kFeldWert, kFeldBild or an interpreter::FensterFeld
};
inline constexpr int kDebugFeldAnzahl = 30;
extern const std::array<DebugFeld, kDebugFeldAnzahl> kDebugFelder;

// The text a picture cell shows.
inline constexpr wchar_t kBildZelle[] = L"[Bild]";

// ---- the variables table ----
// The grid's content: cells by row, then column; row 0 is the header row, column 0 the names.
struct VariablenTabelle {
    std::vector<std::vector<std::wstring>> Zellen;
    // For each column the index into kDebugFelder it shows; -1 for the name column and unused columns.
    std::vector<int> SpaltenFeld;

    int Zeilen() const { return static_cast<int>(Zellen.size()); }
    int Spalten() const { return static_cast<int>(SpaltenFeld.size()); }
    const std::wstring& Zelle(int zeile, int spalte) const;
    // A cell that stands for the picture of its row's variable: a body cell of a "Bild" column.
    bool IstBildZelle(int zeile, int spalte) const;
};

// Builds the table from the variable store (read under its lock by the caller) and the ticks of the
// variables list (entry i: variable i) and the fields list (entry i: kDebugFelder[i]). At least two
// rows and two columns.
VariablenTabelle VariablenTabelleBauen(const std::vector<interpreter::TVariable>& variablen,
                                       const std::vector<bool>& variablenGewaehlt,
                                       const std::vector<bool>& felderGewaehlt);

// ---- painting and hints ----
struct Groesse {
    int Breite = 0, Hoehe = 0;
    bool operator==(const Groesse&) const = default;
};
// The size a picture is drawn at in a cell: scaled by the smaller of the two ratios, rounded; 0 x 0
// for a picture without width or height.
Groesse BildInZelle(int zelleBreite, int zelleHoehe, int bildBreite, int bildHoehe);
// A cell's hint: its text, cut to 1000 characters and "..." when longer.
std::wstring HinweisKuerzen(const std::wstring& text);
// The line a stop is shown at, within a source of `zeilen` lines; -1 for an empty source.
int ZeileBegrenzen(int zeile, int zeilen);

// ---- one stop, between the thread and the window ----
enum class DebugEreignis {
    Zeigen,             // "KXDebugFenster" with wParam 1
    AndererWParam,      // "KXDebugFenster" with another wParam
    FensterSchliessen,  // WM_CLOSE, from anyone
    Weiter,             // "Wiedergabe fortsetzen"
    Abbrechen,          // "Wiedergabe abbrechen"
};

// What the window does for an event.
struct DebugAntwort {
    bool Zeigen = false;            // load the source and show the window
    bool Verbergen = false;         // hide the window
    bool Zurueckschreiben = false;  // breakpoints and the line to go on at back to the thread
    bool Fortsetzen = false;        // resume the thread
    bool Abbruch = false;           // ask the thread to end before resuming it
    bool operator==(const DebugAntwort&) const = default;
};

// The window's side of a stop. `gezeigt`: the window is shown for a stop; `angekuendigt`: the thread
// has announced a stop and still waits in it. Only a stop the thread announced is shown, and only
// the close of a stop shown while the thread still waits in it touches the thread.
DebugAntwort DebugEreignisBehandeln(bool& gezeigt, bool angekuendigt, DebugEreignis ereignis);

}  // namespace tx::shell
