// The input hooks under load, under Wine on this machine:
//   - the library's callback, timed inside the library's bench build;
//   - SendInput to the entry of the key handler, at idle;
//   - main-thread time of the key and mouse handlers with 8 macros running (4 waiting, 4 recording), with
//     the program's windows made as the program has them, so that the handlers find them as they do there;
//   - a burst of 20,000 moves and 2,000 keys in 2 s: every key arrives, in order, and the queue drains;
//   - loading the library and installing both hooks;
//   - the extra latency from SendInput to WM_KEYDOWN in a window of another program while Tavolex II runs,
//     against the same with two empty low-level hook pairs (what the window system itself costs for the
//     two programs' hooks, the library's and the lock-list program's).
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "messung.h"
#include "common/textdatei.h"
// The step that starts the whole program, as the tests take it.
#include "../tests/support/programmordner_win.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"
#include "interpreter/win32/platform_win.h"
#include "../tests/support/testplattform_win.h"
#include "shell/eingabe/mausereignis_win.h"
#include "shell/start/programmfenster_win.h"
#include "shell/eingabe/systemhook_win.h"
#include "shell/eingabe/tastenereignis_win.h"

using namespace tx;
using tx::bench::Jetzt;

namespace {

double Perzentil(std::vector<double> w, double p) {
    if (w.empty()) return 0;
    std::sort(w.begin(), w.end());
    return w[std::min(w.size() - 1, static_cast<size_t>(p * static_cast<double>(w.size())))];
}

void Zeile(const char* was, const std::vector<double>& w, const char* einheit, double faktor = 1) {
    std::printf("%-58s n=%5zu  p50 %8.3f %s  p99 %8.3f %s\n", was, w.size(), Perzentil(w, 0.5) * faktor, einheit,
                Perzentil(w, 0.99) * faktor, einheit);
}

void Pumpen() {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
}

bool PumpenBis(const std::function<bool()>& f, double ms) {
    const double ende = Jetzt() + ms;
    while (Jetzt() < ende) {
        Pumpen();
        if (f()) return true;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    }
    return f();
}

INPUT Taste(WORD vk, bool los) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = los ? KEYEVENTF_KEYUP : 0;
    return in;
}

INPUT Bewegung(int x, int y) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    in.mi.dx = x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    in.mi.dy = y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    return in;
}

std::wstring Ordner() {
    wchar_t pfad[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, pfad, MAX_PATH);
    std::wstring p = pfad;
    return p.substr(0, p.rfind(L'\\') + 1);
}

// A window of this process that notes when its WM_KEYDOWN arrives, on a thread of its own.
struct Zielfenster {
    std::thread thread;
    std::atomic<HWND> fenster{nullptr};
    std::atomic<double> ankunft{0};
    static inline Zielfenster* self = nullptr;
    Zielfenster() {
        self = this;
        thread = std::thread([this] {
            WNDCLASSW wc{};
            wc.lpfnWndProc = [](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
                if (msg == WM_KEYDOWN && wp == VK_F22) self->ankunft = Jetzt();
                if (msg == WM_CLOSE) {
                    DestroyWindow(h);
                    PostQuitMessage(0);
                    return 0;
                }
                return DefWindowProcW(h, msg, wp, lp);
            };
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.lpszClassName = L"TxBenchZiel";
            RegisterClassW(&wc);
            HWND h = CreateWindowExW(0, wc.lpszClassName, L"Ziel", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 200, 100,
                                     nullptr, nullptr, wc.hInstance, nullptr);
            SetForegroundWindow(h);
            SetFocus(h);
            fenster = h;
            MSG m;
            while (GetMessageW(&m, nullptr, 0, 0) > 0) DispatchMessageW(&m);
        });
        while (!fenster) Sleep(5);
    }
    ~Zielfenster() {
        PostMessageW(fenster, WM_CLOSE, 0, 0);
        thread.join();
    }
    std::vector<double> Messen(int n) {
        std::vector<double> w;
        for (int i = 0; i < n; ++i) {
            SetForegroundWindow(fenster);
            ankunft = 0;
            INPUT in[2] = {Taste(VK_F22, false), Taste(VK_F22, true)};
            const double t0 = Jetzt();
            SendInput(2, in, sizeof(INPUT));
            const double ende = t0 + 500;
            while (ankunft == 0 && Jetzt() < ende) Sleep(0);
            if (ankunft > 0) w.push_back(ankunft - t0);
            Sleep(5);
        }
        return w;
    }
};

