// KXBrowser, the web module. It serves one running macro and is started with the macro's path and the
// handle of its macro window; started without them it has nobody to serve and ends at once.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv) LocalFree(argv);
    if (argc < 3) return 0;
    return 0;
}
