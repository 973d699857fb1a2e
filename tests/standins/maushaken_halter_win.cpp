// Holds a low-level mouse hook, as the lock-list program does from the program's start, so that the
// tests that move the mouse do so under the condition users have. Started with the pid of the test
// program; ends with it. Signals the event named on its command line once the hook is in place.
#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

LRESULT CALLBACK MausHaken(int code, WPARAM wp, LPARAM lp) { return CallNextHookEx(nullptr, code, wp, lp); }

}  // namespace

int WINAPI wWinMain(HINSTANCE inst, HINSTANCE, PWSTR, int) {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc < 3) return 2;
    const DWORD elternPid = static_cast<DWORD>(std::wcstoul(argv[1], nullptr, 10));
    HANDLE eltern = OpenProcess(SYNCHRONIZE, FALSE, elternPid);
    if (!eltern) return 3;
    HHOOK haken = SetWindowsHookExW(WH_MOUSE_LL, MausHaken, inst, 0);
    if (!haken) return 4;
    if (HANDLE bereit = OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[2])) {
        SetEvent(bereit);
        CloseHandle(bereit);
    }
    // A low-level hook is called on this thread: keep its messages served until the test program ends.
    for (;;) {
        const DWORD r = MsgWaitForMultipleObjects(1, &eltern, FALSE, INFINITE, QS_ALLINPUT);
        if (r != WAIT_OBJECT_0 + 1) break;
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) return 0;
            DispatchMessageW(&msg);
        }
    }
    UnhookWindowsHookEx(haken);
    return 0;
}
