// The interpreter's one seam to the world around it: the clock and waits, macro files, the main
// thread, other windows and the input stream, files, processes and the clipboard, the macro's own
// windows and what the program around the interpreter shows (hints, the list of running macros,
// the editor).
//
// Only what works alike everywhere has a body here: the clock, the waits and macro files. Every other
// operation is abstract, so that a platform which leaves one out does not build: the program's own
// (Win32Platform in win32/platform_win.h with the windows and files of Windows, the shell's
// ShellPlatform deriving from it with the program's windows) fills every one. NativePlatform below
// is the platform without Windows: everything Windows would do fails cleanly (no window exists,
// nothing is sent or started, file, process and clipboard operations report failure). It serves the
// native build and stands in until a program installs its own; the native tests derive their fakes
// from it.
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
    virtual void RunOnMainThread(const std::function<void()>& f) = 0;
    // Writes one line to the program log.
    virtual void Protokoll(const std::wstring& text) = 0;

    // --- windows and messages ---
    virtual bool IstFenster(std::intptr_t fenster) = 0;
    // True for a window of this program's own process.
    virtual bool IstEigenesFenster(FensterHandle fenster) = 0;
    // The window's class name, and whether this program registered that class itself.
    virtual std::wstring KlassenName(FensterHandle fenster) = 0;
    virtual bool KlasseVonUns(FensterHandle fenster) = 0;
    // The identifier of a registered window message.
    virtual uint32_t NachrichtRegistrieren(const std::wstring& name) = 0;
    // Sends by the mode word ("Send", "Post", "TimeOut"/"SendTimeOut", any case); the receiver's
    // result, 0 for any other word.
    virtual std::intptr_t NachrichtSenden(const std::wstring& modus, FensterHandle fenster, uint32_t nachricht,
                                          std::intptr_t wParam, std::intptr_t lParam, uint32_t timeOutMs) = 0;
    // A text as WM_COPYDATA with dwData, by the mode word "Send" or "TimeOut"/"SendTimeOut" (any
    // case); other words send nothing. The receiver's result, or nothing when the text did not
    // reach the window (no window, another word, the time ran out).
    virtual std::optional<std::intptr_t> CopyDataSenden(const std::wstring& modus, std::intptr_t fenster,
                                                        std::intptr_t dwData, const std::wstring& text,
                                                        uint32_t timeOutMs) = 0;
    // Full window data; defaults when the window is 0 or gone.
    virtual void DatenLesen(FensterHandle fenster, TFensterDaten& daten) = 0;
    // The window of a type of Fenster_Suchen_Standard (quelle: the window whose parent "Parent" asks for).
    virtual FensterHandle StandardFenster(FensterTyp typ, FensterHandle quelle) = 0;
    // The detailed search of the calling thread.
    virtual SuchUmgebung& Suche() = 0;
    virtual void Anpassen(FensterHandle fenster, Anpassung was, const AnpassenWerte& werte) = 0;
    // Waits end early once stop() is true (the macro was stopped); nothing is then forced.
    virtual void Schliessen(FensterHandle fenster, bool topLevel, bool warten, int64_t timeOutMs, uint32_t erstePauseMs,
                            const std::function<bool()>& stop) = 0;
    virtual int32_t PixelFarbe(FensterHandle fenster, int32_t x, int32_t y) = 0;
    // The picture of a screen area; an empty picture when nothing could be captured.
    virtual void BildErfassen(FensterHandle fenster, bool mitCursor, int32_t x, int32_t y, int32_t breite,
                              int32_t hoehe, Pixelbild& bild) = 0;
    // The outer rectangle in screen coordinates; false when the window does not exist.
    virtual bool AussenRechteck(FensterHandle fenster, Rechteck& r) = 0;
    // Pause_Fenster: the window a word or handle stands for, and whether one entry of its data matches.
    virtual bool FensterPasstEintrag(TMakroThread& t, const std::wstring& fenster, int feld, const std::wstring& wert,
                                     bool grossKlein, bool genau) = 0;

    // --- input ---
    virtual Punkt CursorPosition() = 0;
    virtual void EingabeSenden(FensterHandle fenster, bool maus, bool relativX, bool relativY, int32_t x, int32_t y,
                               int32_t code, int32_t zustand, bool erweitert) = 0;
    virtual void SperrlisteMelden(int32_t code, int32_t zustand) = 0;
    virtual void TextTippen(const std::wstring& text, bool pos1NachEingabe, std::array<uint8_t, 6>* gehalten,
                            const std::function<bool()>& abgebrochen) = 0;
    virtual bool TastenStatus(int32_t code, const std::wstring& modus) = 0;
    // Releases a key a stopped macro still holds down.
    virtual void TasteLoslassen(int vk) = 0;

    // --- the macro's own windows ---
    // A protocol text to the macro's macro window, or a message to it, handled before the call returns.
    virtual void MakroFensterText(TMakroThread& t, const std::wstring& text) = 0;
    virtual void MakroFensterNachricht(TMakroThread& t, uint32_t nachricht, std::intptr_t wParam,
                                       std::intptr_t lParam) = 0;
    // The macro window begins (true) or stops watching the clipboard.
    virtual void ZwischenablageBeobachten(TMakroThread& t, bool an) = 0;
    // Breakpoint and single step: shows the debugger window at the line.
    virtual void DebugFensterZeigen(TMakroThread& t, int zeile) = 0;
    // Whether the macro has a debugger window that can let it go on after a stop. Without one a
    // breakpoint would park the macro for good, so it is passed over.
    virtual bool DebuggerVorhanden(const TMakroThread& t) = 0;
    // Remembers / restores the mouse position and the focused window around a debugger stop.
    virtual void EingabeMerken(TMakroThread& t) = 0;
    virtual void EingabeWiederherstellen(TMakroThread& t) = 0;
    // The end of a macro: the lock list to the macro window, "Schließen" to the message, dialog and
    // browser windows, the web module closed when it is still open after the wait, and
    // "KXWiedergabe_Fortsetzen" for the caller to the macro window.
    virtual void SperrlisteErneuern(TMakroThread& t) = 0;
    virtual void EndeFensterSchliessen(TMakroThread& t) = 0;
    virtual void BrowserSchliessen(TMakroThread& t) = 0;
    virtual void AufruferFortsetzen(TMakroThread& t) = 0;

    // --- programs, files and processes (no state; any thread) ---
    // Starts through the shell; with warten waits in 100 ms slices (processing messages) until the
    // process ends, the time-out (ms, 0 for none) has passed or abbrechen answers true. Result: the
    // exit code, 259 while it still runs, 0 when the start gave no process to wait for, -1 when
    // nothing could be started.
    virtual long ProgrammAusfuehrenUndWarten(const std::wstring& verb, const std::wstring& datei,
                                             const std::wstring& parameter, long long zeitlimitMs, bool warten,
                                             int anzeige, const std::wstring& ordner,
                                             const std::function<bool()>& abbrechen) = 0;
    // Starts a command text as a process (programs, batch files, documents through their associated
    // program; web addresses through the shell). Result: the process id, 0 when none was started.
    // `grund` (when given) receives why nothing started, in the words the program shows, and stays
    // empty when something did (a web address opened by the shell included).
    virtual unsigned long ProgrammStarten(const std::wstring& text, bool warten, long long zeitlimitMs,
                                          const std::function<bool()>& abbrechen, std::wstring* grund) = 0;
    // The program the system opens the file with (by its type), or empty when it has none.
    virtual std::wstring ZugeordnetesProgramm(const std::wstring& datei) = 0;
    // Starts a companion program of the macro (the dialog program, an add-on, the web module) through
    // the shell and watches its process until the macro ends: when it ends, a
    // wait of the macro for that program's announcement or reply ends (MakroPostfach::BegleiterBeendet).
    // False when nothing could be started.
    virtual bool BegleiterStarten(TMakroThread& t, Begleitprogramm programm, const std::wstring& pfad,
                                  const std::wstring& parameter, int anzeige) = 0;
    // The file system the path resolution looks at.
    virtual const Dateisystem& Dateien() = 0;
    // The shell's silent file operations; one trailing "\" is taken off each path. Empty paths and
    // relative paths are refused (false): they would act on whatever the current folder is.
    virtual bool DateiKopieren(const std::wstring& quelle, const std::wstring& ziel) = 0;
    virtual bool DateiVerschieben(const std::wstring& quelle, const std::wstring& ziel) = 0;
    // A bare new name (without a folder) stays in the folder of the source.
    virtual bool DateiUmbenennen(const std::wstring& quelle, const std::wstring& ziel) = 0;
    virtual bool DateiLoeschen(const std::wstring& pfad, bool papierkorb) = 0;
    // Creates the folder with all missing parents; true when it exists afterwards.
    virtual bool VerzeichnisErstellen(const std::wstring& pfad) = 0;
    // Writes a file of zero bytes (replacing an existing one only when ersetzen is set).
    virtual bool LeereDateiErstellen(const std::wstring& pfad, bool ersetzen) = 0;
    // The path of a shell special folder by its CSIDL number, or empty.
    virtual std::wstring SpezialOrdner(int csidl) = 0;
    // The full path (expanded against the current folder) with every existing component spelt as
    // the file system stores it; from the first component that does not exist (or holds "*" or
    // "?") on, the rest as given. Macros and remote commands use it alike.
    virtual std::wstring LangerPfadname(const std::wstring& pfad) = 0;
    // The short form of an existing path; empty when the path does not exist.
    virtual std::wstring KurzerPfadname(const std::wstring& pfad) = 0;
    virtual void DateienAuflisten(const std::wstring& ordner, const std::wstring& maske,
                                  std::vector<std::wstring>& liste) = 0;
    // The names of the subfolders of a folder, without "." and "..".
    virtual std::vector<std::wstring> UnterordnerAuflisten(const std::wstring& ordner) = 0;
    // The user's locale-aware order of two texts as the platform sorts them, with or without regard to
    // letter case: below 0, 0 or above 0.
    virtual int TexteOrtsueblichVergleichen(const std::wstring& a, const std::wstring& b, bool grossKlein) = 0;
    // False when the process list cannot be read.
    virtual bool ProzessListeLesen(TProzessListe& liste) = 0;
    // Ends the process with the id; false when it could not be ended.
    virtual bool ProzessMitIdBeenden(unsigned long id) = 0;
    // The information named (compared exactly) with its option; the empty text for an unknown name.
    // millisekunden is the millisecond clock since the system started.
    virtual std::wstring InfosSystemWert(const std::wstring& information, const std::wstring& option,
                                         unsigned long long millisekunden) = 0;

    // --- the clipboard (never call one with a slot lock held) ---
    // Saves every format that holds a memory block into a clipboard file (created or replaced).
    virtual bool ZwischenablageSpeichern(const std::wstring& datei) = 0;
    // Empties the clipboard and puts the entries of a clipboard file on it; registered names get
    // the number the system now has for them.
    virtual bool ZwischenablageLaden(const std::wstring& datei) = 0;
    virtual bool ZwischenablageLeeren() = 0;
    // The names of all formats on the clipboard in its order, joined with CR LF.
    virtual std::wstring ZwischenablageFormate() = 0;
    virtual bool ZwischenablageTextSetzen(const std::wstring& text) = 0;
    // The clipboard's text; without text the names of a file list joined with CR LF; else nothing.
    virtual std::optional<std::wstring> ZwischenablageTextLesen() = 0;
    virtual bool ZwischenablageDateienSetzen(const std::vector<std::wstring>& dateien) = 0;
    virtual bool ZwischenablageBildSetzen(const Pixelbild& bild) = 0;
    virtual std::optional<Pixelbild> ZwischenablageBildLesen() = 0;

    // ======== services of the main thread ========

    // A playback hint with the title "Tavolex - Wiedergabe".
    virtual void Hinweis(const std::wstring& text, bool fehler) = 0;
    // A hint with its own title; `immer` shows it even where the user turned hints of that kind
    // off. From any thread.
    virtual void HinweisAnzeigen(const std::wstring& titel, const std::wstring& text, bool immer) = 0;
    virtual void HinweisAusblenden() = 0;
    // Current time in the long time format, for position marks.
    virtual std::wstring UhrzeitText();
    // Waits while the main thread's messages keep being processed (the recording countdown).
    virtual bool MillisekundenWarten(int64_t ms);
    virtual void SperrlisteSenden() = 0;
    virtual bool MakroVersionPruefen(const std::wstring& datei) = 0;
    virtual bool EditorTextLeer() = 0;
    // The editor's test run of the macro it shows.
    virtual void EditorTestlauf() = 0;
    // Creates the hidden macro window and the debugger window of a starting macro.
    virtual void FensterErstellen(TMakroDaten& daten, TMakroThread& t) = 0;
    // Creates the run-time window of one designed message; returns its handle.
    virtual std::intptr_t MeldungsfensterErstellen(TMakroDaten& daten, int slot, int index) = 0;
    virtual void MeldungErstellen(TMakroDaten& daten, int slot, std::intptr_t fenster, const std::wstring& name) = 0;
    // Releases the macro window, the debugger window and the message list of a slot whose macro
    // has ended; zeroes the handles.
    virtual void FensterFreigeben(TMakroDaten& daten) = 0;
    // The list of running macros. ListeZeigen is false when no list could be shown: nobody could
    // thaw the macros then, so they are let go at once.
    virtual bool ListeSichtbar() = 0;
    // The debug-mode setting and the flag of every macro (the list's "Fehlersuche").
    virtual void DebugModusSetzen(bool an) = 0;
    virtual bool ListeZeigen(const std::vector<std::wstring>& aktiv, const std::vector<std::wstring>& pausiert) = 0;
    // The recent-start list of the playback window changed.
    virtual void ZuletztGestartetGeaendert() = 0;
    // Makro_Tavolex_Beenden.
    virtual void ProgrammBeendenAusloesen() = 0;
};

