// The Windows side of control flow, waits and requests: sends to the macro's
// own window, starting companion programs, texts to their windows, messages
// between macros and the window test of Pause_Fenster.
#include <windows.h>
#include <shellapi.h>

#include "common/deutsch.h"
#include "common/protokolltext.h"
#include "common/protokolltext_win.h"
#include "common/zahlen.h"
#include "interpreter/win32/fensterroutinen_win.h"
#include "interpreter/fenster/fenstersuche.h"
#include "interpreter/win32/laufzeit_win.h"
#include "interpreter/win32/makrofenster_win.h"
#include "interpreter/kern/makrothread.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

HWND H(intptr_t h) { return reinterpret_cast<HWND>(h); }

}  // namespace

void WinMacroHost::Protokoll(const std::wstring& text) { OutputDebugStringW((L"Tavolex: " + text + L"\n").c_str()); }

void WinMacroHost::MakroFensterText(TMakroThread& t, const std::wstring& text) {
    if (IsWindow(H(t.MakroFenster))) CopyDataSenden(H(t.MakroFenster), nullptr, kProtokollKennung, text);
}

void WinMacroHost::MakroFensterNachricht(TMakroThread& t, uint32_t nachricht, intptr_t wParam, intptr_t lParam) {
    if (nachricht && IsWindow(H(t.MakroFenster))) SendMessageW(H(t.MakroFenster), nachricht, wParam, lParam);
}

void WinMacroHost::ZwischenablageBeobachten(TMakroThread& t, bool an) {
    if (IsWindow(H(t.MakroFenster))) SendMessageW(H(t.MakroFenster), kMakroFensterZwischenablage, an ? 1 : 0, 0);
}

bool WinMacroHost::ProgrammOeffnen(const std::wstring& pfad, const std::wstring& argumente, bool sichtbar) {
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    info.lpVerb = L"open";
    info.lpFile = pfad.c_str();
    info.lpParameters = argumente.c_str();
    info.nShow = sichtbar ? SW_SHOWNORMAL : SW_HIDE;
    return ShellExecuteExW(&info) != FALSE && reinterpret_cast<INT_PTR>(info.hInstApp) > 32;
}

bool WinMacroHost::IstFenster(intptr_t fenster) { return fenster != 0 && IsWindow(H(fenster)); }

bool WinMacroHost::TextAnFensterSenden(intptr_t ziel, uint32_t kennung, const std::wstring& text,
                                       uint32_t zeitlimitMs) {
    if (!IstFenster(ziel)) return false;
    return CopyDataSenden(H(ziel), nullptr, kennung, text,
                          zeitlimitMs ? CopyDataSendeArt::Zeitlimit : CopyDataSendeArt::Senden, zeitlimitMs);
}

void WinMacroHost::MakroNachrichtSenden(const std::wstring& art, intptr_t ziel, uint32_t nachricht, int32_t wParam,
                                        int32_t lParam, const std::wstring* copyDataText, uint32_t zeitlimitMs) {
    if (!IstFenster(ziel)) return;
    if (copyDataText) {
        FensterCopyDataSenden(art, H(ziel), static_cast<ULONG_PTR>(static_cast<uint32_t>(wParam)), *copyDataText,
                              zeitlimitMs);
        return;
    }
    FensterNachrichtSenden(art, H(ziel), nachricht, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam),
                           zeitlimitMs, kTimeOutFlags);
}

bool WinMacroHost::FensterPasstEintrag(TMakroThread& t, const std::wstring& fenster, int feld, const std::wstring& wert,
                                       bool grossKlein, bool genau) {
    HWND w = nullptr;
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
            w = H(t.BrowserFenster);
    }
    TFensterDaten kriterien;
    DatenSatzAusText(kriterien[feld], wert);
    return FensterPasst(HandleAusFenster(w), kriterien, kFensterEintraege[static_cast<size_t>(feld)].Name, grossKlein,
                        genau,
                        [](FensterHandle f, int eintrag) { return FensterEintragLesen(FensterAusHandle(f), eintrag); });
}

void WinMacroHost::ProgrammBeendenAusloesen() {
    if (HWND haupt = FindWindowW(L"TformMainTavolex_II", nullptr)) PostMessageW(haupt, WM_CLOSE, 0, 0);
}

}  // namespace tx::interpreter
