#include "designer/designer_dialoge_win.h"

#include <commdlg.h>

#include "designer/element_win.h"
#include "ui/font_dialog_win.h"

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
            const auto f = ui::SchriftDialogZeigen(besitzer(), {s.Name, s.Groesse, static_cast<int>(FarbeAus(s.Farbe)),
                                                                s.Fett, s.Kursiv, s.Unterstrichen, s.Durchgestrichen});
            if (!f) return std::nullopt;
            return SchriftWahl{f->Name, f->Farbe, f->Groesse, f->Fett, f->Kursiv, f->Unterstrichen, f->Durchgestrichen};
        };
}

}  // namespace tx::designer
