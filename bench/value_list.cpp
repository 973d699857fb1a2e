// The value list editor under Wine, on a shown window:
// - listing 34 rows: redrawing off, all rows removed, 34 keys and values added with their row
//   editors, a row selected, redrawing on and one immediate redraw;
// - a drag step's share: the four position and size values set with redrawing off, then one redraw;
// - the listing without its redraw; one redraw alone, and of it the grid's own painting.
//   scripts/wine-env.sh wine build/windows/bin/bench/value_list.exe
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "messung.h"
#include "ui/form_win.h"
#include "ui/value_list_win.h"

using tx::bench::Jetzt;
using tx::bench::Median;
using tx::bench::P99;
using tx::bench::Pumpen;

namespace {

void Auflisten(tx::ui::ValueListEditor& liste, int runde, bool zeichnen = true) {
    SendMessageW(liste.Handle(), WM_SETREDRAW, FALSE, 0);
    liste.Clear();
    for (int i = 0; i < 34; ++i) {
        const int row = liste.AddRow(L"Eigenschaft" + std::to_wstring(i), std::to_wstring(runde * 100 + i));
        if (i % 3 == 0) {
            liste.SetEditStyle(row, tx::ui::EditStyle::PickList);
            liste.SetPickList(row, {L"Ja", L"Nein"});
        } else if (i % 3 == 1) {
            liste.SetEditStyle(row, tx::ui::EditStyle::Ellipsis);
        }
    }
    liste.SelectRow(8);
    SendMessageW(liste.Handle(), WM_SETREDRAW, TRUE, 0);
    if (zeichnen) liste.Redraw();
}

void Zeigen(const char* was, const std::vector<double>& ms) {
    std::printf("%-34s median %.2f ms  p99 %.2f ms  fastest %.2f ms  (%zu runs)\n", was, Median(ms), P99(ms),
                *std::min_element(ms.begin(), ms.end()), ms.size());
}

}  // namespace

int main() {
    InitCommonControls();
    tx::ui::FormStyle stil;
    stil.clientWidth = 360;
    stil.clientHeight = 700;
    tx::ui::Form form(L"TformValueListBench", L"Werte", stil);
    if (!form.Create()) return 1;
    tx::ui::ValueListEditor liste;
    if (!liste.Create(form.Handle(), 0, 0, 349, 700)) return 1;
    liste.OnDrawCell = [&](HDC dc, int col, int row, const RECT& r) {
        if (col != 1 || row % 5) return false;
        liste.DrawCellDefault(dc, col, row, r);
        RECT feld{r.left, r.top, r.left + 15, r.bottom};
        FillRect(dc, &feld, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        return true;
    };
    form.Show();
    Pumpen();
    Auflisten(liste, 0);
    Pumpen();

    std::vector<double> auflisten, schritt, neuzeichnen, ohne;
    for (int runde = 1; runde <= 200; ++runde) {
        const double t0 = Jetzt();
        Auflisten(liste, runde, false);
        ohne.push_back(Jetzt() - t0);
        liste.Redraw();
        Pumpen();
    }
    for (int runde = 1; runde <= 200; ++runde) {
        const double t0 = Jetzt();
        Auflisten(liste, runde);
        auflisten.push_back(Jetzt() - t0);
        Pumpen();
    }
    for (int runde = 0; runde < 200; ++runde) {
        const double t0 = Jetzt();
        SendMessageW(liste.Handle(), WM_SETREDRAW, FALSE, 0);
        for (int i = 8; i < 12; ++i) liste.SetValue(i, std::to_wstring(runde + i));
        SendMessageW(liste.Handle(), WM_SETREDRAW, TRUE, 0);
        liste.Redraw();
        schritt.push_back(Jetzt() - t0);
        Pumpen();
    }
    for (int runde = 0; runde < 200; ++runde) {
        const double t0 = Jetzt();
        liste.Redraw();
        neuzeichnen.push_back(Jetzt() - t0);
        Pumpen();
    }
    std::vector<double> nurGitter;
    for (int runde = 0; runde < 200; ++runde) {
        const double t0 = Jetzt();
        RedrawWindow(liste.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        nurGitter.push_back(Jetzt() - t0);
        Pumpen();
    }
    Zeigen("listing 34 rows", auflisten);
    Zeigen("of it without the redraw", ohne);
    Zeigen("4 values set, one redraw", schritt);
    Zeigen("one redraw", neuzeichnen);
    Zeigen("of it the grid's own painting", nurGitter);
    return 0;
}
