// The window of one command panel ("Tframe" + command name): top bar, a scroll box with the
// controls of its description, and the bottom bar it creates, owns and places itself.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/notation.h"
#include "panels/beschreibung/panel_host.h"
#include "panels/beschreibung/panel_beschreibung.h"
#include "panels/rahmen/win32/panel_bars_win.h"
#include "ui/form_win.h"
#include "ui/popup_menu_win.h"

namespace tx::panels {

// The controls a panel's window is made with, made once from its description.
const std::vector<ui::ControlSpec>& PanelSteuerungen(const PanelBeschreibung& beschreibung);

class PanelFrame : public ui::Form {
public:
    PanelFrame(const PanelBeschreibung& beschreibung, PanelHost& host);
    ~PanelFrame() override;

    const PanelBeschreibung& Beschreibung() const { return beschreibung_; }
    PanelHost& Host() { return host_; }

    // Creates the window inside `parent` once; later calls move it there.
    bool Oeffnen(HWND parent);
    // Out of use: hidden once the messages waiting now are handled, unless it is opened again
    // before (then it is reset where it stands, without being hidden and shown).
    void Freigeben();
    bool IstFreigegeben() const { return freigegeben_; }
    // Hidden at once. Without the focus in it, what it showed stays on screen until the window under
    // it draws (returns true then): a panel shown in its place at once takes over its bars.
    bool Ausblenden();
    // Whether both bars stand drawn whole on screen.
    bool BalkenGezeichnet() const;
    // Just shown where `vorher` stood, hidden and still on screen: bars that look as its bars did
    // are not drawn again, a different title alone draws its label.
    void BalkenUebernehmen(const PanelFrame& vorher);
    // Back to the state a new panel has: preset values, no extra entries, first page (Zeigen
    // without a line).
    void Zuruecksetzen();
    // For a panel that Fill sets next: no extra entries, no variant; the controls keep their
    // values until Fill sets those that differ from the line's.
    void ZeileErwarten();
    // The bottom bar: created on first use, wired unless the panel writes no line, set from the
    // settings.
    void SetUp();
    // Fills the controls from a line's arguments (`zeile`: its index in the host's macro): Zeigen
    // with the line.
    void Fill(const common::TStringArray& argumente, int zeile);
    // Checks the mode radio button of a variant name.
    void SetVariant(const std::wstring& name);
    // Fits the panel into its parent's client area and shows it.
    void Einpassen();

    // The values of the controls, and the controls from values.
    PanelState Zustand() const;
    void ZustandSetzen(const PanelState& state);

    TframeBefehlsDetailsMenueOben* frameBefehlsDetailsMenueOben() { return oben_.get(); }
    TframeBefehlsDetailsMenueUnten* frameBefehlsDetailsMenueUnten() { return unten_.get(); }

    // ---- handlers
    void frameBefehlsDetailsMenueUntenbutnEinfuegenClick();
    void frameBefehlsDetailsMenueUntenbutnErsetzenClick();
    void butnAlleMarkierenClick();
    void butnDateiClick();
    // The comment memo's menu.
    void itemAusschneidenClick();
    void itemKopierenClick();
    void itemEinfuegenClick();
    void itemAllesAuswaehlenClick();
    ui::PopupMenu* MemoMenue() { return memoMenue_.get(); }
    // A list filler (the DropDown handler of the combo box `name`).
    void ListeAuffrischen(const std::wstring& name);
    // A key pressed while the key box's edit field has the focus (key panels only): the box shows
    // "‹" + name + "›", the code label "Code: " + code. False when the panel did not take it.
    bool TasteErfassen(const std::wstring& name, int code);

protected:
    // Fill's values from a line's arguments, before they go into the controls.
    virtual void VorDemSetzen(PanelState& state, const common::TStringArray& argumente) {
        (void)state, (void)argumente;
    }
    // After Fill has put a line's arguments into the controls.
    virtual void NachFuellen(const common::TStringArray& argumente) { (void)argumente; }
    void FormCreate() override;
    void ControlCommand(const std::wstring& name, int code) override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    // The one step that shows a line, or the presets without one (`argumente` null): nothing kept
    // of the line shown before, every control the line's value or its preset where the line has
    // none, and only the controls whose values differ from those set.
    void Zeigen(const common::TStringArray* argumente, int zeile);
    // The bottom bar, made once (hidden controls for a panel that writes no line) and shown; false
    // when it could not be made.
    bool UntenMachen();
    void Ausfuehren(bool einfuegen);
    void AnsichtAktualisieren();
    void Anordnen();
    void TextSetzen(const std::wstring& name, const std::wstring& text);
    void WertSetzen(const ArgRow& row, const PanelState& state);
    void ZustandAendern(const PanelState& alt, const PanelState& neu);
    // True when a box was made anew.
    bool ListenartAnpassen(const PanelState& state);
    // The value of one row's control into `st`, as Zustand reads it.
    void WertLesen(const ArgRow& row, PanelState& st) const;
    // Every list refilled (lists filled when the panel is set up).
    void ListenAuffrischen();
    void TastenFilterSetzen(const ArgRow& row);
    // The change, select or click handler of the control `name`, run for the user's action.
    // `gewaehlt`: an entry of the list `name` was chosen.
    void Geaendert(const std::wstring& name, bool gewaehlt = false);
    void HakenSetzen(const std::wstring& name, bool an);

    const PanelBeschreibung& beschreibung_;
    PanelHost& host_;
    std::unique_ptr<TframeBefehlsDetailsMenueOben> oben_;
    std::unique_ptr<TframeBefehlsDetailsMenueUnten> unten_;
    std::unique_ptr<ui::PopupMenu> memoMenue_;
    PanelState zusatz_;  // extra entries of the lists, kept across refills
    std::wstring variante_;
    std::wstring geaendert_;  // the combo box whose selection just changed
    bool fuellt_ = false;
    bool freigegeben_ = false;
    static constexpr UINT kAusblenden = WM_APP + 0x2A1;
};

}  // namespace tx::panels
