// The interpreter's one seam to the world around it: the clock and waits, macro files, the main
// thread, other windows and the input stream, files, processes and the clipboard, the macro's own
// windows and what the program around the interpreter shows (hints, the list of running macros,
// the editor).
//
// Every operation has a default: the clock, waits and macro files work natively, and everything
// Windows would do fails cleanly (no window exists, nothing is sent or started, file, process and
// clipboard operations report failure). The Windows build installs Win32Platform
// (win32/platform_win.h), from which the shell derives its own; tests install fakes.
//
// Names: an operation that is one of the program's routines carries that routine's German name;
// plumbing of our own (loading a file, a call into the main thread) is named in English.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/fenster/detailsuche.h"
#include "interpreter/kern/erwartetes_ereignis.h"
#include "interpreter/fenster/fenster_befehle_tabellen.h"
#include "interpreter/fenster/fenster_geometrie.h"
#include "interpreter/system/dateipfad.h"
#include "interpreter/system/dateiroutinen.h"
#include "interpreter/werte/bild.h"
#include "interpreter/werte/variablen.h"

namespace tx::interpreter {

class TMakroThread;
class TMakroDaten;

class Platform {
public:
    virtual ~Platform() = default;

    // ======== services of the interpreter thread (any thread, unless a line says otherwise) ========

    // --- clock and waits ---
    virtual int64_t MillisekundenZaehler();
    // Waits the given time; returns early once stop() is true. False on a fault.
    virtual bool PraeziseWarten(int64_t ms, const std::function<bool()>& stop);
    // Gives up the processor while a paused macro waits for its state to change.
    virtual void Idle();
    // Local date and time now, as days since 30.12.1899.
    virtual double JetztDatumZeit();

    // --- macro files (what playback loads and the recorder writes) ---
    // Text of a macro file (Windows-1252); nothing when it cannot be read.
    virtual std::optional<std::wstring> LoadText(const std::wstring& path);
    virtual bool FileExists(const std::wstring& path);
    // Writes a Windows-1252 text file; false on failure.
    virtual bool SaveText(const std::wstring& path, const std::wstring& text);

    // Runs f on the main thread and waits for it (at once when called on the main thread).
    virtual void RunOnMainThread(const std::function<void()>& f);
    // Writes one line to the program log.
    virtual void Protokoll(const std::wstring& text);

    // --- windows and messages ---
    virtual bool IstFenster(std::intptr_t fenster);
    // True for a window of this program's own process.
    virtual bool IstEigenesFenster(FensterHandle fenster);
    // The window's class name, and whether this program registered that class itself.
    virtual std::wstring KlassenName(FensterHandle fenster);
    virtual bool KlasseVonUns(FensterHandle fenster);
    // The identifier of a registered window message (one stable number per name natively).
    virtual uint32_t NachrichtRegistrieren(const std::wstring& name);
    // Sends by the mode word ("Send", "Post", "TimeOut"/"SendTimeOut", any case); the receiver's
    // result, 0 for any other word.
    virtual std::intptr_t NachrichtSenden(const std::wstring& modus, FensterHandle fenster, uint32_t nachricht,
                                          std::intptr_t wParam, std::intptr_t lParam, uint32_t timeOutMs);
    // A text as WM_COPYDATA with dwData, by the mode word "Send" or "TimeOut"/"SendTimeOut" (any
    // case); other words send nothing. The receiver's result, or nothing when the text did not
    // reach the window (no window, another word, the time ran out).
    virtual std::optional<std::intptr_t> CopyDataSenden(const std::wstring& modus, std::intptr_t fenster,
                                                        std::intptr_t dwData, const std::wstring& text,
                                                        uint32_t timeOutMs);
    // Full window data; defaults when the window is 0 or gone.
    virtual void DatenLesen(FensterHandle fenster, TFensterDaten& daten);
    // The window of a type of Fenster_Suchen_Standard (quelle: the window whose parent "Parent" asks for).
    virtual FensterHandle StandardFenster(FensterTyp typ, FensterHandle quelle);
    // The detailed search of the calling thread.
    virtual SuchUmgebung& Suche();
    virtual void Anpassen(FensterHandle fenster, Anpassung was, const AnpassenWerte& werte);
    // Waits end early once stop() is true (the macro was stopped); nothing is then forced.
    virtual void Schliessen(FensterHandle fenster, bool topLevel, bool warten, int64_t timeOutMs, uint32_t erstePauseMs,
                            const std::function<bool()>& stop);
    virtual int32_t PixelFarbe(FensterHandle fenster, int32_t x, int32_t y);
    // The picture of a screen area; an empty picture when nothing could be captured.
    virtual void BildErfassen(FensterHandle fenster, bool mitCursor, int32_t x, int32_t y, int32_t breite,
                              int32_t hoehe, Pixelbild& bild);
    // The outer rectangle in screen coordinates; false when the window does not exist.
    virtual bool AussenRechteck(FensterHandle fenster, Rechteck& r);
    // Pause_Fenster: the window a word or handle stands for, and whether one entry of its data matches.
    virtual bool FensterPasstEintrag(TMakroThread& t, const std::wstring& fenster, int feld, const std::wstring& wert,
                                     bool grossKlein, bool genau);

