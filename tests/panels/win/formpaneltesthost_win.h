// A window that opens any command panel by class, as the editor's command-details loader does,
// with or without a line: it frees the shown panel, creates the next through the factory table,
// sets it up and fills it. It answers the panels as the editor would, over a list of lines, shows
// problems in the program's error window and logs every call.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "panels/beschreibung/panel_host.h"
#include "panels/rahmen/win32/panel_fabrik_win.h"
#include "support/leerer_panel_host.h"
#include "ui/form_win.h"

namespace tx::panels {

class TformPanelTestHost : public ui::Form, public test::LeererPanelHost {
public:
    TformPanelTestHost();
    ~TformPanelTestHost() override;

    std::vector<std::wstring> Zeilen;
    std::vector<std::wstring> VariablenListe;
    std::vector<std::wstring> MeldungsNamen;  // designed messages, in stored order
    std::vector<std::wstring> Log;
    std::optional<std::wstring> Datei;
    // Runs inside BefehlEinfuegen and BefehlErsetzen, after the call is logged.
    std::function<void()> NachEinfuegen;
    // The selected lines; while one is selected, BefehlEinfuegen puts its lines before it, as the
    // editor does at the caret line.
    PanelAuswahl Gewaehlt;
    // Answers to the message box, given in order (none left: "Abbrechen"); named texts; the
    // add-on folder.
    std::deque<PanelAntwort> Antworten;
    std::vector<std::pair<std::wstring, std::vector<std::wstring>>> Texte;
    std::wstring Addons;

    // The loader: `zeile` -1 opens the panel empty. Sets AktuellerBefehl to `name` (the command
    // name when empty); a web panel is made for the command `name`.
    PanelFrame* Oeffnen(const std::wstring& klasse, int zeile = -1, const std::wstring& variante = L"",
                        const std::wstring& name = L"");
    PanelFrame* Aktuell() const { return aktuell_; }
    // Opens a panel later, from a posted message, as the editor does when an insert shows another.
    void SpaeterOeffnen(const std::wstring& klasse, int zeile = -1);

    // ---- PanelHost
    std::vector<std::wstring> Variablen() const override { return VariablenListe; }
    std::vector<std::wstring> Meldungen() const override { return MeldungsNamen; }
    bool IstVariable(const std::wstring& name) const override;
    KommentarBlock KommentarBlockUm(int zeile) const override;
    bool StrgTasteGedrueckt() const override { return GetKeyState(VK_CONTROL) < 0; }
    std::vector<std::wstring> MakroZeilen() const override { return Zeilen; }
    intptr_t EditorFenster() const override { return reinterpret_cast<intptr_t>(Handle()); }
    void BefehlEinfuegen(const std::wstring& text, bool anAuswahl, bool timeCode,
                         const std::wstring& variante) override;
    void BefehlErsetzen(const std::wstring& text, bool anAuswahl, bool timeCode, const std::wstring& variante) override;
    void ZeilenAendern(const std::vector<std::pair<int, std::wstring>>& zeilen) override;
    PanelAuswahl Auswahl() const override { return Gewaehlt; }
    void UndoSchritt(bool vorher) override { Log.push_back(vorher ? L"Undo|vorher" : L"Undo|nachher"); }
    void BereichEinruecken(int von, int bis) override;
    void ZeileAnwaehlen(int zeile) override;
    void EditorAktualisieren() override { Log.push_back(L"Aktualisieren"); }
    void FehlerAnzeigen(const std::vector<std::wstring>& zeilen) override;
    std::optional<std::wstring> DateiWaehlen(const std::wstring& titel) override;
    std::optional<std::wstring> DateiSpeichernWaehlen(const std::wstring& titel) override;
    PanelAntwort Fragen(const PanelFrage& frage) override;
    std::vector<std::wstring> TextNamen() const override;
    bool TextVorhanden(const std::wstring& name) const override;
    std::vector<std::wstring> TextLesen(const std::wstring& name) const override;
    void TextSpeichern(const std::wstring& name, const std::vector<std::wstring>& zeilen) override;
    void VariableRegistrieren(const std::wstring& name) override;
    void VariableUmbenennen(const std::wstring& alt, const std::wstring& neu) override;
    void VariableEntfernen(const std::wstring& name) override;
    void Gespeichert(bool gespeichert) override;
    std::wstring AddonOrdner() const override { return Addons; }
    // What these panels do not ask here (no names, markers, fonts or printers) is the empty host's.
    std::wstring ErsetzZiel(bool anAuswahl, bool) const override {
        return anAuswahl ? Gewaehlt.ErsteZeile : std::wstring();
    }
    void PositionsmarkeRegistrieren(const std::wstring& name) override { Log.push_back(L"Marke|" + name); }
    void WiedergabeBlockRegistrieren(const std::wstring& name) override { Log.push_back(L"Block|" + name); }
    void EditorStatusAktualisieren() override { Log.push_back(L"Status"); }

protected:
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    PanelFrame* aktuell_ = nullptr;
    std::wstring spaeterKlasse_;
    int spaeterZeile_ = -1;
};

}  // namespace tx::panels
