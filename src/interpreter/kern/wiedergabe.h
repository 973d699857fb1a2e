// Playback control on the main thread: starting macros, pausing, resuming and
// stopping them by file, halt and resume requests, freezing while the list of
// running macros is shown, position marks, and the end of a macro.
#pragma once

#include <string>
#include <vector>

namespace tx::interpreter {

class TMakroThread;

// Starts a macro; returns its slot, or -1 when the start was refused.
int MakroStarten(const std::wstring& datei, const std::wstring& parameter, bool relativ, bool ausEditor,
                 const std::wstring& aufrufer);

void WiedergabePausieren(const std::wstring& datei);
void WiedergabeFortsetzen(const std::wstring& datei);
void WiedergabeStoppen(const std::wstring& datei);
void WiedergabeListeAnzeigen();
// The list of running macros closed: thaws the macros, wakes the parked ones
// and replays the pause and resume requests counted meanwhile.
void WiedergabeListeGeschlossen();
// Stops the macro of the slot, frozen or not: asks it to terminate, lets the
// others stay frozen no longer, wakes it where it parked for the freeze, makes
// its counted requests and wakes it until it no longer waits, so that it ends.
void MakroStoppen(int slot);
// Stops every macro, frozen or not, and wakes each one that waits so that it
// ends; true when one of them had not ended yet.
bool AlleMakrosBeenden();

// --- the actions of the list of running macros (main thread, while frozen) ---
enum class ListenAktion { Pausieren, Fortsetzen, Beenden, Fehlersuche };

struct ListenErgebnis {
    // False when the list must not show itself again after it closed (all stopped).
    bool Neuladen = true;
    // False when nothing was selected: the list stays as it is.
    bool Schliessen = true;
    // The slots whose debugger was asked for: after the thaw, FehlersucheWecken.
    std::vector<int> Fehlersuche;
};

// An action on the selected macro (its full path; empty: nothing selected, which only
// gives a hint). Hints and log lines go through the platform.
ListenErgebnis ListeAuswahlAktion(ListenAktion aktion, const std::wstring& pfad);
// An action on every macro.
ListenErgebnis ListeAlleAktion(ListenAktion aktion);
// After the thaw: a macro whose debugger was asked for while it waits for an outside
// event (key, mouse, message, wheel, clipboard) is woken, so that it leaves the wait and
// stops at its line. Waits for a companion's reply are left alone.
void FehlersucheWecken(const std::vector<int>& slots);
void WiedergabePositionsmarke();

void MakroAnhalten(int slot);
void MakroFortsetzen(int slot, bool nurGeparkt);
bool MakroWartet(int slot);

// Pausing and resuming one macro; the callers take no slot lock. MakroPausieren pauses the macro of
// the slot when it runs: Status 1 under SyncStatus and, under it, a halt request (MakroAnhalten).
// MakroPauseBeenden lets a paused one go on: Status 0 under SyncStatus and, under it,
// MakroFortsetzen(slot, nurGeparkt). Each is false when the macro was not in the state it changes.
bool MakroPausieren(int slot);
bool MakroPauseBeenden(int slot, bool nurGeparkt);
// The same for the first macro (in slot order) that plays the file and is in that state; files are
// named without regard to letter case, and an empty file names every macro. The slot, or -1.
int ErstesMakroPausieren(const std::wstring& datei);
int ErstesMakroFortsetzen(const std::wstring& datei, bool nurGeparkt);
// Whether a macro of the file (letter case ignored) has not ended.
bool MakroDateiAktiv(const std::wstring& datei);
// Switches breakpoints on or off in every macro, each under its SyncDebug.
void MakroDebugModusSetzen(bool an);
int MakroIndexSuchen(const std::wstring& datei);
int AnzahlAktiveMakros();
int AnzahlPausierteMakros();

// The file name without its folder.
std::wstring DateiNameOhneOrdner(const std::wstring& pfad);

// The recent-start list of the playback window: "Test aus Editor" first, then
// at most ten files, the newest first.
void ZuletztGestartetEintragen(const std::wstring& datei);

// --- end of a macro ---
// Writes the position-mark side file of the thread's macro.
bool PositionsmarkenSpeichern(TMakroThread& t);
// Name of the side file: work folder + "WP_" + MD5 of the macro path.
std::wstring PositionsmarkenDatei(const std::wstring& makroDatei);
// The thread's end handler, on the main thread.
void MakroBeendet(TMakroThread& t);

}  // namespace tx::interpreter
