// Every panel of the palette clicked in the editor window, as a user clicks it: the first click, when
// its window is made, and a later one, when the kept window is shown again, each until the details
// area is painted, once the program has done what it does while it waits for input. A details area of
// the editor's size, a small macro with 20 variables. Prints the slowest first clicks, and the median
// and worst of either kind, in milliseconds.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "common/textdatei.h"
#include "editor/win32/formeditor_win.h"
#include "editor_programm.h"
#include "messung.h"
#include "ui/combo_pool_win.h"

using namespace tx;
using tx::bench::Jetzt;
using tx::bench::Median;
using tx::bench::Pumpen;

int main() {
    wchar_t temp[MAX_PATH] = L"";
    GetTempPathW(MAX_PATH, temp);
    const std::wstring ordner = std::wstring(temp) + L"panels_erstes_oeffnen_bench";
    CreateDirectoryW(ordner.c_str(), nullptr);
    const std::wstring datei = ordner + L"\\klein.kx2";
    std::wstring variablen;
    for (int i = 0; i < 20; ++i) variablen += L"\u00B7v" + std::to_wstring(i) + L"\u00B7\r\n";
    common::AnsiDateiSchreiben(datei, L"[Variablen<]\r\n" + variablen +
                                          L"[>Variablen]\r\n[QuellCode<]\r\n[0000000000]  Pause_Intervall(5\u201A "
                                          L"\u00ABms\u00BB)\r\n[>QuellCode]\r\n");

    bench::BenchEditorProgramm programm;
    editor::TformEditorTavolex form(editor::DateiDienste(ordner + L"\\", ordner + L"\\Sicherung.~kx2~"), programm);
    form.Create();
    form.KlickSenden = [](POINT) {};
    form.Editor().MakroLaden(datei, L"");
    form.Anzeigen();
    form.EditorNachVorne();
    Pumpen();

    ui::CategoryButtonsControl& palette = form.catbtnBefehle();
    auto& m = palette.Model();
    const auto klicken = [&](int k, int b) {
        m.SetCollapsed(k, false);
        palette.Changed();
        Pumpen();
        // As a user clicks: after what the program does while it waits for input.
        for (const double bis = Jetzt() + 5000; !ui::ComboPoolFull() && Jetzt() < bis; Sleep(1)) Pumpen();
        const double t0 = Jetzt();
        palette.SelectItem({k, b});
        form.CatButnSelektieren(false);
        form.timerBefehlCollapsTimer();
        RedrawWindow(form.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        const double ms = Jetzt() - t0;
        Pumpen();
        return ms;
    };
    std::vector<std::pair<double, std::wstring>> erste;
    std::vector<double> wieder;
    for (int runde = 0; runde < 2; ++runde)
        for (int k = 0; k < m.CategoryCount(); ++k) {
            const auto& buttons = m.Categories()[static_cast<size_t>(k)].buttons;
            for (int b = 0; b < static_cast<int>(buttons.size()); ++b) {
                const double ms = klicken(k, b);
                if (runde == 0)
                    erste.push_back({ms, buttons[static_cast<size_t>(b)].caption});
                else
                    wieder.push_back(ms);
            }
        }
    std::sort(erste.rbegin(), erste.rend());
    std::vector<double> ersteZeiten;
    for (const auto& [ms, name] : erste) ersteZeiten.push_back(ms);
    std::printf("first click until painted: median %.1f ms, worst %.1f ms (%zu panels); the slowest:\n",
                Median(ersteZeiten), erste.empty() ? 0.0 : erste.front().first, erste.size());
    for (size_t i = 0; i < erste.size() && i < 12; ++i)
        std::printf("  %-34ls %8.1f\n", erste[i].second.c_str(), erste[i].first);
    std::printf("later click until painted: median %.1f ms, worst %.1f ms\n", Median(wieder),
                wieder.empty() ? 0.0 : *std::max_element(wieder.begin(), wieder.end()));
    return 0;
}
