// The editor window "TformEditorTavolex": the macro text with one tab per open macro, the position-mark
// box, the test-run button, the saved state and the selection size, the main menu "Makro" with the recent
// files, and the text's pop-up menu. The open macros themselves are MakroEditor's.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

#include <commctrl.h>

#include "common/mmtimer.h"
#include "common/win32/gdi.h"
#include "editor/befehls_details.h"
#include "editor/befehls_palette.h"
#include "editor/editor_panel_host.h"
#include "editor/makro_editor.h"
#include "editor/operationen.h"
#include "editor/win32/panel_bereich_win.h"
#include "memo/model/memo_styler.h"
#include "memo/quell_memo_find_dialog_win.h"
#include "memo/quell_memo_win.h"
#include "ui/category_buttons_win.h"
#include "ui/form_win.h"
#include "ui/popup_menu_win.h"
#include "ui/splitter_win.h"
#include "ui/tab_strip_win.h"

namespace tx::editor {

// The view settings the program keeps for the editor.
struct EditorAnsicht {
    std::wstring Schriftart = L"Courier New";
    int Schriftgroesse = 10;
    bool BefehlsnamenFett = true;
    bool AutomAusblenden = true;
};

class TformEditorTavolex : public ui::Form {
public:
    // Entries of `dienste` left unset get the window's own: the file dialogs, the plain message dialog,
    // whether the window is visible and its close. `programm` outlives the window.
    TformEditorTavolex(EditorDienste dienste, EditorProgramm& programm);
    ~TformEditorTavolex() override;

    MakroEditor& Editor() { return *editor_; }
    // The line operations on the macro shown; their seams `BefehlsDetailsAnzeigen` (the command panel
    // of a line) and `Eingabe` (the input box of "TimeCode ändern") are the program's to fill.
    EditorOperationen& Operationen() { return *ops_; }
    // The in-place time-code field over the digits of the caret line, hidden until used.
    HWND editTimecodeEditor() const { return timecode_; }
    // Shows the field over the caret line's digits (as a double click on them does).
    void TimeCodeFeldZeigen();
    memo::MemoWindow& memoEditor() { return memo_; }
    memo::TQuellPascalMemoStyler& EditorStyler() { return styler_; }
    ui::TabStrip& tabsetEditor() { return tabs_; }
    ui::PopupMenu& MainMenu() { return mainMenu_; }
    ui::PopupMenu& popupEditor() { return popupEditor_; }
    ui::PopupMenu& popupMakros() { return popupMakros_; }

    // Shows the window in front: restored, visible, in the foreground, activated by one click on the
    // middle of its caption bar unless it came to the foreground by itself.
    void EditorNachVorne();
    // Sends the activating click (screen point); unset: the system's input.
    std::function<void(POINT)> KlickSenden;

    // ---- command palette and details
    ui::CategoryButtonsControl& catbtnBefehle() { return palette_; }
    ui::PopupMenu& popupBefehle() { return popupBefehle_; }
    BefehlsDetailsLader& Lader() { return *lader_; }
    PanelBereichWin& BefehlsDetailsBereich() { return *bereich_; }
    EditorPanelHost& PanelHost() { return *host_; }
    void CatButnSelektieren(bool hoch);
    // The palette anew from categories (captions, buttons, colours), Favoriten expanded.
    void PaletteSetzen(const std::vector<PalettenKategorie>& kategorien);
    // The palette's categories and button captions as they stand.
    std::vector<PalettenKategorie> PaletteLesen() const;
    // Start-up: Pause_Intervall selected and shown, the panel settings at their start values.
    void Initialisieren();
    // The collapse timer's work (10 ms after each load).
    void timerBefehlCollapsTimer();
    // Seam of the lock list: the key field of a key panel (0: none).
    std::function<void(intptr_t)> SperrlisteSenden;
    // The program's error window over the editor.
    std::function<void(const std::vector<std::wstring>&)> FehlerAnzeigen;

