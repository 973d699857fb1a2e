// The quick-start bar: a borderless, always-on-top window with a title, a pin and the collection's
// categories and buttons; a click on a button starts its link.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "ui/category_buttons_win.h"
#include "ui/form_win.h"
#include "ui/popup_menu_win.h"

namespace tx::shell {

class TformSchnellStart : public ui::Form {
public:
    TformSchnellStart();
    ~TformSchnellStart() override;

    // Builds the bar from the collection and shows it: centred on (x, y), at (x, y), or where it is.
    void SchnellStartAnzeigen(int x, int y, bool zentriert, bool behalten);
    // Sets the bar's width and height from the collection.
    void SchnellStartHoeheAnpassen();
    // Closes the bar unless it is pinned, then gives the focus and the cursor back.
    void NachWahl();
    // The cursor moved on the desktop: hides the bar once the cursor has left it.
    void MausBewegt(int x, int y);
    // Selects an item of the bar and scrolls it into view (none: clears the selection).
    void AuswahlSetzen(ui::HitResult platz);
    ui::HitResult Auswahl() const { return auswahl_; }
    bool Angeheftet() const;
    ui::CategoryButtonsControl& Knoepfe() { return catbSchnellStart_; }
    ui::PopupMenu& Menue() { return popupSchnellStart_; }

    POINT ZiehStart{};
    bool MausWarDrin = false;
    bool MenueOffen = false;
    POINT VorigeCursorPosition{};
    HWND VorigesFokusFenster = nullptr;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    void catbSchnellStartButtonClicked(ui::HitResult platz);
    void catbSchnellStartSelectedItemChange(ui::HitResult platz);
    void catbSchnellStartReorderButton(ui::HitResult von, ui::HitResult nach);
    void catbSchnellStartCategoryCollapase();
    bool catbSchnellStartAfterDrawButton(HDC dc, ui::HitResult platz, const RECT& r);
    void popupSchnellStartPopup();
    void itemSammlungClick(const std::wstring& datei);
    void itemAlleEinblendenClick();
    void itemAlleAusblendenClick();
    void itemOptionenClick();
    void itemSchliessenClick();
    void lablTitelMouseEnter();
    void lablTitelMouseLeave();
    void MenueAufbauen();
    void SchriftSetzen();
    void TitelSchrift(bool hervorgehoben);
    static LRESULT TitelProc(const ui::ProcMessage& m);

    ui::CategoryButtonsControl catbSchnellStart_;
    ui::PopupMenu popupSchnellStart_;
    std::unique_ptr<ui::Font> schrift_;
    int schriftPunkte_ = 0;
    std::unique_ptr<ui::Font> titelNormal_, titelFett_;
    ui::HitResult auswahl_;
    bool titelVerfolgt_ = false;
};

// The bar, or null while the windows do not exist.
TformSchnellStart* SchnellStartFenster();

// Starts an entry's link as its button or hotkey does; when that starts nothing, a message names the link
// and why, in front of the bar while the bar is shown (the box stands on top of every window).
void SchnellStartVerknuepfungAusfuehren(const std::wstring& verknuepfung);

// Fills the seams through which start-up, shut-down, the lock list and the input handlers reach the
// collection, the bar and its options; and empties them again.
void SchnellStartAnbindungSetzen(TformSchnellStart& leiste);
void SchnellStartAnbindungLoesen();

}  // namespace tx::shell