    // --- input ---
    virtual Punkt CursorPosition();
    virtual void EingabeSenden(FensterHandle fenster, bool maus, bool relativX, bool relativY, int32_t x, int32_t y,
                               int32_t code, int32_t zustand, bool erweitert);
    virtual void SperrlisteMelden(int32_t code, int32_t zustand);
    virtual void TextTippen(const std::wstring& text, bool pos1NachEingabe, std::array<uint8_t, 6>* gehalten,
                            const std::function<bool()>& abgebrochen);
    virtual bool TastenStatus(int32_t code, const std::wstring& modus);
    // Releases a key a stopped macro still holds down.
    virtual void TasteLoslassen(int vk);

    // --- the macro's own windows ---
    // A protocol text to the macro's macro window, or a message to it, handled before the call returns.
    virtual void MakroFensterText(TMakroThread& t, const std::wstring& text);
    virtual void MakroFensterNachricht(TMakroThread& t, uint32_t nachricht, std::intptr_t wParam, std::intptr_t lParam);
    // The macro window begins (true) or stops watching the clipboard.
    virtual void ZwischenablageBeobachten(TMakroThread& t, bool an);
    // Breakpoint and single step: shows the debugger window at the line.
    virtual void DebugFensterZeigen(TMakroThread& t, int zeile);
    // Whether the macro has a debugger window that can let it go on after a stop. Without one a
    // breakpoint would park the macro for good, so it is passed over.
    virtual bool DebuggerVorhanden(const TMakroThread& t);
    // Remembers / restores the mouse position and the focused window around a debugger stop.
    virtual void EingabeMerken(TMakroThread& t);
    virtual void EingabeWiederherstellen(TMakroThread& t);
    // The end of a macro: the lock list to the macro window, "Schließen" to the message, dialog and
    // browser windows, the web module closed when it is still open after the wait, and
    // "KXWiedergabe_Fortsetzen" for the caller to the macro window.
    virtual void SperrlisteErneuern(TMakroThread& t);
    virtual void EndeFensterSchliessen(TMakroThread& t);
    virtual void BrowserSchliessen(TMakroThread& t);
    virtual void AufruferFortsetzen(TMakroThread& t);

    // --- programs, files and processes (no state; any thread) ---
    // Starts through the shell; with warten waits in 100 ms slices (processing messages) until the
    // process ends, the time-out (ms, 0 for none) has passed or abbrechen answers true. Result: the
    // exit code, 259 while it still runs, 0 when the start gave no process to wait for, -1 when
    // nothing could be started.
    virtual long ProgrammAusfuehrenUndWarten(const std::wstring& verb, const std::wstring& datei,
                                             const std::wstring& parameter, long long zeitlimitMs, bool warten,
                                             int anzeige, const std::wstring& ordner,
                                             const std::function<bool()>& abbrechen);
    // Starts a command text as a process (programs, batch files, documents through their associated
    // program; web addresses through the shell). Result: the process id, 0 when none was started.
    virtual unsigned long ProgrammStarten(const std::wstring& text, bool warten, long long zeitlimitMs,
                                          const std::function<bool()>& abbrechen);
    // Starts a companion program of the macro (the dialog program, an add-on, the web module) through
    // the shell and watches its process until the macro ends: when it ends, a
    // wait of the macro for that program's announcement or reply ends (MakroPostfach::BegleiterBeendet).
    // False when nothing could be started. The default starts it unwatched.
    virtual bool BegleiterStarten(TMakroThread& t, Begleitprogramm programm, const std::wstring& pfad,
                                  const std::wstring& parameter, int anzeige);
    // The file system the path resolution looks at.
    virtual const Dateisystem& Dateien();
    // The shell's silent file operations; one trailing "\" is taken off each path. Empty paths and
    // relative paths are refused (false): they would act on whatever the current folder is.
    virtual bool DateiKopieren(const std::wstring& quelle, const std::wstring& ziel);
    virtual bool DateiVerschieben(const std::wstring& quelle, const std::wstring& ziel);
    // A bare new name (without a folder) stays in the folder of the source.
    virtual bool DateiUmbenennen(const std::wstring& quelle, const std::wstring& ziel);
    virtual bool DateiLoeschen(const std::wstring& pfad, bool papierkorb);
    // Creates the folder with all missing parents; true when it exists afterwards.
    virtual bool VerzeichnisErstellen(const std::wstring& pfad);
    // Writes a file of zero bytes (replacing an existing one only when ersetzen is set).
    virtual bool LeereDateiErstellen(const std::wstring& pfad, bool ersetzen);
    // The path of a shell special folder by its CSIDL number, or empty.
    virtual std::wstring SpezialOrdner(int csidl);
    // The full path (expanded against the current folder) with every existing component spelt as
    // the file system stores it; from the first component that does not exist (or holds "*" or
    // "?") on, the rest as given. Macros and remote commands use it alike.
    virtual std::wstring LangerPfadname(const std::wstring& pfad);
    // The short form of an existing path; empty when the path does not exist.
    virtual std::wstring KurzerPfadname(const std::wstring& pfad);
    virtual void DateienAuflisten(const std::wstring& ordner, const std::wstring& maske,
                                  std::vector<std::wstring>& liste);
    // The names of the subfolders of a folder, without "." and "..".
    virtual std::vector<std::wstring> UnterordnerAuflisten(const std::wstring& ordner);
    // The user's locale-aware order of two texts, case ignored: below 0, 0 or above 0. The native
    // default compares the upper-cased texts by character code.
    virtual int TexteOrtsueblichVergleichen(const std::wstring& a, const std::wstring& b);
    // False when the process list cannot be read.
    virtual bool ProzessListeLesen(TProzessListe& liste);
    // Ends the process with the id; false when it could not be ended.
    virtual bool ProzessMitIdBeenden(unsigned long id);
    // The information named (compared exactly) with its option; the empty text for an unknown name.
    // millisekunden is the millisecond clock since the system started.
    virtual std::wstring InfosSystemWert(const std::wstring& information, const std::wstring& option,
                                         unsigned long long millisekunden);

