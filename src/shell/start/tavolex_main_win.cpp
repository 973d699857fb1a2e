// Tavolex II main program: the single-instance guard, the program body that
// creates the windows, and the message loop.
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "common/win32/unique_handle.h"
#include "interpreter/kern/platform.h"
#include "shell/basis/dateien_prozesse_win.h"
#include "shell/wiedergabe/formprotokoll_win.h"
#include "shell/start/programmfenster_win.h"
#include "shell/start/shell_platform_win.h"
#include "shell/basis/gedrueckte_tasten.h"
#include "shell/basis/protokoll.h"
#include "ui/form_win.h"

namespace {

// The parameters 1 .. n of the command line.
std::wstring ParameterInAnfuehrungszeichen() {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::wstring text;
    if (argv) {
        for (int i = 1; i < argc; ++i) {
            if (i > 1) text += L" ";
            text += L"\"" + std::wstring(argv[i]) + L"\"";
        }
        LocalFree(argv);
    }
    return text;
}

// True when this is the first instance. A second one hands its parameters to
// the remote-start program and must end.
bool EinzigeInstanz(tx::common::UniqueHandle& mutex) {
    mutex.Reset(CreateMutexW(nullptr, TRUE, L"Tavolex II"));
    const bool schonDa = GetLastError() == ERROR_ALREADY_EXISTS;
    const bool fensterDa = FindWindowW(L"TformMainTavolex_II", L"Tavolex_II") != nullptr;
    if (!schonDa && !fensterDa) return true;
    const std::wstring parameter = ParameterInAnfuehrungszeichen();
    if (!parameter.empty()) {
        const std::wstring quelle = tx::shell::ProgrammOrdner() + L"Quellarin.exe";
        ShellExecuteW(nullptr, L"open", quelle.c_str(), parameter.c_str(), nullptr, SW_SHOW);
    }
    return false;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    tx::common::UniqueHandle mutex;
    if (!EinzigeInstanz(mutex)) return 0;
    tx::shell::ProtokollUmgebungSetzen(
        {tx::common::LokaleZeitJetzt,
         [](const std::wstring& path, const std::wstring& line) { return tx::shell::AnsiZeileAnhaengen(path, line); },
         tx::shell::ProtokollfensterAnhaengen});
    tx::shell::AsyncTastenAbfrageSetzen([](int vk) { return GetAsyncKeyState(vk) != 0; });
    InstallPlatform(&tx::shell::ProgramPlatform());
    int code = 1;
    if (tx::shell::FensterErstellen()) code = tx::ui::RunMessageLoop();
    tx::shell::FensterFreigeben();
    mutex.Reset();  // ExitProcess runs no destructors
    // Macro threads told to stop may still run; the process ends with them.
    ExitProcess(static_cast<UINT>(code));
}
