// A panel host without an editor: every question has an empty answer (no names, no selection,
// dialogs cancelled) and every action does nothing. The hosts of the panels' tests and benchmarks
// build on it and fill in what they look at; the program's own host stays bound to PanelHost itself,
// where every operation is abstract.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "panels/beschreibung/panel_host.h"

namespace tx::test {

class LeererPanelHost : public panels::PanelHost {
public:
    panels::PanelEinstellungen Werte;

    // ---- queries
    panels::PanelEinstellungen& Einstellungen() override { return Werte; }
    std::vector<std::wstring> Variablen() const override { return {}; }
    bool IstVariable(const std::wstring&) const override { return false; }
    std::vector<std::wstring> Positionsmarken() const override { return {}; }
    bool PositionsmarkeVorhanden(const std::wstring&) const override { return false; }
    std::vector<std::wstring> WiedergabeBloecke() const override { return {}; }
    bool WiedergabeBlockVorhanden(const std::wstring&) const override { return false; }
    std::vector<std::wstring> Meldungen() const override { return {}; }
    panels::PanelAuswahl Auswahl() const override { return {}; }
    int MarkerZeilen() const override { return 0; }
    std::wstring ErsetzZiel(bool, bool) const override { return {}; }
    panels::KommentarBlock KommentarBlockUm(int) const override { return {}; }
    bool StrgTasteGedrueckt() const override { return false; }
    std::vector<std::wstring> MakroZeilen() const override { return {}; }
    // From the whole text, which is what these hosts keep.
    std::wstring MakroZeile(int zeile) const override {
        const std::vector<std::wstring> zeilen = MakroZeilen();
        return zeile >= 0 && zeile < static_cast<int>(zeilen.size()) ? zeilen[static_cast<size_t>(zeile)] : L"";
    }
    intptr_t EditorFenster() const override { return 0; }

    // ---- actions
    void BefehlEinfuegen(const std::wstring&, bool, bool, const std::wstring&) override {}
    void BefehlErsetzen(const std::wstring&, bool, bool, const std::wstring&) override {}
    void PositionsmarkeRegistrieren(const std::wstring&) override {}
    void WiedergabeBlockRegistrieren(const std::wstring&) override {}
    void UndoSchritt(bool) override {}
    void BereichEinruecken(int, int) override {}
    void ZeileAnwaehlen(int) override {}
    void ZeilenAendern(const std::vector<std::pair<int, std::wstring>>&) override {}
    void EditorAktualisieren() override {}
    void EditorStatusAktualisieren() override {}
    void FehlerAnzeigen(const std::vector<std::wstring>&) override {}
    std::optional<std::wstring> DateiWaehlen(const std::wstring&) override { return std::nullopt; }
    std::optional<std::wstring> DateiSpeichernWaehlen(const std::wstring&) override { return std::nullopt; }
    std::optional<panels::PanelSchrift> SchriftWaehlen(const panels::PanelSchrift&) override { return std::nullopt; }
    panels::PanelAntwort Fragen(const panels::PanelFrage&) override { return {L"Abbrechen", L""}; }

    // ---- named texts and variables
    std::vector<std::wstring> TextNamen() const override { return {}; }
    bool TextVorhanden(const std::wstring&) const override { return false; }
    std::vector<std::wstring> TextLesen(const std::wstring&) const override { return {}; }
    void TextSpeichern(const std::wstring&, const std::vector<std::wstring>&) override {}
    void VariableRegistrieren(const std::wstring&) override {}
    void VariableUmbenennen(const std::wstring&, const std::wstring&) override {}
    void VariableEntfernen(const std::wstring&) override {}
    void Gespeichert(bool) override {}

    // ---- the program's surroundings
    std::wstring AddonOrdner() const override { return {}; }
    std::vector<std::wstring> Drucker() const override { return {}; }
};

}  // namespace tx::test
