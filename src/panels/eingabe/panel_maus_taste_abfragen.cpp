/*
 * Describes the panel that asks for the state of a mouse button and stores it in a variable, with
 * the button taken from the shared list and the target from a pick list.
 */
#include "panels/eingabe/panel_eingabe.h"
#include "panels/ablauf/panel_makro.h"

namespace tx::panels {

namespace {

PanelBeschreibung MausTasteAbfragenBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Maus_Taste_Abfragen";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen = {
        {.Name = L"cmbxTaste",
         .Beschriftung = L"Taste",
         .Art = Steuerung::Auswahlliste,
         .Eintraege = MausTasten(),
         .Lesen = Leseregel::Auswaehlen},
        {.Name = L"cmbxStatus", .Beschriftung = L"Status", .Art = Steuerung::Auswahlliste, .Lesen = Leseregel::Auswaehlen},
        {.Name = L"lablHinweis",
         .Beschriftung = L"Der Status wird als Unten oder Oben gespeichert (ohne Anf\u00FChrungszeichen).",
         .Art = Steuerung::Fest,
         .Breite = 560},
    };
    // The two rows need different tests. The button only has to be chosen, because its list offers
    // nothing but fixed entries of its own, while the status box must name a declared variable
    // that can receive the result.
    s.Pruefungen = {
        {[](const PanelState& st, const BauKontext&) { return Leer(st, L"cmbxTaste"); },
         L"Sie m\u00FCssen eine Maustaste w\u00E4hlen."},
        {[](const PanelState& st, const BauKontext& k) { return !k.Host.IstVariable(st.Wert(L"cmbxStatus")); },
         L"Sie m\u00FCssen eine Variable w\u00E4hlen, in der der Tastenstatus gespeichert werden soll."},
    };
    return s;
}

}  // namespace

const PanelBeschreibung& MausTasteAbfragenBeschreibung() {
    static const PanelBeschreibung beschreibung = MausTasteAbfragenBauen();
    return beschreibung;
}

}  // namespace tx::panels