// A thread of this process that holds an empty low-level keyboard and mouse hook, as a baseline of what
// any hook costs under this window system.
struct LeererHaken {
    std::thread thread;
    std::atomic<DWORD> id{0};
    LeererHaken() {
        thread = std::thread([this] {
            auto weiter = [](int c, WPARAM w, LPARAM l) -> LRESULT { return CallNextHookEx(nullptr, c, w, l); };
            HHOOK k = SetWindowsHookExW(WH_KEYBOARD_LL, weiter, GetModuleHandleW(nullptr), 0);
            HHOOK m = SetWindowsHookExW(WH_MOUSE_LL, weiter, GetModuleHandleW(nullptr), 0);
            MSG msg;
            PeekMessageW(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
            id = GetCurrentThreadId();
            while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
            if (k) UnhookWindowsHookEx(k);
            if (m) UnhookWindowsHookEx(m);
        });
        while (!id) Sleep(5);
    }
    ~LeererHaken() {
        PostThreadMessageW(id, WM_QUIT, 0, 0);
        thread.join();
    }
};

std::wstring Zeile(const std::wstring& befehl, const std::vector<std::wstring>& args) {
    std::wstring z = L"[0000000000]  " + befehl + L"(";
    for (size_t i = 0; i < args.size(); ++i) z += (i ? L"\u201A " : L"") + args[i];
    return z + L")";
}

}  // namespace

