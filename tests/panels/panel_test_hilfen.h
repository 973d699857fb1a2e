// Reading a line into a panel and building it again, as the loader and the bottom bar do.
#pragma once

#include <string>

#include "panels/beschreibung/panel_beschreibung.h"
#include "test_panel_host.h"

namespace tx::panels {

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

// For failure output: the text with non-ASCII characters as "?".
inline std::string Ascii(const std::wstring& w) {
    std::string s;
    for (wchar_t c : w) s += c < 128 ? static_cast<char>(c) : '?';
    return s;
}

}  // namespace tx::panels
