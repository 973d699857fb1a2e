// Start-up of the whole program: from creating the process of Tavolex_II.exe
// (in a copy of the program folder) until its main window exists, until the
// last window of its start-up (the help window) exists, and until the main
// window has hidden itself at the end of the start-up. Medians of several runs.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "messung.h"
#include "programm_kopie.h"

namespace {

using tx::bench::Jetzt;
using tx::bench::Median;

constexpr int kRunden = 5;

}  // namespace

int main() {
    const std::wstring ordner = tx::bench::ProgrammKopieAnlegen(L"tx_programm_start");
    if (ordner.empty()) return 1;
    std::vector<double> haupt, letztes, verborgen;
    std::printf("runs (process start to main window / last start-up window / main window hidden, ms):");
    for (int r = 0; r < kRunden; ++r) {
        tx::test::KeinProgrammLaeuft();
        const double a = Jetzt();
        auto prozess = std::make_unique<tx::test::Prozess>(L"\"" + ordner + L"\\Tavolex_II.exe\"", ordner);
        if (!prozess->ok) continue;
        const DWORD pid = prozess->pi.dwProcessId;
        double h = -1, l = -1, v = -1;
        HWND main = nullptr;
        while (Jetzt() - a < 60000 && v < 0) {
            if (!main && (main = tx::test::FensterVon(pid, L"TformMainTavolex_II", nullptr)) != nullptr)
                h = Jetzt() - a;
            if (l < 0 && tx::test::FensterVon(pid, L"TformHilfeTavolex", nullptr)) l = Jetzt() - a;
            if (main && l >= 0 && !IsWindowVisible(main)) v = Jetzt() - a;
            Sleep(1);
        }
        std::printf(" %.0f/%.0f/%.0f", h, l, v);
        if (h >= 0 && l >= 0 && v >= 0) {
            haupt.push_back(h);
            letztes.push_back(l);
            verborgen.push_back(v);
        }
        tx::test::ProgrammUndSperrlisteSchliessen(prozess);
    }
    std::printf(
        "\nprocess start to main window %.0f ms, to last start-up window %.0f ms, to main window hidden %.0f ms "
        "(medians of %zu)\n",
        Median(haupt), Median(letztes), Median(verborgen), haupt.size());
    return 0;
}
