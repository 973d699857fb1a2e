// The seam between the interpreter and the world around it: the clock and
// waits, the macro file reader, the synchronised call into the main thread,
// the windows of a running macro and the shell's hints.
//
// Every operation has a harmless default, so the interpreter runs natively
// without windows; the Windows build installs a host that talks to real
// windows (laufzeit_win.cpp), and the shell may derive from that one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tx::interpreter {

class TMakroThread;
class TMakroDaten;

class MacroHost {
public:
    virtual ~MacroHost() = default;

    // --- interpreter thread ---
    // Millisecond clock.
    virtual int64_t Millis();
    // Waits the given time; returns early when stop() turns true. False on a fault.
    virtual bool Wait(int64_t ms, const std::function<bool()>& stop);
    // Gives up the processor while a paused macro waits for its state to change.
    virtual void Idle();
    // Text of a macro file (Windows-1252); nullopt when it cannot be read.
    virtual std::optional<std::wstring> LoadText(const std::wstring& path);
    virtual bool FileExists(const std::wstring& path);
    // Writes a Windows-1252 text file; false on failure.
    virtual bool SaveText(const std::wstring& path, const std::wstring& text);
    // Runs f on the main thread and waits for it (runs it at once on the main thread itself).
    virtual void RunOnMainThread(const std::function<void()>& f);
    // Identifier of a registered window message.
    virtual uint32_t RegisterMessage(const std::wstring& name);

    // Breakpoint and single step: shows the debugger window at the line.
    virtual void DebugStop(TMakroThread& t, int zeile);
    // Whether the macro has a debugger window that can let it go on after a stop. Without one a
    // breakpoint would park the macro for good, so it is passed over.
    virtual bool DebuggerVorhanden(const TMakroThread& t);
    // Remembers / restores mouse position and focused window around a debugger stop.
    virtual void EingabeMerken(TMakroThread& t);
    virtual void EingabeWiederherstellen(TMakroThread& t);

    // End of a macro, interpreter-thread steps.
    virtual void TasteLoslassen(int vk);
    virtual void SperrlisteErneuern(TMakroThread& t);     // to the macro window
    virtual void EndeFensterSchliessen(TMakroThread& t);  // message, dialog and browser windows
    virtual void BrowserSchliessen(TMakroThread& t);      // web module still open after the wait
    virtual void AufruferFortsetzen(TMakroThread& t);     // "KXWiedergabe_Fortsetzen" to the macro window

    // --- main thread ---
    // A playback hint with the title "Tavolex - Wiedergabe".
    virtual void Hinweis(const std::wstring& text, bool fehler);
    virtual void SperrlisteSenden();
    virtual bool MakroVersionPruefen(const std::wstring& datei);
    virtual bool EditorTextLeer();
    // The editor's test run of the macro it shows.
    virtual void EditorTestlauf();
    // Creates the hidden macro window and the debugger window of a starting macro.
    virtual void FensterErstellen(TMakroDaten& daten, TMakroThread& t);
    // Creates the run-time window of one designed message; returns its handle.
    virtual intptr_t MeldungsfensterErstellen(TMakroDaten& daten, int slot, int index);
    virtual void MeldungErstellen(TMakroDaten& daten, int slot, intptr_t fenster, const std::wstring& name);
    // Releases the macro window, the debugger window and the message list of a
    // slot whose macro has ended; zeroes the handles.
    virtual void FensterFreigeben(TMakroDaten& daten);
    // The list of running macros. ListeZeigen is false when no list could be
    // shown: nobody could thaw the macros then, so they are let go at once.
    virtual bool ListeSichtbar();
    virtual bool ListeZeigen(const std::vector<std::wstring>& aktiv, const std::vector<std::wstring>& pausiert);
    // The recent-start list of the playback window changed.
    virtual void ZuletztGestartetGeaendert();
    // Current time in the long time format, for position marks.
    virtual std::wstring UhrzeitText();
    // A hint with its own title; `immer` shows it even where the user turned
    // hints of that kind off. From any thread.
    virtual void HinweisAnzeigen(const std::wstring& titel, const std::wstring& text, bool immer);
    virtual void HinweisAusblenden();
    // Waits while the main thread's messages keep being processed (the recording countdown).
    virtual bool MillisekundenWarten(int64_t ms);

    // --- control flow, waits and requests (defaults in laufzeit_vorgaben.cpp) ---
    // Local date and time now, as days since 30.12.1899.
    virtual double JetztDatumZeit();
    // Writes one line to the program log.
    virtual void Protokoll(const std::wstring& text);
    // Interpreter thread: a protocol text to the macro's own macro window, or a
    // message to it, sent and handled before the call returns.
    virtual void MakroFensterText(TMakroThread& t, const std::wstring& text);
    virtual void MakroFensterNachricht(TMakroThread& t, uint32_t nachricht, intptr_t wParam, intptr_t lParam);
    // The macro window begins (true) or stops watching the clipboard.
    virtual void ZwischenablageBeobachten(TMakroThread& t, bool an);
    // Starts a program through the shell with the verb "open"; false when it could not be started.
    virtual bool ProgrammOeffnen(const std::wstring& pfad, const std::wstring& argumente, bool sichtbar);
    virtual bool IstFenster(intptr_t fenster);
    // A WM_COPYDATA text with the given dwData; time-limited when zeitlimitMs > 0.
    // False when it did not reach the window.
    virtual bool TextAnFensterSenden(intptr_t ziel, uint32_t kennung, const std::wstring& text, uint32_t zeitlimitMs);
    // Makro_Nachricht: a message to another macro's window (0: none). `art` is the
    // send option as written; a number below WM_USER other than WM_COPYDATA never
    // reaches a window of this process.
    virtual void MakroNachrichtSenden(const std::wstring& art, intptr_t ziel, uint32_t nachricht, int32_t wParam,
                                      int32_t lParam, const std::wstring* copyDataText, uint32_t zeitlimitMs);
    // Pause_Fenster: the window a word or handle stands for, and whether one
    // entry of its data matches.
    virtual bool FensterPasstEintrag(TMakroThread& t, const std::wstring& fenster, int feld, const std::wstring& wert,
                                     bool grossKlein, bool genau);
    // Makro_Tavolex_Beenden, on the main thread.
    virtual void ProgrammBeendenAusloesen();
};

// The host in use (a default host unless one was installed).
MacroHost& Host();
// Installs a host; nullptr restores the default. Not thread-safe: call before macros run.
void HostSetzen(MacroHost* host);

}  // namespace tx::interpreter
