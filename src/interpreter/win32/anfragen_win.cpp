// The Windows side of control flow, waits and requests: sends to the macro's own window, the log,
// the window test of Pause_Fenster and the end of the program.
#include <windows.h>
#include <shellapi.h>

#include "common/deutsch.h"
#include "common/protokolltext.h"
#include "common/protokolltext_win.h"
#include "common/zahlen.h"
#include "interpreter/win32/fensterroutinen_win.h"
#include "interpreter/fenster/fenstersuche.h"
#include "interpreter/win32/platform_win.h"
#include "interpreter/win32/makrofenster_win.h"
#include "interpreter/kern/makrothread.h"

namespace tx::interpreter {

using namespace tx::common;

void Win32Platform::Protokoll(const std::wstring& text) { OutputDebugStringW((L"Tavolex: " + text + L"\n").c_str()); }

// Returns whether the start succeeded, even if no window takes over the process. The process
// handle has one owner at the end: the macro window if it answers 1, otherwise this method, which
// closes it.
bool Win32Platform::BegleiterStarten(TMakroThread& t, Begleitprogramm programm, const std::wstring& pfad,
                                     const std::wstring& parameter, int anzeige) {
    // Quoted so that a path with blanks stays one file name.
    const std::wstring datei = L"\"" + pfad + L"\"";
    SHELLEXECUTEINFOW sei{};
    sei.cbSize = sizeof sei;
    // The first flag makes the call hand back a process handle that has to be closed, the second
    // suppresses the system's error dialogs.
    sei.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    sei.lpVerb = L"open";
    sei.lpFile = datei.c_str();
    sei.lpParameters = parameter.empty() ? nullptr : parameter.c_str();
    sei.nShow = anzeige;
    if (!ShellExecuteExW(&sei)) return false;
    // A successful start may yield no handle, for example when no new process was created.
    if (!sei.hProcess) return true;
    // Lives on the stack, which works only because SendMessageW returns after the window has
    // handled the message; a posted message would find it gone.
    BegleiterProzess p{sei.hProcess, pfad};
    // The macro window watches it from now on; without one nobody waits for it.
    if (!IsWindow(FensterAusWert(t.MakroFenster)) ||
        SendMessageW(FensterAusWert(t.MakroFenster), kMakroFensterBegleiter, static_cast<WPARAM>(programm),
                     reinterpret_cast<LPARAM>(&p)) != 1)
        CloseHandle(sei.hProcess);
    return true;
}

void Win32Platform::MakroFensterText(TMakroThread& t, const std::wstring& text) {
    if (IsWindow(FensterAusWert(t.MakroFenster)))
        common::CopyDataSenden(FensterAusWert(t.MakroFenster), nullptr, kProtokollKennung, text);
}

void Win32Platform::MakroFensterNachricht(TMakroThread& t, uint32_t nachricht, intptr_t wParam, intptr_t lParam) {
    // Message 0 stands for no message. The send blocks the calling thread until the window has
    // processed it.
    if (nachricht && IsWindow(FensterAusWert(t.MakroFenster)))
        SendMessageW(FensterAusWert(t.MakroFenster), nachricht, wParam, lParam);
}

void Win32Platform::ZwischenablageBeobachten(TMakroThread& t, bool an) {
    if (IsWindow(FensterAusWert(t.MakroFenster)))
        SendMessageW(FensterAusWert(t.MakroFenster), kMakroFensterZwischenablage, an ? 1 : 0, 0);
}

// feld indexes both the criteria and kFensterEintraege, so it must be a valid entry number.
bool Win32Platform::FensterPasstEintrag(TMakroThread& t, const std::wstring& fenster, int feld,
                                        const std::wstring& wert, bool grossKlein, bool genau) {
    HWND w = nullptr;
    // A text that reads as an integer is taken as a window handle; others are compared as keywords
    // regardless of case. An unknown word leaves w null, and the test still runs with that.
    if (const std::optional<int32_t> h = GanzzahlLesen(fenster)) {
        w = FensterAusHandle(*h);
    } else {
        const std::wstring wort = GrossSchreiben(fenster);
        if (wort == L"DESKTOP")
            w = GetDesktopWindow();
        else if (wort == L"FENSTER IM VORDERGRUND")
            w = GetForegroundWindow();
        else if (wort == L"FENSTER UNTER MAUSPOSITION")
            w = FensterUnterMaus();
        else if (wort == L"FENSTER MIT EINGABEFOKUS")
            w = FokusFensterLesen();
        else if (wort == L"KXWEBBROWSER")
            w = FensterAusWert(t.BrowserFenster);
    }
    // Starts at the defaults, and only the requested entry is set from the text.
    TFensterDaten kriterien;
    DatenSatzAusText(kriterien[feld], wert);
    // The lambda converts the handle value back to an HWND to read an entry of the window.
    return FensterPasst(HandleAusFenster(w), kriterien, kFensterEintraege[static_cast<size_t>(feld)].Name, grossKlein,
                        genau,
                        [](FensterHandle f, int eintrag) { return FensterEintragLesen(FensterAusHandle(f), eintrag); });
}

// Finds the main window by its class, whatever its title, and posts the close request, so the
// caller does not wait for the program to end. Without such a window nothing happens.
void Win32Platform::ProgrammBeendenAusloesen() {
    if (HWND haupt = FindWindowW(L"TformMainTavolex_II", nullptr)) PostMessageW(haupt, WM_CLOSE, 0, 0);
}

}  // namespace tx::interpreter
