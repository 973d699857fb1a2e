/*
 * Describes the Zwischenablage panel, in which four option buttons choose between saving, loading,
 * clearing and listing formats. A single box, cmbxDatei, serves as file name or as result
 * variable, and the callbacks adapt its caption, list, button and check to the chosen button. They
 * work from the PanelState alone, so they hold for a state read from a line as well as for one
 * changed in the panel.
 */
#include "panels/beschreibung/panel_argumente.h"
#include "panels/dateien/panel_datei.h"

namespace tx::panels {

namespace {

PanelBeschreibung ZwischenablageBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Zwischenablage";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    ArgRow datei = TextFeld(L"cmbxDatei", L"Datei", Schreibregel::Umschlossen);
    datei.LabelName = L"lablDatei";
    datei.Breite = 360;
    s.Zeilen = {
        Hinweis(L"lablInfo",
                L"Speichert oder l\u00E4d die komplette Zwischenablage in bzw. aus einer Datei. Au\u00DFerdem kann sie geleert "
                L"werden, und die gespeicherten Formate k\u00F6nnen abgefragt werden."),
        {.Name = L"grpbAktion",
         .Art = Steuerung::Optionen,
         .Lesen = Leseregel::OptionNachWortOderKeine,
         .Optionen = {{L"rbtnSpeichern", L"Speichern", Kw(L"Speichern"), L"Zwischenablage_Speichern"},
                      {L"rbtnLaden", L"Laden", Kw(L"Laden"), L"Zwischenablage_Laden"},
                      {L"rbtnLeeren", L"Leeren", Kw(L"Leeren"), L"Zwischenablage_Leeren"},
                      {L"rbtnFormate", L"Formate abfragen", Kw(L"Formate lesen"), L"Zwischenablage_Formate"}},
         .Vorgabe = L"rbtnSpeichern"},
        datei,
        {.Name = L"butnDatei", .Beschriftung = L"...", .Art = Steuerung::Knopf, .Neben = true, .Breite = 28},
    };
    NurVorhandeneLesen(s);
    // The message depends on the mode: one check with two texts.
    s.Pruefungen = {
        {[](const PanelState& st, const BauKontext&) {
             // Listing formats needs a variable to put them in. This condition and the next
             // exclude each other, so at most one of the two messages applies.
             return st.Gehakt(L"rbtnFormate") && st.Wert(L"cmbxDatei").empty();
         },
         L"Sie m\u00FCssen eine Variable w\u00E4hlen, die die Formate speichern soll."},
        {[](const PanelState& st, const BauKontext&) {
             // Clearing needs no file and is left out. If no button is set at all, the file is
             // still required.
             return !st.Gehakt(L"rbtnFormate") && !st.Gehakt(L"rbtnLeeren") && st.Wert(L"cmbxDatei").empty();
         },
         L"Sie m\u00FCssen eine Datei w\u00E4hlen."},
    };
    // The formats go into a variable chosen from the list.
    s.Listenart = [](const PanelState& st) {
        // True for the formats alone; when saving or loading, the same box takes a file.
        return std::map<std::wstring, bool>{{L"cmbxDatei", st.Gehakt(L"rbtnFormate")}};
    };
    s.Sichtbarkeit = [](const PanelState& st) {
        // Clearing hides the box with its label and button; listing formats hides just the button,
        // since a variable is not picked from the file system.
        const bool leeren = st.Gehakt(L"rbtnLeeren");
        return std::map<std::wstring, bool>{{L"lablDatei", !leeren},
                                            {L"cmbxDatei", !leeren},
                                            {L"butnDatei", !leeren && !st.Gehakt(L"rbtnFormate")}};
    };
    s.Beschriftungen = [](const PanelState& st) {
        return std::map<std::wstring, std::wstring>{{L"lablDatei", st.Gehakt(L"rbtnFormate") ? L"Formate" : L"Datei"}};
    };
    return s;
}

}  // namespace

// Built on first use; callers share this one object and may keep the reference.
const PanelBeschreibung& ZwischenablageBeschreibung() {
    static const PanelBeschreibung beschreibung = ZwischenablageBauen();
    return beschreibung;
}

}  // namespace tx::panels
