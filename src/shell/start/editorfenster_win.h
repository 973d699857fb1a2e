// The editor window as the program makes it: the editor's services from the program's message box,
// version check, folders and playback; and the seams of Anbindung().Editor, which make it on first use.
#pragma once

#include <memory>

#include "shell/start/programmfenster_win.h"

namespace tx::editor {
class EditorProgramm;
}

namespace tx::shell {

// The program's message box, version check and playback, as the editor window uses them.
editor::EditorProgramm& EditorProgrammDesProgramms();

std::unique_ptr<ui::Form> EditorFensterErstellen(const FensterZeile& zeile);
// Fills Anbindung().Editor. A seam that shows or loads into the editor makes it in the window set when it
// was not made yet; the others answer for an editor never made (nothing to back up, its settings as read).
// Einrichten, start-up's step once the folders and settings are loaded, sets up the editor made then or
// later, and opens the file last edited in it.
void EditorAnbindungEinrichten();

// "Aufnahme " + the local date and time in the user's short date and long time format, with every ":"
// and "/" as "_".
std::wstring AufnahmeName();

}  // namespace tx::shell
