// The recording window: what a recording records, the five recording hotkeys with their modifier
// boxes, the switches of key repeats and of recording during playback, and the Start button with its
// delay.
#pragma once

#include "shell/fenster/hotkeyformular_win.h"

namespace tx::shell {

class TformAufnahmeTavolex : public THotkeyFormular {
public:
    TformAufnahmeTavolex();
    ~TformAufnahmeTavolex() override;

    // Fills the controls from the settings and the program state (start-up, after the settings were read).
    void EinstellungenAnzeigen();
    // Copies the record boxes and the delay into the settings (before they are written).
    void EinstellungenUebernehmen();
    // Shows recorder hotkey h (1 quick recording, 2 start, 3 pause, 4 stop, 5 position mark) in its field
    // and its three modifier boxes.
    void HotkeyAnzeigen(int hotkey);
    // The focus goes to the first control, "Tastatur" (clicks on the form, a key captured into a field).
    void FormClick() override;

protected:
    void FormCreate() override;
    void ControlCommand(const std::wstring& name, int code) override;

private:
    void butnAufnahmeClick();
    void chbxRecMausbewegungClick();
    void chbxAufnahmeWaehrendWiedergabeClick();
    void WiederholungClick();

    static LRESULT VerzoegerungProc(const ui::ProcMessage& m);
};

// The single recording window of the program, or nullptr before it exists.
TformAufnahmeTavolex* Aufnahmefenster();

}  // namespace tx::shell
