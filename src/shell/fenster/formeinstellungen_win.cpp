/*
 * Builds the settings window from a control table and writes a click on a box straight into the
 * shared program state; there is no Apply step. ControlCommand routes clicks by control name,
 * either to a handler of its own or, for the modifier boxes, to HotkeyModifikatorClick. The two
 * hotkey fields have no handler here: the key handler captures their keys, stores them and
 * refreshes the fields and boxes through HotkeyFeldAnzeigen.
 */
#include "shell/fenster/formeinstellungen_win.h"

#include <commctrl.h>

#include "interpreter/kern/prg.h"
#include "shell/basis/nchittest_win.h"
#include "shell/fenster/einstellungen_win.h"
#include "shell/basis/sperrliste_senden_win.h"

namespace tx::shell {

using namespace tx::interpreter;
namespace {

using ui::AnchorTopLeft;
using ui::ControlSpec;
using ui::Kind;

// Shared by the editor and the quick start page.
const wchar_t kHinweisHotkeys[] =
    L"Hotkeys werden nicht von anderen Anwendungen empfangen, auch wenn diese im Vordergrund sind!";

// The names are the link to the rest of the program. ControlCommand compares them, and
// HotkeyFeldAnzeigen assembles them from "hkey" or "chbx", the hotkey's name and "_SHIFT", "_STRG"
// or "_ALT", so a renamed control must be changed there and in the key handler's field table too.
const ControlSpec kControls[] = {
    {Kind::Tabs, L"pgctEinstellungen", {8, 8, 330, 323}, L"", ui::AnchorAll, nullptr, TCS_MULTILINE},

    {Kind::TabPage, L"tabsAllgemein", {}, L"Allgemein", ui::AnchorAll, L"pgctEinstellungen"},
    {Kind::CheckBox,
     L"chbxHinweiseAufnahme",
     {12, 16, 290, 20},
     L"Hinweise zur Aufnahme anzeigen",
     AnchorTopLeft,
     L"tabsAllgemein"},
    {Kind::CheckBox,
     L"chbxHinweiseWiedergabe",
     {12, 42, 290, 20},
     L"Hinweise zur Wiedergabe anzeigen",
     AnchorTopLeft,
     L"tabsAllgemein"},
    {Kind::CheckBox,
     L"chbxHinweiseFehlerImmer",
     {12, 68, 290, 20},
     L"Hinweise zu Fehlern immer anzeigen",
     AnchorTopLeft,
     L"tabsAllgemein"},

    {Kind::TabPage, L"tabsEditor", {}, L"Editor", ui::AnchorAll, L"pgctEinstellungen"},
    {Kind::Label,
     L"lablEditor_Oeffnen",
     {12, 16, 300, 32},
     L"W\u00E4hlen Sie den HotKey, um den Editor zu \u00F6ffnen",
     AnchorTopLeft,
     L"tabsEditor"},
    {Kind::HotKey, L"hkeyEditor_Oeffnen", {12, 52, 180, 22}, L"", AnchorTopLeft, L"tabsEditor"},
    {Kind::CheckBox, L"chbxEditor_Oeffnen_SHIFT", {12, 84, 70, 20}, L"SHIFT", AnchorTopLeft, L"tabsEditor"},
    {Kind::CheckBox, L"chbxEditor_Oeffnen_STRG", {90, 84, 70, 20}, L"STRG", AnchorTopLeft, L"tabsEditor"},
    {Kind::CheckBox, L"chbxEditor_Oeffnen_ALT", {168, 84, 70, 20}, L"ALT", AnchorTopLeft, L"tabsEditor"},
    {Kind::Label, L"lablEditor_Hinweis", {12, 120, 300, 48}, kHinweisHotkeys, AnchorTopLeft, L"tabsEditor"},

    {Kind::TabPage, L"tabsSchnellStart", {}, L"Schnellstart", ui::AnchorAll, L"pgctEinstellungen"},
    {Kind::Label,
     L"lablSchnellStart",
     {12, 16, 300, 32},
     L"W\u00E4hlen Sie den HotKey, f\u00FCr die Schnellstart-Sammlung.",
     AnchorTopLeft,
     L"tabsSchnellStart"},
    {Kind::HotKey, L"hkeySchnellStart", {12, 52, 180, 22}, L"", AnchorTopLeft, L"tabsSchnellStart"},
    {Kind::CheckBox, L"chbxSchnellStart_SHIFT", {12, 84, 70, 20}, L"SHIFT", AnchorTopLeft, L"tabsSchnellStart"},
    {Kind::CheckBox, L"chbxSchnellStart_STRG", {90, 84, 70, 20}, L"STRG", AnchorTopLeft, L"tabsSchnellStart"},
    {Kind::CheckBox, L"chbxSchnellStart_ALT", {168, 84, 70, 20}, L"ALT", AnchorTopLeft, L"tabsSchnellStart"},
    {Kind::Label, L"lablSchnellStart_Hinweis", {12, 120, 300, 48}, kHinweisHotkeys, AnchorTopLeft, L"tabsSchnellStart"},

    {Kind::TabPage, L"tabsDebugging", {}, L"Fehlersuche (Debugging)", ui::AnchorAll, L"pgctEinstellungen"},
    {Kind::CheckBox,
     L"chbxDebugModus",
     {12, 16, 290, 20},
     L"Makros im Debug-Modus wiedergeben",
     AnchorTopLeft,
     L"tabsDebugging"},
};

// The client area leaves 8 pixels around the tab control: 8 + 330 + 8 = 346 wide and 8 + 323 + 8 =
// 339 high.
ui::FormStyle Style() {
    ui::FormStyle s;
    s.clientWidth = 346;
    s.clientHeight = 339;
    s.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    s.exStyle = WS_EX_TOOLWINDOW;
    return s;
}

}  // namespace

TformEinstellungenTavolex::TformEinstellungenTavolex()
    : ui::Form(L"TformEinstellungenTavolex", L"Tavolex II - Einstellungen", Style(), kControls) {}

// The position is computed anew on showing, from the current work area and the window's outer
// size.
void TformEinstellungenTavolex::FormShow() {
    POINT p = ui::BottomRightOfWorkArea(OuterSize());
    MoveTo(p.x, p.y);
}

void TformEinstellungenTavolex::ControlCommand(const std::wstring& name, int code) {
    if (code != BN_CLICKED) return;
    if (name == L"chbxHinweiseAufnahme") return chbxHinweiseAufnahmeClick();
    if (name == L"chbxHinweiseWiedergabe") return chbxHinweiseWiedergabeClick();
    if (name == L"chbxHinweiseFehlerImmer") return chbxHinweiseFehlerImmerClick();
    if (name == L"chbxDebugModus") return chbxDebugModusClick();
    // Splits a modifier box's name into hotkey and modifier: "chbxEditor_Oeffnen_STRG" matches the
    // first prefix, leaves "STRG" and so sets modifier 1 of HK_EditorOeffnen. A name that fits no
    // prefix or ending is ignored.
    static const struct {
        const wchar_t* prefix;
        int hotkey;
    } kHotkeys[] = {{L"chbxEditor_Oeffnen_", HK_EditorOeffnen}, {L"chbxSchnellStart_", HK_SchnellstartAnzeigen}};
    for (const auto& h : kHotkeys) {
        const std::wstring prefix = h.prefix;
        // rfind with position 0 can match only at the start of the name, which makes it a prefix
        // test.
        if (name.rfind(prefix, 0) != 0) continue;
        const std::wstring rest = name.substr(prefix.size());
        if (rest == L"SHIFT") return HotkeyModifikatorClick(h.hotkey, name, 0);
        if (rest == L"STRG") return HotkeyModifikatorClick(h.hotkey, name, 1);
        if (rest == L"ALT") return HotkeyModifikatorClick(h.hotkey, name, 2);
    }
}

void TformEinstellungenTavolex::chbxHinweiseAufnahmeClick() {
    Prg().HinweiseAufnahme = Checked(L"chbxHinweiseAufnahme");
}

void TformEinstellungenTavolex::chbxHinweiseWiedergabeClick() {
    Prg().HinweiseWiedergabe = Checked(L"chbxHinweiseWiedergabe");
}

void TformEinstellungenTavolex::chbxHinweiseFehlerImmerClick() {
    Prg().HinweiseFehlerImmer = Checked(L"chbxHinweiseFehlerImmer");
}

// The box has already changed when the click arrives, so DebugModusSetzen finds it in agreement
// and leaves it alone.
void TformEinstellungenTavolex::chbxDebugModusClick() { DebugModusSetzen(Checked(L"chbxDebugModus")); }

// modifikator is 0 for Shift, 1 for Strg and 2 for Alt; another value changes nothing.
void TformEinstellungenTavolex::HotkeyModifikatorClick(int hotkey, const std::wstring& box, int modifikator) {
    THotKey& h = Prg().HotKeys[hotkey];
    const uint8_t an = Checked(box) ? 1 : 0;
    if (modifikator == 0) h.Shift = an;
    if (modifikator == 1) h.Strg = an;
    if (modifikator == 2) h.Alt = an;
    // Sent after the change, as the key handler also does after capturing a hotkey.
    SperrlisteSenden(0);
}

// Only the hit test is answered here; false leaves other messages to the base form.
bool TformEinstellungenTavolex::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg != WM_NCHITTEST) return false;
    result = NCHitTestBehandeln(*this, wp, lp);
    return true;
}

}  // namespace tx::shell
