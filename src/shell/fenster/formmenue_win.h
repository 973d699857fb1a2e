// The tray menu: a borderless window at the bottom right of the work area with one category of ten
// entries; a click performs the entry's action and hides the menu.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <string>

#include "common/win32/gdi.h"
#include "ui/category_buttons_win.h"
#include "ui/form_win.h"

namespace tx::shell {

enum TrayMenueEintrag {
    kMenueAufnahme = 0,
    kMenueWiedergabe,
    kMenueAktiveMakros,
    kMenueEditor,
    kMenueTools,
    kMenueEinstellungen,
    kMenueProtokoll,
    kMenueHotKeys,
    kMenueHilfe,
    kMenueBeenden,
    kMenueAnzahl
};

class TformMenueTavolex : public ui::Form {
public:
    TformMenueTavolex();
    ~TformMenueTavolex() override;

    // The actions of the entries. Each has a default that shows the window of the program that the
    // entry names; the parts that own those windows may replace them.
    using Aktion = std::function<void()>;
    void AktionSetzen(int eintrag, Aktion aktion);

    ui::CategoryButtonsControl& CategoryButtons() { return knoepfe_; }
    int GezaehlteAktiveMakros() const { return aktiveMakros_; }
    // Performs an entry as a click on it does.
    void EintragAusfuehren(int eintrag);

protected:
    void FormCreate() override;
    void FormShow() override;

private:
    bool ZeichneEintrag(HDC dc, ui::HitResult item, const RECT& r, bool hot);

    ui::CategoryButtonsControl knoepfe_;
    std::array<Aktion, kMenueAnzahl> aktionen_;
    int aktiveMakros_ = 0;
    common::UniqueFont fett_;
};

TformMenueTavolex& MenueFenster();

}  // namespace tx::shell