    // --- the clipboard (never call one with a slot lock held) ---
    // Saves every format that holds a memory block into a clipboard file (created or replaced).
    virtual bool ZwischenablageSpeichern(const std::wstring& datei);
    // Empties the clipboard and puts the entries of a clipboard file on it; registered names get
    // the number the system now has for them.
    virtual bool ZwischenablageLaden(const std::wstring& datei);
    virtual bool ZwischenablageLeeren();
    // The names of all formats on the clipboard in its order, joined with CR LF.
    virtual std::wstring ZwischenablageFormate();
    virtual bool ZwischenablageTextSetzen(const std::wstring& text);
    // The clipboard's text; without text the names of a file list joined with CR LF; else nothing.
    virtual std::optional<std::wstring> ZwischenablageTextLesen();
    virtual bool ZwischenablageDateienSetzen(const std::vector<std::wstring>& dateien);
    virtual bool ZwischenablageBildSetzen(const Pixelbild& bild);
    virtual std::optional<Pixelbild> ZwischenablageBildLesen();

    // ======== services of the main thread ========

    // A playback hint with the title "Tavolex - Wiedergabe".
    virtual void Hinweis(const std::wstring& text, bool fehler);
    // A hint with its own title; `immer` shows it even where the user turned hints of that kind
    // off. From any thread.
    virtual void HinweisAnzeigen(const std::wstring& titel, const std::wstring& text, bool immer);
    virtual void HinweisAusblenden();
    // Current time in the long time format, for position marks.
    virtual std::wstring UhrzeitText();
    // Waits while the main thread's messages keep being processed (the recording countdown).
    virtual bool MillisekundenWarten(int64_t ms);
    virtual void SperrlisteSenden();
    virtual bool MakroVersionPruefen(const std::wstring& datei);
    virtual bool EditorTextLeer();
    // The editor's test run of the macro it shows.
    virtual void EditorTestlauf();
    // Creates the hidden macro window and the debugger window of a starting macro.
    virtual void FensterErstellen(TMakroDaten& daten, TMakroThread& t);
    // Creates the run-time window of one designed message; returns its handle.
    virtual std::intptr_t MeldungsfensterErstellen(TMakroDaten& daten, int slot, int index);
    virtual void MeldungErstellen(TMakroDaten& daten, int slot, std::intptr_t fenster, const std::wstring& name);
    // Releases the macro window, the debugger window and the message list of a slot whose macro
    // has ended; zeroes the handles.
    virtual void FensterFreigeben(TMakroDaten& daten);
    // The list of running macros. ListeZeigen is false when no list could be shown: nobody could
    // thaw the macros then, so they are let go at once.
    virtual bool ListeSichtbar();
    // The debug-mode setting and the flag of every macro (the list's "Fehlersuche").
    virtual void DebugModusSetzen(bool an);
    virtual bool ListeZeigen(const std::vector<std::wstring>& aktiv, const std::vector<std::wstring>& pausiert);
    // The recent-start list of the playback window changed.
    virtual void ZuletztGestartetGeaendert();
    // Makro_Tavolex_Beenden.
    virtual void ProgrammBeendenAusloesen();
};

// The platform in use (the native default unless one was installed).
Platform& ActivePlatform();
// Installs a platform; nullptr restores the default. Not thread-safe: call before macros run.
void InstallPlatform(Platform* platform);
// The platform a macro thread uses: the one active when it started, unless a test gave it another.
Platform& PlatformOf(const TMakroThread& t);

}  // namespace tx::interpreter
