// Keyboard and mouse simulation commands.
//
// Bodies not built yet only wait their line's pre-delay.
#include "interpreter/befehle.h"
#include "interpreter/makrothread.h"

void Befehl_Maus_Taste_Senden(TMakroThread& t, const std::wstring& zeile) {
    // The delay comes before the command's own effect, so input steps placed below this guard keep
    // the timing given in the line.
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Maus_ScrollRad(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Maus_Position_Setzen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Maus_Position_Relativieren(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Maus_Taste_Abfragen(TMakroThread& t, const std::wstring& zeile) {
    // A query belongs below the guard as well, so that it reads the state at the end of the delay
    // and not at its start.
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Maus_Position_Abfragen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Tastatur_Taste_Senden(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Tastatur_Text_Senden(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Tastatur_Taste_Abfragen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}
