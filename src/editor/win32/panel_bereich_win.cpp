/*
 * Keeps one current panel, made by the panel factory in the details window, and passes requests on
 * to it. Erstellen or ErstellenFuerZeile sets the shared pointer, Freigeben clears it, and without
 * a panel the calls between do nothing or return 0.
 */
#include "editor/win32/panel_bereich_win.h"

#include <commctrl.h>

#include "panels/rahmen/win32/panel_fabrik_win.h"
#include "ui/combo_box_win.h"

namespace tx::editor {

namespace {

BOOL CALLBACK KombiEinrichten(HWND fenster, LPARAM) {
    wchar_t klasse[32] = L"";
    GetClassNameW(fenster, klasse, 32);
    // TRUE also for other classes, since FALSE would end the enumeration.
    if (lstrcmpiW(klasse, L"ComboBox") != 0) return TRUE;
    SendMessageW(fenster, CB_SETMINVISIBLE, 25, 0);
    ui::ComboDoubleBuffered(fenster);
    return TRUE;
}

}  // namespace

PanelBereichWin::PanelBereichWin(HWND details) : details_(details) { panels::PanelsVorbereiten(); }

bool PanelBereichWin::HatPanel(const std::wstring& klasse, const std::wstring& befehl) {
    return panels::HatPanel(klasse, befehl);
}

bool PanelBereichWin::Erstellen(const std::wstring& klasse, const std::wstring& befehl) {
    if (!Host) return false;
    // The web panels are kept per command.
    panel_ = panels::CreatePanel(klasse, *Host, details_, befehl);
    // A failed creation has already replaced the former pointer with null.
    if (!panel_) return false;
    panel_->SetUp();
    return true;
}

bool PanelBereichWin::ErstellenFuerZeile(const std::wstring& klasse, const std::wstring& befehl) {
    if (!Host) return false;
    panel_ = panels::CreatePanelFuerZeile(klasse, *Host, details_, befehl);
    if (!panel_) return false;
    panel_->SetUp();
    return true;
}

void PanelBereichWin::Freigeben() {
    panels::PanelFrame* panel = panel_;
    // Cleared before the release, so that a call arriving during it finds no panel.
    panel_ = nullptr;
    panels::PanelFreigeben(panel);
}

void PanelBereichWin::Fuellen(const common::TStringArray& argumente, int zeile) {
    if (panel_) panel_->Fill(argumente, zeile);
}

void PanelBereichWin::VarianteSetzen(const std::wstring& name) {
    if (!panel_) return;
    panel_->SetVariant(name);
    panel_->SetUp();
    // Raises the panel above its siblings without moving, sizing or activating it.
    SetWindowPos(panel_->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

intptr_t PanelBereichWin::Tastenfeld() {
    if (!panel_) return 0;
    HWND box = panel_->Control(L"cmbxTaste");
    if (!box) return 0;
    // A combo box of the drop-down list style has no Edit child, which gives 0.
    HWND feld = FindWindowExW(box, nullptr, L"Edit", nullptr);
    return reinterpret_cast<intptr_t>(feld);
}

void PanelBereichWin::ComboBoxenEinrichten() {
    // The enumeration also reaches combo boxes nested deeper in the panel.
    if (panel_ && panel_->Handle()) EnumChildWindows(panel_->Handle(), KombiEinrichten, 0);
}

}  // namespace tx::editor
