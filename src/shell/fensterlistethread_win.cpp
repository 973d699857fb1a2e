/*
 * Reads window data on a worker thread while the caller waits for it. The two functions at the end
 * describe the job, start the thread, wait for it and take the result. Execute picks the job by
 * Modus, 1 for a single window and 2 for the list.
 */
#include "shell/fensterlistethread_win.h"

#include <commctrl.h>

namespace tx::shell {

using namespace tx::interpreter;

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
    FensterListe = FensterListeKurzLesen(
        [this, bar](std::size_t anzahl) {
            if (!bar) return;
            // The range allows two steps per counted window plus 10: 30 windows give 0 to 70.
            Synchronize([bar, anzahl] {
                SendMessageW(bar, PBM_SETRANGE32, 0, static_cast<LPARAM>(2 * anzahl + 10));
            });
        },
        [this, bar] {
            // Reading whether it shows is safe from here; every change to it runs on the main thread.
            if (bar && IsWindowVisible(bar)) Synchronize([bar] { SendMessageW(bar, PBM_STEPIT, 0, 0); });
        });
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
