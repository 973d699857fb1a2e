// The other-process desktop the window benchmarks measure on: top-level windows with 19 child controls
// each (every other one a button), owned by a second instance of the benchmark started with
// "--desktop <parent process> [top-level windows]".
#pragma once

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tx::bench {

constexpr int kKinder = 19;

inline std::wstring BereitName(DWORD elternProzess) {
    return L"TxBenchFensterBereit-" + std::to_wstring(elternProzess);
}

// The other process: builds the windows, says so, and answers messages until it is told to quit.
inline int DesktopProzess(DWORD elternProzess, int topLevel) {
    WNDCLASSW k{};
    k.lpfnWndProc = DefWindowProcW;
    k.hInstance = GetModuleHandleW(nullptr);
    k.lpszClassName = L"TxBenchFenster";
    RegisterClassW(&k);
    for (int i = 0; i < topLevel; ++i) {
        wchar_t titel[64];
        swprintf(titel, 64, L"Bench-Fenster %d", i);
        HWND t = CreateWindowW(L"TxBenchFenster", titel, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10 + i * 4, 10 + i * 4, 300,
                               200, nullptr, nullptr, nullptr, nullptr);
        for (int j = 0; j < kKinder; ++j) {
            wchar_t text[64];
            swprintf(text, 64, L"Knopf %d.%d", i, j);
            CreateWindowW(j % 2 ? L"BUTTON" : L"STATIC", text, WS_CHILD | WS_VISIBLE, 5, 5 + j * 8, 80, 8, t, nullptr,
                          nullptr, nullptr);
        }
    }
    // The message queue exists now: the parent may post the quit to this thread.
    MSG m;
    PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE);
    HANDLE bereit = OpenEventW(EVENT_MODIFY_STATE, FALSE, BereitName(elternProzess).c_str());
    if (bereit) {
        SetEvent(bereit);
        CloseHandle(bereit);
    }
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    return 0;
}

// Starts the desktop process and ends it again.
struct Desktop {
    PROCESS_INFORMATION pi{};
    bool laeuft = false;

    explicit Desktop(int topLevel) {
        HANDLE bereit = CreateEventW(nullptr, TRUE, FALSE, BereitName(GetCurrentProcessId()).c_str());
        wchar_t pfad[MAX_PATH];
        GetModuleFileNameW(nullptr, pfad, MAX_PATH);
        std::wstring befehl = L"\"" + std::wstring(pfad) + L"\" --desktop " + std::to_wstring(GetCurrentProcessId()) +
                              L" " + std::to_wstring(topLevel);
        STARTUPINFOW si{};
        si.cb = sizeof si;
        if (CreateProcessW(nullptr, befehl.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
            laeuft = WaitForSingleObject(bereit, 60000) == WAIT_OBJECT_0;
        CloseHandle(bereit);
    }
    ~Desktop() {
        if (!pi.hProcess) return;
        PostThreadMessageW(pi.dwThreadId, WM_QUIT, 0, 0);
        if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
};

// "--desktop <parent> [top-level windows]": runs the desktop process; -1 when these are not its arguments.
inline int DesktopAusArgumenten(int argc, char** argv, int vorgabe) {
    if (argc < 3 || std::string(argv[1]) != "--desktop") return -1;
    const int topLevel = argc >= 4 ? std::atoi(argv[3]) : vorgabe;
    return DesktopProzess(static_cast<DWORD>(std::strtoul(argv[2], nullptr, 10)), topLevel);
}

}  // namespace tx::bench
