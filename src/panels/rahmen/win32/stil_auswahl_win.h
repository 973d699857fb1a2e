// The list of the style flags that the button "Style auswählen" of Fenster_Anpassen opens: one check box
// per flag, checked as the value has them; "OK" gives the value of the checked ones.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "ui/form_win.h"

namespace tx::panels {

class StilAuswahl : public ui::Form {
public:
    StilAuswahl();

    // Shown modally over `besitzer`, the flags of the styles or of the extended styles checked as
    // `wert` has them; the new value on "OK", nothing when cancelled.
    std::optional<std::uint32_t> Waehlen(HWND besitzer, bool erweitert, std::uint32_t wert);

    void butnOkClick();
    void butnAbbrechenClick();

protected:
    void ControlCommand(const std::wstring& name, int code) override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
};

}  // namespace tx::panels
