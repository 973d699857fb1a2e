/*
 * Lets the user tick style flags in a modal check list and turns the ticks back into a 32-bit
 * value. Waehlen fills the rows from StilFlaggen, waits in ShowModal and reads the ticks
 * afterwards. The click handlers end that wait with a modal result; ControlCommand calls them for
 * the buttons, HandleMessage for Enter and Escape.
 */
#include "panels/rahmen/win32/stil_auswahl_win.h"

#include <vector>

#include "panels/fenster/stil_flaggen.h"
#include "ui/list_view_win.h"

namespace tx::panels {

namespace {

const ui::ControlSpec kStilAuswahlControls[] = {
    {ui::Kind::CheckList, L"libxFlaggen", {8, 8, 304, 330}, L"", ui::AnchorAll},
    {ui::Kind::Button, L"butnOk", {132, 346, 86, 26}, L"OK", ui::AnchorBottomRight},
    {ui::Kind::Button, L"butnAbbrechen", {226, 346, 86, 26}, L"Abbrechen", ui::AnchorBottomRight},
};

ui::FormStyle StilAuswahlStil() {
    ui::FormStyle s;
    s.clientWidth = 320;
    s.clientHeight = 380;
    s.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    s.exStyle = WS_EX_DLGMODALFRAME;
    return s;
}

}  // namespace

StilAuswahl::StilAuswahl()
    : ui::Form(L"TformStilAuswahlTavolex", L"Style ausw\u00E4hlen", StilAuswahlStil(), kStilAuswahlControls) {}

std::optional<std::uint32_t> StilAuswahl::Waehlen(HWND besitzer, bool erweitert, std::uint32_t wert) {
    if (!Handle() && !Create(besitzer)) return std::nullopt;
    SetWindowTextW(Handle(), erweitert ? L"ExStyle ausw\u00E4hlen" : L"Style ausw\u00E4hlen");
    ui::ListView liste(Control(L"libxFlaggen"));
    const std::vector<StilFlagge>& flaggen = StilFlaggen(erweitert);
    liste.BeginUpdate();
    liste.Clear();
    // All bits of a flag must be present: one of two bits, such as WS_CAPTION, stays unchecked
    // when the value holds WS_BORDER alone.
    for (const StilFlagge& f : flaggen) liste.SetChecked(liste.AddRow({f.Name}), (wert & f.Wert) == f.Wert);
    liste.EndUpdate();
    if (!flaggen.empty()) liste.SelectRow(0);
    // Centred over the window it belongs to.
    RECT b{}, f{};
    // Without an owner the desktop's rectangle is used. An owner from 100 to 900 and a form 330
    // wide give a left edge of 100 + (800 - 330) / 2 = 335.
    GetWindowRect(besitzer ? besitzer : GetDesktopWindow(), &b);
    GetWindowRect(Handle(), &f);
    MoveTo(b.left + ((b.right - b.left) - (f.right - f.left)) / 2,
           b.top + ((b.bottom - b.top) - (f.bottom - f.top)) / 2);
    FocusControl(L"libxFlaggen");
    if (ShowModal() != ui::mrOk) return std::nullopt;
    std::vector<bool> gehakt;
    // Row i stands for flag i of the table, so the rows must keep its order.
    for (int i = 0; i < liste.RowCount(); ++i) gehakt.push_back(liste.Checked(i));
    return StilWertMit(wert, erweitert, gehakt);
}

void StilAuswahl::butnOkClick() {
    SetModalResult(ui::mrOk);
    ui::FormularSchliessen(*this);
}

void StilAuswahl::butnAbbrechenClick() {
    SetModalResult(ui::mrCancel);
    ui::FormularSchliessen(*this);
}

void StilAuswahl::ControlCommand(const std::wstring& name, int code) {
    if (code != BN_CLICKED) return;
    if (name == L"butnOk") butnOkClick();
    if (name == L"butnAbbrechen") butnAbbrechenClick();
}

bool StilAuswahl::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    // Enter and Escape, as the dialog keys of our forms arrive.
    if (msg == WM_COMMAND && lp == 0 && (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL)) {
        // A button's own click carries its window handle in lp, fails the test above and is left
        // to ControlCommand.
        LOWORD(wp) == IDOK ? butnOkClick() : butnAbbrechenClick();
        result = 0;
        return true;
    }
    return false;
}

}  // namespace tx::panels
