// What the recorder's five hotkeys, the tray icon and the recording window do with the user's
// recording: start (also quick), pause and resume, position marks, stop, and what follows a stop.
#pragma once

#include <functional>

namespace tx::shell {

// One of the recorder's hotkeys matched a press: 1 quick recording, 2 start, 3 pause/resume,
// 4 stop, 5 position mark. True when the event ends there (a refused start).
bool AufnahmeHotkeyAusfuehren(int hotkey);

// Stops the user's recording, dropping the last `verwerfen` lines, and does what follows: a recording
// into a given file is reported as saved (a failed save was already shown), any other recording but
// a quick one opens in the editor.
void BenutzerAufnahmeBeenden(int verwerfen);
// What follows once the user's recording was stopped; `geschrieben`: its file was written.
void NachAufnahmeStoppAusfuehren(bool geschrieben, const std::function<void()>& letzteAufnahmeLaden);

}  // namespace tx::shell
