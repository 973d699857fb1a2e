// The error window: lists the problems a command panel, the designer or the reserved-token check
// found, one line each, under the name of the place.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ui/form_win.h"

namespace tx::shell {

class TformFehlerMeldungTavolex : public ui::Form {
public:
    TformFehlerMeldungTavolex();
    ~TformFehlerMeldungTavolex() override;

    // The protocol of the callers: clear, add one line per problem, set the place, show.
    void Leeren();
    void ZeileHinzufuegen(const std::wstring& zeile);
    std::vector<std::wstring> Zeilen() const;
    void OrtSetzen(const std::wstring& ort);

protected:
    void ControlCommand(const std::wstring& name, int code) override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    ui::Font ortSchrift_;
};

TformFehlerMeldungTavolex& FehlerFenster();

// Centres the error window over `bezug` (the editor window; none: the work area) and shows it modally
// with the lines and the place filled in before; returns when it is closed.
void FehlerMeldungAnzeigen(HWND bezug);
// The error window filled with the lines under the place's name, then shown as above.
void FehlerZeigen(const std::wstring& ort, const std::vector<std::wstring>& zeilen, HWND bezug);

}  // namespace tx::shell
