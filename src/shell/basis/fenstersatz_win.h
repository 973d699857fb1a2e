// The set of the program's windows: it owns every window it makes, at start-up or on first use, until
// FensterFreigeben. Which windows there are and how each is made is the window table's business
// (shell/start/programmfenster_win.h), which hands its rows to the set; every other window finds the
// windows it needs here, by class, without knowing how they are made.
#pragma once

#include <windows.h>

#include <memory>
#include <span>
#include <string>

#include "ui/form_win.h"

namespace tx::shell {

struct FensterZeile {
    const wchar_t* klasse;  // the registered class, by which other programs find the window
    const wchar_t* titel;   // its caption
    std::unique_ptr<ui::Form> (*erstellen)(const FensterZeile& zeile);
    // Made on first use (FensterDesSatzes), not at start-up: a window only the user opens, which no
    // remote command, hook or macro thread needs before.
    bool beiBedarf = false;
};

// The rows the set makes its windows from, the main window's first. The window table hands them over
// before any window is asked for (FensterTabelleEinrichten); asking for one before ends the program.
void FensterZeilenSetzen(std::span<const FensterZeile> zeilen);

// The set's window of this class, if it holds one.
ui::Form* ImFenstersatz(const std::wstring& klasse);
// The set's window of this class. A window the set does not hold yet is made, created and kept now
// (a message box may be needed before start-up made it); null for a class without a row.
ui::Form* FensterDesSatzes(const wchar_t* klasse);
// Makes the window of a row, keeps it in the set and creates it; `erstellt` tells whether its window
// was created. The set keeps the window before it is created: its creation may already ask for it.
ui::Form* FensterErzeugen(const FensterZeile& zeile, bool& erstellt);
// The window of a class on this thread: the set's, else one made outside the set; or null.
ui::Form* FensterVonKlasse(const std::wstring& className);
// Frees every window of the set (after the message loop ended).
void FensterFreigeben();

// Private messages of the main window, which windows and threads post to it.
inline constexpr UINT WM_TX_SPERRLISTE = WM_APP + 21;  // wParam: window to block (from other threads)
inline constexpr UINT WM_TX_BEENDEN = WM_APP + 22;     // ends the process after the log-off answer
inline constexpr UINT WM_TX_TRAYICON = WM_APP + 23;    // the tray icon's mouse events
inline constexpr UINT WM_TX_HINWEIS = WM_APP + 24;     // lParam: a toast or a log line from any thread (HinweisAuftrag*)
inline constexpr UINT WM_TX_NEUZEICHNEN = WM_APP + 25;  // lParam: a rectangle to repaint from another thread (RECT*, deleted by the receiver)

// The main window's handle, for other threads (the window object is only for the main thread): null
// before the main window is made and once the windows are being released, so that a late thread posts
// to nothing.
HWND HauptfensterHandle();
void HauptfensterHandleSetzen(HWND main);
// True on the thread that owns the main window.
bool AufHauptThread();

}  // namespace tx::shell
