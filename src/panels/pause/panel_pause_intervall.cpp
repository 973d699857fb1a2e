/*
 * Describes the panel for the command Pause_Intervall, which waits for a length of time given as a
 * number and a unit. The description sets no argument list or reading order of its own; writing
 * and reading are stated by the rules on the two input rows. The unit starts at a preset that
 * repeats one of its entries and has to be changed together with it.
 */
#include "common/zahlen.h"
#include "panels/pause/panel_pause.h"

namespace tx::panels {

namespace {

PanelBeschreibung PauseIntervallBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Pause_Intervall";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen = {
        {.Name = L"lablAnweisung",
         .Beschriftung = L"Geben Sie die L\u00E4nge und die Einheit des Intervalls ein:",
         .Art = Steuerung::Fest,
         .Breite = 560},
        {.Name = L"cmbxIntervall",
         .Beschriftung = L"Intervall",
         .Art = Steuerung::Kombibox,
         .Schreiben = Schreibregel::GanzzahlOhneNullen,
         .Lesen = Leseregel::Unveraendert,
         .Tasten = Tastensatz::Ganzzahl,
         .Breite = 160},
        {.Name = L"cmbxEinheit",
         .Beschriftung = L"Einheit",
         .Art = Steuerung::Auswahlliste,
         .Eintraege = {L"\u00ABMilliSekunden\u00BB", L"\u00ABSekunden\u00BB", L"\u00ABMinuten\u00BB",
                       L"\u00ABStunden\u00BB"},
         .Lesen = Leseregel::Auswaehlen,
         .Vorgabe = L"\u00ABMilliSekunden\u00BB",
         .Breite = 160},
        {.Name = L"lablHinweis",
         .Beschriftung = L"Das Makro pausiert bis die angegebene Zeit verstrichen ist.",
         .Art = Steuerung::Fest,
         .Breite = 560},
    };
    s.Pruefungen = {
        {[](const PanelState& st, const BauKontext& k) {
             const std::wstring& v = st.Wert(L"cmbxIntervall");
             // Text is refused only if it is neither a variable nor an integer. The variable test
             // has to be there, as a variable's name is not a number.
             return !k.Host.IstVariable(v) && !common::IstGanzzahl(v);
         },
         L"Sie m\u00FCssen die L\u00E4nge des Intervalls als ganzzahligen (Integer) Wert eingeben."},
    };
    return s;
}

}  // namespace

const PanelBeschreibung& PauseIntervallBeschreibung() {
    static const PanelBeschreibung beschreibung = PauseIntervallBauen();
    return beschreibung;
}

}  // namespace tx::panels
