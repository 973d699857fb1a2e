// Sends input for the browser tests from a process of its own, as a user's input arrives.
//   EingabeHelfer klick X Y | text TEXT | taste VK | rad DELTA X Y
// Several commands may follow each other; each waits 30 ms after it.
#include <windows.h>

#include <string>
#include <vector>

namespace {

void Senden(std::vector<INPUT> e) { SendInput(static_cast<UINT>(e.size()), e.data(), sizeof(INPUT)); }

INPUT Maus(DWORD flags, int x = 0, int y = 0, DWORD daten = 0) {
    INPUT i{};
    i.type = INPUT_MOUSE;
    i.mi.dx = x;
    i.mi.dy = y;
    i.mi.mouseData = daten;
    i.mi.dwFlags = flags;
    return i;
}

void Bewegen(int x, int y) {
    const int bx = GetSystemMetrics(SM_CXSCREEN) - 1, by = GetSystemMetrics(SM_CYSCREEN) - 1;
    Senden({Maus(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x * 65535 / bx, y * 65535 / by)});
    SetCursorPos(x, y);
}

INPUT Taste(WORD vk, WORD zeichen, bool auf) {
    INPUT i{};
    i.type = INPUT_KEYBOARD;
    i.ki.wVk = vk;
    i.ki.wScan = zeichen;
    i.ki.dwFlags = (zeichen ? KEYEVENTF_UNICODE : 0) | (auf ? KEYEVENTF_KEYUP : 0);
    return i;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    for (int i = 1; i < argc; ++i) {
        const std::wstring b = argv[i];
        if (b == L"klick" && i + 2 < argc) {
            Bewegen(_wtoi(argv[i + 1]), _wtoi(argv[i + 2]));
            Sleep(30);
            Senden({Maus(MOUSEEVENTF_LEFTDOWN), Maus(MOUSEEVENTF_LEFTUP)});
            i += 2;
        } else if (b == L"text" && i + 1 < argc) {
            for (const wchar_t* z = argv[i + 1]; *z; ++z) {
                Senden({Taste(0, *z, false), Taste(0, *z, true)});
                Sleep(10);
            }
            ++i;
        } else if (b == L"taste" && i + 1 < argc) {
            const WORD vk = static_cast<WORD>(_wtoi(argv[i + 1]));
            Senden({Taste(vk, 0, false), Taste(vk, 0, true)});
            ++i;
        } else if (b == L"rad" && i + 3 < argc) {
            Bewegen(_wtoi(argv[i + 2]), _wtoi(argv[i + 3]));
            Sleep(30);
            Senden({Maus(MOUSEEVENTF_WHEEL, 0, 0, static_cast<DWORD>(_wtoi(argv[i + 1])))});
            i += 3;
        }
        Sleep(30);
    }
    LocalFree(argv);
    return 0;
}
