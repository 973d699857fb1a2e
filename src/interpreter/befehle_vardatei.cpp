// Variable files and clipboard commands.
//
// Bodies not built yet only wait their line's pre-delay.
#include "interpreter/befehle.h"
#include "interpreter/makrothread.h"

void Befehl_Var_Zwischenablage(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Var_Datei(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Zwischenablage(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}
