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
    // Lines of a macro file (Windows-1252); nullopt when it cannot be read.
    virtual std::optional<std::vector<std::wstring>> LoadLines(const std::wstring& path);
    virtual bool FileExists(const std::wstring& path);
    // Writes a Windows-1252 text file; false on failure.
    virtual bool SaveText(const std::wstring& path, const std::wstring& text);
    // Runs f on the main thread and waits for it (runs it at once on the main thread itself).
    virtual void RunOnMainThread(const std::function<void()>& f);
    // Identifier of a registered window message.
    virtual uint32_t RegisterMessage(const std::wstring& name);

    // Breakpoint and single step: shows the debugger window at the line.
    virtual void DebugStop(TMakroThread& t, int zeile);
    // Remembers / restores mouse position and focused window around a debugger stop.
    virtual void EingabeMerken(TMakroThread& t);
    virtual void EingabeWiederherstellen(TMakroThread& t);

    // End of a macro, interpreter-thread steps.
    virtual void TasteLoslassen(int vk);
    virtual void SperrlisteErneuern(TMakroThread& t);       // to the macro window
    virtual void EndeFensterSchliessen(TMakroThread& t);    // message, dialog and browser windows
    virtual void BrowserSchliessen(TMakroThread& t);        // web module still open after the wait
    virtual void AufruferFortsetzen(TMakroThread& t);       // "KXWiedergabe_Fortsetzen" to the macro window

    // --- main thread ---
    // A playback hint with the title "Tavolex - Wiedergabe".
    virtual void Hinweis(const std::wstring& text, bool fehler);
    virtual void SperrlisteSenden();
    virtual bool MakroVersionPruefen(const std::wstring& datei);
    virtual bool EditorTextLeer();
    // Creates the hidden macro window and the debugger window of a starting macro.
    virtual void FensterErstellen(TMakroDaten& daten, TMakroThread& t);
    // Creates the run-time window of one designed message; returns its handle.
    virtual intptr_t MeldungsfensterErstellen(TMakroDaten& daten, int slot, int index);
    virtual void MeldungErstellen(TMakroDaten& daten, int slot, intptr_t fenster, const std::wstring& name);
    // Releases the macro window, the debugger window and the message list of a
    // slot whose macro has ended; zeroes the handles.
    virtual void FensterFreigeben(TMakroDaten& daten);
    // The list of running macros.
    virtual bool ListeSichtbar();
    virtual void ListeZeigen(const std::vector<std::wstring>& aktiv, const std::vector<std::wstring>& pausiert);
    // The recent-start list of the playback window changed.
    virtual void ZuletztGestartetGeaendert();
    // Current time in the long time format, for position marks.
    virtual std::wstring UhrzeitText();
};

// The host in use (a default host unless one was installed).
MacroHost& Host();
// Installs a host; nullptr restores the default. Not thread-safe: call before macros run.
void HostSetzen(MacroHost* host);
