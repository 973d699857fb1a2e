/*
 * Describes the panel of the command that holds a macro until the mouse wheel is turned: a hint, a
 * list of directions and a result list. The description is pure data, built once and then shared
 * by everyone who asks for it.
 */
#include "panels/ablauf/panel_makro.h"
#include "panels/pause/panel_pause.h"

namespace tx::panels {

namespace {

PanelBeschreibung PauseScrollRadBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Pause_ScrollRad";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen = {
        {.Name = L"lablHinweis",
         .Beschriftung = L"Das Makro pausiert, bis das ScrollRad der Maus in die angegebene Richtung gedreht wird.",
         .Art = Steuerung::Fest,
         .Breite = 560},
        {.Name = L"cmbxRichtung",
         .Beschriftung = L"Richtung",
         .Art = Steuerung::Auswahlliste,
         .Eintraege = {L"\u00ABHoch\u00BB", L"\u00ABRunter\u00BB", L"\u00ABHoch oder Runter\u00BB"},
         .Lesen = Leseregel::Auswaehlen,
         .Vorgabe = L"\u00ABHoch\u00BB"},
        ErgebnisListe(L"cmbxErgebnis", L"Ergebnis"),
    };
    // The test returns true for the faulty case, here a direction left empty, and the text beside
    // it is the message for that case.
    s.Pruefungen = {{[](const PanelState& st, const BauKontext&) { return Leer(st, L"cmbxRichtung"); },
                     L"Sie m\u00FCssen die Richtung w\u00E4hlen."}};
    return s;
}

}  // namespace

const PanelBeschreibung& PauseScrollRadBeschreibung() {
    static const PanelBeschreibung beschreibung = PauseScrollRadBauen();
    return beschreibung;
}

}  // namespace tx::panels
