// The list of running macros: every macro that has not ended, sorted into running and paused ones,
// with the actions on the selected macro or on all of them. While it is shown the macros are frozen;
// closing it lets them go on, and unless closed by "Ok" or by stopping all it shows itself again,
// refreshed, a moment later.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "interpreter/kern/wiedergabe.h"
#include "ui/category_buttons_win.h"
#include "ui/form_win.h"
#include "ui/popup_menu_win.h"

namespace tx::common {
class TMMTimer;
}

namespace tx::shell {

class TformWiedergabeListeTavolex : public ui::Form {
public:
    TformWiedergabeListeTavolex();
    ~TformWiedergabeListeTavolex() override;

    // Fills both categories, marks the macros as frozen by this showing and shows the window.
    // False when the window does not exist.
    bool Zeigen(const std::vector<std::wstring>& aktiv, const std::vector<std::wstring>& pausiert);

    ui::CategoryButtonsControl& CategoryButtons() { return knoepfe_; }
    ui::PopupMenu& popupWiedergabeListeOptionen() { return optionen_; }
    ui::PopupMenu& popupWiedergabeListeAuswahl() { return auswahl_; }
    // The full path of the selected macro, or empty.
    std::wstring AusgewaehlterPfad() const;
    bool Neuladen() const { return neuladen_; }
    bool EingefrorenDurchAnzeige() const { return eingefroren_; }

    void butnOkClick();
    void butnOptionenClick();
    void itemBeendenAlleClick();
    void AuswahlAktion(interpreter::ListenAktion aktion);
    void AlleAktion(interpreter::ListenAktion aktion);

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    void ControlCommand(const std::wstring& name, int code) override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    void Abschliessen(const interpreter::ListenErgebnis& ergebnis);
    void timerReloadTimer();

    ui::CategoryButtonsControl knoepfe_;
    ui::PopupMenu optionen_;
    ui::PopupMenu auswahl_;
    std::unique_ptr<common::TMMTimer> timerReload_;
    bool neuladen_ = false;
    // Set while the macros are frozen by this window's showing: only then does a close thaw them.
    bool eingefroren_ = false;
    std::vector<int> fehlersuche_;  // slots whose debugger was asked for, woken after the thaw
};

// The program's list window, or nullptr before it exists.
TformWiedergabeListeTavolex* WiedergabeListenfenster();

}  // namespace tx::shell
