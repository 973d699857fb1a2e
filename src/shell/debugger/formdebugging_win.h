// The debugger window of a running macro: made hidden with the macro, shown whenever the macro stops
// at a breakpoint or after a single step. It shows the macro's source with its breakpoints and the
// stop line, lets the user toggle breakpoints, look at the variables and their window data, choose
// the line to go on at, and go on or abort; closing writes the breakpoints back and lets the macro
// go on.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "interpreter/kern/makrothread.h"
#include "memo/quell_memo_win.h"
#include "shell/debugger/debugger.h"
#include "ui/form_win.h"
#include "ui/grid_win.h"
#include "ui/popup_menu_win.h"
#include "ui/splitter_win.h"

namespace tx::shell {

// What the source view takes over from the editor's memo: its font, and the font styles of the styler's
// styles 0 (command names) and 5 (round brackets).
struct DebugSchrift {
    memo::MemoFont Font;
    unsigned Stil0 = memo::fsBold;
    unsigned Stil5 = memo::fsBold;
};

class TformDebuggingTavolex : public ui::Form {
public:
    // Without a font the source view keeps its own (Courier New 13 px, bold command names).
    explicit TformDebuggingTavolex(const std::wstring& makroDatei, std::optional<DebugSchrift> schrift = {});
    ~TformDebuggingTavolex() override;

    const std::wstring MakroDatei;

    // The window's parts, for the window's tests.
    memo::MemoWindow& memoDebugEditor() { return memo_; }
    ui::Grid& gridVariablen() { return grid_; }
    ui::PopupMenu& QuellMenue() { return quellMenue_; }
    ui::PopupMenu& GridMenue() { return gridMenue_; }
    bool FuerStoppGezeigt() const { return gezeigt_; }

    // Handlers, named as the design names them.
    void butnWeiterClick();
    void butnAbbrechenClick();
    void itemAlleHaltepunkteEntfernenClick();
    void itemKopierenClick();
    void memoDebugEditorGutterClick(int zeile);
    void memoDebugEditorActiveLineChange(int zeile);
    void memoDebugEditorMouseDown(memo::TMouseButton taste, int x, int y);
    void memoDebugEditorKeyDown();
    void memoDebugEditorSelectionChange();
    void gridVariablenMouseMove(int x, int y);
    bool gridVariablenDrawCell(HDC dc, int spalte, int zeile, const RECT& r);
    void VariablenAnzeigen();
    // The line of the source under a client point of the memo.
    int ZeileAnPunkt(int x, int y);
    // What the grid shows, with each column's field.
    const VariablenTabelle& Tabelle() const { return tabelle_; }

protected:
    void FormCreate() override;
    void FormClose(ui::CloseAction& action) override;
    void ControlCommand(const std::wstring& name, int code) override;
    bool ControlNotify(const std::wstring& name, NMHDR* header, LRESULT& result) override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    HBRUSH ControlColours(const std::wstring& name, HDC dc) override;

private:
    // The running macro this window belongs to, or nullptr (then the window acts on nothing).
    interpreter::TMakroDaten* Slot() const;
    // The window's own handlers run only while the program is not closing and the macro has a slot.
    bool EigeneBehandlung() const;
    void DebugFensterNachricht(WPARAM wp, LPARAM lp);
    void Zeigen(interpreter::TMakroDaten& d, int zeile);
    void QuelltextLaden(interpreter::TMakroThread& t);
    void ZeileZeigen(int zeile);
    void Anordnen();
    void Freigeben();
    void MenueZeigen(ui::PopupMenu& menue, POINT bildschirm);
    static LRESULT MemoSubclass(const ui::ProcMessage& m);

    memo::TQuellCustomMemoStyler styler_;  // before the memo, which uses it to its end
    memo::MemoWindow memo_;
    ui::Grid grid_;
    ui::Splitter splitter_;
    ui::PopupMenu quellMenue_, gridMenue_;
    ui::Font font_;
    std::optional<DebugSchrift> schrift_;
    HBRUSH leisteBrush_ = nullptr;
    HICON symbol_ = nullptr;
    HIMAGELIST markerBilder_ = nullptr;
    VariablenTabelle tabelle_;
    std::wstring geladeneQuelle_;  // the source text the memo shows
    bool quelleGeladen_ = false;
    bool faltungGebaut_ = false;  // the fold regions belong to the source loaded
    int linksBreite_ = 185;
    bool erstesZeigen_ = true;
    bool abbruch_ = false;
    bool mausAuswahl_ = false;
    bool gezeigt_ = false;  // shown for a stop the thread announced
    bool listenFuellen_ = false;
    bool aktiveZeileSetzen_ = false;
    int besetzt_ = 0;  // pop-up menus and button handlers running; the deferred free waits for them
};

// Makes the hidden debugger window of a macro (main thread); its source view takes the font of the
// editor window's memo when there is an editor window. Its window, or nullptr.
HWND DebugFensterErstellen(const std::wstring& makroDatei);
// The editor window's memo font and the font styles of its styler's styles 0 and 5; none without an
// editor window (main thread).
std::optional<DebugSchrift> EditorSchrift();
// The debugger window behind a window handle, or nullptr.
TformDebuggingTavolex* DebugFensterVon(HWND fenster);

}  // namespace tx::shell
