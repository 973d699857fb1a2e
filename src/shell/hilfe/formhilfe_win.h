// The help window: the version, a link to the product's web site and the "Hilfe" button that opens the
// context help. It is created last; its creation makes the program ready.
#pragma once

#include "ui/form_win.h"

namespace tx::shell {

class TformHilfeTavolex : public ui::Form {
public:
    TformHilfeTavolex();
    ~TformHilfeTavolex() override;

    void butnHilfeClick();
    void lablLinkClick();

protected:
    void FormCreate() override;
    void FormShow() override;
    void ControlCommand(const std::wstring& name, int code) override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    HBRUSH ControlColours(const std::wstring& name, HDC dc) override;

private:
    ui::Font versionSchrift_{L"Tahoma", 8, true, true};
    ui::Font linkSchrift_{L"Tahoma", 8, false, false, true};
};

}  // namespace tx::shell
