// The debugger window under Wine, in the program's own process set-up: a macro of 10,000 lines with
// 1,000 breakpoints stops 50 times; measured are the handling of each "KXDebugFenster" send (from its
// arrival to its return) and the time from "Wiedergabe fortsetzen" to the stop line running. Then the
// breakpoint text of 100,000 lines with 10,000 breakpoints read and written, and the variables grid
// filled for 1,000 variables with all 30 fields.
//   scripts/wine-env.sh wine build/windows/bin/bench/debugger_stopp.exe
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
#include "shell/debugger/debugger.h"
#include "shell/debugger/formdebugging_win.h"
#include "shell/start/programmfenster_win.h"
#include "shell/start/shell_platform_win.h"
#include "ui/list_view_win.h"

using namespace tx::interpreter;
using namespace tx::shell;

namespace {

using tx::bench::Jetzt;
using tx::bench::Median;

// Milliseconds per handled send, filled by Messen. Its size also tells main that another stop has
// arrived.
std::vector<double> gSendungen;

// Sits in front of the debugger window's own procedure. Only sends with wParam 1 are timed,
// everything else passes straight through. The value is stored after the inner handling returns,
// so a larger gSendungen means a finished send, not one still being handled.
LRESULT CALLBACK Messen(HWND h, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR) {
    if (msg != Prg().Nachrichten[MSG_KXDebugFenster] || wp != 1) return DefSubclassProc(h, msg, wp, lp);
    const double a = Jetzt();
    const LRESULT r = DefSubclassProc(h, msg, wp, lp);
    gSendungen.push_back(Jetzt() - a);
    return r;
}

// Keeps the window's thread serving messages while main waits. The queue is emptied before each
// check of the condition, and sends from other threads are delivered inside PeekMessageW as well.
// Returns false once `ms` have passed.
template <class F>
bool PumpenBis(F f, int ms) {
    const double ende = Jetzt() + ms;
    while (Jetzt() < ende) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (f()) return true;
        // Wakes on input or after 1 ms, so a condition that changes without a message is still
        // noticed soon, without spinning.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    }
    return false;
}

// Takes a copy because sorting reorders the values. With 50 values the index is 50 * 99 / 100 =
// 49, the largest one; an empty list gives 0.
double P99(std::vector<double> w) {
    std::sort(w.begin(), w.end());
    return w.empty() ? 0 : w[std::min(w.size() - 1, w.size() * 99 / 100)];
}

}  // namespace

