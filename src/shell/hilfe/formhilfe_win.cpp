/*
 * Shows the help window in the bottom-right corner of the work area, with two labels and a button
 * on a gradient. Creation sets the label fonts and then reports the program ready through a
 * callback. Clicks arrive in ControlCommand, which sorts them by control name: the link label
 * opens the web page, the button the main page of the context help. Both close this window before
 * they open the other.
 */
#include "shell/hilfe/formhilfe_win.h"

#include <shellapi.h>

#include "shell/hilfe/formkontexthilfe_win.h"
#include "shell/basis/nchittest_win.h"
#include "shell/basis/anbindung.h"
#include "shell/basis/fenstersatz_win.h"

namespace tx::shell {

namespace {

using ui::AnchorTopLeft;
using ui::ControlSpec;
using ui::Kind;

constexpr int kBreite = 436, kHoehe = 293;

const ControlSpec kControls[] = {
    {Kind::Label,
     L"lablLink",
     {0, 236, kBreite, 16},
     L"Tavolex II im Internet: www.tavolex.de",
     AnchorTopLeft,
     nullptr,
     SS_CENTER},
    {Kind::Label, L"lablVersion", {8, 268, 200, 16}, L"Version:  "},
    {Kind::Button, L"butnHilfe", {kBreite - 64, kHoehe - 33, 56, 25}, L"Hilfe"},
};

ui::FormStyle Stil() {
    ui::FormStyle s;
    s.clientWidth = kBreite;
    s.clientHeight = kHoehe;
    // There is no sizing border, since the controls stand at fixed places.
    s.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    s.gradient = true;
    return s;
}

}  // namespace

TformHilfeTavolex::TformHilfeTavolex() : ui::Form(L"TformHilfeTavolex", L"Tavolex II - Hilfe", Stil(), kControls) {}

TformHilfeTavolex::~TformHilfeTavolex() = default;

void TformHilfeTavolex::FormCreate() {
    SetFont(L"lablVersion", versionSchrift_.Handle());
    SetFont(L"lablLink", linkSchrift_.Handle());
    // Nothing is reported as long as the callback is not set.
    if (Anbindung().Hauptfenster.ProgrammBereit) Anbindung().Hauptfenster.ProgrammBereit();
}

void TformHilfeTavolex::FormShow() {
    POINT p = ui::BottomRightOfWorkArea(OuterSize());
    MoveTo(p.x, p.y);
}

void TformHilfeTavolex::butnHilfeClick() {
    TformKontextHilfeTavolex* kontext = KontextHilfeFenster();
    if (!kontext) return;
    // Unsaved edits are asked about first; a cancel changes nothing.
    if (!kontext->SpeichernAbfragen()) return;
    // Closed only after the question, so a cancel leaves this window open too.
    ui::FormularSchliessen(*this);
    kontext->HauptseiteZeigen();
}

void TformHilfeTavolex::lablLinkClick() {
    ui::FormularSchliessen(*this);
    ShellExecuteW(nullptr, L"open", kHilfeWebAdresse, nullptr, nullptr, SW_SHOWNORMAL);
}

void TformHilfeTavolex::ControlCommand(const std::wstring& name, int code) {
    if (name == L"butnHilfe" && code == BN_CLICKED) return butnHilfeClick();
    if (name == L"lablLink" && code == STN_CLICKED) return lablLinkClick();
}

HBRUSH TformHilfeTavolex::ControlColours(const std::wstring& name, HDC dc) {
    // The labels stand on the gradient.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, name == L"lablVersion" ? RGB(255, 255, 255) : RGB(0, 0, 128));
    // The hollow brush paints nothing, so the gradient stays visible; as a stock object it needs
    // no freeing.
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

bool TformHilfeTavolex::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
        case WM_NCHITTEST: result = NCHitTestBehandeln(*this, wp, lp); return true;
        case WM_SETCURSOR:
            // For this message wp names the window under the mouse. TRUE ends the handling;
            // otherwise the default would set its own cursor again.
            if (reinterpret_cast<HWND>(wp) == Control(L"lablLink")) {
                SetCursor(LoadCursorW(nullptr, IDC_HAND));
                result = TRUE;
                return true;
            }
            return false;
        default: return false;
    }
}

}  // namespace tx::shell
