#pragma once
// What the command panels ask of the editor, answered from the macro shown: its names and lines, the
// selection, and the editor's operations. A panel's insert and replace run as a panel handler of
// the loader, so that the caret moving meanwhile loads no panel until the handler has returned.

#include <functional>

#include "editor/befehls_details.h"
#include "editor/makro_editor.h"
#include "editor/operationen.h"
#include "panels/beschreibung/panel_host.h"

namespace tx::editor {

class EditorPanelHost : public panels::PanelHost {
public:
    EditorPanelHost(MakroEditor& editor, EditorOperationen& ops, BefehlsDetailsLader& lader,
                    panels::PanelEinstellungen& einstellungen);

    // The error window over the editor; unset: nothing shown.
    std::function<void(const std::vector<std::wstring>&)> Fehler;
    // The window's dialogs and lists; unset: cancelled or empty.
    std::function<std::optional<std::wstring>(const std::wstring&)> DateiDialog;
    std::function<std::optional<std::wstring>(const std::wstring&)> SpeichernDialog;
    std::function<std::optional<panels::PanelSchrift>(const panels::PanelSchrift&)> SchriftDialog;
    std::function<std::vector<std::wstring>()> DruckerListe;
    // The program's message box over the editor; unset: "Abbrechen".
    std::function<panels::PanelAntwort(const panels::PanelFrage&)> Frage;
    std::function<bool()> StrgGedrueckt;
    std::function<void()> NachAenderung;  // caption, labels and view after a change
    intptr_t Fenster = 0;

    panels::PanelEinstellungen& Einstellungen() override { return einstellungen_; }
    std::vector<std::wstring> Variablen() const override;
    bool IstVariable(const std::wstring& name) const override;
    std::vector<std::wstring> Positionsmarken() const override;
    bool PositionsmarkeVorhanden(const std::wstring& name) const override;
    std::vector<std::wstring> WiedergabeBloecke() const override;
    bool WiedergabeBlockVorhanden(const std::wstring& name) const override;
    std::vector<std::wstring> Meldungen() const override;
    panels::PanelAuswahl Auswahl() const override;
    int MarkerZeilen() const override;
    std::wstring ErsetzZiel(bool anAuswahl, bool block) const override;
    panels::KommentarBlock KommentarBlockUm(int zeile) const override;
    bool StrgTasteGedrueckt() const override { return StrgGedrueckt && StrgGedrueckt(); }
    std::vector<std::wstring> MakroZeilen() const override;
    std::wstring MakroZeile(int zeile) const override;
    intptr_t EditorFenster() const override { return Fenster; }

    void BefehlEinfuegen(const std::wstring& text, bool anAuswahl, bool timeCodeBehalten,
                         const std::wstring& blockVariante) override;
    void BefehlErsetzen(const std::wstring& text, bool anAuswahl, bool timeCodeBehalten,
                        const std::wstring& blockVariante) override;
    void PositionsmarkeRegistrieren(const std::wstring& name) override;
    void WiedergabeBlockRegistrieren(const std::wstring& name) override;
    void UndoSchritt(bool vorher) override;
    void BereichEinruecken(int von, int bis) override;
    void ZeileAnwaehlen(int zeile) override;
    void ZeilenAendern(const std::vector<std::pair<int, std::wstring>>& zeilen) override;
    void EditorAktualisieren() override;
    void EditorStatusAktualisieren() override;
    void FehlerAnzeigen(const std::vector<std::wstring>& zeilen) override;
    std::optional<std::wstring> DateiWaehlen(const std::wstring& titel) override;
    std::optional<std::wstring> DateiSpeichernWaehlen(const std::wstring& titel) override;
    std::optional<panels::PanelSchrift> SchriftWaehlen(const panels::PanelSchrift& vorgabe) override;
    panels::PanelAntwort Fragen(const panels::PanelFrage& frage) override;

    std::vector<std::wstring> TextNamen() const override;
    bool TextVorhanden(const std::wstring& name) const override;
    std::vector<std::wstring> TextLesen(const std::wstring& name) const override;
    void TextSpeichern(const std::wstring& name, const std::vector<std::wstring>& zeilen) override;

    void VariableRegistrieren(const std::wstring& name) override;
    void VariableUmbenennen(const std::wstring& alt, const std::wstring& neu) override;
    void VariableEntfernen(const std::wstring& name) override;
    void Gespeichert(bool gespeichert) override;

    std::wstring AddonOrdner() const override { return editor_.Dienste().AddonOrdner; }
    std::vector<std::wstring> Drucker() const override { return DruckerListe ? DruckerListe() : std::vector<std::wstring>{}; }

private:
    // A macro is shown (the editor keeps one at all times; an empty table answers nothing).
    bool MakroDa() const { return editor_.AktuellerMakroIndex() >= 0; }

    // The panel put the caret on a line of the text for its next insert: the lines go before that
    // line, also the last one. Asked for behind the text, or not asked, they follow the last line.
    bool zeileImText_ = false;
    MakroEditor& editor_;
    EditorOperationen& ops_;
    BefehlsDetailsLader& lader_;
    panels::PanelEinstellungen& einstellungen_;
};

}  // namespace tx::editor