int main() {
    const std::wstring ordner = Ordner();
    tx::test::Win32TestPlatform plattform;
    interpreter::InstallPlatform(&plattform);
    shell::FensterTabelleEinrichten();
    interpreter::TPrg& prg = interpreter::Prg();
    prg.Dirs.Setzen(ordner);
    prg.HotKeys[interpreter::HK_WiedergabeStoppen].Code = VK_F24;

    std::vector<double> eintritt;  // SendInput to the key handler
    double gesendet = 0;
    std::vector<int> tasten;
    bool mitHandler = false;
    std::vector<double> handlerZeit;
    {
        shell::TRQ_SystemHook hook;
        hook.SourceDLL = ordner + L"Tavolex_II.dll";  // the bench build of the library
        hook.Abbruch = [](const std::wstring& text) {
            std::fwprintf(stderr, L"%ls\n", text.c_str());
            ExitProcess(1);
        };
        hook.Hook_OnKeyNative = [&](shell::TRQ_SystemHook&, int code, const std::wstring& name,
                                    shell::TKeyStatus status, shell::TShiftState s) {
            if (gesendet > 0) {
                eintritt.push_back(Jetzt() - gesendet);
                gesendet = 0;
            }
            if (status == shell::TKX_Unten) tasten.push_back(code);
            if (mitHandler) {
                const double t0 = Jetzt();
                shell::TastenEreignisBehandeln(code, name, status, s);
                handlerZeit.push_back(Jetzt() - t0);
            }
        };
        hook.Hook_OnMouseMove = [&](shell::TRQ_SystemHook&, int, shell::TShiftState s, int x, int y) {
            if (mitHandler) {
                const double t0 = Jetzt();
                shell::MausBewegungBehandeln(s, x, y);
                handlerZeit.push_back(Jetzt() - t0);
            }
        };

        const double s0 = Jetzt();
        hook.StartHook(0);
        hook.StartHook(1);
        std::printf("%-58s %8.3f ms\n", "library loaded and both hooks installed", Jetzt() - s0);

        // SendInput to the handler's entry, one key at a time, at idle.
        for (int i = 0; i < 400; ++i) {
            INPUT in = Taste(VK_F23, (i % 2) != 0);
            gesendet = Jetzt();
            SendInput(1, &in, sizeof(INPUT));
            PumpenBis([&] { return gesendet == 0; }, 500);
            gesendet = 0;
            PumpenBis([] { return false; }, 2);
        }
        Zeile("SendInput to key handler entry, idle", eintritt, "ms");

        // The burst: 20,000 moves and 2,000 keys (F13 to F21 in turn) in about 2 s from another thread.
        tasten.clear();
        std::atomic<bool> fertig{false};
        double burstEnde = 0;
        std::thread burst([&] {
            const double start = Jetzt();
            int k = 0;
            for (int schritt = 0; schritt < 1000; ++schritt) {
                std::vector<INPUT> in;
                for (int m = 0; m < 20; ++m) in.push_back(Bewegung(100 + (schritt * 20 + m) % 800, 100 + m * 10));
                for (int t = 0; t < 2; ++t, ++k) {
                    const WORD vk = static_cast<WORD>(VK_F13 + k % 9);
                    in.push_back(Taste(vk, false));
                    in.push_back(Taste(vk, true));
                }
                SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT));
                const double soll = start + 2.0 * (schritt + 1);
                while (Jetzt() < soll) Sleep(0);
            }
            burstEnde = Jetzt();
            fertig = true;
        });
        PumpenBis([&] { return fertig.load(); }, 20000);
        burst.join();
        const bool alle = PumpenBis([&] { return tasten.size() >= 2000; }, 5000);
        const double leer = Jetzt() - burstEnde;
        bool reihenfolge = tasten.size() == 2000;
        for (size_t i = 0; reihenfolge && i < tasten.size(); ++i)
            reihenfolge = tasten[i] == VK_F13 + static_cast<int>(i % 9);
        std::printf("%-58s %zu of 2000 keys, %s, drained %.1f ms after the burst%s\n",
                    "burst of 20,000 moves and 2,000 keys in 2 s", tasten.size(),
                    reihenfolge ? "in order" : "OUT OF ORDER", leer, alle ? "" : " (NOT ALL)");

        // The library's callback, timed inside the library.
        using MessungenFn = int(WINAPI*)(double*, int);
        HMODULE dll = GetModuleHandleW((ordner + L"Tavolex_II.dll").c_str());
        auto messungen =
            dll ? reinterpret_cast<MessungenFn>(reinterpret_cast<void*>(GetProcAddress(dll, "HookMessungen")))
                : nullptr;
        if (messungen) {
            std::vector<double> w(1 << 16);
            w.resize(static_cast<size_t>(messungen(w.data(), static_cast<int>(w.size()))));
            Zeile("library callback (QPC inside the hook)", w, "us");
        }

        // Main-thread time per event with 8 macros: 4 wait for a key that never comes, 4 record.
        std::vector<int> slots;
        for (int i = 0; i < 8; ++i) {
            const std::wstring datei = ordner + L"hook_bench_" + std::to_wstring(i) + L".kx2";
            std::wstring text = L"[Variablen<]\r\n\u00B7a\u00B7\r\n\u00B7b\u00B7\r\n[>Variablen]\r\n[QuellCode<]\r\n";
            if (i < 4)
                text += Zeile(L"Pause_Tastatur", {L"\u2039F20\u203A", L"131", L"\u00ABUnten\u00BB", L"\u00ABNein\u00BB",
                                                  L"\u00ABNein\u00BB", L"\u00ABNein\u00BB", L"\u00ABNein\u00BB",
                                                  L"\u00B7a\u00B7", L"\u00B7b\u00B7"});
            else
                text += Zeile(L"Makro_Aufnahme",
                              {L"\u00ABStart\u00BB",
                               L"\u2039" + ordner + L"hook_bench_aufnahme_" + std::to_wstring(i) + L".kx2\u203A",
                               L"\u00ABJa\u00BB", L"\u00ABJa\u00BB", L"\u00ABJa\u00BB", L"\u00ABNein\u00BB",
                               L"\u00ABNein\u00BB", L"\u00ABNein\u00BB"}) +
                        L"\r\n" +
                        Zeile(L"Pause_Intervall", {L"\u2039"
                                                   L"10\u203A",
                                                   L"\u00ABMinuten\u00BB"});
            text += L"\r\n[>QuellCode]\r\n";
            common::AnsiDateiSchreiben(datei, text);
            slots.push_back(interpreter::MakroStarten(datei, L"", false, false, L""));
        }
        // The windows the handlers look at, made as the program makes them at start-up, all hidden.
        for (const wchar_t* klasse :
             {L"TformAufnahmeTavolex", L"TformWiedergabeTavolex", L"TformWiedergabeListeTavolex",
              L"TformEinstellungenTavolex", L"TformEditorTavolex", L"TformSchnellStartOptionen"})
            shell::FensterDesSatzes(klasse);
        PumpenBis([] { return interpreter::AnzahlAktiveMakros() == 8; }, 5000);
        PumpenBis([] { return false; }, 500);
        std::printf("%-58s %d\n", "macros running", interpreter::AnzahlAktiveMakros());
        mitHandler = true;
        handlerZeit.clear();
        for (int i = 0; i < 500; ++i) {
            INPUT in[3] = {Bewegung(200 + i % 300, 300), Taste(VK_F13, false), Taste(VK_F13, true)};
            SendInput(3, in, sizeof(INPUT));
            PumpenBis([] { return false; }, 4);
        }
        PumpenBis([] { return false; }, 300);
        mitHandler = false;
        Zeile("main-thread time per event, 8 macros (4 wait, 4 record)", handlerZeit, "us", 1000);
        interpreter::AlleMakrosBeenden();
        PumpenBis([] { return interpreter::AnzahlAktiveMakros() == 0; }, 5000);
        hook.StopHook(0);
        hook.StopHook(1);
        shell::FensterFreigeben();
    }

    // Extra latency of another program's key input while Tavolex II runs with its hooks.
    {
        Zielfenster ziel;
        Sleep(200);
        const std::vector<double> ohne = ziel.Messen(300);
        std::vector<double> leer;
        {
            LeererHaken a, b;
            Sleep(200);
            leer = ziel.Messen(300);
        }
        // A copy of the program folder, so that the build's own settings file stays untouched.
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        const std::wstring kopie = std::wstring(temp) + L"tx_hook_bench";
        CreateDirectoryW(kopie.c_str(), nullptr);
        tx::test::ProgrammeKopieren(ordner + L"..", kopie, {L"Tavolex_II.exe", L"TavolexIISperrliste.exe"});
        std::unique_ptr<tx::test::Prozess> programm;
        const double start = Jetzt();
        HWND main = tx::test::ProgrammStarten(programm, kopie);
        if (!programm->ok) {
            std::printf("Tavolex_II.exe did not start\n");
            return 1;
        }
        // The main window hides itself at the end of the start-up.
        while (main && IsWindowVisible(main) && Jetzt() - start < 10000) Sleep(10);
        std::printf("%-58s %8.1f ms\n", "Tavolex II: process start to the end of its start-up", Jetzt() - start);
        Sleep(1000);
        const std::vector<double> mit = ziel.Messen(300);
        Zeile("SendInput to WM_KEYDOWN, without Tavolex II", ohne, "ms");
        Zeile("SendInput to WM_KEYDOWN, two empty hook pairs", leer, "ms");
        Zeile("SendInput to WM_KEYDOWN, with Tavolex II running", mit, "ms");
        std::printf("%-58s p50 %+8.3f ms  p99 %+8.3f ms\n", "extra latency of two empty hook pairs",
                    Perzentil(leer, 0.5) - Perzentil(ohne, 0.5), Perzentil(leer, 0.99) - Perzentil(ohne, 0.99));
        std::printf("%-58s p50 %+8.3f ms  p99 %+8.3f ms\n", "extra latency of Tavolex II",
                    Perzentil(mit, 0.5) - Perzentil(ohne, 0.5), Perzentil(mit, 0.99) - Perzentil(ohne, 0.99));
        if (main) PostMessageW(main, WM_CLOSE, 0, 0);
        programm->WaitExit(10000);
        if (HWND s = FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste"))
            PostMessageW(s, WM_CLOSE, 0, 0);
    }
    return 0;
}
