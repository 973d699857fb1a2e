// The base of the recording and the playback window: both show rows of hotkeys, each a hotkey field
// "hkey" + row name with its modifier boxes "chbx" + row name + "_SHIFT", "_STRG" and "_ALT".
// It shows a hotkey in its row, hands the modifier boxes' clicks to the playback options, clears a
// hotkey when its field is clicked with Strg held, and sends the focus to the window's first control
// when the window shows, or when the window or one of its labels is clicked.
#pragma once

#include <span>
#include <string>

#include "ui/form_win.h"

namespace tx::shell {

// One hotkey row: designed name part and hotkey.
struct HotkeyZeile {
    const wchar_t* name;
    int hotkey;
};

class THotkeyFormular : public ui::Form {
public:
    THotkeyFormular(const wchar_t* klasse, const wchar_t* titel, const ui::FormStyle& style,
                    std::span<const ui::ControlSpec> controls, std::span<const HotkeyZeile> zeilen);

    // The focus goes to the window's first control.
    virtual void FormClick() = 0;

protected:
    // Watches the hotkey fields for Strg + click (called from FormCreate).
    void HotkeyFelderEinrichten();
    // Shows the hotkey in its field and its three modifier boxes; a hotkey without a row shows nothing.
    void HotkeyZeileAnzeigen(int hotkey);
    // A click on a label or a modifier box; false for any other control.
    bool HotkeyFormularBefehl(const std::wstring& name);

    // At the bottom-right corner of the work area.
    void FormShow() override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    void HotkeyFeldMouseDown(HWND feld, WPARAM tasten);
    static LRESULT HotkeyFeldProc(const ui::ProcMessage& m);

    std::span<const HotkeyZeile> zeilen_;
};

}  // namespace tx::shell
