// The list of running macros under Wine with 32 looping macros: from WiedergabeListeAnzeigen until
// every macro has parked, and from the list's "Ok" until every one runs again.
//   scripts/wine-env.sh wine build/windows/bin/bench/liste_einfrieren.exe
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/textdatei.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"
#include "messung.h"
#include "shell/wiedergabe/formwiedergabeliste_win.h"
#include "shell/start/programmfenster_win.h"
#include "shell/start/shell_platform_win.h"

using namespace tx::interpreter;
using namespace tx::shell;

namespace {

using tx::bench::Jetzt;
using tx::bench::Median;

// Takes a copy, so that sorting leaves the caller's order alone. The index is cut to the last
// element: 41 values give 41 * 99 / 100 = 40, the largest one, so with 41 rounds the p99 is the
// worst round. An empty list gives 0.
double P99(std::vector<double> w) {
    std::sort(w.begin(), w.end());
    return w.empty() ? 0 : w[std::min(w.size() - 1, w.size() * 99 / 100)];
}

// Handles what is queued and returns at once when nothing is left; it does not wait for messages,
// so a caller that waits for something has to call it in a loop.
void Pumpen() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

}  // namespace

int main() {
    InitCommonControls();
    InstallPlatform(&ProgramPlatform());
    FensterTabelleEinrichten();
    TPrg& prg = Prg();
    prg.HotKeys[HK_WiedergabeStoppen].Code = 27;
    prg.Aufnahme.AufnahmeStatus = 2;
    prg.ProgrammStatus = 1;
    prg.HinweiseWiedergabe = false;
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring ordner = std::wstring(temp) + L"tx_liste_bench";
    CreateDirectoryW(ordner.c_str(), nullptr);
    prg.Dirs.Setzen(ordner + L"\\");
    TformWiedergabeListeTavolex liste;
    if (!liste.Create()) return 1;

    const int n = 32;
    std::vector<int> slots;
    // Each macro gets a file of its own. Its last line jumps back to the position set by the
    // first, so it never ends by itself and has to be stopped after the rounds.
    for (int i = 0; i < n; ++i) {
        const std::wstring datei = ordner + L"\\schleife" + std::to_wstring(i) + L".kx2";
        tx::common::AnsiDateiSchreiben(
            datei, L"[Variablen<]\r\n\u00B7a\u00B7\r\n[>Variablen]\r\n[QuellCode<]\r\n"
                   L"[0000000000]  WiedergabePosition(\u00ABSetzen\u00BB\u201A \u2039p\u203A)\r\n"
                   L"[0000000000]  Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)\r\n"
                   L"[0000000000]  WiedergabePosition(\u00ABGeheZu\u00BB\u201A \u2039p\u203A)\r\n[>QuellCode]\r\n");
        const int s = MakroStarten(datei, L"", false, false, L"");
        // A negative slot means the macro did not start. The run ends here, as the figures are
        // meant for the full number of macros.
        if (s < 0) {
            std::printf("start refused\n");
            return 1;
        }
        slots.push_back(s);
    }
    // True only if every slot is in the state asked for. alle(false) is not the opposite of
    // alle(true): with 31 macros parked and one running, both are false.
    auto alle = [&](bool geparkt) {
        for (int s : slots)
            if (MakroWartet(s) != geparkt) return false;
        return true;
    };
    std::vector<double> einfrieren, aufruf, auftauen;
    for (int r = 0; r < 41; ++r) {
        // Messages left from the round before are handled ahead of the clock, so their cost stays
        // out of the figure.
        Pumpen();
        const double a = Jetzt();
        WiedergabeListeAnzeigen();
        aufruf.push_back(Jetzt() - a);
        // Polls without sleeping, to keep a timer's granularity out of the figure, and handles no
        // messages meanwhile. After 5 s it gives up without an error: the round then counts with
        // about 5000 ms and shows in the p99.
        while (!alle(true) && Jetzt() - a < 5000) {
        }
        const double geparkt = Jetzt();
        // Hiding waits for the display under Wine without a window manager (about 2 s): done before.
        liste.Hide();
        const double b = Jetzt();
        liste.butnOkClick();
        while (!alle(false) && Jetzt() - b < 5000) {
        }
        const double c = Jetzt();
        // Both freezing figures start at the same stamp, so the call's own time is contained in
        // the time until all are parked.
        einfrieren.push_back(geparkt - a);
        auftauen.push_back(c - b);
    }
    // The text holds both counts as literals; a change to `n` or to the number of rounds has to be
    // made here too.
    std::printf("32 looping macros, 41 rounds\n");
    std::printf("WiedergabeListeAnzeigen to all parked: median %.2f ms, p99 %.2f ms\n", Median(einfrieren),
                P99(einfrieren));
    std::printf("  of it the call itself (list filled and shown): median %.2f ms, p99 %.2f ms\n", Median(aufruf),
                P99(aufruf));
    std::printf("\"Ok\" to all running:                  median %.2f ms, p99 %.2f ms\n", Median(auftauen),
                P99(auftauen));
    // Ending macros report to this thread: it keeps handling messages until they are gone.
    AlleMakrosBeenden();
    const double ende = Jetzt();
    while (AnzahlAktiveMakros() > 0 && Jetzt() - ende < 10000) Pumpen();
    if (AnzahlAktiveMakros() > 0) {
        std::printf("%d macros still running 10 s after the stop\n", AnzahlAktiveMakros());
        return 1;
    }
    // Reached only when no macro is active any more; the early return above leaves the platform
    // installed while some still run.
    InstallPlatform(nullptr);
    return 0;
}
