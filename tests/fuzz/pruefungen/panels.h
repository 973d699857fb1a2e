#pragma once
// Macro lines read back into their panels and built again, as the editor's command details find and show them: a line
// the panel built once comes back the same from the second read and build, and the panel never refuses
// a line it built itself.

#include "common/befehlszeile.h"
#include "editor/befehls_palette.h"
#include "common/textdatei.h"
#include "fuzz/pruefungen/pruefung.h"
#include "panels/ablauf/panel_kommentar.h"
#include "panels/panel_test_hilfen.h"
#include "panels/rahmen/panel_tabelle.h"

namespace tx::fuzz {

inline std::string PanelZeilenPruefen(std::string_view bytes) {
    using namespace panels;
    TestPanelHost host;
    host.VariablenListe = {L"\u00B7a\u00B7", L"\u00B7v\u00B7", L"\u00B7Fenster\u00B7"};
    host.Marken = {L"P"};
    host.Bloecke = {L"B"};
    // The comment panel reads the whole line as its text and builds its lines itself, as the panel's
    // frame does; every other panel reads and builds through its description.
    const auto lesen = [&host](const PanelBeschreibung& b, const std::wstring& zeile) {
        if (!b.Kommentar) return LeseZeile(b, host, zeile);
        PanelState st = Anfangszustand(b);
        KommentarLesen(zeile, 0, host, st);
        return st;
    };
    const auto bauen = [&host](const PanelBeschreibung& b, const PanelState& st) {
        return b.Kommentar ? KommentarErstellen(st, host, false) : BaueZeile(b, st, host, false);
    };
    std::string fehler;
    for (const std::wstring& zeile : common::ZeilenTeilen(common::TextDekodieren(bytes))) {
        if (zeile.size() > 4000) continue;  // one long line tells no more than a short one, only slower
        const std::wstring befehl = common::BefehlsnameAusZeile(zeile);
        const PanelBeschreibung* b = PanelBeschreibungFuer(editor::PanelKlasse(befehl), befehl);
        if (!b) continue;
        const BauErgebnis erste = bauen(*b, lesen(*b, zeile));
        if (!erste.Ok) continue;
        const BauErgebnis zweite = bauen(*b, lesen(*b, erste.Text));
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
