// The toast: a small borderless window at the bottom right of the work area that reports recording
// and playback events, stays for two seconds and fades out. Every toast is also logged.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "common/mmtimer.h"
#include "shell/fenster/formhinweis.h"
#include "ui/form_win.h"

namespace tx::shell {

class TformHinweisTavolex : public ui::Form {
public:
    TformHinweisTavolex();
    ~TformHinweisTavolex() override;

    void Anzeigen(const std::wstring& titel, const std::wstring& text);
    void Ausblenden();
    int Alpha() const { return verlauf_.Alpha; }

protected:
    void FormCreate() override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    void timerHinweisTimer();
    void AktivierungAbgeben();

    std::unique_ptr<common::TMMTimer> timerHinweis_;
    HinweisVerlauf verlauf_;
    ui::Font titelSchrift_;
    ui::Font textSchrift_;
    POINT letzteMaus_{-1, -1};
};

TformHinweisTavolex& HinweisFenster();

// Logs title and text, then shows the toast unless the hint settings suppress it (`immer` shows it
// in any case). A new toast replaces the one on screen.
void HinweisAnzeigen(const std::wstring& titel, const std::wstring& text, bool immer);
void HinweisAusblenden();

}  // namespace tx::shell
