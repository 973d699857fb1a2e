// The two panels that move a variable's content: to or from the clipboard, to or from a file.
#include "panels/beschreibung/panel_argumente.h"
#include "panels/variablen/panel_variablen.h"

namespace tx::panels {

namespace {

// Shared by both panels and returned by value, so each gets a row of its own. Saving is
// preselected. The button names matter beyond this row: Zwischenablage asks for rbtnLaden by name.
// Designated initialisers have to follow the order in which the members of ArgRow are declared.
ArgRow Richtung() {
    return {.Name = L"grpbRichtung",
            .Art = Steuerung::Optionen,
            .Lesen = Leseregel::OptionNachWortOderKeine,
            .Optionen = {{L"rbtnSpeichern", L"Speichern", Kw(L"Speichern"), L""},
                         {L"rbtnLaden", L"Laden", Kw(L"Laden"), L""}},
            .Vorgabe = L"rbtnSpeichern"};
}

PanelBeschreibung Zwischenablage() {
    PanelBeschreibung s;
    s.Befehl = L"Var_Zwischenablage";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    // The word given for reading is the same one the Schreiber below puts out; if they differed, a
    // saved tick would not be recognised on reading.
    ArgRow dateiNamen = {.Name = L"chbxDateiNamen",
                         .Beschriftung = L"Dateinamen als Dateien behandeln (Rest wird ignoriert)",
                         .Art = Steuerung::Haken,
                         .Lesen = Leseregel::HakenBeiWort,
                         .Wort = Kw(L"Als Dateien"),
                         .Breite = 480};
    dateiNamen.Schreiber = [](const std::wstring&, const PanelState& st, const PanelHost&) {
        // Without a tick an empty keyword «» is written and not an empty text, so the argument
        // stays recognisable as a keyword.
        return st.Gehakt(L"chbxDateiNamen") ? Kw(L"Als Dateien") : std::wstring(L"\u00AB\u00BB");
    };
    s.Zeilen = {
        Hinweis(L"lablInfo",
                L"Speichert oder l\u00E4d den Inhalt des Feldes der Variable in oder aus der Zwischenablage."),
        Richtung(),
        Auswahl(L"cmbxVariable", L"Variable"),
        Auswahl(L"cmbxFeld", L"Feld", FeldSchluessel()),
        dateiNamen,
    };
    NurVorhandeneLesen(s);
    // The field is compulsory here, whereas Datei checks only the variable and the file.
    s.Pruefungen = {
        MussWert(L"cmbxVariable", L"Sie m\u00FCssen eine Variable w\u00E4hlen."),
        MussWert(L"cmbxFeld", L"Sie m\u00FCssen ein Feld w\u00E4hlen."),
    };
    // "Laden" hides the check box; hidden, it keeps its state and is still written.
    s.Sichtbarkeit = [](const PanelState& st) {
        // Depends on loading and not on saving, so the box also shows when neither button is set.
        return std::map<std::wstring, bool>{{L"chbxDateiNamen", !st.Gehakt(L"rbtnLaden")}};
    };
    return s;
}

PanelBeschreibung Datei() {
    PanelBeschreibung s;
    s.Befehl = L"Var_Datei";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    // A file can take the whole variable, so "Alles" goes in front of the single fields. The
    // clipboard panel offers the fields alone.
    std::vector<std::wstring> felder = {Kw(L"Alles")};
    felder.insert(felder.end(), FeldSchluessel().begin(), FeldSchluessel().end());
    // Kept in a variable of its own because the width is set after TextFeld has made the row; the
    // list then takes a copy, so later changes to datei would have no effect.
    ArgRow datei = TextFeld(L"cmbxDatei", L"Datei", Schreibregel::Umschlossen);
    datei.Breite = 360;
    s.Zeilen = {
        Hinweis(L"lablInfo", L"Speichert oder l\u00E4d den Inhalt der Variable in die oder aus der Datei."),
        Richtung(),
        Auswahl(L"cmbxVariable", L"Variable"),
        Auswahl(L"cmbxFeld", L"Feld", felder, false),
        datei,
        {.Name = L"butnDatei", .Beschriftung = L"...", .Art = Steuerung::Knopf, .Neben = true, .Breite = 28},
        Hinweis(L"lablHinweis", L"Beim Laden und Speichern von Bilder immer die richtige Dateiendung angeben!"),
    };
    NurVorhandeneLesen(s);
    // An empty field raises no message here; only the variable and the file name are required.
    s.Pruefungen = {
        MussWert(L"cmbxVariable", L"Sie m\u00FCssen eine Variable w\u00E4hlen."),
        MussWert(L"cmbxDatei", L"Sie m\u00FCssen eine Datei w\u00E4hlen."),
    };
    return s;
}

}  // namespace

const PanelBeschreibung& VarZwischenablageBeschreibung() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const PanelBeschreibung beschreibung = Zwischenablage();
    return beschreibung;
}

const PanelBeschreibung& VarDateiBeschreibung() {
    static const PanelBeschreibung beschreibung = Datei();
    return beschreibung;
}

}  // namespace tx::panels
