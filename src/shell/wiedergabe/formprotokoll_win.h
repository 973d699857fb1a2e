// The protocol window: the program log kept in memory, and the switch that turns logging on and off.
#pragma once

#include <string>

#include "ui/form_win.h"

namespace tx::shell {

class TformProtokollTavolex : public ui::Form {
public:
    TformProtokollTavolex();
    ~TformProtokollTavolex() override;

    // A new entry of the log (its separator included): appended to the memo while the window is
    // visible. Main thread only.
    void Anhaengen(const std::wstring& text);

    void chbxAktiviertClick();
    void lablLoeschenClick();

protected:
    void FormCreate() override;
    void FormShow() override;
    void ControlCommand(const std::wstring& name, int code) override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
};

// The program's protocol window, or nullptr before it exists.
TformProtokollTavolex* Protokollfenster();

// For the log's environment: the appended text reaches the visible protocol window; from another
// thread than the main one nothing happens (the window takes the whole log when next shown).
void ProtokollfensterAnhaengen(const std::wstring& text);

}  // namespace tx::shell
