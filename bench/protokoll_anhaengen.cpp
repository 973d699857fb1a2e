// The protocol window under Wine holding 1 MB of log: one entry appended to the visible window, against
// setting the whole text as each entry once did.
//   scripts/wine-env.sh wine build/windows/bin/bench/protokoll_anhaengen.exe
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "interpreter/kern/prg.h"
#include "messung.h"
#include "shell/wiedergabe/formprotokoll_win.h"
#include "shell/basis/protokoll.h"

using namespace tx::interpreter;
using namespace tx::shell;

namespace {

using tx::bench::Jetzt;
using tx::bench::Median;

// The vector comes by value, so sorting leaves the caller's order alone. The index is n * 99 / 100
// rounded down and capped at the last element: 200 values give index 198, the second largest,
// while 20 values give 19, simply the largest. An empty vector gives 0.
double P99(std::vector<double> w) {
    std::sort(w.begin(), w.end());
    return w.empty() ? 0 : w[std::min(w.size() - 1, w.size() * 99 / 100)];
}

}  // namespace

int main() {
    InitCommonControls();
    TPrg& prg = Prg();
    prg.Protokoll.Aktiv = true;
    // The clock is a constant, so reading the time adds nothing that varies between runs.
    ProtokollUmgebungSetzen({[] { return tx::common::DatumZeit{2026, 1, 2, 3, 4, 5}; }, nullptr,
                             ProtokollfensterAnhaengen});
    TformProtokollTavolex fenster;
    if (!fenster.Create()) return 1;
    // About 1 MB of entries (a million characters).
    while (prg.Protokoll.Speicher.size() < 1000000)
        ProtokollAnhaengen(prg.Protokoll.Speicher, L"02.01.2026 03:04:05",
                           L"Tavolex - Wiedergabe\n\rWiedergabe gestartet!\r\n\r\nmakro.kx2");
    // Shown only once the log is filled, since both series are about a visible window that already
    // holds the long text.
    fenster.Show();
    HWND memo = fenster.Control(L"memoProtokoll");

    std::vector<double> anhaengen, ganz;
    for (int i = 0; i < 200; ++i) {
        const double a = Jetzt();
        ProtokollSchreiben(L"Eintrag " + std::to_wstring(i));
        anhaengen.push_back(Jetzt() - a);
    }
    // Taken between the two series: the second one sets the whole text and would hide any entry
    // the appending had lost. Only the lengths are compared, not the characters.
    const bool vollstaendig = GetWindowTextLengthW(memo) == static_cast<int>(prg.Protokoll.Speicher.size());
    for (int i = 0; i < 20; ++i) {
        const double a = Jetzt();
        // Goes straight to the stored text and not through ProtokollSchreiben, so the window gets
        // the entry only from the full SetWindowTextW below.
        ProtokollAnhaengen(prg.Protokoll.Speicher, L"02.01.2026 03:04:05", L"Eintrag");
        SetWindowTextW(memo, prg.Protokoll.Speicher.c_str());
        const LRESULT n = GetWindowTextLengthW(memo);
        // Start and end both at the text length give an empty selection at the end; EM_SCROLLCARET
        // needs the caret there first to bring the last line into view.
        SendMessageW(memo, EM_SETSEL, static_cast<WPARAM>(n), n);
        SendMessageW(memo, EM_SCROLLCARET, 0, 0);
        ganz.push_back(Jetzt() - a);
    }
    std::printf("log of %zu characters in the visible window (memo complete: %s)\n", prg.Protokoll.Speicher.size(),
                vollstaendig ? "yes" : "NO");
    std::printf("one entry appended:   median %.3f ms, p99 %.3f ms (200 entries)\n", Median(anhaengen), P99(anhaengen));
    std::printf("whole text set:       median %.3f ms, p99 %.3f ms (20 entries)\n", Median(ganz), P99(ganz));
    // The lower bound of 1e-6 ms keeps the division defined when the appending median comes out as
    // zero.
    std::printf("ratio of the medians: %.0fx\n", Median(ganz) / std::max(Median(anhaengen), 1e-6));
    return 0;
}
