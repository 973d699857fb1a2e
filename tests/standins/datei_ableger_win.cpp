// Drops files onto a window from a process of its own: a DROPFILES block (wide names, each ended by
// a zero, the list by a second one) is written into the receiving process, as a drop from the shell
// arrives there, and its address posted with WM_DROPFILES (a fixed global block is its address).
// Arguments: the window handle in decimal, the drop point's client x and y, then the files.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdlib>
#include <cstring>
#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc < 5) return 2;
    HWND ziel = reinterpret_cast<HWND>(static_cast<INT_PTR>(std::wcstoll(argv[1], nullptr, 10)));
    std::wstring liste;
    for (int i = 4; i < argc; ++i) {
        liste += argv[i];
        liste.push_back(L'\0');
    }
    liste.push_back(L'\0');
    const SIZE_T groesse = sizeof(DROPFILES) + liste.size() * sizeof(wchar_t);
    std::string block(groesse, '\0');
    auto* kopf = reinterpret_cast<DROPFILES*>(block.data());
    kopf->pFiles = sizeof(DROPFILES);
    kopf->pt = POINT{_wtoi(argv[2]), _wtoi(argv[3])};
    kopf->fNC = FALSE;
    kopf->fWide = TRUE;
    std::memcpy(block.data() + sizeof(DROPFILES), liste.data(), liste.size() * sizeof(wchar_t));
    DWORD pid = 0;
    GetWindowThreadProcessId(ziel, &pid);
    HANDLE prozess = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, pid);
    if (!prozess) return 3;
    void* dort = VirtualAllocEx(prozess, nullptr, groesse, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    const bool geschrieben = dort && WriteProcessMemory(prozess, dort, block.data(), groesse, nullptr);
    CloseHandle(prozess);
    if (!geschrieben) return 3;
    const bool gesendet = PostMessageW(ziel, WM_DROPFILES, reinterpret_cast<WPARAM>(dort), 0);
    LocalFree(argv);
    return gesendet ? 0 : 4;
}
