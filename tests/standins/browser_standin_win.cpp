// A program that starts a browser in the profile folder it is given, says so with the file "bereit"
// in that folder, and then only waits, so that a test can end it by force and see whether its browser
// goes too.
//   BrowserStandin PROFILORDNER
#include <winsock2.h>
#include <windows.h>

#include "webmodule/engine/browser_win.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc < 2) return 2;
    tx::webmodule::BrowserOptionen o;
    o.profilOrdner = argv[1];
    LocalFree(argv);
    tx::webmodule::Browser browser(o);
    if (!browser.Starten()) return 1;
    const std::wstring bereit = o.profilOrdner + L"\\bereit";
    HANDLE datei = CreateFileW(bereit.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (datei != INVALID_HANDLE_VALUE) CloseHandle(datei);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    return 0;
}
