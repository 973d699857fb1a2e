// Files, folders, processes and program starts of the Win32 platform: the shell's silent file
// operations, the file system of the path resolution, Toolhelp and ShellExecuteEx.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>
#include <tlhelp32.h>

#include "interpreter/system/startzeile.h"
#include "interpreter/win32/platform_win.h"
#include "common/datumzeit.h"
#include "common/deutsch.h"
#include "common/notation.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

// Holds no data: every answer comes from a fresh system call, so the one constant object in Fs()
// can be shared by all callers.
class WinDateisystem : public Dateisystem {
public:
    bool DateiExistiert(const std::wstring& p) const override {
        if (p.empty()) return false;
        const DWORD a = GetFileAttributesW(p.c_str());
        return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
    }
    bool OrdnerExistiert(const std::wstring& p) const override {
        if (p.empty()) return false;
        std::wstring q = p;
        if (q.size() == 2 && q[1] == L':') q += L'\\';  // "C:" alone would name the current folder of C:
        const DWORD a = GetFileAttributesW(q.c_str());
        // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a missing path
        // would pass as a folder.
        return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
    }
    bool DateiAnlegbar(const std::wstring& p) const override {
        if (p.empty() || p.back() == L'\\') return false;
        // The answer is found by really creating the file. CREATE_NEW fails if the name already
        // exists, so an existing file gives false, and the delete-on-close flag removes the trial
        // file again at CloseHandle.
        HANDLE h = CreateFileW(p.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (h == INVALID_HANDLE_VALUE) return false;
        CloseHandle(h);
        return true;
    }
    DatumZeit Jetzt() const override { return LokaleZeitJetzt(); }
};

// Takes off one closing backslash at most: "C:\A\" becomes "C:\A" and "C:\" becomes "C:", while a
// lone backslash stays.
std::wstring OhneSchraegstrich(const std::wstring& p) {
    if (p.size() > 1 && p.back() == L'\\') return p.substr(0, p.size() - 1);
    return p;
}

// Shell paths end with two zero characters.
std::wstring ShellListe(const std::wstring& p) {
    std::wstring r = OhneSchraegstrich(p);
    r.push_back(L'\0');
    r.push_back(L'\0');
    return r;
}

// Common path of copy, move, rename and delete; ziel is null for a delete. Relative paths are
// refused because the shell would resolve them against the current folder of the process.
bool ShellOperation(UINT art, const std::wstring& quelle, const std::wstring* ziel, bool papierkorb) {
    if (quelle.empty() || !IstAbsoluterPfad(quelle)) return false;
    if (ziel && (ziel->empty() || !IstAbsoluterPfad(*ziel))) return false;
    // op keeps only pointers into von and nach, so both strings must live until SHFileOperationW
    // has returned.
    const std::wstring von = ShellListe(quelle);
    const std::wstring nach = ziel ? ShellListe(*ziel) : std::wstring();
    SHFILEOPSTRUCTW op{};
    op.hwnd = nullptr;
    op.wFunc = art;
    op.pFrom = von.c_str();
    op.pTo = ziel ? nach.c_str() : nullptr;
    // Nobody is asked anything: existing targets are replaced and missing target folders are
    // created without a question.
    op.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_NOCONFIRMMKDIR;
    // For a delete this flag means the recycle bin; for the other operations it only lets the
    // shell record undo information.
    if (papierkorb) op.fFlags |= FOF_ALLOWUNDO;
    const int r = SHFileOperationW(&op);
    // The call can return zero although part of the work was aborted, so both results have to be
    // good.
    return r == 0 && !op.fAnyOperationsAborted;
}

// Milliseconds since the system started, which changes to the clock do not disturb;
// WinDateisystem::Jetzt gives the local date and time instead.
unsigned long long Jetzt() { return GetTickCount64(); }

// Waits for a process in slices, handling the calling thread's messages in between.
void ProzessAbwarten(HANDLE prozess, DWORD scheibe, long long zeitlimitMs, const std::function<bool()>& abbrechen) {
    const unsigned long long start = Jetzt();
    for (;;) {
        if (abbrechen && abbrechen()) return;
        // A limit of zero or less means no limit. It is tested once per pass, so the wait can
        // overrun: with slices of 100 ms, a limit of 250 ms and no messages, it ends at about 300
        // ms.
        if (zeitlimitMs > 0 && static_cast<long long>(Jetzt() - start) > zeitlimitMs) return;
        // Returns early when the process ends or a message arrives. A message and an elapsed slice
        // both fall through to the message loop below, which keeps this thread's windows
        // responsive during the wait.
        const DWORD r = MsgWaitForMultipleObjects(1, &prozess, FALSE, scheibe, QS_ALLINPUT);
        if (r == WAIT_OBJECT_0) return;
        if (r == WAIT_FAILED) return;
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // PeekMessageW has already removed the quit message here. It is posted again so that
            // the thread's outer message loop still sees it, and the wait ends at once.
            if (msg.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(msg.wParam));
                return;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

const WinDateisystem& Fs() {
    static const WinDateisystem fs;
    return fs;
}

}  // namespace

const Dateisystem& Win32Platform::Dateien() { return Fs(); }

bool Win32Platform::DateiKopieren(const std::wstring& quelle, const std::wstring& ziel) {
    return ShellOperation(FO_COPY, quelle, &ziel, true);
}

bool Win32Platform::DateiVerschieben(const std::wstring& quelle, const std::wstring& ziel) {
    return ShellOperation(FO_MOVE, quelle, &ziel, true);
}

bool Win32Platform::DateiUmbenennen(const std::wstring& quelle, const std::wstring& ziel) {
    std::wstring z = ziel;
    // A target without backslash or colon is a bare name and gets the folder of the source:
    // "C:\A\b.txt" with "c.txt" finds the last backslash at 4 and gives "C:\A\c.txt".
    if (!z.empty() && z.find_first_of(L"\\:") == std::wstring::npos) {
        // Without this step a source folder "C:\A\B\" would yield "C:\A\B\" as its own parent
        // instead of "C:\A\".
        const std::wstring q = OhneSchraegstrich(quelle);
        const size_t i = q.find_last_of(L'\\');
        if (i == std::wstring::npos) return false;
        z = q.substr(0, i + 1) + z;
    }
    return ShellOperation(FO_RENAME, quelle, &z, true);
}

bool Win32Platform::DateiLoeschen(const std::wstring& pfad, bool papierkorb) {
    // A drive root or a share root is never deleted as a whole.
    const std::wstring p = OhneSchraegstrich(pfad);
    // Measured without the closing backslash, so "C:\" and "C:" both count two characters and are
    // refused, as is an empty path.
    if (p.size() <= 2) return false;
    return ShellOperation(FO_DELETE, pfad, nullptr, papierkorb);
}

bool Win32Platform::VerzeichnisErstellen(const std::wstring& pfad) {
    const std::wstring p = OhneSchraegstrich(pfad);
    if (p.empty() || !IstAbsoluterPfad(p)) return false;
    const Dateisystem& fs = Fs();
    if (fs.OrdnerExistiert(p)) return true;
    // Create every missing parent from the top down.
    size_t start = (p.size() >= 2 && p[0] == L'\\' && p[1] == L'\\') ? p.find(L'\\', p.find(L'\\', 2) + 1) : 2;
    // start is the backslash before the next component: 2 for a drive path, the one after the
    // share name for a share. "C:\A\B" first makes "C:\A" (next backslash at 4), then the whole
    // path, and the missing next backslash ends the loop.
    while (start != std::wstring::npos && start < p.size()) {
        const size_t naechster = p.find(L'\\', start + 1);
        const std::wstring teil = p.substr(0, naechster == std::wstring::npos ? p.size() : naechster);
        // The result is not looked at, because the check after the loop decides; a folder that
        // someone else created in the meantime therefore counts as success.
        if (!fs.OrdnerExistiert(teil)) CreateDirectoryW(teil.c_str(), nullptr);
        start = naechster;
    }
    return fs.OrdnerExistiert(p);
}

bool Win32Platform::LeereDateiErstellen(const std::wstring& pfad, bool ersetzen) {
    if (pfad.empty() || !IstAbsoluterPfad(pfad)) return false;
    HANDLE h = CreateFileW(pfad.c_str(), GENERIC_WRITE, 0, nullptr, ersetzen ? CREATE_ALWAYS : CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    // With ersetzen false, an existing file makes CREATE_NEW fail and keeps its contents, yet the
    // result is true: true says that the file is there, not that it is empty.
    if (h == INVALID_HANDLE_VALUE) return Fs().DateiExistiert(pfad);
    CloseHandle(h);
    return true;
}

std::wstring Win32Platform::SpezialOrdner(int csidl) {
    LPITEMIDLIST liste = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, &liste)) || !liste) return std::wstring();
    wchar_t puffer[MAX_PATH + 1] = {};
    const BOOL ok = SHGetPathFromIDListW(liste, puffer);
    // The item list belongs to the caller and is freed whether or not the conversion worked.
    // Folders without a file system path fail in the conversion and give an empty string.
    CoTaskMemFree(liste);
    return ok ? std::wstring(puffer) : std::wstring();
}

