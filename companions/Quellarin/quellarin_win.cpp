// The remote-start program: shows its parameters as the text of its window
// until the main program has read them and closes it.
#include <windows.h>
#include <shellapi.h>

#include <string>

namespace {

LRESULT CALLBACK FensterProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        // Closing runs in two steps: destroying the window brings WM_DESTROY, whose quit message
        // ends the loop in wWinMain. Without it the process would live on with no window.
        case WM_CLOSE: DestroyWindow(hwnd); return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return DefWindowProcW(hwnd, msg, wp, lp);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::wstring text;
    if (argv) {
        // Starts at 1 to skip the program name. The arguments are joined without a separator, so
        // `a "b c"` becomes "ab c".
        for (int i = 1; i < argc; ++i) text += argv[i];
        LocalFree(argv);
    }
    WNDCLASSW wc{};
    wc.lpfnWndProc = FensterProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"TformTavolex2Quellarin";
    if (!RegisterClassW(&wc)) return 1;
    HWND hwnd =
        CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, text.c_str(), WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
                        CW_USEDEFAULT, CW_USEDEFAULT, 360, 80, nullptr, nullptr, instance, nullptr);
    if (!hwnd) return 1;
    // Only a request to start hidden is honoured; any other show mode displays the window without
    // taking the focus from the active one.
    ShowWindow(hwnd, show == SW_HIDE ? SW_HIDE : SW_SHOWNOACTIVATE);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