    // ---- view settings
    void AnsichtSetzen(const EditorAnsicht& ansicht);
    EditorAnsicht Ansicht() const;
    // Whether a font is installed (its items are enabled only then).
    static bool SchriftInstalliert(const std::wstring& name);
    void itemBefehlsnamenFettClick();
    void SchriftartWaehlen(const std::wstring& name);
    void SchriftGroesseWaehlen(int groesse);
    void popupEditorPopup();
    // The pictures of ImageListMarker by index (0 marker, 2 line flag, 4 chosen, 5 not chosen).
    HBITMAP MarkerBild(int index) const;
    HIMAGELIST ImageListMarker() const { return bilder_; }
    memo::TQuellMemoFindDialog& EditorFindDialog() { return find_; }
    // A caption-bar hit test of the program's dialogs (caption buttons); unset: the system's.
    std::function<bool(WPARAM, LPARAM, LRESULT&)> NCHitTest;
    // Brings caption, labels, tabs and recent items in line with the open macros.
    void Anzeigen();
    // The recent files as paths, item 1 first (empty: none).
    void ZuletztSetzen(const std::array<std::wstring, 10>& pfade);
    std::array<std::wstring, 10> ZuletztPfade() const;
    // Shows the command panel of a line (the line number as text): a double click on command text, a
    // press with "Befehlsdetails sofort anzeigen". The window with the panels fills it.
    std::function<void(const std::wstring&)> BefehlsDetailsAnzeigen;
    // Runs after the recent list changed (a save), with the paths.
    std::function<void(const std::array<std::wstring, 10>&)> ZuletztGeaendert;
    // The message designer's view in this window, connected by the program: "MeldungsDesigner" opens
    // it; while its menu is the window's, closing the window runs the view's "Schließen" instead.
    std::function<void()> DesignerOeffnen;
    std::function<bool()> DesignerMenueAktiv;
    std::function<void()> DesignerSchliessen;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    void ControlCommand(const std::wstring& name, int code) override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    HBRUSH ControlColours(const std::wstring& name, HDC dc) override;

private:
    void MenuesAufbauen();
    void OperationenMenue();
    void OperationenEinrichten();
    void TimeCodeFeldAnwenden();
    static LRESULT TimeCodeFeldProc(const ui::ProcMessage& m);
    static LRESULT MemoFarbenProc(const ui::ProcMessage& m);
    void DiensteErgaenzen();
    void MemoEinrichten();
    void Anordnen();
    void PaletteEinrichten();
    void SplitterEinrichten();
    void AnsichtsMenue();
    void BilderErstellen();
    void UndoKeysFrei();
    void PositionsmarkenAnzeigen();
    void AktiveZeileGeaendert(int zeile);
    void TabGedrueckt(int tab, ui::TabButton button);
    void TabLosgelassen(int tab, ui::TabButton button, POINT screen);
    // Runs a menu action and shows its outcome.
    std::function<void()> Aktion(std::function<void(MakroEditor&)> tun);
    // Runs a line operation and shows its outcome.
    std::function<void()> OpAktion(std::function<void(EditorOperationen&)> tun);
    std::optional<std::wstring> DateiDialog(bool speichern, const std::wstring& vorgabe);
    // `makro`: the macro files' filter and extension; otherwise all files.
    std::optional<std::wstring> DateiDialog(bool speichern, const std::wstring& vorgabe, const std::wstring& titel,
                                            bool makro);

    EditorDienste dienste_;
    EditorProgramm& programm_;
    memo::TQuellPascalMemoStyler styler_;
    memo::MemoWindow memo_;
    std::unique_ptr<MakroEditor> editor_;
    std::unique_ptr<EditorOperationen> ops_;
    HWND timecode_ = nullptr;
    common::UniqueFont timecodeFont_;
    common::UniqueBrush gelb_;
    ui::TabStrip tabs_;
    ui::PopupMenu mainMenu_, popupEditor_, popupMakros_;
    ui::Font statusFont_{L"Tahoma", 8, true};
    common::UniqueBitmap testBild_;
    HWND tooltip_ = nullptr;
    int ziehQuelle_ = -1;
    int gezeigterMakro_ = -1;
    ZuletztListe gezeigteZuletzt_;
    std::vector<std::wstring> gezeigteMarken_;
    bool menueNeu_ = false;

    ui::CategoryButtonsControl palette_;
    ui::PopupMenu popupBefehle_;
    ui::Splitter splitter1_, splitter2_, splitter3_;
    int auswahlBreite_ = 264, detailsHoehe_ = 350, statusHoehe_ = 35;
    std::unique_ptr<BefehlsDetailsLader> lader_;
    std::unique_ptr<PanelBereichWin> bereich_;
    std::unique_ptr<EditorPanelHost> host_;
    common::TMMTimer timerBefehlCollaps_;
    memo::TQuellMemoFindDialog find_;
    HIMAGELIST bilder_ = nullptr;
    HBITMAP bildKopien_[6] = {};
    ui::Font fensterFont_{L"Tahoma", 10};
    std::vector<std::function<void()>> nachHandler_;
};

}  // namespace tx::editor
