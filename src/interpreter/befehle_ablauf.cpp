// Control flow and macro control: play positions, playback blocks, loops,
// conditions, recordings, other macros, program hotkeys, program end and
// messages between macros.
//
// Bodies not built yet only wait their line's pre-delay.
#include "interpreter/befehle.h"
#include "interpreter/makrothread.h"

void Befehl_Makro_Aufnahme(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Makro_Wiedergabe(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Makro_Hotkeys(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Makro_Tavolex_Beenden(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Makro_Nachricht(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_WiedergabePosition(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_WiedergabeBlock(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Wiederholungen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Var_Wenn_Dann(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}
