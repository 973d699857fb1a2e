// KXBrowser, the web module. It serves one running macro and is started with the macro's path and the
// handle of its macro window; started without them it has nobody to serve and ends at once.
#include <winsock2.h>
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "ui/form_win.h"
#include "webmodule/engine/maschinen_warten_win.h"
#include "webmodule/formmain_win.h"
#include "webmodule/inspektor_win.h"
#include "webmodule/zoom_win.h"
#include "webmodule/modulstart.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::vector<std::wstring> argumente;
    for (int i = 1; argv && i < argc; ++i) argumente.emplace_back(argv[i]);
    if (argv) LocalFree(argv);
    const tx::webmodule::StartArgumente start = tx::webmodule::StartArgumenteLesen(argumente);
    if (start.beenden) return 0;

    wchar_t pfad[MAX_PATH * 2] = {};
    GetModuleFileNameW(nullptr, pfad, MAX_PATH * 2);
    tx::webmodule::TformMainSitorra hauptfenster(start, tx::webmodule::ProgrammOrdnerVon(pfad));
    if (!hauptfenster.Create()) return 1;
    tx::webmodule::TformTools tools(hauptfenster);
    tx::webmodule::TformZoom zoom(hauptfenster);
    tx::webmodule::WerkzeugeVerbinden(hauptfenster, tools, zoom);
    hauptfenster.Anzeigen();
    // F12 released anywhere in the module, also while it waits for its browser.
    auto f12 = [&hauptfenster](const MSG& m) {
        if (m.message == WM_KEYUP && m.wParam == VK_F12) hauptfenster.F12Losgelassen();
    };
    tx::webmodule::WartenNachrichtenBeobachter() = f12;
    const int ergebnis = tx::ui::RunMessageLoop(f12);
    tx::webmodule::WartenNachrichtenBeobachter() = nullptr;
    return ergebnis;
}