// Rebuilds the path from the front, replacing each component by the name stored on disk, which
// turns short names into long ones and corrects upper and lower case.
std::wstring Win32Platform::LangerPfadname(const std::wstring& pfad) {
    if (pfad.empty()) return std::wstring();
    wchar_t voll[4096];
    const DWORD n = GetFullPathNameW(pfad.c_str(), 4096, voll, nullptr);
    // A result of 4096 or more is the size that would be needed, and the buffer then holds no
    // usable path; the input goes back unchanged.
    if (n == 0 || n >= 4096) return pfad;
    const std::wstring p(voll, n);
    size_t pos;
    std::wstring ergebnis;
    if (p.size() >= 2 && p[0] == L'\\' && p[1] == L'\\') {
        // \\server\share
        size_t a = p.find(L'\\', 2);
        // Server and share are no directory entries and are taken over as typed. In
        // "\\srv\s\a.txt" a is 5 and b is 7, so the lookup starts at position 8 with "a.txt".
        size_t b = a == std::wstring::npos ? std::wstring::npos : p.find(L'\\', a + 1);
        ergebnis = p.substr(0, b == std::wstring::npos ? p.size() : b);
        pos = b == std::wstring::npos ? p.size() : b + 1;
    } else {
        ergebnis = p.substr(0, 2);
        pos = p.size() > 2 ? 3 : 2;
    }
    // Added even if no component follows, so a drive root keeps its backslash and "\\srv\s" comes
    // back as "\\srv\s\".
    ergebnis += L'\\';
    while (pos < p.size()) {
        size_t ende = p.find(L'\\', pos);
        const std::wstring teil = p.substr(pos, ende == std::wstring::npos ? std::wstring::npos : ende - pos);
        // A component with "*" or "?" names no stored file: looked up, it would match some other name.
        const bool suchbar = !teil.empty() && teil.find_first_of(L"*?") == std::wstring::npos;
        WIN32_FIND_DATAW fd;
        HANDLE h = suchbar ? FindFirstFileW((ergebnis + teil).c_str(), &fd) : INVALID_HANDLE_VALUE;
        if (h == INVALID_HANDLE_VALUE) {
            // From the first component that cannot be looked up, the rest is appended as given. A
            // path to a file yet to be created thus still gets its existing folders corrected.
            ergebnis += p.substr(pos);
            return ergebnis;
        }
        FindClose(h);
        ergebnis += fd.cFileName;
        if (ende == std::wstring::npos) break;
        ergebnis += L'\\';
        pos = ende + 1;
    }
    return ergebnis;
}

