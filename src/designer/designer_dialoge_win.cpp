#include "designer/designer_dialoge_win.h"

#include <commdlg.h>

#include "designer/element_win.h"

namespace tx::designer {

namespace {

std::optional<std::wstring> Datei(HWND besitzer, const std::wstring& titel, bool speichern) {
    wchar_t pfad[MAX_PATH] = {};
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = besitzer;
    ofn.lpstrFile = pfad;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrTitle = titel.c_str();
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | (speichern ? OFN_PATHMUSTEXIST : OFN_FILEMUSTEXIST);
    if (!(speichern ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn))) return std::nullopt;
    return std::wstring(pfad);
}

}  // namespace

void SystemDialogeEinsetzen(DesignerDienste& d, std::function<HWND()> besitzer) {
    if (!d.DateiOeffnen)
        d.DateiOeffnen = [besitzer](const std::wstring& titel) { return Datei(besitzer(), titel, false); };
    if (!d.DateiSpeichern)
        d.DateiSpeichern = [besitzer](const std::wstring& titel) { return Datei(besitzer(), titel, true); };
    if (!d.FarbeWaehlen)
        d.FarbeWaehlen = [besitzer](int32_t farbe) -> std::optional<int32_t> {
            static COLORREF eigene[16] = {};
            CHOOSECOLORW c{};
            c.lStructSize = sizeof(c);
            c.hwndOwner = besitzer();
            c.rgbResult = FarbeAus(farbe);
            c.lpCustColors = eigene;
            c.Flags = CC_RGBINIT | CC_FULLOPEN;
            if (!ChooseColorW(&c)) return std::nullopt;
            return static_cast<int32_t>(c.rgbResult);
        };
    if (!d.SchriftWaehlen)
        d.SchriftWaehlen = [besitzer](const SchriftWahl& s) -> std::optional<SchriftWahl> {
            LOGFONTW lf{};
            lf.lfHeight = -MulDiv(s.Groesse, 96, 72);
            lf.lfWeight = s.Fett ? FW_BOLD : FW_NORMAL;
            lf.lfItalic = s.Kursiv;
            lf.lfUnderline = s.Unterstrichen;
            lf.lfStrikeOut = s.Durchgestrichen;
            lf.lfCharSet = DEFAULT_CHARSET;
            lstrcpynW(lf.lfFaceName, s.Name.c_str(), LF_FACESIZE);
            CHOOSEFONTW cf{};
            cf.lStructSize = sizeof(cf);
            cf.hwndOwner = besitzer();
            cf.lpLogFont = &lf;
            cf.rgbColors = FarbeAus(s.Farbe);
            cf.Flags = CF_INITTOLOGFONTSTRUCT | CF_EFFECTS | CF_SCREENFONTS;
            if (!ChooseFontW(&cf)) return std::nullopt;
            SchriftWahl n;
            n.Name = lf.lfFaceName;
            n.Groesse = cf.iPointSize / 10;
            n.Farbe = static_cast<int32_t>(cf.rgbColors);
            n.Fett = lf.lfWeight >= FW_BOLD;
            n.Kursiv = lf.lfItalic != 0;
            n.Unterstrichen = lf.lfUnderline != 0;
            n.Durchgestrichen = lf.lfStrikeOut != 0;
            return n;
        };
}

}  // namespace tx::designer
