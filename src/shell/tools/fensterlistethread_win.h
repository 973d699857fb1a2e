// The worker that reads window data for the window inspector: the full data of one window (mode 1), or
// every window of the system with its short entries (mode 2). The inspector starts one per request and
// waits for it; progress steps reach the inspector's progress bar on the main thread while it shows.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "common/thread.h"
#include "interpreter/win32/fensterroutinen_win.h"

namespace tx::shell {

class TFensterListeThread final : public common::WorkerThread {
public:
    TFensterListeThread() = default;
    ~TFensterListeThread() override { TerminateAndWait(); }

    std::uint8_t Modus = 0;                                       // 1: one window's data, 2: the list of all windows
    HWND ZielFenster = nullptr;                                   // mode 1
    HWND Fortschritt = nullptr;                                   // the progress bar, stepped while it is visible
    std::vector<interpreter::FensterListenEintrag> FensterListe;  // mode 2
    interpreter::TFensterDaten FensterDaten;                      // mode 1; empty until read

protected:
    void Execute() override;

private:
    // Hands the steps counted so far to the bar on the main thread.
    void SchritteMelden(HWND bar, int& offen);
};

// Creates, starts and waits for a worker; the main thread serves its progress calls meanwhile.
interpreter::TFensterDaten FensterDatenDesThreads(HWND fenster);
std::vector<interpreter::FensterListenEintrag> FensterListeDesThreads(HWND fortschritt);

}  // namespace tx::shell
