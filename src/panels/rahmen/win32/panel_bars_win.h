// The two bars every command panel carries: the top bar with the command's name and the bottom
// bar with "Einfügen", "Ersetzen", the target of insert and replace, " TimeCode behalten" and the
// highlight toggle.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "panels/beschreibung/panel_einstellungen.h"
#include "ui/form_win.h"

namespace tx::panels {

class TframeBefehlsDetailsMenueOben : public ui::Form {
public:
    TframeBefehlsDetailsMenueOben();
    static constexpr int kHoehe = 29;

protected:
    void FormCreate() override;

private:
    ui::Font schrift_;
};

class TframeBefehlsDetailsMenueUnten : public ui::Form {
public:
    TframeBefehlsDetailsMenueUnten();
    static constexpr int kHoehe = 61;

    // The panel's handlers the bar's buttons call; empty: not wired.
    std::function<void()> EinfuegenKlick, ErsetzenKlick, AlleMarkierenKlick;
    // The settings the radio buttons and the check box write.
    PanelEinstellungen* Einstellungen = nullptr;

    // The radio buttons and the check box from the settings.
    void AusEinstellungen();
    // Hides the controls of a panel that writes no line.
    void NurAnzeigen();

    void rbtnAuswahlClick();
    void rbtnMarkerClick();
    void chbxTimeCodeClick();
    void lablTimeCodeClick();

protected:
    void FormCreate() override;
    void ControlCommand(const std::wstring& name, int code) override;

private:
    ui::Font schrift_;
};

}  // namespace tx::panels
