// The program's windows: a table with one row per window in creation order, the main window first and
// the help window last, the one place that knows every window. It hands its rows to the window set
// (shell/basis/fenstersatz_win.h), which owns the windows. A new window is one row here and its own pair
// of files.
#pragma once

#include <span>

#include "shell/basis/fenstersatz_win.h"

namespace tx::shell {

class TformMainTavolex_II;
class TformEinstellungenTavolex;

std::span<const FensterZeile> FensterTabelle();

// Creates, in order, the window of every row that is not made on first use and that the set does not
// hold yet. False when the main window could not be made; then no other window is.
bool FensterErstellen();

TformMainTavolex_II* Hauptfenster();
TformEinstellungenTavolex* Einstellungsfenster();

// Hands the rows to the window set and lets the windows below reach the main window.
void FensterTabelleEinrichten();
// FensterTabelleEinrichten, and lets the message and error services show their windows (the
// defaults show nothing).
void FensterDiensteEinrichten();

}  // namespace tx::shell
