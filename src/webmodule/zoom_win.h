#pragma once
// The zoom dialog of the web module, TformZoom: sets the zoom of the active page or of every page.

#include <winsock2.h>
#include <windows.h>

#include <span>

#include "ui/form_win.h"

namespace tx::webmodule {

class TformMainSitorra;

inline constexpr wchar_t kZoomKlasse[] = L"TformZoom";
inline constexpr wchar_t kZoomTitel[] = L"Sitorra - Zoom einstellen";

class TformZoom : public ui::Form {
public:
    explicit TformZoom(TformMainSitorra& haupt);

    static std::span<const ui::ControlSpec> Steuerelemente();
    // Shows the dialog at the centre of the screen.
    void Zeigen();
    void butnOkClick();

protected:
    void FormCreate() override;
    void ControlCommand(const std::wstring& name, int code) override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    TformMainSitorra& haupt_;
};

}  // namespace tx::webmodule
