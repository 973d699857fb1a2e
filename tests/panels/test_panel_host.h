// A panel host over a list of lines, with selection, markers, name registries and a log of every
// call, for the panels' tests without an editor.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ascii_text.h"
#include "common/notation.h"
#include "panels/beschreibung/panel_beschreibung.h"
#include "panels/beschreibung/panel_host.h"
#include "panels/ablauf/panel_kommentar.h"
#include "support/leerer_panel_host.h"

namespace tx::panels {

// Tests set the public fields before a call and read Log, Fehler and Zeilen after it. The queries
// answer straight from those fields. The actions are merely logged, with two exceptions:
// ZeilenAendern also writes to Zeilen, and FehlerAnzeigen fills Fehler instead of Log.
class TestPanelHost : public test::LeererPanelHost {
public:
    std::vector<std::wstring> Zeilen;
    std::vector<std::wstring> VariablenListe;  // with their "·"
    std::vector<std::wstring> Marken, Bloecke;
    std::vector<std::wstring> MeldungsNamen;  // designed messages, in stored order
    // Not derived from Zeilen: a test that selects a line has to set ErsteZeile and the indexes
    // itself so that they match.
    PanelAuswahl Gewaehlt;
    int Marker = 0;
    bool Strg = false;
    std::optional<std::wstring> Datei;
    std::vector<std::wstring> Log;
    // One entry per FehlerAnzeigen call, kept apart from Log so that a shown problem does not
    // shift the entries there.
    std::vector<std::vector<std::wstring>> Fehler;
    // What a replace hits, when not the first selected line on "Auswahl" (on "Marker": no line).
    std::optional<std::wstring> Ziel;

    std::vector<std::wstring> Variablen() const override { return VariablenListe; }
    // Compares exactly, including case and the "·", so a name passed without its dot is not found.
    bool IstVariable(const std::wstring& name) const override {
        for (const std::wstring& v : VariablenListe)
            if (v == name) return true;
        return false;
    }
    std::vector<std::wstring> Meldungen() const override { return MeldungsNamen; }
    std::vector<std::wstring> Positionsmarken() const override { return Marken; }
    bool PositionsmarkeVorhanden(const std::wstring& name) const override { return Enthaelt(Marken, name); }
    std::vector<std::wstring> WiedergabeBloecke() const override { return Bloecke; }
    bool WiedergabeBlockVorhanden(const std::wstring& name) const override { return Enthaelt(Bloecke, name); }
    PanelAuswahl Auswahl() const override { return Gewaehlt; }
    int MarkerZeilen() const override { return Marker; }
    // The optional is tested, not its text: a Ziel holding an empty string still wins over the
    // selected line.
    std::wstring ErsetzZiel(bool anAuswahl, bool) const override {
        return Ziel ? *Ziel : anAuswahl ? Gewaehlt.ErsteZeile : std::wstring();
    }
    KommentarBlock KommentarBlockUm(int zeile) const override { return KommentarBlockFinden(Zeilen, zeile); }
    bool StrgTasteGedrueckt() const override { return Strg; }
    std::vector<std::wstring> MakroZeilen() const override { return Zeilen; }

    // The last bar is written even without a variant: text "X" with both flags set and an empty
    // variante logs "Einfuegen|X|Auswahl,TimeCode|". Zeilen stays as it was, so a test that needs
    // the new line there adds it itself.
    void BefehlEinfuegen(const std::wstring& text, bool anAuswahl, bool timeCode,
                         const std::wstring& variante) override {
        Log.push_back(L"Einfuegen|" + text + L"|" + Flags(anAuswahl, timeCode) + L"|" + variante);
    }
    void BefehlErsetzen(const std::wstring& text, bool anAuswahl, bool timeCode,
                        const std::wstring& variante) override {
        Log.push_back(L"Ersetzen|" + text + L"|" + Flags(anAuswahl, timeCode) + L"|" + variante);
    }
    void PositionsmarkeRegistrieren(const std::wstring& name) override { Log.push_back(L"Marke|" + name); }
    void WiedergabeBlockRegistrieren(const std::wstring& name) override { Log.push_back(L"Block|" + name); }
    // The log gets just the number of changes; the new texts are checked in Zeilen. Each index
    // must lie between 0 and Zeilen.size() - 1, because the access has no range check.
    void ZeilenAendern(const std::vector<std::pair<int, std::wstring>>& zeilen) override {
        Log.push_back(L"ZeilenAendern|" + std::to_wstring(zeilen.size()));
        for (const auto& [i, text] : zeilen) Zeilen[static_cast<size_t>(i)] = text;
    }
    void EditorAktualisieren() override { Log.push_back(L"Aktualisieren"); }
    void EditorStatusAktualisieren() override { Log.push_back(L"Status"); }
    void UndoSchritt(bool vorher) override { Log.push_back(vorher ? L"Undo|vorher" : L"Undo|nachher"); }
    void BereichEinruecken(int von, int bis) override {
        Log.push_back(L"Einruecken|" + std::to_wstring(von) + L"-" + std::to_wstring(bis));
    }
    void ZeileAnwaehlen(int zeile) override { Log.push_back(L"Anwaehlen|" + std::to_wstring(zeile)); }
    void FehlerAnzeigen(const std::vector<std::wstring>& zeilen) override { Fehler.push_back(zeilen); }
    // Datei is not used up: repeated calls return the same path, or no value as long as none is
    // set.
    std::optional<std::wstring> DateiWaehlen(const std::wstring& titel) override {
        Log.push_back(L"DateiWaehlen|" + titel);
        return Datei;
    }
    // Dialogs cancelled, no named texts, the variable list unchanged: the empty host's answers, which
    // BefehlsHost replaces.

private:
    static bool Enthaelt(const std::vector<std::wstring>& liste, const std::wstring& name) {
        for (const std::wstring& n : liste)
            if (n == name) return true;
        return false;
    }
    // Both flags set give "Auswahl,TimeCode", neither gives "Marker".
    static std::wstring Flags(bool anAuswahl, bool timeCode) {
        return std::wstring(anAuswahl ? L"Auswahl" : L"Marker") + (timeCode ? L",TimeCode" : L"");
    }
};

// The state a panel shows after reading a line back into its preset.
inline PanelState Gelesen(const PanelBeschreibung& b, const PanelHost& host, const std::wstring& zeile) {
    // A fresh initial state for each call, so nothing read from an earlier line carries over.
    PanelState st = Anfangszustand(b);
    ZeileLesen(b, LadeArgumente(b, zeile), host, st);
    return st;
}

}  // namespace tx::panels
