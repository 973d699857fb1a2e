// The window under the mouse, the input focus and the foreground window.
#include "interpreter/win32/fenster_hilfen_win.h"
#include "interpreter/win32/fensterroutinen_win.h"

namespace tx::interpreter {

HWND FensterUnterMaus() {
    POINT p{};
    GetCursorPos(&p);
    return WindowFromPoint(p);
}

HWND FokusFensterLesen() {
    const HWND vorne = GetForegroundWindow();
    const DWORD thread = vorne ? GetWindowThreadProcessId(vorne, nullptr) : 0;
    EingabeVerbindung v(thread);
    return GetFocus();
}

bool FokusSetzen(HWND fenster) {
    if (!fenster || !IsWindow(fenster)) return false;
    HWND oben = fenster;
    for (HWND p = GetParent(oben); p; p = GetParent(p)) oben = p;
    BringWindowToTop(oben);
    // The focus belongs to the input state of the window's thread: share it for the call.
    EingabeVerbindung v(GetWindowThreadProcessId(fenster, nullptr));
    SetFocus(fenster);
    return GetFocus() == fenster;
}

bool FensterInVordergrund(HWND fenster) {
    if (!fenster || !IsWindow(fenster)) return false;
    const HWND vorne = GetForegroundWindow();
    {
        EingabeVerbindung v(vorne ? GetWindowThreadProcessId(vorne, nullptr) : 0);
        EingabeVerbindung z(GetWindowThreadProcessId(fenster, nullptr));
        SetForegroundWindow(fenster);
        BringWindowToTop(fenster);
        ShowWindow(fenster, IsIconic(fenster) ? SW_RESTORE : SW_SHOW);
    }
    return GetForegroundWindow() == fenster;
}

}  // namespace tx::interpreter
