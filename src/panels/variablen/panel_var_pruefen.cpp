/*
 * Describes the panel that tests a variable's field and stores the answer in another variable. The
 * description consists of rows and checks alone, without callbacks that react to the chosen test,
 * so the rows look the same for each test. It is built on the first call and shared by reference
 * afterwards.
 */
#include "panels/beschreibung/panel_argumente.h"
#include "panels/variablen/panel_variablen.h"

namespace tx::panels {

namespace {

// Supplies the choices for cmbxPruefung in display order. It is unrelated to the member
// s.Pruefungen, which holds the input checks.
std::vector<std::wstring> Pruefungen() {
    std::vector<std::wstring> p;
    for (const wchar_t* w : {L"leer", L"gleich", L"ungleich", L"kleiner", L"gr\u00F6\u00DFer", L"ist enthalten", L"enth\u00E4lt",
                             L"gerade", L"ungerade", L"nur Gro\u00DFbuchstaben", L"nur Kleinbuchstaben", L"ist Integer",
                             L"ist Gleitkommazahl", L"ist Fenster", L"nur Ziffern", L"nur Buchstaben",
                             L"Anzahl Zeichen", L"Anzahl Zeilen"})
        p.push_back(Kw(w));
    return p;
}

PanelBeschreibung VarPruefenBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Var_Pr\u00FCfen";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen = {
        Hinweis(L"lablInfo", L"Pr\u00FCft ein Variablenfeld auf bestimmten Inhalt oder Eigenschaft."),
        Auswahl(L"cmbxVariable1", L"Variable 1"),
        Auswahl(L"cmbxFeld1", L"Feld 1", FeldSchluessel()),
        Auswahl(L"cmbxPruefung", L"Pr\u00FCfung", Pruefungen()),
        TextFeld(L"cmbxVariable2", L"Wert oder Variable 2", Schreibregel::Umschlossen),
        Auswahl(L"cmbxFeld2", L"Feld 2", FeldSchluessel()),
        Auswahl(L"cmbxOption", L"Option", {Kw(L"Gro\u00DFKleinschreibung"), Kw(L"Leerzeichen ignorieren")}),
        Auswahl(L"cmbxErgebnis", L"Ergebnis (Ja, Nein oder Wert)"),
    };
    NurVorhandeneLesen(s);
    // The second value, its field and the option carry no check, because tests such as "leer" or
    // "gerade" look at one value only. The first variable, its field, the test and the result are
    // needed every time.
    s.Pruefungen = {
        MussVariable(L"cmbxVariable1", L"Sie m\u00FCssen \"Variable 1\" w\u00E4hlen."),
        MussWert(L"cmbxFeld1", L"Sie m\u00FCssen \"Feld 1\" w\u00E4hlen."),
        MussWert(L"cmbxPruefung", L"Sie m\u00FCssen eine Pr\u00FCfung w\u00E4hlen."),
        MussVariable(L"cmbxErgebnis", L"Sie m\u00FCssen eine Ergebnis-Variable w\u00E4hlen."),
    };
    return s;
}

}  // namespace

const PanelBeschreibung& VarPruefenBeschreibung() {
    static const PanelBeschreibung beschreibung = VarPruefenBauen();
    return beschreibung;
}

}  // namespace tx::panels
