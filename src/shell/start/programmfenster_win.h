// The program's windows: a table with one row per window in creation order, the main window first and
// the help window last. The set owns every window it makes, at start-up or on first use, until
// FensterFreigeben. A new window is one row here and its own pair of files.
#pragma once

#include <windows.h>

#include <memory>
#include <span>
#include <string>

#include "ui/form_win.h"

namespace tx::shell {

class TformMainTavolex_II;
class TformEinstellungenTavolex;

struct FensterZeile {
    const wchar_t* klasse;  // the registered class, by which other programs find the window
    const wchar_t* titel;   // its caption
    std::unique_ptr<ui::Form> (*erstellen)(const FensterZeile& zeile);
};

std::span<const FensterZeile> FensterTabelle();

// Creates the windows of every row in order that the set does not hold yet. False when the main
// window could not be made; then no other window is.
bool FensterErstellen();
// Frees every window of the set (after the message loop ended).
void FensterFreigeben();

// The set's window of this class. A window the set does not hold yet is made, created and kept now
// (a message box may be needed before start-up made it); null for a class without a row.
ui::Form* FensterDesSatzes(const wchar_t* klasse);
// The window of a class on this thread: the set's, else one made outside the set; or null.
ui::Form* FensterVonKlasse(const std::wstring& className);

TformMainTavolex_II* Hauptfenster();
// The main window's handle, for other threads (the window object is only for the main thread):
// null once the windows are being released, so that a late thread posts to nothing.
HWND HauptfensterHandle();
// True on the thread that owns the main window.
bool AufHauptThread();
TformEinstellungenTavolex* Einstellungsfenster();

// Lets the message and error services show their windows (the defaults show nothing).
void FensterDiensteEinrichten();

}  // namespace tx::shell
