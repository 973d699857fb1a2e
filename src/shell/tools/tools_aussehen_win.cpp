/*
 * Builds the frames, the bold font and the message colours of the tools windows from plain values,
 * with no state but one cached font.
 */
#include "shell/tools/tools_aussehen_win.h"

#include "shell/basis/nachfrage.h"

namespace tx::shell {

ui::FormStyle ToolsFensterStil(int breite, int hoehe, DWORD style, DWORD exStyle) {
    ui::FormStyle s;
    s.clientWidth = breite;
    s.clientHeight = hoehe;
    s.style = style;
    s.exStyle = exStyle;
    return s;
}

ui::FormStyle ToolsDialogStil(int breite, int hoehe) {
    return ToolsFensterStil(breite, hoehe, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                            WS_EX_TOPMOST | WS_EX_DLGMODALFRAME);
}

HFONT ToolsFettSchrift() {
    // The static object keeps the font; callers share its handle and must not delete it.
    static const ui::Font schrift(L"Tahoma", 8, true);
    return schrift.Handle();
}

void ToolsMeldungsFarben(MeldungsAnfrage& a) {
    a.Farbe = GetSysColor(COLOR_BTNFACE);
    a.SchriftFarbe = kToolsSchwarz;
}

}  // namespace tx::shell
