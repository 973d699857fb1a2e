// Requests to the macro's message windows, the dialog program, add-ons and
// the web module.
//
// Bodies not built yet only wait their line's pre-delay.
#include "interpreter/befehle.h"
#include "interpreter/makrothread.h"

void Befehl_Meldung_Anzeigen(TMakroThread& t, const std::wstring& zeile) {
    // False ends the command at once, so this guard has to stay first: a step placed after it runs
    // only when the wait has returned true.
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Meldung_Schliessen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Meldung_Element_Anpassen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Meldung_Element_Abfragen(TMakroThread& t, const std::wstring& zeile) {
    // The line goes in whole; ZeitcodeAbwarten takes what it needs from it, and no argument list
    // has to be built beforehand.
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Dialog_Meldung(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Dialog_Eingabe(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Dialog_Verzeichniswahl(TMakroThread& t, const std::wstring& zeile) {
    // The function returns void, so a caller cannot tell from it whether the wait gave true or
    // false.
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Dialog_Datei_Oeffnen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Dialog_Datei_Speichern(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Dialog_Farbwahl(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Dialog_Menue(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Addon_Ausfuehren(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
}

void Befehl_Web(TMakroThread& t, const std::wstring& zeile) {
    // Arguments belong after the wait: ParameterWert called earlier would give values from before
    // the delay, which may have changed by the time it ends.
    if (!ZeitcodeAbwarten(t, zeile)) return;
}
