/*
 * Locates the program folder, tests, deletes and appends to files, and launches helper programs in
 * the background. CompanionStarten checks the target with ProgrammOrdner and DateiExistiert,
 * raises gOffeneStarts on the calling thread and leaves the process creation to a detached thread,
 * which lowers the counter again. CompanionStartsAbwarten polls that counter, the only state
 * shared here.
 */
#include "shell/basis/dateien_prozesse_win.h"

#include <windows.h>

#include <atomic>
#include <thread>

#include "common/cp1252.h"
#include "common/win32/unique_handle.h"

namespace tx::shell {

using namespace tx::common;

namespace {
// Companion starts whose process is not made yet.
std::atomic<int> gOffeneStarts{0};
}  // namespace

std::wstring ProgrammOrdner() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        // A path that does not fit is cut and n equals the buffer size, so only a smaller n is a
        // whole path; otherwise the buffer doubles, 260 to 520 and so on.
        DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return L"";
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"" : path.substr(0, slash + 1);
}

bool DateiExistiert(const std::wstring& path) {
    if (path.empty()) return false;
    DWORD a = GetFileAttributesW(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool OrdnerLoeschen(const std::wstring& folder) {
    std::wstring base = folder;
    while (!base.empty() && (base.back() == L'\\' || base.back() == L'/')) base.pop_back();
    // A path of separators alone ends up empty and is refused, as "\*" would list the root of the
    // current drive.
    if (base.empty()) return false;
    WIN32_FIND_DATAW fd;
    if (UniqueFind suche{FindFirstFileW((base + L"\\*").c_str(), &fd)}) {
        do {
            const std::wstring name = fd.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring full = base + L"\\" + name;
            if ((fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                !(fd.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
                OrdnerLoeschen(full);
            } else {
                // DeleteFileW refuses read-only files, so the attributes are reset first.
                SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(full.c_str());
            }
        } while (FindNextFileW(suche.Get(), &fd));
    }
    // Single deletions are not checked: whatever is left makes this call fail, since it removes
    // only empty folders.
    return RemoveDirectoryW(base.c_str()) != 0;
}

bool AnsiZeileAnhaengen(const std::wstring& path, const std::wstring& line) {
    const UniqueHandle h{CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (!h) return false;
    const std::string bytes = Cp1252Encode(line + L"\r\n");
    DWORD written = 0;
    return WriteFile(h.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

void CompanionStarten(const wchar_t* exeName) {
    // A missing companion is not reported.
    if (!DateiExistiert(ProgrammOrdner() + exeName)) return;
    // Started as the system starts a program, hidden, and not waited for: making a process takes the
    // system longer than the program's start-up may wait (the shell, used before, took longer still).
    ++gOffeneStarts;
    // The command line is built before the thread starts, so exeName need not outlive the call. It
    // is quoted for blanks in the path, and mutable because CreateProcessW may write into it.
    std::thread([befehl = L"\"" + ProgrammOrdner() + exeName + L"\""]() mutable {
        STARTUPINFOW si{};
        si.cb = sizeof(si);
        si.dwFlags = STARTF_USESHOWWINDOW;
        si.wShowWindow = SW_HIDE;
        PROCESS_INFORMATION pi{};
        if (CreateProcessW(nullptr, befehl.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
            CloseHandle(pi.hThread);
            CloseHandle(pi.hProcess);
        }
        // Lowered after a failed start too, or the wait would run to its limit.
        --gOffeneStarts;
    }).detach();
}

bool CompanionStartsAbwarten(unsigned long ms) {
    const ULONGLONG ende = GetTickCount64() + ms;
    while (gOffeneStarts.load() > 0) {
        if (GetTickCount64() >= ende) return false;
        Sleep(5);
    }
    return true;
}

}  // namespace tx::shell
