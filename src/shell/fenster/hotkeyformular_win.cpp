/*
 * Links rows of hotkey controls to the program's hotkey table. Each row's name is the common part
 * of its control names: "hkey" plus the name for the field, "chbx" plus name and modifier for the
 * three boxes. HotkeyZeileAnzeigen fills the controls from the table, while HotkeyFormularBefehl
 * and the field's window procedure pass the user's changes on. HotkeyFelderEinrichten needs the
 * controls to exist already.
 */
#include "shell/fenster/hotkeyformular_win.h"

#include <commctrl.h>

#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe_optionen.h"
#include "shell/basis/nchittest_win.h"

namespace tx::shell {

using namespace tx::interpreter;
namespace {

// Posted to itself once the window is visible: the focus goes to the first control.
constexpr UINT WM_TX_FOKUS = WM_APP + 31;

// The position doubles as the modifier number passed on for a changed box: 0 Shift, 1 Strg, 2 Alt.
const wchar_t* const kModifikatoren[3] = {L"_SHIFT", L"_STRG", L"_ALT"};

}  // namespace

THotkeyFormular::THotkeyFormular(const wchar_t* klasse, const wchar_t* titel, const ui::FormStyle& style,
                                 std::span<const ui::ControlSpec> controls, std::span<const HotkeyZeile> zeilen)
    : ui::Form(klasse, titel, style, controls), zeilen_(zeilen) {}

void THotkeyFormular::HotkeyFelderEinrichten() {
    for (const auto& z : zeilen_)
        if (HWND feld = Control(std::wstring(L"hkey") + z.name)) ui::ReplaceProc(feld, HotkeyFeldProc, this);
}

void THotkeyFormular::HotkeyZeileAnzeigen(int hotkey) {
    for (const auto& z : zeilen_) {
        if (z.hotkey != hotkey) continue;
        const THotKey& h = Prg().HotKeys[hotkey];
        const std::wstring name = z.name;
        SetText(L"hkey" + name, h.Bezeichnung);
        SetChecked(L"chbx" + name + kModifikatoren[0], h.Shift != 0);
        SetChecked(L"chbx" + name + kModifikatoren[1], h.Strg != 0);
        SetChecked(L"chbx" + name + kModifikatoren[2], h.Alt != 0);
    }
}

bool THotkeyFormular::HotkeyFormularBefehl(const std::wstring& name) {
    // A click on a label counts as a click on the form itself.
    if (name.rfind(L"labl", 0) == 0) {
        FormClick();
        return true;
    }
    for (const auto& z : zeilen_) {
        const std::wstring praefix = std::wstring(L"chbx") + z.name;
        for (int m = 0; m < 3; ++m)
            if (name == praefix + kModifikatoren[m]) {
                // For a row named "Start", the box "chbxStart_STRG" arrives here with m = 1.
                WiedergabeOptionenUmschalttaste(z.hotkey, m, Checked(name));
                return true;
            }
    }
    return false;
}

void THotkeyFormular::FormShow() {
    const POINT p = ui::BottomRightOfWorkArea(OuterSize());
    MoveTo(p.x, p.y);
}

void THotkeyFormular::HotkeyFeldMouseDown(HWND feld, WPARAM tasten) {
    // Only a click with Ctrl held clears the hotkey; a plain click leaves it as it is.
    if (!(tasten & MK_CONTROL)) return;
    const std::wstring name = NameOf(feld);
    for (const auto& z : zeilen_)
        if (name == std::wstring(L"hkey") + z.name) {
            SetText(name, L"");
            WiedergabeOptionenHotkeyLoeschen(z.hotkey);
        }
}

LRESULT THotkeyFormular::HotkeyFeldProc(const ui::ProcMessage& m) {
    if (m.msg == WM_LBUTTONDOWN) {
        // No exception may leave a window procedure, so it ends here and the click still goes on
        // to the field.
        try {
            static_cast<THotkeyFormular*>(m.data)->HotkeyFeldMouseDown(m.hwnd, m.wp);
        } catch (...) {
        }
    }
    return m.CallNext();
}

bool THotkeyFormular::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
        case WM_NCHITTEST: result = NCHitTestBehandeln(*this, wp, lp); return true;
        case WM_SHOWWINDOW:
            // The message arrives before the window is visible, so the focus step is posted to run
            // later.
            if (wp) PostMessageW(Handle(), WM_TX_FOKUS, 0, 0);
            return false;
        case WM_TX_FOKUS:
            // The window may have been hidden again before the posted message arrives.
            if (Visible()) FormClick();
            result = 0;
            return true;
        case WM_LBUTTONDOWN:
            FormClick();
            result = 0;
            return true;
        default: return false;
    }
}

}  // namespace tx::shell
