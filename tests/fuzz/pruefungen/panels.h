#pragma once
// Macro lines read back into their panels and built again, as the editor's command details find and show them: a line
// the panel built once comes back the same from the second read and build, and the panel never refuses
// a line it built itself.

#include "common/befehlszeile.h"
#include "editor/befehls_palette.h"
#include "common/textdatei.h"
#include "fuzz/pruefungen/pruefung.h"
#include "panels/panel_test_hilfen.h"
#include "panels/rahmen/panel_tabelle.h"

namespace tx::fuzz {

inline std::string PanelZeilenPruefen(std::string_view bytes) {
    using namespace panels;
    TestPanelHost host;
    host.VariablenListe = {L"\u00B7a\u00B7", L"\u00B7v\u00B7", L"\u00B7Fenster\u00B7"};
    host.Marken = {L"P"};
    host.Bloecke = {L"B"};
    std::string fehler;
    for (const std::wstring& zeile : common::ZeilenTeilen(common::TextDekodieren(bytes))) {
        if (zeile.size() > 4000) continue;  // one long line tells no more than a short one, only slower
        const std::wstring befehl = common::BefehlsnameAusZeile(zeile);
        const PanelBeschreibung* b = PanelBeschreibungFuer(editor::PanelKlasse(befehl), befehl);
        if (!b) continue;
        const BauErgebnis erste = BaueZeile(*b, LeseZeile(*b, host, zeile), host, false);
        if (!erste.Ok) continue;
        const BauErgebnis zweite = BaueZeile(*b, LeseZeile(*b, host, erste.Text), host, false);
        if (!zweite.Ok)
            fehler += "the panel refuses its own line: " + Zeigen(erste.Text) +
                      (zweite.Meldungen.empty() ? "" : " (" + Zeigen(zweite.Meldungen[0]) + ")") + "\n";
        else if (zweite.Text != erste.Text)
            fehler += "read and built again, the line changes:\n" + Zeigen(zeile) + "\n" + Zeigen(erste.Text) + "\n" +
                      Zeigen(zweite.Text) + "\n";
    }
    return fehler;
}

}  // namespace tx::fuzz
