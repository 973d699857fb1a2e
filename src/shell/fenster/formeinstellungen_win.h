// The settings window: four pages of settings that take effect at once and
// reach the settings file at shut-down.
#pragma once

#include "ui/form_win.h"

namespace tx::shell {

class TformEinstellungenTavolex : public ui::Form {
public:
    TformEinstellungenTavolex();

protected:
    void FormShow() override;
    void ControlCommand(const std::wstring& name, int code) override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    void chbxHinweiseAufnahmeClick();
    void chbxHinweiseWiedergabeClick();
    void chbxHinweiseFehlerImmerClick();
    void chbxDebugModusClick();
    // The Shift, Strg and Alt boxes of hotkeys 11 and 12.
    void HotkeyModifikatorClick(int hotkey, const std::wstring& box, int modifikator);
};

}  // namespace tx::shell
