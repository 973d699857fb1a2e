// What a window of another process must be before it is given keys or clicks: in front, at rest, its
// thread's focus in the right control, its menus open. Each is a condition to wait for with WarteBis.
#pragma once

#include <windows.h>

#include <functional>

#include "prozess_win.h"  // by its own name: the benchmarks include this file too

namespace tx::test {

// Limit of a wait for what another program does: generous, since the machine may be busy; a wait
// ends as soon as its condition holds.
constexpr DWORD kLangeWarten = 30000;

// The window's thread as the input sees it: its focus, its active window, its menu.
inline GUITHREADINFO ThreadZustand(HWND fenster) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (GetGUIThreadInfo(GetWindowThreadProcessId(fenster, nullptr), &info)) return info;
    GUITHREADINFO leer{};
    leer.cbSize = sizeof(leer);
    return leer;
}

// The window with its thread's keyboard focus (null: none).
inline HWND FokusVon(HWND fenster) { return ThreadZustand(fenster).hwndFocus; }

// Brings the window to the front and waits until it is the foreground window. The request is repeated
// now and then: the window manager may answer an earlier one after a window that showed meanwhile.
inline bool ImVordergrund(HWND fenster, DWORD ms = kLangeWarten) {
    DWORD gefragt = 0;
    return WarteBis(ms, [&] {
        if (!IsWindow(fenster)) return false;
        if (GetForegroundWindow() == fenster) return true;
        if (gefragt == 0 || GetTickCount() - gefragt > 1000) {
            SetForegroundWindow(fenster);
            gefragt = GetTickCount();
        }
        return false;
    });
}

// Keys sent with SendInput change Wine's key state, not the X server's. When the X focus reaches a
// window (with a window manager a little after the window has become the foreground window; nothing
// in Win32 shows when), Wine takes the key state from the X server again and so lets go of a Ctrl,
// Shift or Alt pressed a moment before: Ctrl+S arrives as a plain S. An action whose effect shows and
// does no harm when repeated is therefore done again until its effect shows: each time the effect is
// given `schritt` ms, all together `ms`.
inline bool WiederholenBis(const std::function<void()>& aktion, const std::function<bool()>& wirkung,
                           DWORD schritt = 2000, DWORD ms = kLangeWarten) {
    const DWORD start = GetTickCount();
    for (;;) {
        aktion();
        const DWORD vergangen = GetTickCount() - start;
        const DWORD rest = vergangen < ms ? ms - vergangen : 0;
        if (WarteBis(rest < schritt ? rest : schritt, wirkung)) return true;
        if (GetTickCount() - start >= ms) return false;
    }
}

// True while the window's thread holds the mouse capture: a press that starts a drag has been taken.
inline bool HatMausCapture(HWND fenster) { return ThreadZustand(fenster).hwndCapture != nullptr; }

// True once the window's thread tracks a menu of this window (its menu bar or a pop-up menu).
inline bool ImMenueModus(HWND fenster) {
    const GUITHREADINFO info = ThreadZustand(fenster);
    return (info.flags & GUI_INMENUMODE) && info.hwndMenuOwner == fenster;
}

// The number of menus (pop-up menus and the drop-downs of a menu bar) the process shows.
inline int SichtbareMenues(DWORD pid) { return static_cast<int>(FensterDerKlasse(pid, L"#32768", true).size()); }

// Waits until the window shows and has kept its place and size for 200 ms: a click aimed while it is
// still being placed lands elsewhere.
inline bool Ruhig(HWND fenster, DWORD ms = kLangeWarten) {
    RECT vorher{};
    GetWindowRect(fenster, &vorher);
    return WarteBis(ms, [&] {
        Sleep(200);
        RECT jetzt{};
        GetWindowRect(fenster, &jetzt);
        const bool ruhig = IsWindowVisible(fenster) && EqualRect(&jetzt, &vorher);
        vorher = jetzt;
        return ruhig;
    });
}

}  // namespace tx::test
