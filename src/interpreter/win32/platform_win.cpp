/*
 * Creates and releases the hidden macro windows and talks to the windows that belong to a macro,
 * above all when it ends. Window creation goes through RunOnMainThread, because a window belongs
 * to the thread that made it and is served by that thread's message loop. Handles are kept as
 * intptr_t, with 0 for none, and are tested with IstFenster before a message goes out, since the
 * window may have closed meanwhile. Texts travel as WM_COPYDATA, other signals as plain messages.
 */
#include "interpreter/win32/platform_win.h"

#include <windows.h>

#include "common/protokolltext.h"
#include "common/protokolltext_win.h"
#include "common/thread.h"
#include "interpreter/win32/eingabe_win.h"
#include "interpreter/win32/fensterroutinen_win.h"
#include "interpreter/win32/makrofenster_win.h"
#include "interpreter/kern/makrothread.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

void KlassenRegistrieren() {
    static bool fertig = false;
    if (fertig) return;
    // The flag has no lock, so calls must stay on one thread, as the constructor's do.
    fertig = true;
    WNDCLASSW k{};
    k.hInstance = GetModuleHandleW(nullptr);
    k.lpfnWndProc = MakroFensterProzedur;
    k.lpszClassName = kMakroFensterKlasse;
    RegisterClassW(&k);
}

// A text to a window; with a time-out the send gives up after it.
void TextSenden(intptr_t ziel, ULONG_PTR kennung, const std::wstring& text, UINT timeout = 0) {
    CopyDataSenden(FensterAusWert(ziel), nullptr, kennung, text,
                   timeout ? CopyDataSendeArt::Zeitlimit : CopyDataSendeArt::Senden, timeout);
}

}  // namespace

Win32Platform::Win32Platform() {
    KlassenRegistrieren();
    DefaultMainThreadCalls();  // created on the main thread
}

Win32Platform::~Win32Platform() = default;

void Win32Platform::RunOnMainThread(const std::function<void()>& f) { DefaultMainThreadCalls().Call(f); }

void Win32Platform::TasteLoslassen(int vk) {
    INPUT e{};
    e.type = INPUT_KEYBOARD;
    e.ki.wVk = static_cast<WORD>(vk);
    e.ki.wScan = static_cast<WORD>(MapVirtualKeyW(static_cast<UINT>(vk), MAPVK_VK_TO_VSC));
    e.ki.dwFlags = KEYEVENTF_KEYUP;
    // The right Ctrl key shares scan code 0x1D with the left one; only the extended flag tells
    // them apart, and likewise for Alt.
    if (vk == VK_RCONTROL || vk == VK_RMENU) e.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    SendInput(1, &e, sizeof(e));
}

void Win32Platform::SperrlisteErneuern(TMakroThread& t) {
    const uint32_t id = Prg().Nachrichten[MSG_SperrListe];
    // While its macro is running, the macro window answers this message with SperrlisteSenden;
    // SendMessageW returns only after that.
    if (id && IstFenster(t.MakroFenster)) SendMessageW(FensterAusWert(t.MakroFenster), id, 0, 0);
}

void Win32Platform::EndeFensterSchliessen(TMakroThread& t) {
    for (const TMakroMeldungInfo& m : t.Meldungsfenster)
        if (IstFenster(m.Fenster)) TextSenden(m.Fenster, 0, L"Schlie\u00DFen");
    if (IstFenster(t.DialogFenster)) {
        TextSenden(t.DialogFenster, kProtokollKennung, L"Schlie\u00DFen");
        // The send above has returned, so a window still there did not close on the text; WM_CLOSE
        // is posted so as not to wait again.
        if (IstFenster(t.DialogFenster)) PostMessageW(FensterAusWert(t.DialogFenster), WM_CLOSE, 0, 0);
    }
    // Limited to 100 ms, so that a hanging browser window cannot hold up the end of the macro.
    if (IstFenster(t.BrowserFenster)) TextSenden(t.BrowserFenster, kProtokollKennung, L"Schlie\u00DFen", 100);
}

void Win32Platform::BrowserSchliessen(TMakroThread& t) {
    // A module still open after "Schließen" gets WM_CLOSE; one that hangs is ended a second later,
    // unless the macro was stopped.
    if (IstFenster(t.BrowserFenster))
        FensterSchliessen(FensterAusWert(t.BrowserFenster), false, false, 0, 1000, [&t] { return t.Beendet(); });
}

void Win32Platform::AufruferFortsetzen(TMakroThread& t) {
    if (IstFenster(t.MakroFenster))
        TextSenden(t.MakroFenster, kProtokollKennung, L"KXWiedergabe_Fortsetzen\r\n" + t.Aufrufer);
}

bool Win32Platform::DebuggerVorhanden(const TMakroThread& t) { return IstFenster(t.DebugFenster); }

void Win32Platform::DebugFensterZeigen(TMakroThread& t, int zeile) {
    const uint32_t id = Prg().Nachrichten[MSG_KXDebugFenster];
    if (id && IstFenster(t.DebugFenster)) SendMessageW(FensterAusWert(t.DebugFenster), id, 1, zeile);
}

void Win32Platform::EingabeMerken(TMakroThread& t) {
    const Punkt p = CursorPosition();
    t.GemerkteMausX = p.x;
    t.GemerkteMausY = p.y;
    t.GemerkterFokus = reinterpret_cast<intptr_t>(FokusFensterLesen());
}

void Win32Platform::EingabeWiederherstellen(TMakroThread& t) {
    // The qualified name reaches the free function; the member of the same name would otherwise
    // hide it.
    interpreter::EingabeSenden(nullptr, true, false, false, t.GemerkteMausX, t.GemerkteMausY, 0, 0, false);
    if (t.GemerkterFokus) FokusSetzen(FensterAusWert(t.GemerkterFokus));
}

void Win32Platform::FensterErstellen(TMakroDaten& daten, TMakroThread& t) {
    HWND makro = nullptr;
    // The lambda writes to a local by reference, so the call must have finished before makro is
    // read.
    RunOnMainThread([&] {
        makro = CreateWindowExW(0, kMakroFensterKlasse, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    });
    if (makro) RunOnMainThread([&] { MakroFensterEinrichten(makro, t.Datei); });
    daten.MakroFormular = reinterpret_cast<intptr_t>(makro);
    t.MakroFenster = daten.MakroFormular;
    // The debugger window comes with its own window class later.
    daten.DebugFormular = 0;
    t.DebugFenster = 0;
}

void Win32Platform::FensterFreigeben(TMakroDaten& daten) {
    // The list is moved out first, so that code run by the sends cannot disturb the loop through
    // daten.Meldungen.
    const std::vector<TMakroMeldung> meldungen = std::move(daten.Meldungen);
    daten.Meldungen.clear();
    for (const TMakroMeldung& m : meldungen)
        if (IstFenster(m.Fenster)) SendMessageW(FensterAusWert(m.Fenster), kMeldungsfensterFreigeben, 0, 0);
    // DestroyWindow works only on the thread that created the window, hence the main thread here.
    // WM_NCDESTROY then frees the window's data.
    if (IstFenster(daten.MakroFormular)) DestroyWindow(FensterAusWert(daten.MakroFormular));
    // The debugger window may be inside one of its own handlers (its abort button, its pop-up menu):
    // it frees itself from a posted message.
    if (IstFenster(daten.DebugFormular))
        PostMessageW(FensterAusWert(daten.DebugFormular), kDebugFensterFreigeben, 0, 0);
    daten.MakroFormular = 0;
    daten.DebugFormular = 0;
}

}  // namespace tx::interpreter
