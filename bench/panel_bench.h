// What the panel benchmarks share: a host over a list of lines and variables, and opening a panel with a line as the editor's loader does.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "messung.h"
#include "panels/panel_kommentar.h"
#include "panels/win32/panel_fabrik_win.h"

namespace tx::bench {

using panels::PanelFrame;

class BenchHost : public panels::PanelHost {
public:
    std::vector<std::wstring> vars, zeilen;
    panels::PanelEinstellungen werte;
    panels::PanelEinstellungen& Einstellungen() override { return werte; }
    std::vector<std::wstring> Variablen() const override { return vars; }
    // A variable by its delimiters.
    bool IstVariable(const std::wstring& name) const override {
        return name.size() > 1 && name.front() == L'\u00B7' && name.back() == L'\u00B7';
    }
    panels::KommentarBlock KommentarBlockUm(int zeile) const override {
        return panels::KommentarBlockFinden(zeilen, zeile);
    }
    std::vector<std::wstring> MakroZeilen() const override { return zeilen; }
    void BefehlEinfuegen(const std::wstring&, bool, bool, const std::wstring&) override {}
    void BefehlErsetzen(const std::wstring&, bool, bool, const std::wstring&) override {}
    void ZeilenAendern(const std::vector<std::pair<int, std::wstring>>&) override {}
    void FehlerAnzeigen(const std::vector<std::wstring>&) override {}
};

// Gives up `vorher`, opens the panel of the class (a web panel for `befehl`) filled from line 0 of
// the host's macro as the editor's loader does, and paints it; milliseconds.
inline double PanelOeffnen(panels::PanelHost& host, const std::wstring& klasse, const std::wstring& befehl, HWND eltern,
                           PanelFrame*& vorher) {
    const double t0 = Jetzt();
    panels::PanelFreigeben(vorher);
    PanelFrame* p = panels::CreatePanel(klasse, host, eltern, befehl);
    p->SetUp();
    p->Fill(panels::LadeArgumente(p->Beschreibung(), host.MakroZeilen()[0]), 0);
    UpdateWindow(p->Handle());
    RedrawWindow(p->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    vorher = p;
    return Jetzt() - t0;
}

inline double Oeffnen(BenchHost& host, const std::wstring& klasse, HWND eltern, PanelFrame*& vorher) {
    return PanelOeffnen(host, klasse, L"", eltern, vorher);
}

}  // namespace tx::bench
