// The message sender "Tavolex II - Tools - Nachricht senden": one window message, by name, number or
// registered name, to the window the inspector shows, by send, post or send with time-out. Every send
// runs on a thread of its own, so a hung target never holds the program; "Senden" waits for the result.
#pragma once

#include <memory>

#include "common/mmtimer.h"
#include "ui/form_win.h"

namespace tx::shell {

class TformToolsNachricht : public ui::Form {
public:
    TformToolsNachricht();
    ~TformToolsNachricht() override;

    void cmbxNachrichtDropDown();
    void cmbxNachrichtChange();
    void chbxLowHigh1Click();
    void chbxLowHigh2Click();
    void cmbxSendeOptionSelect();
    void butnSendenClick();
    void timerSendenTimer();
    // A send is under way (from the click until its result shows).
    bool Sendet() const { return sendet_; }

protected:
    void FormCreate() override;
    void ControlCommand(const std::wstring& name, int code) override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    HBRUSH ControlColours(const std::wstring& name, HDC dc) override;

private:
    void Fertig(bool mitErgebnis, std::uint64_t ergebnis);

    std::unique_ptr<common::TMMTimer> timerSenden_;
    HBRUSH ergebnisPinsel_ = nullptr;
    bool sendet_ = false;
};

}  // namespace tx::shell
