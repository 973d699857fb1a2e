// What the panel benchmarks share: a host over a list of lines and variables, and opening a panel with a line as the
// editor's loader does.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "../tests/support/leerer_panel_host.h"
#include "messung.h"
#include "panels/ablauf/panel_kommentar.h"
#include "panels/rahmen/win32/panel_fabrik_win.h"
#include "ui/form_win.h"

namespace tx::bench {

using panels::PanelFrame;

// `anzahl` runs of `lauf`, each timed on its own: the milliseconds of each. A run that measures itself
// (returns its milliseconds, as PanelOeffnen does) is taken at its word; `danach` follows each run
// untimed (the window's messages, say).
template <class Lauf>
std::vector<double> Laeufe(int anzahl, Lauf&& lauf, const std::function<void()>& danach = nullptr) {
    std::vector<double> zeiten;
    for (int i = 0; i < anzahl; ++i) {
        if constexpr (std::is_same_v<std::invoke_result_t<Lauf&>, double>) {
            zeiten.push_back(lauf());
        } else {
            const double t0 = Jetzt();
            lauf();
            zeiten.push_back(Jetzt() - t0);
        }
        if (danach) danach();
    }
    return zeiten;
}

class BenchHost : public test::LeererPanelHost {
public:
    std::vector<std::wstring> vars, zeilen;
    std::vector<std::wstring> Variablen() const override { return vars; }
    // A variable by its delimiters.
    bool IstVariable(const std::wstring& name) const override {
        return name.size() > 1 && name.front() == L'\u00B7' && name.back() == L'\u00B7';
    }
    panels::KommentarBlock KommentarBlockUm(int zeile) const override {
        return panels::KommentarBlockFinden(zeilen, zeile);
    }
    std::vector<std::wstring> MakroZeilen() const override { return zeilen; }
};

// Gives up `vorher`, opens the panel of the class (a web panel for `befehl`) filled from line 0 of
// the host's macro as the editor's loader does, and paints it; milliseconds.
inline double PanelOeffnen(panels::PanelHost& host, const std::wstring& klasse, const std::wstring& befehl, HWND eltern,
                           PanelFrame*& vorher) {
    const double t0 = Jetzt();
    panels::PanelFreigeben(vorher);
    PanelFrame* p = panels::CreatePanelFuerZeile(klasse, host, eltern, befehl);
    p->SetUp();
    p->Fill(panels::LadeArgumente(p->Beschreibung(), host.MakroZeilen()[0]), 0);
    UpdateWindow(p->Handle());
    RedrawWindow(p->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    vorher = p;
    return Jetzt() - t0;
}

// Round trips over `zeilen` (taken in turn), `anzahl` of them per run: each line is read back into a
// new state and built again. With `nochmals` the state of the first line is read once and each round
// builds it, reads the built line back and builds it again. The median of `laeufe` runs in
// milliseconds; `gleich` turns false when a line built from a line read differs from it.
inline double RundenMedian(const panels::PanelBeschreibung& b, const std::vector<std::wstring>& zeilen,
                           panels::PanelHost& host, int anzahl, int laeufe, bool nochmals = false,
                           bool* gleich = nullptr) {
    using namespace panels;
    const auto lesen = [&](const std::wstring& zeile, int n, PanelState& st) {
        if (b.Kommentar)
            KommentarLesen(zeile, n, host, st);
        else
            ZeileLesen(b, LadeArgumente(b, zeile), host, st);
    };
    const auto bauen = [&](const PanelState& st) {
        return b.Kommentar ? KommentarErstellen(st, host, false) : BefehlErstellen(b, st, BauKontext{host, false});
    };
    PanelState anfang = Anfangszustand(b);
    if (nochmals) lesen(zeilen.front(), 0, anfang);
    return Median(Laeufe(laeufe, [&] {
        for (int i = 0; i < anzahl; ++i) {
            if (nochmals) {
                const BauErgebnis e = bauen(anfang);
                PanelState st = Anfangszustand(b);
                lesen(e.Text, 0, st);
                const BauErgebnis wieder = bauen(st);
                if (gleich && wieder.Text != e.Text) *gleich = false;
            } else {
                const int n = i % static_cast<int>(zeilen.size());
                const std::wstring& zeile = zeilen[static_cast<size_t>(n)];
                PanelState st = Anfangszustand(b);
                lesen(zeile, n, st);
                const BauErgebnis e = bauen(st);
                if (gleich && e.Text != zeile) *gleich = false;
            }
        }
    }));
}

// The window the panels open in: a shown form whose client area is the details area.
inline std::unique_ptr<ui::Form> DetailsFenster(const wchar_t* klasse, int breite, int hoehe) {
    ui::FormStyle stil;
    stil.clientWidth = breite;
    stil.clientHeight = hoehe;
    stil.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    auto fenster = std::make_unique<ui::Form>(klasse, L"Panels", stil);
    fenster->Create();
    fenster->Show();
    Pumpen();
    return fenster;
}

inline double Oeffnen(BenchHost& host, const std::wstring& klasse, HWND eltern, PanelFrame*& vorher) {
    return PanelOeffnen(host, klasse, L"", eltern, vorher);
}

}  // namespace tx::bench