int main() {
    InitCommonControls();
    InstallPlatform(&ProgramPlatform());
    FensterTabelleEinrichten();
    TPrg& prg = Prg();
    // Messen compares against this number, so it must be registered before the first stop is sent.
    prg.Nachrichten[MSG_KXDebugFenster] = RegisterWindowMessageW(L"KXDebugFenster");
    prg.HotKeys[HK_WiedergabeStoppen].Code = 27;
    prg.Aufnahme.AufnahmeStatus = 2;
    prg.ProgrammStatus = 1;
    prg.Wiedergabe.DebugModus = true;
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring ordner = std::wstring(temp) + L"tx_debugger_bench";
    CreateDirectoryW(ordner.c_str(), nullptr);
    prg.Dirs.Setzen(ordner + L"\\");

    // 10,000 lines, a breakpoint on every tenth; 1,000 variables.
    std::wstring text = L"[Variablen<]\r\n";
    for (int i = 0; i < 1000; ++i) text += L"\u00B7v" + std::to_wstring(i) + L"\u00B7\r\n";
    text += L"[>Variablen]\r\n[QuellCode<]\r\n";
    for (int i = 0; i < 10000; ++i)
        text += L"[0000000000]  Var_Zuweisen(\u00B7v" + std::to_wstring(i % 1000) + L"\u00B7\u201A \u2039" +
                std::to_wstring(i) + L"\u203A)\r\n";
    std::vector<int> halte;
    for (int i = 5; i < 10000; i += 10) halte.push_back(i);
    text += L"[>QuellCode]\r\n[HaltePunkte<]\r\n" + HaltepunkteSchreiben(halte) + L"\r\n[>HaltePunkte]\r\n";
    const std::wstring datei = ordner + L"\\bench.kx2";
    tx::common::AnsiDateiSchreiben(datei, text);

    const int slot = MakroStarten(datei, L"", false, false, L"");
    if (slot < 0) {
        std::printf("start refused\n");
        return 1;
    }
    TMakroDaten& d = *prg.Wiedergabe.Slot(slot);
    // The slot holds the window handle as an opaque value; DebugFensterVon finds the form object
    // that belongs to it.
    HWND h = reinterpret_cast<HWND>(d.DebugFormular);
    TformDebuggingTavolex* f = DebugFensterVon(h);
    // Must be in place before the loop first pumps messages: the loop waits for gSendungen to
    // grow, and only Messen adds to it.
    SetWindowSubclass(h, Messen, 1, 0);
    std::vector<double> weiter, verbergen;
    for (int stopp = 0; stopp < 50; ++stopp) {
        // Counted before pumping, so the send of this stop shows as growth against all earlier
        // ones. The window must also be shown for the stop before it is hidden and continued.
        const size_t vorher = gSendungen.size();
        if (!PumpenBis([&] { return gSendungen.size() > vorher && f->FuerStoppGezeigt(); }, 10000)) {
            std::printf("no stop %d\n", stopp);
            return 1;
        }
        const int zeile = halte[static_cast<size_t>(stopp)];
        // Hiding waits for the display under Wine without a window manager: measured on its own.
        const double v = Jetzt();
        f->Hide();
        verbergen.push_back(Jetzt() - v);
        const double a = Jetzt();
        f->butnWeiterClick();
        // Polls the line number that the macro's thread advances, without sleeping, because a
        // sleep would be coarser than the time measured. The test is "not yet reached", since the
        // macro may already be past the line when it is read. After 5 s the wait ends and the
        // elapsed time is still stored.
        while (d.Thread->AktuelleZeile.load() < zeile && Jetzt() - a < 5000) {
        }
        weiter.push_back(Jetzt() - a);
    }
    PumpenBis([&] { return f->FuerStoppGezeigt(); }, 10000);

    // The grid: every field ticked, then every variable; the last fill is measured.
    tx::ui::ListView variablen(f->Control(L"libxVariablen")), felder(f->Control(L"libxFelder"));
    for (int i = 0; i < felder.RowCount(); ++i) felder.SetChecked(i, true);
    for (int i = 0; i < variablen.RowCount() - 1; ++i) variablen.SetChecked(i, true);
    const double g0 = Jetzt();
    variablen.SetChecked(variablen.RowCount() - 1, true);  // one fill through the list's notification
    const double g1 = Jetzt();
    std::printf("grid: %d rows x %d columns\n", f->gridVariablen().Model().RowCount(),
                f->gridVariablen().Model().ColCount());
    // Cancels the macro and gives it up to 10 s to reach status 2, so that its thread does not
    // compete with the text timings that follow.
    f->butnAbbrechenClick();
    PumpenBis([&] { return d.StatusLesen() == 2; }, 10000);

    std::vector<int> viele;
    for (int i = 0; i < 100000; i += 10) viele.push_back(i);
    std::vector<double> schreiben, lesen;
    for (int r = 0; r < 9; ++r) {
        const double a = Jetzt();
        const std::wstring t = HaltepunkteSchreiben(viele);
        const double b = Jetzt();
        const std::vector<int> z = HaltepunkteLesen(t);
        const double c = Jetzt();
        // A read that returns another number of breakpoints ends the run with 1, as its time would
        // not be comparable.
        if (z.size() != viele.size()) return 1;
        schreiben.push_back(b - a);
        lesen.push_back(c - b);
    }

    std::printf(
        "KXDebugFenster send handled: median %.2f ms, p99 %.2f ms (%zu stops, 10,000 lines, 1,000 breakpoints)\n",
        Median(gSendungen), P99(gSendungen), gSendungen.size());
    std::printf("Weiter to the stop line running: median %.3f ms (hiding the window before: median %.1f ms)\n",
                Median(weiter), Median(verbergen));
    std::printf("breakpoint text of 100,000 lines, 10,000 breakpoints: write %.3f ms, read %.3f ms (medians of 9)\n",
                Median(schreiben), Median(lesen));
    std::printf("VariablenAnzeigen 1,000 variables x 30 fields: %.2f ms\n", g1 - g0);
    InstallPlatform(nullptr);
    return 0;
}
