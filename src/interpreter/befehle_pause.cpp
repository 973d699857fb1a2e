// Pause commands: waits on time, a moment, a window, the mouse, a key, a
// window message, the mouse wheel and the clipboard.
//
// Bodies not built yet only wait their line's pre-delay.
#include "interpreter/befehle.h"
#include "interpreter/makrothread.h"

void Befehl_Pause_Intervall(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Pause_DatumZeit(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Pause_Fenster(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Pause_Maus(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Pause_Nachricht(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Pause_ScrollRad(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Pause_Zwischenablage(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Pause_Tastatur(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}
