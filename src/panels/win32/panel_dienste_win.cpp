/*
 * Puts the Windows font dialog and the printer list behind plain values for the panels.
 */
#include "panels/win32/panel_dienste_win.h"

#include <commdlg.h>
#include <winspool.h>

namespace tx::panels {

std::optional<PanelSchrift> SchriftDialog(HWND besitzer, const PanelSchrift& vorgabe) {
    LOGFONTW lf{};
    HDC dc = GetDC(nullptr);
    // A negative height means the character height without internal leading: 10 points at 96 dpi
    // give -13.
    lf.lfHeight = -MulDiv(vorgabe.Groesse, GetDeviceCaps(dc, LOGPIXELSY), 72);
    ReleaseDC(nullptr, dc);
    lf.lfWeight = vorgabe.Fett ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = vorgabe.Kursiv;
    lf.lfUnderline = vorgabe.Unterstrichen;
    lf.lfStrikeOut = vorgabe.Durchgestrichen;
    lf.lfCharSet = DEFAULT_CHARSET;
    // copy adds no terminator; at most 31 characters go in, so the zeroed rest ends the name.
    vorgabe.Name.copy(lf.lfFaceName, LF_FACESIZE - 1);
    CHOOSEFONTW cf{};
    cf.lStructSize = sizeof cf;
    cf.hwndOwner = besitzer;
    cf.lpLogFont = &lf;
    cf.rgbColors = static_cast<COLORREF>(vorgabe.Farbe);
    cf.Flags = CF_INITTOLOGFONTSTRUCT | CF_EFFECTS | CF_SCREENFONTS;
    if (!ChooseFontW(&cf)) return std::nullopt;
    PanelSchrift f;
    f.Name = lf.lfFaceName;
    // iPointSize counts tenths of a point: 120 gives 12.
    f.Groesse = cf.iPointSize / 10;
    f.Farbe = static_cast<int>(cf.rgbColors);
    f.Fett = lf.lfWeight >= FW_BOLD;
    f.Kursiv = lf.lfItalic != 0;
    f.Unterstrichen = lf.lfUnderline != 0;
    f.Durchgestrichen = lf.lfStrikeOut != 0;
    return f;
}

std::vector<std::wstring> InstallierteDrucker() {
    std::vector<std::wstring> namen;
    DWORD bytes = 0, anzahl = 0;
    const DWORD arten = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    // The call without a buffer only asks for the size in bytes; zero leaves the list empty.
    EnumPrintersW(arten, nullptr, 4, nullptr, 0, &bytes, &anzahl);
    if (bytes == 0) return namen;
    std::vector<BYTE> puffer(bytes);
    if (!EnumPrintersW(arten, nullptr, 4, puffer.data(), bytes, &bytes, &anzahl)) return namen;
    // The name pointers lead into puffer, so the names are copied before it goes.
    const auto* info = reinterpret_cast<const PRINTER_INFO_4W*>(puffer.data());
    for (DWORD i = 0; i < anzahl; ++i)
        if (info[i].pPrinterName) namen.emplace_back(info[i].pPrinterName);
    return namen;
}

}  // namespace tx::panels
