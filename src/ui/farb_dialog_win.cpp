/*
 * Runs the system colour dialog on the caller's custom colours, or on a local array lost on
 * return, and hands back the colour picked.
 */
#include "ui/farb_dialog_win.h"

#include <commdlg.h>

namespace tx::ui {

std::optional<COLORREF> FarbDialogZeigen(HWND besitzer, COLORREF vorgabe, EigeneFarben* eigene) {
    EigeneFarben nurJetzt{};
    CHOOSECOLORW c{};
    c.lStructSize = sizeof(c);
    c.hwndOwner = besitzer;
    c.rgbResult = vorgabe;
    c.lpCustColors = (eigene ? *eigene : nurJetzt).data();
    c.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!ChooseColorW(&c)) return std::nullopt;
    return c.rgbResult;
}

}  // namespace tx::ui
