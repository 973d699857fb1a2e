// The hidden main window: owns the program's timers, receives remote
// commands, runs the deferred start-up and both shut-down paths.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "shell/basis/fenstersatz_win.h"
#include "ui/form_win.h"

namespace tx::shell {

class TrayIcon;
class TRQ_SystemHook;

class TformMainTavolex_II : public ui::Form {
public:
    TformMainTavolex_II();
    ~TformMainTavolex_II() override;

    // One-shot and periodic timers by name, as the program uses them.
    enum Timer : UINT_PTR {
        timerProgrammStart = 1,
        timerProgrammEnde,
        timerSperreDeaktiviert,
        timerIcon,
        timerMakroStarten,
        timerSperrlisteNeu,  // one retry after the lock-list program was started or did not take the list
    };
    void TimerEin(Timer timer);
    void TimerAus(Timer timer);

    // Called when the last window of the program body exists.
    void ProgrammBereit();
    TrayIcon* Tray() { return trayIcon_.get(); }
    TRQ_SystemHook& SystemHook() { return *systemHook_; }

protected:
    void FormCreate() override;
    void FormClose(ui::CloseAction& action) override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    void timerProgrammStartTimer();
    void timerProgrammEndeTimer();
    void timerSperreDeaktiviertTimer();
    void timerIconTimer();
    void timerMakroStartenTimer();
    void Initialisieren();
    void Aufraeumen();
    void Abmelden();

    std::unique_ptr<TrayIcon> trayIcon_;
    std::unique_ptr<TRQ_SystemHook> systemHook_;
};

// A start that cannot go on: ends the lock-list program, shows the text in the program's own message
// window and ends the process with code 1.
[[noreturn]] void ProgrammStartAbbrechen(const std::wstring& text);

// Ends the program the ordinary way through the main window's end timer (a macro's Makro_Tavolex_Beenden).
// Main thread only.
void ProgrammBeendenAusloesen();

}  // namespace tx::shell
