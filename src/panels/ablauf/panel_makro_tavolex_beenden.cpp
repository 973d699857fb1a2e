/*
 * Describes a panel that shows one fixed hint and has nothing to fill in, so the command it builds
 * carries no arguments; the description is built on the first call and shared by reference
 * afterwards.
 */
#include "panels/ablauf/panel_makro.h"

namespace tx::panels {

namespace {

PanelBeschreibung MakroTavolexBeendenBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Makro_Tavolex_Beenden";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.ReserviertPruefen = false;
    s.Zeilen = {{.Name = L"lablHinweis",
                 .Beschriftung = L"Das Programm Tavolex wird beendet.",
                 .Art = Steuerung::Fest,
                 .Breite = 400}};
    s.Argumente = [](const PanelState&) { return std::vector<ArgQuelle>{}; };
    return s;
}

}  // namespace

const PanelBeschreibung& MakroTavolexBeendenBeschreibung() {
    static const PanelBeschreibung beschreibung = MakroTavolexBeendenBauen();
    return beschreibung;
}

}  // namespace tx::panels
