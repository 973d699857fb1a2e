/*
 * Describes the panel that turns the mouse wheel by a given delta for a window. It sets no
 * function of its own for arguments or read-back, so the settings in its rows alone say how a
 * value is written and read. Both inputs are then tested for being usable numbers.
 */
#include "panels/eingabe/panel_eingabe.h"

namespace tx::panels {

namespace {

PanelBeschreibung MausScrollRadBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Maus_ScrollRad";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen = {
        {.Name = L"cmbxFenster", .Beschriftung = L"Fenster", .Art = Steuerung::Auswahlliste, .Lesen = Leseregel::Auswaehlen},
        {.Name = L"cmbxDelta", .Beschriftung = L"Delta", .Art = Steuerung::Kombibox, .Lesen = Leseregel::Unveraendert,
         .Breite = 120},
        {.Name = L"lablHoch",
         .Beschriftung = L"Delta = 120 entspricht einer Drehung des Rads nach oben (bzw. vorne), um genau eine Einheit.",
         .Art = Steuerung::Fest,
         .Breite = 560},
        {.Name = L"lablRunter",
         .Beschriftung = L"Delta = -120 (Minus 120) entspricht einer Drehung des Rads nach unten (bzw. hinten), um "
                         L"genau eine Einheit.",
         .Art = Steuerung::Fest,
         .Breite = 560},
    };
    // Each value may be a declared variable or an integer: 120 passes for Delta, while a word that
    // names no variable brings up the message.
    s.Pruefungen = {
        {[](const PanelState& st, const BauKontext& k) { return KeineZahl(st, k, L"cmbxFenster"); },
         L"Sie m\u00FCssen das Fenster als ganzzahligen (Integer) Wert eingeben."},
        {[](const PanelState& st, const BauKontext& k) { return KeineZahl(st, k, L"cmbxDelta"); },
         L"Sie m\u00FCssen Delta als ganzzahligen (Integer) Wert eingeben."},
    };
    return s;
}

}  // namespace

const PanelBeschreibung& MausScrollRadBeschreibung() {
    static const PanelBeschreibung beschreibung = MausScrollRadBauen();
    return beschreibung;
}

}  // namespace tx::panels
