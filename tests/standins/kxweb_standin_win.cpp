// Stands in for the web module in the tests: announces itself to the macro
// window given as its second argument, takes one command at a time and answers
// it from a 50 ms timer. A query command (its last argument is the result
// variable) is answered with the other arguments joined by "|" as its value,
// so that a test sees what arrived; any other command gets the bare reply.
// With TX_STANDIN_HAENGT=1 in its environment it plays a hung module: it
// answers, but neither "Schließen" nor WM_CLOSE closes it. Commands queue up
// and are answered in order; TX_STANDIN_KLICK_MS sets how long the reply of an
// element click takes instead of 50 ms.
#include <windows.h>
#include <shellapi.h>

#include <deque>
#include <string>
#include <vector>

#include "common/notation.h"
#include "common/protokolltext.h"
#include "common/protokolltext_win.h"
#include "common/webbefehle.h"
#include "common/zahlen.h"

using namespace tx::common;

namespace {

constexpr UINT_PTR kStart = 1, kBefehl = 2;
HWND gFenster = nullptr;
HWND gMakroFenster = nullptr;
std::wstring gMakroDatei;
std::deque<std::wstring> gBefehle;
bool gSchliessen = false;
bool gHaengt = false;
UINT gKlickMs = 50;

// The delay of the reply to a command.
UINT Verzoegerung(const std::wstring& text) {
    const std::vector<std::wstring> z = ProtokollTextZerlegen(text);
    const bool klick = z.size() > 27 && z[0] == L"Web_Element_Anpassen" && z[27] == L"Klick ausl\u00F6sen";
    return klick ? gKlickMs : 50;
}

void NaechsterBefehl() {
    if (!gBefehle.empty()) SetTimer(gFenster, kBefehl, Verzoegerung(gBefehle.front()), nullptr);
}

bool IstAbfrage(const std::wstring& befehl) {
    const WebBefehl* b = WebBefehlSuchen(befehl);
    return b && b->abfrage;
}

void Ausfuehren() {
    if (gBefehle.empty()) return;
    std::vector<std::wstring> zeilen = ProtokollTextZerlegen(gBefehle.front());
    gBefehle.pop_front();
    if (zeilen.empty()) return;
    if (zeilen.back() == L"0") zeilen.pop_back();
    const std::wstring befehl = zeilen.front();
    std::vector<std::wstring> antwort{L"KXWeb_Ergebnis"};
    if (IstAbfrage(befehl) && zeilen.size() >= 2) {
        std::wstring wert;
        for (size_t i = 1; i + 1 < zeilen.size(); ++i) wert += (i > 1 ? L"|" : L"") + zeilen[i];
        antwort.push_back(befehl);
        antwort.push_back(wert);
        antwort.push_back(zeilen.back());
    }
    CopyDataSenden(gMakroFenster, gFenster, kProtokollKennung, ProtokollTextBauen(antwort, true));
}

LRESULT CALLBACK FensterProzedur(HWND fenster, UINT nachricht, WPARAM wp, LPARAM lp) {
    switch (nachricht) {
        case WM_COPYDATA: {
            const auto* daten = reinterpret_cast<const COPYDATASTRUCT*>(lp);
            if (!daten || daten->dwData != kProtokollKennung) return FALSE;
            const std::wstring text = CopyDataTextLesen(daten);
            if (text.rfind(L"Schlie\u00DFen", 0) == 0) {
                if (gHaengt) return TRUE;
                gSchliessen = true;
                PostMessageW(fenster, WM_CLOSE, 0, 0);
                return TRUE;
            }
            gBefehle.push_back(text);
            if (gBefehle.size() == 1) NaechsterBefehl();
            return TRUE;
        }
        case WM_TIMER:
            KillTimer(fenster, wp);
            if (wp == kStart)
                SendMessageW(gMakroFenster, RegisterWindowMessageW(L"KXWeb_Initialisierung"),
                             reinterpret_cast<WPARAM>(fenster), 0);
            else if (wp == kBefehl) {
                Ausfuehren();
                NaechsterBefehl();
            }
            return 0;
        case WM_CLOSE:
            if (gHaengt) return 0;
            // Closed by the user: the macro that used it is stopped.
            if (!gSchliessen && IsWindow(gMakroFenster))
                CopyDataSenden(gMakroFenster, fenster, kProtokollKennung, L"KXWiedergabe_Stoppen\r\n" + gMakroDatei);
            DestroyWindow(fenster);
            return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return DefWindowProcW(fenster, nachricht, wp, lp);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instanz, HINSTANCE, PWSTR, int) {
    int anzahl = 0;
    LPWSTR* argumente = CommandLineToArgvW(GetCommandLineW(), &anzahl);
    if (!argumente || anzahl < 3) return 0;
    gMakroDatei = argumente[1];
    const std::optional<int32_t> handle = GanzzahlLesen(Trimmen(argumente[2]));
    LocalFree(argumente);
    if (!handle) return 0;
    gMakroFenster = reinterpret_cast<HWND>(static_cast<intptr_t>(*handle));
    wchar_t haengt[4] = {};
    gHaengt = GetEnvironmentVariableW(L"TX_STANDIN_HAENGT", haengt, 4) == 1 && haengt[0] == L'1';
    wchar_t klickMs[16] = {};
    if (GetEnvironmentVariableW(L"TX_STANDIN_KLICK_MS", klickMs, 16) > 0)
        gKlickMs = static_cast<UINT>(GanzzahlLesen(klickMs).value_or(50));

    WNDCLASSW klasse{};
    klasse.lpfnWndProc = FensterProzedur;
    klasse.hInstance = instanz;
    klasse.lpszClassName = L"TformKXWebStandin";
    RegisterClassW(&klasse);
    gFenster = CreateWindowExW(0, klasse.lpszClassName, L"KXWeb Stand-in", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                               nullptr, instanz, nullptr);
    if (!gFenster) return 1;
    SetTimer(gFenster, kStart, 50, nullptr);
    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    return 0;
}
