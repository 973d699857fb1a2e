// The recorder: recorded command lines with their time codes, starting (the
// user's recording with a countdown), pausing, resuming and stopping a
// recording, removing the control hotkeys' own keystrokes from the result, and
// saving it.
//
// Slot -1 is the user's recording (Prg().Aufnahme, main thread only). A slot
// number addresses the own recording of the macro in that slot, started by its
// command Makro_Aufnahme and fed by the hook handlers; it is guarded by the
// slot's SyncAufnahme lock, and its file is written after the lock is released.
// Clock, hints, waits, the lock list and the file go through the interpreter's
// platform; the recording window's check boxes through AufnahmeFenster().
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tx::interpreter {

struct TAufnahme;

// --- Line format -------------------------------------------------------------

// A delay as the ten digits of a time code: padded with "0", 9999999999 for any
// longer delay, 0 for a negative one.
std::wstring AufnahmeZeitcode(int64_t millisekunden);

// One recorded line: "[" + time code + "]  " + name + "(" + the arguments joined
// with "‚ " + ")". A line given without arguments is the name unchanged.
std::wstring AufnahmeZeile(const std::wstring& zeitcode, const std::wstring& name,
                           const std::vector<std::wstring>& argumente);

// The line of position mark n set at the given time of day; it carries no time code.
std::wstring AufnahmePositionsmarkeZeile(int32_t n, const std::wstring& zeit);

// One entry of the hotkey trace: line, key code (0: only the modifiers), the
// three modifier flags as "1"/"0" and the direction "vor" or "zurück".
std::wstring HotkeySpurEintrag(int64_t zeile, int32_t code, bool shift, bool strg, bool alt,
                               const std::wstring& richtung);

// The lines a recording is saved as: the recorded lines (each followed by CRLF
// in `aufzeichnung`) without the keystrokes the trace names and without the
// last `verwerfen` lines; a single blank line when nothing is left.
std::vector<std::wstring> AufnahmeBereinigen(const std::wstring& aufzeichnung, const std::wstring& spur, int verwerfen);

// Whether the last recorded line is the press of a mouse button
// (Maus_Taste_Senden(…‚ «Unten»‚ …)): the click on the tray icon that stops a
// recording, whose callback and hook notification come in either order.
bool LetzteZeileIstMausDruck(const std::wstring& aufzeichnung);

// --- The recording window, as far as the recorder reads it -------------------

// The four check boxes that choose what the user's recording records.
struct AufnahmeAuswahl {
    bool Tastatur = true;
    bool Mausklick = true;
    bool Mausbewegung = true;
    bool MausNurMitTaste = false;
};

// Filled by the shell once the recording window exists. Unset, the choice is
// the window's initial one and showing it does nothing.
struct AufnahmeFensterAnbindung {
    std::function<AufnahmeAuswahl()> Auswahl;
    std::function<void()> Zeigen;
};
AufnahmeFensterAnbindung& AufnahmeFenster();

// --- Recording operations ----------------------------------------------------

// While it lives, the recorder's operations on this thread time what they record (lines, pause and
// resume) by `ms` on the platform's millisecond clock instead of by the moment they run: the time the
// input being handled happened. None keeps the moment they run; the previous time returns at its end.
class AufnahmeEreignisZeit {
public:
    explicit AufnahmeEreignisZeit(std::optional<int64_t> ms);
    ~AufnahmeEreignisZeit();
    AufnahmeEreignisZeit(const AufnahmeEreignisZeit&) = delete;
    AufnahmeEreignisZeit& operator=(const AufnahmeEreignisZeit&) = delete;

private:
    std::optional<int64_t> vorher_;
};

// Appends one line to the recording of the slot; with arguments it gets the
// time code of the delay since the previous timed line.
void AufnahmeZeileHinzufuegen(const std::wstring& name, const std::vector<std::wstring>& argumente, int slot);

// For the input handlers: appends the line to the own recording of the macro in `slot` when `nimmt`,
// asked under the slot's write lock with that recording, says so. True when the line was added.
bool AufnahmeZeileWennAktiv(int slot, const std::function<bool(const TAufnahme&)>& nimmt, const std::wstring& name,
                            const std::vector<std::wstring>& argumente);

// Milliseconds since the previous timed event of the recording (0 for the
// first), capped at 9999999999; the event time moves to now.
int64_t AufnahmeVerzoegerung(int slot);
// The same as the ten digits of a time code.
std::wstring AufnahmeZeitstempel(int slot);

// Starts a recording into `datei` (empty: the default file). The user's
// recording counts `sekunden` down first with hints, which the stop hotkey
// cancels through StoppAngefordert and the program's shut-down ends. A user
// recording asked for during a countdown does not start. True when the
// recording runs.
bool AufnahmeStarten(const std::wstring& datei, int sekunden, bool schnell, int slot);

// A countdown of the user's recording runs; a user recording does not start then.
bool AufnahmeCountdownLaeuft();

// Pause and resume; the time spent paused does not count in the next delay.
// Only a running recording pauses, only a paused one resumes.
void AufnahmePausieren(int slot);
void AufnahmeFortsetzen(int slot);

// Stops the recording, drops the hotkeys' keystrokes and the last `verwerfen`
// lines and saves the rest as Windows-1252 text. A failed save is shown as a
// hint. Nothing happens when no recording exists. True when the file was written.
bool AufnahmeStoppen(int verwerfen, int slot);

// Appends one entry to the user recording's hotkey trace.
void HotkeySpurMerken(int64_t zeile, int32_t code, bool shift, bool strg, bool alt, const std::wstring& richtung);

// The file a stopped user recording goes to (program folder and work folder of Prg()).
std::wstring AufnahmeDateiName(const std::wstring& zieldatei, bool schnell);

}  // namespace tx::interpreter