// The platform without Windows: the clock, waits and macro files work; no window exists, nothing is
// sent, started or copied, files, processes and the clipboard report failure; hints, the list of
// running macros and the editor are not there. Registered messages get one stable number per name,
// the debug mode is set in the program state, and texts are ordered without a locale (see
// TextVergleichen).
class NativePlatform : public Platform {
public:
    void RunOnMainThread(const std::function<void()>& f) override;
    void Protokoll(const std::wstring& text) override;
    bool IstFenster(std::intptr_t fenster) override;
    bool IstEigenesFenster(FensterHandle fenster) override;
    std::wstring KlassenName(FensterHandle fenster) override;
    bool KlasseVonUns(FensterHandle fenster) override;
    uint32_t NachrichtRegistrieren(const std::wstring& name) override;
    std::intptr_t NachrichtSenden(const std::wstring& modus, FensterHandle fenster, uint32_t nachricht,
                                  std::intptr_t wParam, std::intptr_t lParam, uint32_t timeOutMs) override;
    std::optional<std::intptr_t> CopyDataSenden(const std::wstring& modus, std::intptr_t fenster, std::intptr_t dwData,
                                                const std::wstring& text, uint32_t timeOutMs) override;
    void DatenLesen(FensterHandle fenster, TFensterDaten& daten) override;
    FensterHandle StandardFenster(FensterTyp typ, FensterHandle quelle) override;
    SuchUmgebung& Suche() override;
    void Anpassen(FensterHandle fenster, Anpassung was, const AnpassenWerte& werte) override;
    void Schliessen(FensterHandle fenster, bool topLevel, bool warten, int64_t timeOutMs, uint32_t erstePauseMs,
                    const std::function<bool()>& stop) override;
    int32_t PixelFarbe(FensterHandle fenster, int32_t x, int32_t y) override;
    void BildErfassen(FensterHandle fenster, bool mitCursor, int32_t x, int32_t y, int32_t breite, int32_t hoehe,
                      Pixelbild& bild) override;
    bool AussenRechteck(FensterHandle fenster, Rechteck& r) override;
    bool FensterPasstEintrag(TMakroThread& t, const std::wstring& fenster, int feld, const std::wstring& wert,
                             bool grossKlein, bool genau) override;
    Punkt CursorPosition() override;
    void EingabeSenden(FensterHandle fenster, bool maus, bool relativX, bool relativY, int32_t x, int32_t y,
                       int32_t code, int32_t zustand, bool erweitert) override;
    void SperrlisteMelden(int32_t code, int32_t zustand) override;
    void TextTippen(const std::wstring& text, bool pos1NachEingabe, std::array<uint8_t, 6>* gehalten,
                    const std::function<bool()>& abgebrochen) override;
    bool TastenStatus(int32_t code, const std::wstring& modus) override;
    void TasteLoslassen(int vk) override;
    void MakroFensterText(TMakroThread& t, const std::wstring& text) override;
    void MakroFensterNachricht(TMakroThread& t, uint32_t nachricht, std::intptr_t wParam,
                               std::intptr_t lParam) override;
    void ZwischenablageBeobachten(TMakroThread& t, bool an) override;
    void DebugFensterZeigen(TMakroThread& t, int zeile) override;
    bool DebuggerVorhanden(const TMakroThread& t) override;
    void EingabeMerken(TMakroThread& t) override;
    void EingabeWiederherstellen(TMakroThread& t) override;
    void SperrlisteErneuern(TMakroThread& t) override;
    void EndeFensterSchliessen(TMakroThread& t) override;
    void BrowserSchliessen(TMakroThread& t) override;
    void AufruferFortsetzen(TMakroThread& t) override;
    long ProgrammAusfuehrenUndWarten(const std::wstring& verb, const std::wstring& datei, const std::wstring& parameter,
                                     long long zeitlimitMs, bool warten, int anzeige, const std::wstring& ordner,
                                     const std::function<bool()>& abbrechen) override;
    unsigned long ProgrammStarten(const std::wstring& text, bool warten, long long zeitlimitMs,
                                  const std::function<bool()>& abbrechen, std::wstring* grund) override;
    std::wstring ZugeordnetesProgramm(const std::wstring& datei) override;
    bool BegleiterStarten(TMakroThread& t, Begleitprogramm programm, const std::wstring& pfad,
                          const std::wstring& parameter, int anzeige) override;
    const Dateisystem& Dateien() override;
    bool DateiKopieren(const std::wstring& quelle, const std::wstring& ziel) override;
    bool DateiVerschieben(const std::wstring& quelle, const std::wstring& ziel) override;
    bool DateiUmbenennen(const std::wstring& quelle, const std::wstring& ziel) override;
    bool DateiLoeschen(const std::wstring& pfad, bool papierkorb) override;
    bool VerzeichnisErstellen(const std::wstring& pfad) override;
    bool LeereDateiErstellen(const std::wstring& pfad, bool ersetzen) override;
    std::wstring SpezialOrdner(int csidl) override;
    std::wstring LangerPfadname(const std::wstring& pfad) override;
    std::wstring KurzerPfadname(const std::wstring& pfad) override;
    void DateienAuflisten(const std::wstring& ordner, const std::wstring& maske,
                          std::vector<std::wstring>& liste) override;
    std::vector<std::wstring> UnterordnerAuflisten(const std::wstring& ordner) override;
    int TexteOrtsueblichVergleichen(const std::wstring& a, const std::wstring& b, bool grossKlein) override;
    bool ProzessListeLesen(TProzessListe& liste) override;
    bool ProzessMitIdBeenden(unsigned long id) override;
    std::wstring InfosSystemWert(const std::wstring& information, const std::wstring& option,
                                 unsigned long long millisekunden) override;
    bool ZwischenablageSpeichern(const std::wstring& datei) override;
    bool ZwischenablageLaden(const std::wstring& datei) override;
    bool ZwischenablageLeeren() override;
    std::wstring ZwischenablageFormate() override;
    bool ZwischenablageTextSetzen(const std::wstring& text) override;
    std::optional<std::wstring> ZwischenablageTextLesen() override;
    bool ZwischenablageDateienSetzen(const std::vector<std::wstring>& dateien) override;
    bool ZwischenablageBildSetzen(const Pixelbild& bild) override;
    std::optional<Pixelbild> ZwischenablageBildLesen() override;
    void Hinweis(const std::wstring& text, bool fehler) override;
    void HinweisAnzeigen(const std::wstring& titel, const std::wstring& text, bool immer) override;
    void HinweisAusblenden() override;
    void SperrlisteSenden() override;
    bool MakroVersionPruefen(const std::wstring& datei) override;
    bool EditorTextLeer() override;
    void EditorTestlauf() override;
    void FensterErstellen(TMakroDaten& daten, TMakroThread& t) override;
    std::intptr_t MeldungsfensterErstellen(TMakroDaten& daten, int slot, int index) override;
    void MeldungErstellen(TMakroDaten& daten, int slot, std::intptr_t fenster, const std::wstring& name) override;
    void FensterFreigeben(TMakroDaten& daten) override;
    bool ListeSichtbar() override;
    void DebugModusSetzen(bool an) override;
    bool ListeZeigen(const std::vector<std::wstring>& aktiv, const std::vector<std::wstring>& pausiert) override;
    void ZuletztGestartetGeaendert() override;
    void ProgrammBeendenAusloesen() override;
};

// The platform in use (NativePlatform unless one was installed).
Platform& ActivePlatform();
// Installs a platform; nullptr restores NativePlatform. Not thread-safe: call before macros run.
void InstallPlatform(Platform* platform);
// The platform a macro thread uses: the one active when it started, unless a test gave it another.
Platform& PlatformOf(const TMakroThread& t);

}  // namespace tx::interpreter