std::wstring Win32Platform::KurzerPfadname(const std::wstring& pfad) {
    if (pfad.empty()) return std::wstring();
    wchar_t puffer[999];
    const DWORD n = GetShortPathNameW(pfad.c_str(), puffer, 999);
    // Unlike LangerPfadname, a failure gives an empty string and not the input, so callers must be
    // ready for that.
    if (n == 0 || n >= 999) return std::wstring();
    return std::wstring(puffer, n);
}

// ordner must already end with a backslash, since the mask is appended directly. Names are added
// behind whatever liste holds; a failed search leaves it untouched.
void Win32Platform::DateienAuflisten(const std::wstring& ordner, const std::wstring& maske,
                                     std::vector<std::wstring>& liste) {
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((ordner + maske).c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring name = fd.cFileName;
        // In a do-while loop, continue jumps to the FindNextFileW condition, so a skipped entry
        // still moves the search on.
        if (fd.dwFileAttributes == FILE_ATTRIBUTE_DIRECTORY || name == L"." || name == L"..") continue;
        liste.push_back(name);
    } while (FindNextFileW(h, &fd));
    FindClose(h);
}

int Win32Platform::TexteOrtsueblichVergleichen(const std::wstring& a, const std::wstring& b, bool grossKlein) {
    const int r = CompareStringW(LOCALE_USER_DEFAULT, grossKlein ? 0 : NORM_IGNORECASE, a.c_str(),
                                 static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()));
    // CompareStringW returns 1, 2 or 3, and subtracting CSTR_EQUAL (2) makes that -1, 0 or 1. Zero
    // is its failure value and must not reach the subtraction, where it would read as "less".
    if (r != 0) return r - CSTR_EQUAL;
    // Texts the platform cannot compare keep the order of their characters.
    return grossKlein ? a.compare(b) : GrossSchreiben(a).compare(GrossSchreiben(b));
}

