// The generic modal message box: caption, text, optional picture, input field, choice list and up
// to four buttons with German captions.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "common/mmtimer.h"
#include "common/win32/gdi.h"
#include "shell/fenster/formmeldung.h"
#include "shell/basis/nachfrage.h"
#include "ui/form_win.h"

namespace tx::shell {

class TformMeldungTavolex : public ui::Form {
public:
    TformMeldungTavolex();
    ~TformMeldungTavolex() override;

    // Shows the box modally for this request and tells how the user left it (MeldungFragen makes the
    // answer of that); the input field and the choice list keep their contents afterwards.
    MeldungsSchluss Zeigen(const MeldungsAnfrage& a);

    // The window over which a box without a position is centred (the editor window).
    static void BezugsfensterSetzen(HWND bezug);

    MeldungKnopf FokusKnopf() const { return fokus_; }

protected:
    void FormShow() override;
    void ControlCommand(const std::wstring& name, int code) override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    void Anordnen();
    void BildLaden(const std::wstring& datei);
    void timerVordergrundTimer();
    HWND KnopfFenster(MeldungKnopf k) const;

    std::unique_ptr<common::TMMTimer> timerVordergrund_;
    common::UniqueBitmap bild_;
    SIZE bildGroesse_{0, 0};
    bool eingabe_ = false;
    bool auswahl_ = false;
    bool knopf_[4] = {};  // Ja, Nein, OK, Abbrechen
    MeldungKnopf fokus_ = MeldungKnopf::OK;
    MeldungKnopf geschlossenMit_ = MeldungKnopf::Keiner;
};

// The one message box of the program (created on first use).
TformMeldungTavolex& MeldungFenster();

}  // namespace tx::shell
