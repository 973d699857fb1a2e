// The editor window as the program makes it: the editor's services from the program's message box,
// version check, folders and playback, and the seams of Anbindung().Editor filled while it exists.
#pragma once

#include <memory>

#include "shell/start/programmfenster_win.h"

namespace tx::shell {

std::unique_ptr<ui::Form> EditorFensterErstellen(const FensterZeile& zeile);

// "Aufnahme " + the local date and time in the user's short date and long time format, with every ":"
// and "/" as "_".
std::wstring AufnahmeName();

}  // namespace tx::shell
