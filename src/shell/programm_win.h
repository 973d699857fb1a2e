// The main program's windows and the shell routines that other parts call:
// the window set, the lock-list sending, the settings file, the log file,
// hooks and small process helpers.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/palette.h"
#include "common/sperrliste.h"
#include "shell/hotkey_belegung.h"
#include "ui/form_win.h"

namespace tx::shell {

class TformMainTavolex_II;
class TformEinstellungenTavolex;

// The program folder: the folder of the program file, with a trailing backslash.
std::wstring ProgrammOrdner();

// Creates the program's windows in their fixed order, the main window first
// and the help window last. False when the main window could not be made.
bool FensterErstellen();
// Frees every window (after the message loop ended).
void FensterFreigeben();
TformMainTavolex_II* Hauptfenster();
// The main window's handle, for other threads (the window object is only for the main thread):
// null once the windows are being released, so that a late thread posts to nothing.
HWND HauptfensterHandle();
TformEinstellungenTavolex* Einstellungsfenster();
// The single window of a class, or nullptr.
ui::Form* FensterVonKlasse(const std::wstring& className);

// Seams filled by the parts that are built later (recorder, quick start,
// editor, hook component, message box). Each has a harmless default.
struct ShellAnbindung {
    std::function<void()> AlleMakrosStoppen;
    std::function<void()> SicherungSchreiben;
    std::function<void()> SchnellStartSpeichern;
    std::function<void()> SchnellStartLaden;
    std::function<std::vector<BelegbarerHotkey>()> SchnellStartHotkeys;
    std::function<void()> AufnahmeStoppen;
    std::function<void(const std::wstring& file)> AufnahmeStarten;
    std::function<void()> AufnahmePausieren;
    std::function<void()> AufnahmeFortsetzen;
    std::function<void(const std::wstring& file)> MakroLaden;
    std::function<void()> EditorNachVorne;
    std::function<void()> EditorTestlauf;  // the editor's test run of the macro it shows
    std::function<void(int kind)> HookStart;
    std::function<void(int kind)> HookStop;
    std::function<Palette()> EntworfenePalette;
};
ShellAnbindung& Anbindung();

// Builds the lock-list text and hands it to the lock-list program. From any
// thread: other threads hand the send to the main thread. Never waits for the
// lock-list program to start.
void SperrlisteSenden(intptr_t fenster);
// Starts the lock-list program hidden, at most once every few seconds when
// called through SperrlisteSenden.
void SperrlisteProgrammStarten();

// Start-up and shut-down routines of the main program.
void HookStarten(int kind);
void HookStoppen(int kind);
void DebugModusSetzen(bool an);
bool MakroVersionPruefen(const std::wstring& path);
void EinstellungenLaden();
void EinstellungenSpeichern();
void ProgrammBeendenAusloesen();

// Files and processes.
bool DateiExistiert(const std::wstring& path);
bool OrdnerLoeschen(const std::wstring& folder);
// Appends one line in Windows-1252; false on failure.
bool AnsiZeileAnhaengen(const std::wstring& path, const std::wstring& line);
// Starts a program from the program folder with the verb "open", hidden.
void CompanionStarten(const wchar_t* exeName);

}  // namespace tx::shell
