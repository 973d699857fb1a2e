// The playback options window: the macro to play with its recent-start list
// and the start button, the five playback hotkeys with their modifier boxes,
// and the switches of the quick playback.
#pragma once

#include "shell/fenster/hotkeyformular_win.h"

namespace tx::shell {

class TformWiedergabeTavolex : public THotkeyFormular {
public:
    TformWiedergabeTavolex();
    ~TformWiedergabeTavolex() override;

    // Fills the controls from the program state: the recent-start list, the five
    // hotkeys and the three switches (start-up, after the settings were read).
    void EinstellungenAnzeigen();
    // The recent-start list changed: the combo box takes its items again and
    // keeps the text the user sees.
    void VerlaufAnzeigen();
    // Shows hotkey h in its field and its three modifier boxes.
    void HotkeyAnzeigen(int hotkey);
    // What the combo box shows (the playback hotkey starts this).
    std::wstring MakroText() const;
    // The focus goes to the first control, the combo box (clicks on the form and
    // its labels, and a key captured into a hotkey field).
    void FormClick() override;

protected:
    void FormCreate() override;
    void ControlCommand(const std::wstring& name, int code) override;

private:
    void imgeWiedergabeMakroClick();
    void imgeWiedergabeStartClick();
    void chbxWiedergabeWaehrendAufnahmeClick();
    void chbxSchnelleWiedergabeBeschleunigenClick();
    void chbxSchnelleWiedergabeRelativClick();
};

// The open dialog of the playback window: placed at the bottom-right corner of
// the work area and sent WM_COMMAND 40964 once it is visible.
void OpenDialogShow(HWND dialog);
void OpenDialogClose(HWND dialog);
// That open dialog with its title, starting at `start`; the chosen file, or nothing.
bool DateiWaehlen(HWND owner, const std::wstring& titel, const std::wstring& start, std::wstring& gewaehlt);

// The single playback window of the program, or nullptr before it exists.
TformWiedergabeTavolex* Wiedergabefenster();

}  // namespace tx::shell
