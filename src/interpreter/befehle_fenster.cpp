// Window commands: search, scroll, query, adjust, message, close, colour
// test and screenshot.
//
// Bodies not built yet only wait their line's pre-delay.
#include "interpreter/befehle.h"
#include "interpreter/makrothread.h"

void Befehl_Fenster_Suchen_Standard(TMakroThread& t, const std::wstring& zeile) {
    // A false result must leave without touching a window, which is why nothing may be placed
    // ahead of this guard.
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Fenster_Suchen_Details(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Fenster_Scrollen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Fenster_Abfragen(TMakroThread& t, const std::wstring& zeile) {
    // Window state can change during the delay, so anything read from a window has to be read
    // after this call.
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Fenster_Anpassen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Fenster_Nachricht(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Fenster_Schliessen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_FarbePruefen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_BildschirmFoto(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}