std::vector<std::wstring> Win32Platform::UnterordnerAuflisten(const std::wstring& ordner) {
    std::vector<std::wstring> namen;
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((ordner + L"*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return namen;
    do {
        const std::wstring name = fd.cFileName;
        // Reparse points such as junctions are left out, so a walk that descends through these
        // names cannot be led in a circle by them.
        if ((fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !(fd.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
            name != L"." && name != L"..")
            namen.push_back(name);
    } while (FindNextFileW(h, &fd));
    FindClose(h);
    return namen;
}

bool Win32Platform::ProzessListeLesen(TProzessListe& liste) {
    HANDLE schnappschuss = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (schnappschuss == INVALID_HANDLE_VALUE) return false;
    PROCESSENTRY32W pe{};
    // Process32FirstW fails unless the structure states its size beforehand.
    pe.dwSize = sizeof pe;
    bool ok = Process32FirstW(schnappschuss, &pe);
    while (ok) {
        TProzessInfo info;
        info.id = pe.th32ProcessID;
        info.Caption = pe.szExeFile;
        // The bare program name stands in for the path and remains there when the process may not
        // be opened or its path cannot be read.
        info.ExecutablePath = info.Caption;
        if (HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pe.th32ProcessID)) {
            wchar_t pfad[MAX_PATH * 4];
            // Counted in characters: goes in as the buffer size and comes back as the length
            // without the closing zero, so it has to be set anew for each process.
            DWORD n = MAX_PATH * 4;
            if (QueryFullProcessImageNameW(h, 0, pfad, &n)) info.ExecutablePath.assign(pfad, n);
            CloseHandle(h);
        }
        liste.push_back(std::move(info));
        ok = Process32NextW(schnappschuss, &pe);
    }
    CloseHandle(schnappschuss);
    return true;
}

bool Win32Platform::ProzessMitIdBeenden(unsigned long id) {
    HANDLE h = OpenProcess(PROCESS_TERMINATE | PROCESS_QUERY_INFORMATION, FALSE, static_cast<DWORD>(id));
    if (!h) return false;
    // The process ends with exit code 0, which others may read as success. The call only starts
    // the termination, so the process may still exist for a moment after true is returned.
    const BOOL ok = TerminateProcess(h, 0);
    CloseHandle(h);
    return ok != FALSE;
}

long Win32Platform::ProgrammAusfuehrenUndWarten(const std::wstring& verb, const std::wstring& datei,
                                                const std::wstring& parameter, long long zeitlimitMs, bool warten,
                                                int anzeige, const std::wstring& ordner,
                                                const std::function<bool()>& abbrechen) {
    if (datei.empty()) return -1;
    SHELLEXECUTEINFOW sei{};
    sei.cbSize = sizeof sei;
    // The first flag asks for the process handle, which must then be closed here; the second keeps
    // the shell from showing its own error box.
    sei.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    sei.lpVerb = verb.empty() ? nullptr : verb.c_str();
    sei.lpFile = datei.c_str();
    sei.lpParameters = parameter.empty() ? nullptr : parameter.c_str();
    sei.lpDirectory = ordner.empty() ? nullptr : ordner.c_str();
    sei.nShow = anzeige;
    if (!ShellExecuteExW(&sei)) return -1;
    // The shell may hand a document to a program that is already running and then gives no process
    // handle: there is nothing to wait for, and the start counts as successful.
    if (!sei.hProcess) return 0;
    long ergebnis = 0;
    if (warten) {
        ProzessAbwarten(sei.hProcess, 100, zeitlimitMs, abbrechen);
        DWORD code = 0;
        // After a time limit or a cancellation the process is still running, and the code is then
        // STILL_ACTIVE (259). An exit code of 0xFFFFFFFF becomes -1 and looks like a failed start.
        ergebnis = GetExitCodeProcess(sei.hProcess, &code) ? static_cast<long>(code) : -1;
    }
    CloseHandle(sei.hProcess);
    return ergebnis;
}

std::wstring Win32Platform::ZugeordnetesProgramm(const std::wstring& datei) {
    std::wstring ordner;
    const size_t i = datei.find_last_of(L'\\');
    if (i != std::wstring::npos) ordner = datei.substr(0, i + 1);
    wchar_t zugeordnet[MAX_PATH] = {};
    const auto r = reinterpret_cast<INT_PTR>(
        FindExecutableW(datei.c_str(), ordner.empty() ? nullptr : ordner.c_str(), zugeordnet));
    // Values up to 32 are error codes of FindExecutableW, not handles.
    return r > 32 ? std::wstring(zugeordnet) : std::wstring();
}

// Returns the process id. Zero means failure, but also a web address opened through the shell;
// only an empty grund tells the two apart.
unsigned long Win32Platform::ProgrammStarten(const std::wstring& text, bool warten, long long zeitlimitMs,
                                             const std::function<bool()>& abbrechen, std::wstring* grund) {
    auto fehlschlag = [grund](std::wstring warum) -> unsigned long {
        if (grund) *grund = std::move(warum);
        return 0;
    };
    if (grund) grund->clear();
    try {
        const StartTeile teile = ProgrammTextZerlegen(text);
        if (teile.programm.empty()) return fehlschlag(L"Es ist keine Datei angegeben.");
        const std::wstring quoted = L"\"" + teile.programm + L"\"";
        const std::wstring gross = GrossSchreiben(teile.programm);
        std::wstring zeile = quoted + L" " + teile.parameter;
        bool ohneProgramm = false;  // a document whose type no program opens
        if (!EndetMit(gross, L".EXE") && !EndetMit(gross, L".BAT")) {
            const std::wstring zugeordnet = ZugeordnetesProgramm(teile.programm);
            if (!zugeordnet.empty()) {
                // A document becomes the first argument of its program, ahead of the given
                // parameters. The quotes keep paths with spaces together.
                zeile = L"\"" + zugeordnet + L"\" " + quoted + L" " + teile.parameter;
            } else if (IstWebAdresse(teile.programm)) {
                const auto r = reinterpret_cast<INT_PTR>(
                    ShellExecuteW(nullptr, L"open", teile.programm.c_str(), nullptr, nullptr, SW_SHOW));
                return r > 32 ? 0 : fehlschlag(L"Die Adresse konnte nicht ge\u00F6ffnet werden.");
            } else {
                // Only noted for the error text: the start is tried all the same, and
                // CreateProcessW appends ".exe" to a name without an extension.
                ohneProgramm = teile.programm.find(L'.') != std::wstring::npos;
            }
        }
        STARTUPINFOW si{};
        si.cb = sizeof si;
        si.dwFlags = STARTF_USESHOWWINDOW;
        si.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION pi{};
        // CreateProcessW may write into its command line, so it gets a writable copy ending in
        // zero.
        std::vector<wchar_t> puffer(zeile.begin(), zeile.end());
        puffer.push_back(L'\0');
        if (!CreateProcessW(nullptr, puffer.data(), nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr, nullptr,
                            &si, &pi)) {
            // Read at once, because the file check below makes system calls that could overwrite
            // the error code.
            const DWORD fehler = GetLastError();
            if (ohneProgramm && Fs().DateiExistiert(teile.programm))
                return fehlschlag(L"F\u00FCr Dateien dieser Art ist kein Programm eingetragen.");
            switch (fehler) {
                case ERROR_FILE_NOT_FOUND:
                case ERROR_PATH_NOT_FOUND:
                case ERROR_INVALID_NAME:
                case ERROR_BAD_PATHNAME: return fehlschlag(L"Die Datei wurde nicht gefunden.");
                case ERROR_ACCESS_DENIED: return fehlschlag(L"Der Zugriff wurde verweigert.");
                case ERROR_BAD_EXE_FORMAT:
                case ERROR_EXE_MACHINE_TYPE_MISMATCH:
                    return fehlschlag(L"Die Datei ist kein Programm, das Windows starten kann.");
                default: return fehlschlag(L"Windows meldet den Fehler " + std::to_wstring(fehler) + L".");
            }
        }
        if (warten) ProzessAbwarten(pi.hProcess, 500, zeitlimitMs, abbrechen);
        // Closing the handles does not end the process; after a time limit or a cancellation it
        // simply runs on.
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
        return pi.dwProcessId;
    } catch (...) {
        return fehlschlag(L"Beim Start ist ein Fehler aufgetreten.");
    }
}

}  // namespace tx::interpreter
