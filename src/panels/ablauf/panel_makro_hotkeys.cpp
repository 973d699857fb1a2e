/*
 * Describes the panel for the command Makro_Hotkeys, a fixed hint above one pair of options that
 * switches the program's hotkeys on or off.
 */
#include "panels/ablauf/panel_makro.h"

namespace tx::panels {

namespace {

PanelBeschreibung MakroHotkeysBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Makro_Hotkeys";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    // The default names an option by its button, the first string of the entry, so renaming that
    // button means changing both places.
    s.Zeilen = {
        {.Name = L"lablHinweis",
         .Beschriftung = L"Schaltet die Hotkeys des Programms (Aufnahme, Wiedergabe, Pause, Stopp, Editor und "
                         L"Schnellstart) ein oder aus.",
         .Art = Steuerung::Fest,
         .Breite = 560},
        {.Name = L"Hotkeys",
         .Art = Steuerung::Optionen,
         .Schreiben = Schreibregel::OptionsWort,
         .Lesen = Leseregel::OptionNachWort,
         .Optionen = {{L"rbtnAktivieren", L"aktivieren", L"\u00ABAktivieren\u00BB"},
                      {L"rbtnDeaktivieren", L"deaktivieren", L"\u00ABDeaktivieren\u00BB"}},
         .Vorgabe = L"rbtnDeaktivieren"},
    };
    return s;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
const PanelBeschreibung& MakroHotkeysBeschreibung() {
    static const PanelBeschreibung beschreibung = MakroHotkeysBauen();
    return beschreibung;
}

}  // namespace tx::panels
