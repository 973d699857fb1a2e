/*
 * Turns a font choice into a LOGFONTW, lets ChooseFontW change it in place and reads the answer
 * back from it, except size and colour, which come from the CHOOSEFONTW.
 */
#include "ui/font_dialog_win.h"

#include <commdlg.h>

namespace tx::ui {

std::optional<SchriftAuswahl> SchriftDialogZeigen(HWND besitzer, const SchriftAuswahl& vorgabe) {
    LOGFONTW lf{};
    HDC dc = GetDC(nullptr);
    // Negative asks for character height instead of cell height: 8 points at 96 dpi give -11.
    lf.lfHeight = -MulDiv(vorgabe.Groesse, GetDeviceCaps(dc, LOGPIXELSY), 72);
    ReleaseDC(nullptr, dc);
    lf.lfWeight = vorgabe.Fett ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = vorgabe.Kursiv;
    lf.lfUnderline = vorgabe.Unterstrichen;
    lf.lfStrikeOut = vorgabe.Durchgestrichen;
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(lf.lfFaceName, vorgabe.Name.c_str(), LF_FACESIZE);
    CHOOSEFONTW cf{};
    cf.lStructSize = sizeof cf;
    cf.hwndOwner = besitzer;
    cf.lpLogFont = &lf;
    cf.rgbColors = static_cast<COLORREF>(vorgabe.Farbe);
    cf.Flags = CF_INITTOLOGFONTSTRUCT | CF_EFFECTS | CF_SCREENFONTS;
    if (!ChooseFontW(&cf)) return std::nullopt;
    SchriftAuswahl f;
    f.Name = lf.lfFaceName;
    // Tenths of a point, the fraction cut off: 105 becomes 10.
    f.Groesse = cf.iPointSize / 10;
    f.Farbe = static_cast<int>(cf.rgbColors);
    f.Fett = lf.lfWeight >= FW_BOLD;
    f.Kursiv = lf.lfItalic != 0;
    f.Unterstrichen = lf.lfUnderline != 0;
    f.Durchgestrichen = lf.lfStrikeOut != 0;
    return f;
}

}  // namespace tx::ui
