// The details area of the editor window: the panels of the panel framework shown in it for the
// command-details loader.
#pragma once

#include <windows.h>

#include "editor/befehls_details.h"
#include "panels/beschreibung/panel_host.h"
#include "panels/rahmen/win32/panel_frame_win.h"

namespace tx::editor {

class PanelBereichWin : public PanelBereich {
public:
    // Has the panels' list boxes made ahead, for the first opening of a panel.
    explicit PanelBereichWin(HWND details);
    // What the panels ask of the editor; no panel is made without it.
    panels::PanelHost* Host = nullptr;

    bool HatPanel(const std::wstring& klasse, const std::wstring& befehl) override;
    bool Erstellen(const std::wstring& klasse, const std::wstring& befehl) override;
    bool ErstellenFuerZeile(const std::wstring& klasse, const std::wstring& befehl) override;
    void Freigeben() override;
    void Fuellen(const common::TStringArray& argumente, int zeile) override;
    void VarianteSetzen(const std::wstring& name) override;
    intptr_t Tastenfeld() override;
    void ComboBoxenEinrichten() override;

    // The panel shown (nullptr: none).
    panels::PanelFrame* AktuellesPanel() const { return panel_; }

private:
    HWND details_;
    panels::PanelFrame* panel_ = nullptr;
};

}  // namespace tx::editor
