#include "shell/tools/fensterlistethread_win.h"

#include <commctrl.h>

namespace tx::shell {

using namespace tx::interpreter;

namespace {
constexpr std::uint64_t kSchrittAbstandMs = 15;
}

void TFensterListeThread::SchritteMelden(HWND bar, int& offen) {
    const int n = offen;
    offen = 0;
    Synchronize([bar, n] { SendMessageW(bar, PBM_DELTAPOS, static_cast<WPARAM>(n), 0); });
}

void TFensterListeThread::Execute() {
    if (Modus == 1) {
        if (!ZielFenster || !IsWindow(ZielFenster)) return;
        TFensterDaten d;
        FensterDatenLesen(ZielFenster, false, L"", d);
        FensterDaten = d;
        return;
    }
    if (Modus != 2) return;
    const HWND bar = Fortschritt;
    int offen = 0;
    std::uint64_t letzter = GetTickCount64();
    FensterListe = FensterListeKurzLesen(
        [this, bar](std::size_t anzahl) {
            if (!bar) return;
            Synchronize([bar, anzahl] { SendMessageW(bar, PBM_SETRANGE32, 0, static_cast<LPARAM>(2 * anzahl + 10)); });
        },
        [this, bar, &offen, &letzter] {
            // Reading whether it shows is safe from here; every change to it runs on the main thread. Each
            // element is one step; steps that come within a few milliseconds reach the bar together, which
            // spares a round trip to the main thread for every window.
            if (!bar || !IsWindowVisible(bar)) return;
            ++offen;
            const std::uint64_t jetzt = GetTickCount64();
            if (jetzt - letzter < kSchrittAbstandMs) return;
            letzter = jetzt;
            SchritteMelden(bar, offen);
        });
    if (bar && offen > 0 && IsWindowVisible(bar)) SchritteMelden(bar, offen);
}

TFensterDaten FensterDatenDesThreads(HWND fenster) {
    TFensterListeThread t;
    t.Modus = 1;
    t.ZielFenster = fenster;
    t.Start();
    t.WaitFor();
    return t.FensterDaten;
}

std::vector<FensterListenEintrag> FensterListeDesThreads(HWND fortschritt) {
    TFensterListeThread t;
    t.Modus = 2;
    t.Fortschritt = fortschritt;
    t.Start();
    t.WaitFor();
    return std::move(t.FensterListe);
}

}  // namespace tx::shell
