// Stands in for a program that ignores being asked to close: its one window answers WM_CLOSE without
// closing, so only ending the process removes it.
#include <windows.h>

namespace {
LRESULT CALLBACK Proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_CLOSE) return 0;
    return DefWindowProcW(w, msg, wp, lp);
}
}  // namespace

int WINAPI wWinMain(HINSTANCE instanz, HINSTANCE, PWSTR, int) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = instanz;
    wc.lpszClassName = L"TxSchliessenIgnorierer";
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClassW(&wc);
    CreateWindowExW(0, wc.lpszClassName, L"Bleibt offen", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 60, 200, 120, nullptr,
                    nullptr, instanz, nullptr);
    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) DispatchMessageW(&m);
    return 0;
}
