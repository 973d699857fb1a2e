// Times the window inspector on the other-process desktop of fenster_suche (25 or 50 top-level windows
// with 19 controls each: 500 or 1000 windows): the window list read by the worker plus the tree fill with
// its progress bar ("Aktualisieren"), a search tick with nothing changed, and one full read of a window's
// data as a changed tick makes it.
//   scripts/wine-env.sh wine build/windows/bin/bench/fensterliste.exe [rounds]

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fremder_desktop.h"
#include "messung.h"
#include "interpreter/win32/fensterroutinen_win.h"
#include "shell/tools/formtools_win.h"

using namespace tx::interpreter;
using namespace tx::shell;
using tx::bench::Jetzt;
using tx::bench::Median;

namespace {

void Pumpen() {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
}

void Messen(int topLevel, int runden) {
    tx::bench::Desktop d(topLevel);
    if (!d.laeuft) {
        std::printf("the desktop process did not start\n");
        return;
    }
    Sleep(1500);
    TformToolsTavolex tools;
    tools.Create();
    tools.Show();
    tools.butnFensterListeClick();  // the list part open: the progress bar shows while the tree is built
    Pumpen();

    std::vector<double> liste;
    for (int r = 0; r < runden; ++r) {
        const double t0 = Jetzt();
        tools.butnListeAktualisierenClick();
        liste.push_back(Jetzt() - t0);
        Pumpen();
    }
    std::printf("%4d top-level, %5zu nodes: Aktualisieren (mode 2 + tree + progress) median %7.2f ms, best %7.2f ms\n",
                topLevel, tools.BaumTexte().size(), Median(liste), *std::min_element(liste.begin(), liste.end()));
    // Its parts: the list read alone on this thread.
    std::vector<double> lesen;
    for (int i = 0; i < runden; ++i) {
        const double t0 = Jetzt();
        FensterListeKurzLesen();
        lesen.push_back(Jetzt() - t0);
    }
    std::printf("%4d top-level: the short list read alone median %7.2f ms\n", topLevel, Median(lesen));

    // A window of the other process under the cursor.
    FensterListeErstellen(-1);
    HWND ziel = nullptr;
    for (FensterHandle h : FensterSuchListe()) {
        if (KlassenName(FensterAusHandle(h)) == L"Button") ziel = FensterAusHandle(h);
    }
    RECT r{};
    GetWindowRect(ziel, &r);
    SetForegroundWindow(GetAncestor(ziel, GA_ROOT));
    SetCursorPos(r.left + 2, r.top + 2);
    Pumpen();

    std::vector<double> voll;
    for (int i = 0; i < runden; ++i) {
        const double t0 = Jetzt();
        tools.FensterDatenAnzeigen(ziel, true, true, true);
        voll.push_back(Jetzt() - t0);
    }
    std::vector<double> daten, pixel;
    for (int i = 0; i < runden; ++i) {
        TFensterDaten d;
        double t0 = Jetzt();
        FensterDatenLesen(ziel, false, L"", d);
        daten.push_back(Jetzt() - t0);
        t0 = Jetzt();
        PixelFarbeLesen(GetDesktopWindow(), r.left + 2, r.top + 2);
        pixel.push_back(Jetzt() - t0);
    }
    std::printf("%4d top-level: FensterDatenLesen alone median %7.2f ms, one pixel median %7.2f ms\n", topLevel,
                Median(daten), Median(pixel));
    tools.butnFensterSuchenMouseDown(false);
    tools.timerToolsTimer();  // the first tick takes the window
    std::vector<double> tick;
    for (int i = 0; i < runden * 4; ++i) {
        const double t0 = Jetzt();
        tools.timerToolsTimer();
        tick.push_back(Jetzt() - t0);
    }
    ToolsMaustasteLosgelassen();
    std::printf("%4d top-level: search tick, nothing changed median %7.3f ms; mode-1 full read median %7.2f ms\n",
                topLevel, Median(tick), Median(voll));
}

}  // namespace

int main(int argc, char** argv) {
    if (const int r = tx::bench::DesktopAusArgumenten(argc, argv, 25); r >= 0) return r;
    const int runden = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 11;
    Messen(25, runden);
    Messen(50, runden);
    return 0;
}
