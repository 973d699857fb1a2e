// Text and number commands.
//
// Bodies not built yet only wait their line's pre-delay.
#include "interpreter/befehle.h"
#include "interpreter/makrothread.h"

void Befehl_Strings_Suchen(TMakroThread& t, const std::wstring& zeile) {
    // Source texts are to be read only after this call, since another thread may set a variable
    // during the delay.
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Strings_Kopieren(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Strings_Loeschen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Strings_Ersetzen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Strings_Einfuegen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Strings_Trimmen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Strings_Sortieren(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Strings_Dateinamen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Strings_GrossKleinschreibung(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Strings_Pruefsumme(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Zahlen_Rechnen(TMakroThread& t, const std::wstring& zeile) {
    // After a false result no target variable may be written, so storing a result belongs below
    // this guard.
    if (!ZeitcodeAbwarten(t, zeile)) return;
}
