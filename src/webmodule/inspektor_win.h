#pragma once
// The element inspector of the web module, TformTools: the element under the mouse of the active page
// with its values in a grid, its parent, a test of an element action with the shown values as criteria,
// and the page's elements, HTML, text and links in memos.

#include <winsock2.h>
#include <windows.h>

#include <memory>
#include <span>
#include <string>

#include "common/mmtimer.h"
#include "memo/quell_memo_find_dialog_win.h"
#include "memo/quell_memo_win.h"
#include "ui/form_win.h"
#include "ui/popup_menu_win.h"
#include "ui/splitter_win.h"
#include "ui/value_list_win.h"
#include "webmodule/inspektor.h"
#include "webmodule/web_befehle.h"

namespace tx::webmodule {

class TformMainSitorra;

inline constexpr wchar_t kToolsKlasse[] = L"TformTools";
inline constexpr wchar_t kToolsTitel[] = L"Sitorra - Tools";

class TformTools : public ui::Form {
public:
    explicit TformTools(TformMainSitorra& haupt);
    ~TformTools() override;

    static std::span<const ui::ControlSpec> Steuerelemente();

    // Shows the window at the centre of the main window.
    void Zeigen();
    // F12: the live display on or off.
    void EigenschaftenUmschalten();
    // The element under the mouse of the active page (WebRQ_OnMouseOver).
    void WebRQ_OnMouseOver(const TElemente& element);
    // The status text of a page.
    void WebStatusTextChange(const std::wstring& text);

    // The element shown and the grid's suppression flag (1: the multi-line view does not write back).
    TElemente AnzeigeElement;
    bool MausAnzeigeLaeuft = false;
    int GridTag = 0;

    ui::ValueListEditor ValueListEditor1;
    memo::MemoWindow memoMehrzeilig, memoElemente, memoHTML, memoText, memoLinks;
    ui::PopupMenu PopupMenu1;
    memo::TQuellMemoFindDialog FindDialog;
    common::TMMTimer Timer1;

    // Handlers, as the controls run them.
    void EigenschaftenAnzeigen();
    void butnParentClick();
    void butnSetElementClick();
    void butnElementeAktualisierenClick();
    void butnHTMLAktualisierenClick();
    void butnTextAktualisierenClick();
    void butnAlleLinksClick();
    bool ValueListEditor1SelectCell(int col, int row);
    void ValueListEditor1SetEditText(int col, int row, const std::wstring& text);
    bool ValueListEditor1DrawCell(HDC dc, int col, int row, const RECT& rect);
    void memoMehrzeiligChange();
    void itemAllesMarkierenClick();
    void itemKopierenClick();
    void itemSuchenClick();
    void Timer1Timer();

    // The memo of the tab shown; nullptr on the test tab.
    memo::MemoWindow* MemoDesTabs();

protected:
    void FormCreate() override;
    void FormClose(ui::CloseAction& action) override;
    void ControlCommand(const std::wstring& name, int code) override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    void Anordnen();
    void MausMeldungenAbgleichen();
    // Runs a button's work on the active page; a failure is shown, and what it would have changed stays.
    void Aktualisieren(const std::function<void()>& arbeit);
    std::wstring Schluessel(int row) const;

    TformMainSitorra& haupt_;
    ui::Font schrift_, fett_;
    ui::Splitter splitter_;
    int linksBreite_ = 250;
    bool mausMeldungen_ = false;
};

}  // namespace tx::webmodule

namespace tx::webmodule {

class TformZoom;

// Creates the inspector and the zoom dialog hidden and connects them to the main window's menu items,
// F12, the status texts and the element under the mouse.
void WerkzeugeVerbinden(TformMainSitorra& haupt, TformTools& tools, TformZoom& zoom);

}  // namespace tx::webmodule
