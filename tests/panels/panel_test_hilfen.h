// Reading a line into a panel and building it again, as the loader and the bottom bar do.
#pragma once

#include <string>

#include "panels/beschreibung/panel_beschreibung.h"
#include "test_panel_host.h"

namespace tx::panels {

// The mark a playback position's or block's defining line ends with.
inline const std::wstring kMarke(1, L'\x81');

// The panel's state after reading `zeile` back, starting from its preset.
inline PanelState LeseZeile(const PanelBeschreibung& beschreibung, const PanelHost& host, const std::wstring& zeile) {
    PanelState st = Anfangszustand(beschreibung);
    ZeileLesen(beschreibung, LadeArgumente(beschreibung, zeile), host, st);
    return st;
}

inline BauErgebnis BaueZeile(const PanelBeschreibung& beschreibung, const PanelState& st, const PanelHost& host,
                             bool einfuegen = true, bool anAuswahl = true) {
    return BefehlErstellen(beschreibung, st, BauKontext{host, einfuegen, anAuswahl});
}

// A user's change of `name`, its handler run with a host that answers nothing.
inline void Aendern(const PanelBeschreibung& beschreibung, const std::wstring& name, PanelState& st) {
    TestPanelHost host;
    Aendern(beschreibung, name, st, host);
}

}  // namespace tx::panels
