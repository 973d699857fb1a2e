// The notification-area icon of the main window: four pictures (idle, recording, playback, pause)
// that blink on the main window's 500 ms timer while something records or plays, the hint with the counts, and the
// click that stops a recording or opens the tray menu.
#pragma once

#include <windows.h>

#include <array>
#include <functional>

#include "common/win32/unique_handle.h"
#include "shell/basis/trayicon.h"

namespace tx::shell {

class TrayIcon {
public:
    // What the icon reads and does beyond itself; the defaults read the global state.
    struct Anbindung {
        std::function<TrayZustand()> Zustand;
        std::function<bool()> KlicksAufnehmen;
        // Stops the recording, dropping that many lines at its end; true when its file was written.
        std::function<bool(int verwerfen)> AufnahmeStoppen;
        std::function<void()> LetzteAufnahmeLaden;
        std::function<void()> MenueZeigen;
    };

    // `owner` is the main window; it passes every message `callbackMessage` to Nachricht.
    TrayIcon(HWND owner, UINT callbackMessage);
    ~TrayIcon();
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    Anbindung& Verbindung() { return anbindung_; }
    // Back to the idle picture, not blinking (start-up).
    void Ruhezustand();
    // Handles the icon's callback message; false for other messages.
    bool Nachricht(UINT msg, WPARAM wp, LPARAM lp);

    // The main window's 500 ms icon timer.
    void timerIconTimer();
    void TrayIconMouseDown();
    void TrayIconMouseMove();

    TraySymbol Symbol() const { return lauf_.symbol; }
    bool Blinkt() const { return lauf_.blinkt; }
    const std::wstring& Hinweis() const { return hinweis_; }

private:
    void SymbolZeigen(TraySymbol s);
    // True once the icon is in the notification area: waits for the thread that adds it, should it
    // still run.
    bool Hinzugefuegt();

    HWND owner_;
    UINT callback_;
    // Adding the icon waits for the notification area, another program: a thread of its own does it,
    // so that start-up goes on meanwhile. Each change of the icon waits for it first.
    common::UniqueHandle hinzufuegen_;
    NOTIFYICONDATAW hinzufuegenDaten_{};
    bool hinzugefuegt_ = false;
    std::array<common::UniqueIcon, 4> bilder_;
    TrayIconLauf lauf_;
    std::wstring hinweis_ = L"Tavolex II";
    Anbindung anbindung_;
};

}  // namespace tx::shell
