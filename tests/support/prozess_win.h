// Test programs started as processes of their own, and waiting for what they do.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace tx::test {

// A started program; ended by force if it still runs when the test is done with it.
struct Prozess {
    PROCESS_INFORMATION pi{};
    bool ok = false;
    DWORD fehler = 0;  // GetLastError() of a failed start, for the test's message
    // `befehlszeile` is passed as it stands (quote the program's path yourself); an empty `ordner`
    // keeps the test's current folder.
    explicit Prozess(const std::wstring& befehlszeile, const std::wstring& ordner = L"") {
        STARTUPINFOW si{};
        si.cb = sizeof(si);
        // On a busy machine a start can fail once with ERROR_INTERNAL_ERROR (the new process could not
        // be set up) although nothing is wrong with the program; a missing program fails every time.
        for (int versuch = 0; versuch < 5 && !ok; ++versuch) {
            if (versuch > 0) Sleep(200 * versuch);
            std::wstring cmd = befehlszeile;
            ok = CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                ordner.empty() ? nullptr : ordner.c_str(), &si, &pi) != 0;
            fehler = ok ? 0 : GetLastError();
            if (!ok && fehler != ERROR_INTERNAL_ERROR) break;
        }
    }
    Prozess(const Prozess&) = delete;
    Prozess& operator=(const Prozess&) = delete;
    ~Prozess() {
        if (!ok) return;
        if (WaitForSingleObject(pi.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(pi.hProcess, 99);
            WaitForSingleObject(pi.hProcess, 5000);
        }
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }
    // The exit code, or STILL_ACTIVE when the program has not ended within `ms`.
    DWORD WaitExit(DWORD ms) {
        if (WaitForSingleObject(pi.hProcess, ms) != WAIT_OBJECT_0) return STILL_ACTIVE;
        DWORD code = 0;
        GetExitCodeProcess(pi.hProcess, &code);
        return code;
    }
};

// The top-level windows of the class `klasse` that process `pid` has, in Z order (only the visible ones
// when `nurSichtbare`).
inline std::vector<HWND> FensterDerKlasse(DWORD pid, const wchar_t* klasse, bool nurSichtbare) {
    struct Suche {
        DWORD pid;
        const wchar_t* klasse;
        bool nurSichtbare;
        std::vector<HWND> gefunden;
    } suche{pid, klasse, nurSichtbare, {}};
    EnumWindows(
        [](HWND h, LPARAM lp) -> BOOL {
            auto* s = reinterpret_cast<Suche*>(lp);
            DWORD p = 0;
            GetWindowThreadProcessId(h, &p);
            wchar_t k[64] = {};
            if (p == s->pid && (!s->nurSichtbare || IsWindowVisible(h)) && GetClassNameW(h, k, 64) &&
                lstrcmpW(k, s->klasse) == 0)
                s->gefunden.push_back(h);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&suche));
    return suche.gefunden;
}

// The first of them, or nullptr.
inline HWND ErstesFensterDerKlasse(DWORD pid, const wchar_t* klasse, bool nurSichtbare) {
    const std::vector<HWND> f = FensterDerKlasse(pid, klasse, nurSichtbare);
    return f.empty() ? nullptr : f.front();
}

inline std::wstring InAnfuehrungszeichen(const std::wstring& pfad) { return L"\"" + pfad + L"\""; }

// Polls every 20 ms; true as soon as `f` holds, else the last answer after `ms`.
inline bool WarteBis(DWORD ms, const std::function<bool()>& f) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < ms; Sleep(20))
        if (f()) return true;
    return f();
}

// What a message loop does with a message before it is dispatched: true when it has handled it.
using NachrichtenFilter = std::function<bool(MSG&)>;

// Handles the messages waiting for this thread; those `filter` handles are not dispatched.
inline void Pumpen(const NachrichtenFilter& filter = nullptr) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (filter && filter(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Like WarteBis, handling this thread's messages while it waits: true as soon as `bedingung` holds, else
// its last answer after `ms`. Without a condition it handles the messages for `ms` and gives true.
inline bool PumpenBis(const std::function<bool()>& bedingung, int ms = 10000,
                      const NachrichtenFilter& filter = nullptr) {
    const DWORD start = GetTickCount();
    for (;;) {
        Pumpen(filter);
        if (bedingung && bedingung()) return true;
        if (GetTickCount() - start > static_cast<DWORD>(ms)) return bedingung ? bedingung() : true;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

// True when the file is there and no one has it open for writing: its writer is done with it.
inline bool DateiGeschlossen(const std::wstring& pfad) {
    HANDLE h = CreateFileW(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    CloseHandle(h);
    return true;
}

inline HWND WarteAufFenster(const wchar_t* klasse, const wchar_t* titel, DWORD ms) {
    HWND gefunden = nullptr;
    WarteBis(ms, [&] { return (gefunden = FindWindowW(klasse, titel)) != nullptr; });
    return gefunden;
}

// The top-level window of a class and caption (null: any) that belongs to the process.
inline HWND FensterVon(DWORD pid, const wchar_t* klasse, const wchar_t* titel) {
    HWND w = nullptr;
    while ((w = FindWindowExW(nullptr, w, klasse, titel)) != nullptr) {
        DWORD p = 0;
        GetWindowThreadProcessId(w, &p);
        if (p == pid) return w;
    }
    return nullptr;
}

// Opens the tray menu of the program whose main window is `main` and clicks its entry number
// `eintrag` (0: the first below the header), once the menu is shown and has become the active window
// (the program activates it; an activation still on its way when the click comes can cancel the press).
// False when the menu did not show.
inline bool TrayEintragWaehlen(DWORD pid, HWND main, int eintrag) {
    constexpr UINT kTrayNachricht = WM_APP + 23;  // the main window's tray icon callback
    PostMessageW(main, kTrayNachricht, 0, WM_LBUTTONDOWN);
    HWND menue = nullptr;
    DWORD gefragt = 0;
    if (!WarteBis(30000, [&] {
            menue = FensterVon(pid, L"TformMenueTavolex", nullptr);
            if (!menue || !IsWindowVisible(menue)) return false;
            if (GetForegroundWindow() == menue) return true;
            // As a user's click on the menu would: asked again should the window manager not have granted it.
            if (gefragt == 0 || GetTickCount() - gefragt > 1000) {
                if (gefragt != 0) SetForegroundWindow(menue);
                gefragt = GetTickCount();
            }
            return false;
        }))
        return false;
    HWND knoepfe = FindWindowExW(menue, nullptr, L"TCategoryButtons", nullptr);
    if (!knoepfe) return false;
    const LPARAM stelle = MAKELPARAM(40, 22 + eintrag * 24 + 12);
    PostMessageW(knoepfe, WM_LBUTTONDOWN, MK_LBUTTON, stelle);
    PostMessageW(knoepfe, WM_LBUTTONUP, 0, stelle);
    return true;
}

// TrayEintragWaehlen, again until `wirkung` holds, for an entry that may be chosen twice (one that shows a
// window). The press takes the mouse capture; when the program handles it before the release is posted,
// the pointer resting outside the menu (where the test left it) makes the menu hide itself as the mouse
// leaves it, which drops the press, as a user's click would be dropped by a menu closing under it.
inline bool TrayEintragWaehlenBis(DWORD pid, HWND main, int eintrag, const std::function<bool()>& wirkung) {
    for (int versuch = 1; versuch <= 5; ++versuch) {
        if (!TrayEintragWaehlen(pid, main, eintrag)) return false;
        if (WarteBis(versuch < 5 ? 10000 : 30000, wirkung)) return true;
    }
    return false;
}

}  // namespace tx::test
