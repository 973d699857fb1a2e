// Sends keyboard and mouse input with SendInput from a process of its own, as a user's input
// arrives, for the tests of our windows. Each argument is one step, each followed by 30 ms:
//   klick X Y     moves to a screen point and clicks the left button
//   text TEXT     types the text as Unicode characters
//   taste VK      presses and releases a virtual key (decimal)
//   rad DELTA X Y moves to a screen point and turns the wheel
//   t:TEXT        types the text: letters, digits and blanks as keys (wVk filled), all else as
//                 Unicode characters
//   k:KEY         presses and releases a key by name, with modifiers before it: k:C+Z, k:S+INSERT
//   d:KEY u:KEY   holds or releases a key
//   m:X,Y         moves the mouse to a screen point
//   ld lu         left button down, up; rd ru the right button; 2x a double click
//   w:DELTA       turns the wheel where the mouse is
//   s:MS          waits
#include <windows.h>

#include <cwctype>
#include <map>
#include <string>

namespace {

WORD Taste(const std::wstring& name) {
    static const std::map<std::wstring, WORD> kNamen = {
        {L"ENTER", VK_RETURN}, {L"TAB", VK_TAB},       {L"BACK", VK_BACK},     {L"ESC", VK_ESCAPE},
        {L"SPACE", VK_SPACE},  {L"INSERT", VK_INSERT}, {L"DELETE", VK_DELETE}, {L"DOWN", VK_DOWN},
        {L"UP", VK_UP},        {L"LEFT", VK_LEFT},     {L"RIGHT", VK_RIGHT},   {L"HOME", VK_HOME},
        {L"END", VK_END},      {L"PRIOR", VK_PRIOR},   {L"NEXT", VK_NEXT},     {L"CONTROL", VK_CONTROL},
        {L"SHIFT", VK_SHIFT},  {L"MENU", VK_MENU},     {L"F5", VK_F5},
        {L"F12", VK_F12}};
    const auto it = kNamen.find(name);
    if (it != kNamen.end()) return it->second;
    return name.size() == 1 ? static_cast<WORD>(std::towupper(name[0])) : 0;
}

bool Erweitert(WORD vk) {
    switch (vk) {
        case VK_INSERT:
        case VK_DELETE:
        case VK_HOME:
        case VK_END:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN: return true;
        default: return false;
    }
}

void TasteSenden(WORD vk, bool hoch) {
    INPUT e{};
    e.type = INPUT_KEYBOARD;
    e.ki.wVk = vk;
    e.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    e.ki.dwFlags = (hoch ? KEYEVENTF_KEYUP : 0u) | (Erweitert(vk) ? KEYEVENTF_EXTENDEDKEY : 0u);
    SendInput(1, &e, sizeof e);
}

void ZeichenSenden(wchar_t c) {
    INPUT e[2] = {};
    for (int i = 0; i < 2; ++i) {
        e[i].type = INPUT_KEYBOARD;
        e[i].ki.wScan = c;
        e[i].ki.dwFlags = KEYEVENTF_UNICODE | (i ? KEYEVENTF_KEYUP : 0u);
    }
    SendInput(2, e, sizeof e[0]);
}

void Maus(DWORD flags, int daten = 0) {
    INPUT e{};
    e.type = INPUT_MOUSE;
    e.mi.dwFlags = flags;
    e.mi.mouseData = static_cast<DWORD>(daten);
    SendInput(1, &e, sizeof e);
}

void Bewegen(int x, int y) {
    INPUT e{};
    e.type = INPUT_MOUSE;
    e.mi.dx = MulDiv(x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    e.mi.dy = MulDiv(y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    e.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &e, sizeof e);
    // While a low-level mouse hook runs, Wine does not move the X pointer for an injected move.
    SetCursorPos(x, y);
}

void Tippen(const std::wstring& text) {
    for (wchar_t c : text) {
        if ((c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') || c == L' ') {
            const WORD vk = static_cast<WORD>(c == L' ' ? VK_SPACE : std::towupper(c));
            TasteSenden(vk, false);
            TasteSenden(vk, true);
        } else if (c >= L'A' && c <= L'Z') {
            TasteSenden(VK_SHIFT, false);
            TasteSenden(static_cast<WORD>(c), false);
            TasteSenden(static_cast<WORD>(c), true);
            TasteSenden(VK_SHIFT, true);
        } else {
            ZeichenSenden(c);
        }
        Sleep(15);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    for (int i = 1; i < argc; ++i) {
        const std::wstring a = argv[i];
        const std::wstring wert = a.size() > 2 && a[1] == L':' ? a.substr(2) : L"";
        if (a == L"klick" && i + 2 < argc) {
            Bewegen(_wtoi(argv[i + 1]), _wtoi(argv[i + 2]));
            Sleep(30);
            Maus(MOUSEEVENTF_LEFTDOWN);
            Maus(MOUSEEVENTF_LEFTUP);
            i += 2;
        } else if (a == L"text" && i + 1 < argc) {
            for (const wchar_t* z = argv[i + 1]; *z; ++z) {
                ZeichenSenden(*z);
                Sleep(10);
            }
            ++i;
        } else if (a == L"taste" && i + 1 < argc) {
            const WORD vk = static_cast<WORD>(_wtoi(argv[i + 1]));
            TasteSenden(vk, false);
            TasteSenden(vk, true);
            ++i;
        } else if (a == L"rad" && i + 3 < argc) {
            Bewegen(_wtoi(argv[i + 2]), _wtoi(argv[i + 3]));
            Sleep(30);
            Maus(MOUSEEVENTF_WHEEL, _wtoi(argv[i + 1]));
            i += 3;
        } else if (a.rfind(L"t:", 0) == 0) {
            Tippen(wert);
        } else if (a.rfind(L"k:", 0) == 0) {
            std::wstring rest = wert;
            std::wstring mods;
            while (rest.size() > 2 && rest[1] == L'+') {
                mods += rest[0];
                rest.erase(0, 2);
            }
            for (wchar_t m : mods) TasteSenden(m == L'C' ? VK_CONTROL : m == L'S' ? VK_SHIFT : VK_MENU, false);
            const WORD vk = Taste(rest);
            TasteSenden(vk, false);
            TasteSenden(vk, true);
            for (auto it = mods.rbegin(); it != mods.rend(); ++it)
                TasteSenden(*it == L'C' ? VK_CONTROL : *it == L'S' ? VK_SHIFT : VK_MENU, true);
        } else if (a.rfind(L"d:", 0) == 0) {
            TasteSenden(Taste(wert), false);
        } else if (a.rfind(L"u:", 0) == 0) {
            TasteSenden(Taste(wert), true);
        } else if (a.rfind(L"m:", 0) == 0) {
            const std::size_t komma = wert.find(L',');
            Bewegen(std::stoi(wert.substr(0, komma)), std::stoi(wert.substr(komma + 1)));
        } else if (a == L"ld") {
            Maus(MOUSEEVENTF_LEFTDOWN);
        } else if (a == L"lu") {
            Maus(MOUSEEVENTF_LEFTUP);
        } else if (a == L"rd") {
            Maus(MOUSEEVENTF_RIGHTDOWN);
        } else if (a == L"ru") {
            Maus(MOUSEEVENTF_RIGHTUP);
        } else if (a == L"2x") {
            Maus(MOUSEEVENTF_LEFTDOWN);
            Maus(MOUSEEVENTF_LEFTUP);
            Sleep(20);
            Maus(MOUSEEVENTF_LEFTDOWN);
            Maus(MOUSEEVENTF_LEFTUP);
        } else if (a.rfind(L"w:", 0) == 0) {
            Maus(MOUSEEVENTF_WHEEL, std::stoi(wert));
        } else if (a.rfind(L"s:", 0) == 0) {
            Sleep(static_cast<DWORD>(std::stoi(wert)));
        }
        Sleep(30);
    }
    LocalFree(argv);
    return 0;
}
