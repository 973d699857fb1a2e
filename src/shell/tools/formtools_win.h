// The window inspector "Tavolex II - Tools": points at any window or control to show its data, pixel
// colour and shaping rows and to change them on the live window; browses all windows as a tree; takes a
// photo of a window, frames it, closes it or sends it a message; opens the style editor.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/mmtimer.h"
#include "shell/tools/tools_modell.h"
#include "ui/form_win.h"

namespace tx::shell {

class TformToolsTavolex : public ui::Form {
public:
    TformToolsTavolex();
    ~TformToolsTavolex() override;

    // Refreshes the grids for a window.
    void FensterDatenAnzeigen(HWND fenster, bool datenLesen, bool mausLesen, bool farbeLesen);

    // The details grid: a cell's text, and a cell as the user types into it.
    std::wstring Zelle(int zeile, int spalte = 1) const;
    void ZelleSetzen(int zeile, const std::wstring& text);
    bool ZeileGruen(int zeile) const { return gruen_[static_cast<std::size_t>(zeile)]; }
    std::wstring MausZelle(int zeile) const;
    // The texts of the tree's nodes in index order.
    std::vector<std::wstring> BaumTexte() const;
    std::wstring AusgewaehlterKnoten() const;

    // The handlers, as the controls run them.
    void gridviewDetailsSelectCell(int spalte, int zeile);
    void butnFensterSuchenMouseDown(bool rechts);
    void butnFensterSuchenClick();
    void timerToolsTimer();
    void butnParentClick();
    void butnFotoClick();
    void butnRahmenMouseDown();
    void butnRahmenMouseUp();
    void timerRahmenTimer();
    void butnFensterListeClick();
    void butnAnpassenClick();
    void butnDetailsClick();
    void butnNachrichtClick();
    void butnSchliessenClick();
    void butnListeAktualisierenClick();
    void butnMarkierenClick();
    void butnNichtGefundenOkClick();
    void butnAlsTXTClick();
    void butnSuchenClick();
    void treeFensterListeClick(HTREEITEM knoten);
    // Writes the node texts in tree order to the file (system code page, CRLF); false when it failed.
    bool FensterListeSpeichern(const std::wstring& datei) const;

protected:
    void FormCreate() override;
    void FormClose(ui::CloseAction& action) override;
    void ControlCommand(const std::wstring& name, int code) override;
    bool ControlNotify(const std::wstring& name, NMHDR* header, LRESULT& result) override;
    bool ControlMouse(const std::wstring& name, UINT msg, WPARAM wp, LPARAM lp) override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    void Verstecken();  // the hide step that finds the real foreground and focus
    void ZeileSetzen(int zeile, const std::wstring& name, const std::wstring& wert, bool gruen);
    void WertEditorZeigen(int zeile);
    void WertEditorUebernehmen();
    DetailTexte AktuelleTexte() const;
    void KnotenZeigen(HTREEITEM knoten);
    LRESULT DetailsFarben(NMLVCUSTOMDRAW& draw);
    void ClientBreiteSetzen(int breite);

    std::unique_ptr<common::TMMTimer> timerTools_, timerRahmen_;
    std::array<bool, kDetailZeilenAnzahl> gruen_{};
    std::int32_t farbe_ = -1;
    bool farbeGezeigt_ = false;
    DetailTexte letzteTexte_;
    int editZeile_ = -1;
    int detailsZeile_ = -1;
    std::vector<BaumKnoten> baum_;
    std::vector<HTREEITEM> baumKnoten_;
    HWND hinweise_ = nullptr;

public:
    std::wstring Suchtext;
    int Suchposition = 0;
    bool RahmenGedrueckt = false;
};

// The inspector's shared state (main thread only).
HWND ToolsAktuellesFenster();
void ToolsAktuellesFensterSetzen(HWND fenster);
bool ToolsSucheAktiv();
bool ToolsSucheRechteMaustaste();

// What the input hook's handlers call: a mouse-button release ends a search started with the left
// button, a Ctrl press one started with the right button.
void ToolsMaustasteLosgelassen();
void ToolsStrgGedrueckt();

// The inspector of the program's window set, or nullptr.
TformToolsTavolex* ToolsFenster();

}  // namespace tx::shell
