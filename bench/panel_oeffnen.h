// Opening a command panel with a line as the editor's loader does, painted at once.
#pragma once

#include <windows.h>

#include <string>

#include "messung.h"
#include "panels/win32/panel_fabrik_win.h"

namespace tx::bench {

// Gives up `vorher`, opens the panel of the class (a web panel for `befehl`) filled from line 0 of
// the host's macro and paints it; milliseconds.
inline double PanelOeffnen(panels::PanelHost& host, const std::wstring& klasse, const std::wstring& befehl, HWND eltern,
                           panels::PanelFrame*& vorher) {
    const double t0 = Jetzt();
    panels::PanelFreigeben(vorher);
    panels::PanelFrame* p = panels::CreatePanel(klasse, host, eltern, befehl);
    p->SetUp();
    p->Fill(panels::LadeArgumente(p->Beschreibung(), host.MakroZeilen()[0]), 0);
    UpdateWindow(p->Handle());
    RedrawWindow(p->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    vorher = p;
    return Jetzt() - t0;
}

}  // namespace tx::bench
