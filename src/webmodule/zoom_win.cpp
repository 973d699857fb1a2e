/*
 * Lets the user set one zoom percentage for the active page or for the pages in the main window's
 * list. Zeigen creates the window if there is none yet and shows it centred. A click on Ok comes
 * in through ControlCommand to butnOkClick, which reads the controls and applies the value inside
 * haupt_.AlsOperation. Neither Ok nor Esc destroys the form, and haupt_ is a reference that must
 * outlive it.
 */
#include "webmodule/zoom_win.h"

#include "webmodule/engine/seite_win.h"
#include "webmodule/formmain_win.h"
#include "webmodule/framebrowser_win.h"
#include "webmodule/inspektor.h"

namespace tx::webmodule {

namespace {

using ui::Kind;

// WS_GROUP on rbtnAktuell opens the radio group and on butnOk ends it, so the arrow keys stay
// between the two radio buttons.
const ui::ControlSpec kZoomSteuerelemente[] = {
    {Kind::Label, L"lablZoom", {12, 15, 90, 13}, L"Zoom in Prozent:"},
    {Kind::Edit, L"editZoom", {108, 12, 60, 21}, L"100"},
    {Kind::RadioButton, L"rbtnAktuell", {12, 44, 220, 17}, L"nur f\u00FCr aktuellen Browser", ui::AnchorTopLeft,
     nullptr, WS_GROUP},
    {Kind::RadioButton, L"rbtnAlle", {12, 66, 220, 17}, L"f\u00FCr alle offenen Browser"},
    {Kind::Button, L"butnOk", {84, 96, 75, 25}, L"Ok", ui::AnchorTopLeft, nullptr, BS_DEFPUSHBUTTON | WS_GROUP},
};

ui::FormStyle ZoomStil() {
    ui::FormStyle s;
    s.clientWidth = 244;
    s.clientHeight = 132;
    s.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    s.exStyle = WS_EX_DLGMODALFRAME | WS_EX_TOPMOST;
    return s;
}

}  // namespace

TformZoom::TformZoom(TformMainSitorra& haupt)
    : ui::Form(kZoomKlasse, kZoomTitel, ZoomStil(), kZoomSteuerelemente), haupt_(haupt) {}

std::span<const ui::ControlSpec> TformZoom::Steuerelemente() { return kZoomSteuerelemente; }

void TformZoom::FormCreate() { SetChecked(L"rbtnAktuell", true); }

void TformZoom::Zeigen() {
    if (!Handle() && !Create()) return;
    const SIZE aussen = OuterSize();
    MoveTo((GetSystemMetrics(SM_CXSCREEN) - aussen.cx) / 2, (GetSystemMetrics(SM_CYSCREEN) - aussen.cy) / 2);
    Show();
    SetForegroundWindow(Handle());
}

void TformZoom::butnOkClick() {
    const int z = ZoomAusText(Text(L"editZoom"));
    // A negative result ends the click before any page is touched.
    if (z < 0) return;
    const bool alle = Checked(L"rbtnAlle");
    try {
        haupt_.AlsOperation([&] {
            const TSeitenListe& liste = haupt_.SeitenListe();
            for (int i = 0; i < liste.Anzahl(); ++i) {
                const SeitenId id = liste.IdVon(i);
                if (!alle && id != liste.AktiveSeite()) continue;
                const TframeBrowser* f = haupt_.FrameVon(id);
                // A page can be listed without a frame or a Web object; such entries are passed
                // over and the loop goes on to the next.
                if (f && f->Web() && !f->Web()->Weg()) {
                    f->Web()->ZoomSetzen(z);
                    haupt_.MausLageErneuern(id);
                }
            }
        });
    } catch (...) {
    }
}

void TformZoom::ControlCommand(const std::wstring& name, int code) {
    if (name == L"butnOk" && code == BN_CLICKED) butnOkClick();
}

bool TformZoom::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    (void)lp;
    // Names Ok as the default button when the dialog keyboard handling asks on Enter; DC_HASDEFID
    // in the high word marks the low word as a valid id.
    if (msg == DM_GETDEFID) {
        result = MAKELONG(GetDlgCtrlID(Control(L"butnOk")), DC_HASDEFID);
        return true;
    }
    // Esc arrives as IDCANCEL with lp 0, while a control's own notification carries its window
    // handle in lp.
    if (msg == WM_COMMAND && LOWORD(wp) == IDCANCEL && lp == 0) {
        Hide();
        result = 0;
        return true;
    }
    return false;
}

}  // namespace tx::webmodule
