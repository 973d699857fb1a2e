// The style editor "Style & ExStyle": a window's Style and ExStyle as one label per flag, green when set
// and red when clear; clicks toggle flags and flag combinations, "Ok" returns the two new values.
#pragma once

#include <vector>

#include "shell/tools/tools_modell.h"
#include "ui/form_win.h"

namespace tx::shell {

class TformWindowStyleTavolex : public ui::Form {
public:
    TformWindowStyleTavolex();

    // Inputs before showing and results after it closed.
    StyleModell Modell;

    // A label clicked as by the user (the click, then the mouse-up that recolours the combinations).
    void LabelKlick(int label);
    void butnOkClick();
    void butnAbbrechenClick();
    void butnZuruecksetzenClick();
    // Colours every label from the model.
    void Einfaerben();

protected:
    void FormCreate() override;
    void FormShow() override;
    void ControlCommand(const std::wstring& name, int code) override;
    bool ControlMouse(const std::wstring& name, UINT msg, WPARAM wp, LPARAM lp) override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
};

}  // namespace tx::shell
