#pragma once
// The detailed window search as it runs over several interpreter passes, one window per pass, against a
// search list and a clock given from outside.

#include <cstdint>
#include <string>

#include "interpreter/fenster/fenstersuche.h"
#include "interpreter/werte/variablen.h"

namespace tx::interpreter {

// What a detailed search looks for.
struct TFenster_Suchen_Details {
    TFensterDaten Kriterien;      // entries that are not Unbelegt are the criteria
    std::wstring Ergebnisname;    // the result variable as written
    std::int32_t GrossMaske = 0;  // bit i: entry i compared with case
    std::int32_t ExaktMaske = 0;  // bit i: entry i must be equal, not only contained
    bool Wiederholen = false;
    std::int64_t TimeOut = 0;  // milliseconds, 0 = none
    bool AlleFenster = false;
};

// What one pass of a running search needs from the outside world.
class SuchUmgebung {
public:
    virtual ~SuchUmgebung() = default;
    // Rebuilds the search list (every window, in list order) and returns its length.
    virtual std::size_t ListeErstellen() = 0;
    // The decimal handle of the window at the index when it matches the criteria, else "0".
    virtual std::wstring Pruefen(const TFenster_Suchen_Details& details, std::size_t index) = 0;
    // The full window data of a window.
    virtual void DatenLesen(FensterHandle fenster, TFensterDaten& daten) = 0;
    // Milliseconds on the program's clock.
    virtual std::int64_t Jetzt() = 0;
    // A short rest before a search starts over, so that waiting for a window does not keep a core busy.
    virtual void RundenPause() = 0;
};

// The state of one search between its passes; the interpreter thread's own (no lock).
struct SuchZustand {
    TFenster_Suchen_Details SuchDetails;
    std::size_t SuchListenLaenge = 0;
    std::int32_t SuchIndex = 0;    // next window in the search list
    std::int32_t SuchTreffer = 0;  // hits in the all-windows mode
    std::int64_t SuchStart = 0;    // when the search began
    TVariable SuchErgebnis;        // value and window data being built
};

// Starts a search: default window data, a new list, no hits, an empty value, the start time.
void SucheBeginnen(SuchZustand& s, SuchUmgebung& u);

// One pass. Returns true while the line must run again (the search goes on), false when the result in
// s.SuchErgebnis is final.
bool SuchSchritt(SuchZustand& s, SuchUmgebung& u);

}  // namespace tx::interpreter
