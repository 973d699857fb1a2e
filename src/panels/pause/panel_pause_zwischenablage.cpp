/*
 * Describes the panel of the command that waits for the clipboard to change. It has only a hint
 * and a result list, so no checks are set.
 */
#include "panels/pause/panel_pause.h"

namespace tx::panels {

namespace {

PanelBeschreibung PauseZwischenablageBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Pause_Zwischenablage";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen = {
        {.Name = L"lablHinweis",
         .Beschriftung = L"Das Makro pausiert bis sich die Windows-Zwischenablage \u00E4ndert. In der "
                         L"Ergebnisvariablen werden die Formate der Zwischenablage gespeichert.",
         .Art = Steuerung::Fest,
         .Breite = 560},
        ErgebnisListe(L"cmbxErgebnis", L"Ergebnis"),
    };
    return s;
}

}  // namespace

// The static is built on the first call and keeps its address, so pointers to it can be stored.
const PanelBeschreibung& PauseZwischenablageBeschreibung() {
    static const PanelBeschreibung beschreibung = PauseZwischenablageBauen();
    return beschreibung;
}

}  // namespace tx::panels
