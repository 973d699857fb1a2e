/*
 * Locates a browser program, claims a profile folder, starts the program with it and ends it
 * again, along separate paths for Windows and Wine. On Windows a job and a process handle stand
 * for the running browser; under Wine it is one accepted socket, and closing that is the signal to
 * end. Starten first releases whatever the object still holds, and Beenden and Freigeben can be
 * repeated because they reset what they close. Winsock must be initialised before Starten runs
 * under Wine.
 */
#include "webmodule/engine/browserprozess_win.h"

#include <shlobj.h>

#include <cstdlib>

#include "common/utf8.h"
#include "webmodule/engine/browsersuche.h"
#include "webmodule/engine/maschinen_warten_win.h"

namespace tx::webmodule {

namespace {

using WineVersion = const char*(CDECL*)();
using WineUnixName = char*(CDECL*)(LPCWSTR);
using WineDosName = WCHAR*(CDECL*)(LPCSTR);

// A folder counts as missing, so a path that names a directory is not taken for a program.
bool Existiert(const std::wstring& pfad) {
    const DWORD a = GetFileAttributesW(pfad.c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

// The user's entry wins over the machine's; a missing, empty or overlong value moves on to the
// next root.
std::wstring RegistrierterPfad(const wchar_t* exe) {
    const std::wstring schluessel = std::wstring(L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\") + exe;
    for (HKEY wurzel : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        wchar_t wert[MAX_PATH * 2] = {};
        DWORD groesse = sizeof wert - sizeof(wchar_t);
        if (RegGetValueW(wurzel, schluessel.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, wert, &groesse) ==
                ERROR_SUCCESS &&
            wert[0]) {
            std::wstring p = wert;
            // The entry may be stored in quotes, which are not part of the file name and would
            // make the existence check fail.
            if (p.size() >= 2 && p.front() == L'"' && p.back() == L'"') p = p.substr(1, p.size() - 2);
            return p;
        }
    }
    return L"";
}

std::wstring Umgebung(const wchar_t* name) {
    wchar_t puffer[MAX_PATH * 2];
    const DWORD n = GetEnvironmentVariableW(name, puffer, MAX_PATH * 2);
    // When the buffer is too small, n is the size needed, not a length, and the buffer is not
    // valid; such a value is treated like an unset one.
    return n > 0 && n < MAX_PATH * 2 ? std::wstring(puffer, n) : L"";
}

// A small file of the host (/proc) read whole; empty when it cannot be read.
std::string KleineDatei(const std::wstring& pfad) {
    HANDLE h =
        CreateFileW(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return {};
    std::string inhalt;
    char puffer[4096];
    DWORD n = 0;
    // Files in /proc have no usable size up front, so reading goes on until a read yields nothing.
    // The limit is tested before each block, so the result can pass 1 MiB by at most 4095 bytes.
    while (inhalt.size() < (1 << 20) && ReadFile(h, puffer, sizeof puffer, &n, nullptr) && n > 0)
        inhalt.append(puffer, n);
    CloseHandle(h);
    return inhalt;
}

bool OrdnerAnlegen(const std::wstring& ordner) {
    const int r = SHCreateDirectoryExW(nullptr, ordner.c_str(), nullptr);
    return r == ERROR_SUCCESS || r == ERROR_ALREADY_EXISTS || r == ERROR_FILE_EXISTS;
}

}  // namespace

bool UnterWine() {
    // Only Wine's ntdll exports this function. The static keeps the answer, so the lookup happens
    // once.
    static const bool wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return wine;
}

std::wstring UnixPfad(const std::wstring& pfad) {
    static const auto f =
        reinterpret_cast<WineUnixName>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name"));
    if (!f) return pfad;
    char* u = f(pfad.c_str());
    if (!u) return pfad;
    std::wstring w = common::Utf8Dekodieren(u);
    // Wine allocates the name on the process heap and leaves freeing it to the caller.
    HeapFree(GetProcessHeap(), 0, u);
    return w;
}

std::wstring DosPfad(const std::wstring& unixPfad) {
    static const auto f =
        reinterpret_cast<WineDosName>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name"));
    if (!f) return unixPfad;
    WCHAR* d = f(common::Utf8Kodieren(unixPfad).c_str());
    if (!d) return unixPfad;
    std::wstring w = d;
    HeapFree(GetProcessHeap(), 0, d);
    return w;
}

BrowserSuchErgebnis BrowserSuchen(const std::wstring& vorgabe) {
    BrowserSuchErgebnis e;
    const bool wine = UnterWine();
    // The file check needs a Windows path, but the candidate itself stays a Unix path because bash
    // is what starts it.
    auto existiert = [&](const std::wstring& p) {
        return Existiert(wine && !p.empty() && p[0] == L'/' ? DosPfad(p) : p);
    };
    // A given path is the only candidate: when it does not exist, programm stays empty and no
    // search follows.
    if (!vorgabe.empty()) {
        e.gesucht.push_back(vorgabe);
        if (existiert(vorgabe)) e.programm = vorgabe;
        return e;
    }
    SuchOrte orte;
    orte.wine = wine;
    if (!wine) {
        orte.appPaths = {RegistrierterPfad(L"msedge.exe"), RegistrierterPfad(L"chrome.exe")};
        orte.programme = Umgebung(L"ProgramFiles");
        orte.programmeX86 = Umgebung(L"ProgramFiles(x86)");
        orte.lokaleDaten = Umgebung(L"LOCALAPPDATA");
    }
    e.gesucht = BrowserKandidaten(orte);
    e.programm = BrowserWaehlen(e.gesucht, existiert);
    return e;
}

int ProzesseMitProfil(const std::wstring& profilUnix, long* pssKiB) {
    int anzahl = 0;
    long pss = 0;
    const std::string gesucht = "--user-data-dir=" + common::Utf8Kodieren(profilUnix);
    WIN32_FIND_DATAW f;
    HANDLE suche = UnterWine() ? FindFirstFileW(L"Z:\\proc\\*", &f) : INVALID_HANDLE_VALUE;
    if (suche != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = f.cFileName;
            if (name.empty() || name.find_first_not_of(L"0123456789") != std::wstring::npos) continue;
            const std::wstring ordner = L"Z:\\proc\\" + name + L"\\";
            const std::string zeile = KleineDatei(ordner + L"cmdline");
            // The watchdog receives the browser's flags as its own arguments, so its command line
            // matches too; the /bin/bash prefix sorts it out.
            if (zeile.find(gesucht) == std::string::npos || zeile.rfind("/bin/bash", 0) == 0) continue;
            const std::string stat = KleineDatei(ordner + L"stat");
            // The state letter follows the program name, which may itself contain parentheses,
            // hence the search from the end. In "4711 (chromium) Z 1" the last ')' is at 14 and
            // the state at 16.
            const size_t k = stat.rfind(')');
            if (k != std::string::npos && k + 2 < stat.size() && stat[k + 2] == 'Z') continue;
            ++anzahl;
            if (!pssKiB) continue;
            const std::string rollup = KleineDatei(ordner + L"smaps_rollup");
            // The leading line break keeps lines such as SwapPss from matching; strtol then skips
            // the padding and stops before the unit.
            const size_t p = rollup.find("\nPss:");
            if (p != std::string::npos) pss += std::strtol(rollup.c_str() + p + 5, nullptr, 10);
        } while (FindNextFileW(suche, &f));
        FindClose(suche);
    }
    if (pssKiB) *pssKiB = pss;
    return anzahl;
}

std::wstring StandardProfilOrdner() {
    wchar_t* lokal = nullptr;
    std::wstring ordner;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &lokal)) && lokal) ordner = lokal;
    // The buffer has to be released even when the call failed; a null pointer is allowed here.
    CoTaskMemFree(lokal);
    if (ordner.empty()) ordner = Umgebung(L"LOCALAPPDATA");
    return ordner + L"\\Tavolex II\\KXBrowser";
}

bool ProfilPlatz::Belegen(const std::wstring& profilOrdner) {
    // Without this, a slot already held by this object would block itself and the search would
    // move on to a higher number.
    Freigeben();
    if (!OrdnerAnlegen(profilOrdner)) return false;
    for (int n = 1; n <= 64; ++n) {
        const std::wstring ordner = profilOrdner + L"\\Profil" + std::to_wstring(n);
        const std::wstring datei = ordner + L".sperre";
        // Share mode 0 makes the open handle the lock. The file stays on disk but means nothing
        // without a handle, so the slot of a crashed instance is free again. With Profil1 and
        // Profil2 held, the third round succeeds.
        HANDLE h = CreateFileW(datei.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) continue;  // another instance holds it
        if (!OrdnerAnlegen(ordner)) {
            CloseHandle(h);
            return false;
        }
        sperre_ = h;
        ordner_ = ordner;
        nummer_ = n;
        return true;
    }
    return false;
}

void ProfilPlatz::Freigeben() {
    if (sperre_ != INVALID_HANDLE_VALUE) CloseHandle(sperre_);
    sperre_ = INVALID_HANDLE_VALUE;
    ordner_.clear();
    nummer_ = 0;
}

bool BrowserProzess::Starten(const std::wstring& programm, const std::wstring& profil, std::wstring& grund) {
    Beenden();
    if (UnterWine()) {
        // The watchdog connects to this listener and holds the connection for the browser's life.
        SOCKET hoerer = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in adr{};
        adr.sin_family = AF_INET;
        adr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int laenge = sizeof adr;
        // The port in adr is still 0, so the system picks a free one; getsockname writes it back
        // into adr, from where it goes into the script.
        if (hoerer == INVALID_SOCKET || bind(hoerer, reinterpret_cast<sockaddr*>(&adr), sizeof adr) != 0 ||
            listen(hoerer, 1) != 0 || getsockname(hoerer, reinterpret_cast<sockaddr*>(&adr), &laenge) != 0) {
            if (hoerer != INVALID_SOCKET) closesocket(hoerer);
            grund = L"kein Port für den Wächter";
            return false;
        }
        // accept must return at once, since the wait below repeats it while messages are being
        // served.
        u_long nichtBlockierend = 1;
        ioctlsocket(hoerer, FIONBIO, &nichtBlockierend);
        // After -c and the script, bash takes the next argument as $0, here the browser, and the
        // rest as $@, the flags.
        std::vector<std::wstring> argumente = {DosPfad(L"/bin/bash"), L"-c", WachhundSkript(ntohs(adr.sin_port)),
                                               programm};
        for (auto& a : BrowserArgumente(UnixPfad(profil), false)) argumente.push_back(std::move(a));
        std::wstring zeile = BefehlszeileBauen(argumente);
        STARTUPINFOW si{};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi{};
        if (!CreateProcessW(nullptr, zeile.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &si,
                            &pi)) {
            closesocket(hoerer);
            grund = L"der Wächter startet nicht (" + std::to_wstring(GetLastError()) + L")";
            return false;
        }
        if (pi.hThread) CloseHandle(pi.hThread);
        if (pi.hProcess) CloseHandle(pi.hProcess);
        MaschinenWarten(5000, [&] {
            waechter_ = accept(hoerer, nullptr, nullptr);
            return waechter_ != INVALID_SOCKET;
        });
        // One connection is all that is needed. After a timeout, a script that comes late finds no
        // listener and exits before starting the browser.
        closesocket(hoerer);
        if (waechter_ == INVALID_SOCKET) {
            grund = L"der Wächter meldet sich nicht";
            return false;
        }
        return true;
    }

    std::vector<std::wstring> argumente = {programm};
    for (auto& a : BrowserArgumente(profil, false)) argumente.push_back(std::move(a));
    std::wstring zeile = BefehlszeileBauen(argumente);
    job_ = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION grenzen{};
    // The system ends the job's processes when the last job handle closes, so the browser also
    // goes when this process dies without calling Beenden.
    grenzen.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (job_) SetInformationJobObject(job_, JobObjectExtendedLimitInformation, &grenzen, sizeof grenzen);
    // The child can only use the NUL handle as its standard streams if the handle is inheritable
    // and CreateProcessW is told to inherit.
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    HANDLE nul = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa,
                             OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = si.hStdOutput = si.hStdError = nul;
    PROCESS_INFORMATION pi{};
    // Started suspended so that it joins the job before running any code; processes it creates
    // later then belong to the job as well.
    const BOOL ok = CreateProcessW(programm.c_str(), zeile.data(), nullptr, nullptr, TRUE,
                                   CREATE_SUSPENDED | CREATE_NO_WINDOW, nullptr, nullptr, &si, &pi);
    if (nul != INVALID_HANDLE_VALUE) CloseHandle(nul);
    if (!ok) {
        grund = L"der Browser startet nicht (" + std::to_wstring(GetLastError()) + L")";
        Beenden();
        return false;
    }
    if (job_) AssignProcessToJobObject(job_, pi.hProcess);
    ResumeThread(pi.hThread);
    CloseHandle(pi.hThread);
    prozess_ = pi.hProcess;
    return true;
}

// Does not wait for the browser to be gone. Closing prozess_ only gives up the handle; the ending
// is done by the job or by the watchdog.
void BrowserProzess::Beenden() {
    if (waechter_ != INVALID_SOCKET) {
        closesocket(waechter_);  // the watchdog reads the end and ends the browser
        waechter_ = INVALID_SOCKET;
    }
    if (job_) {
        TerminateJobObject(job_, 0);
        CloseHandle(job_);
        job_ = nullptr;
    }
    if (prozess_) {
        CloseHandle(prozess_);
        prozess_ = nullptr;
    }
}

bool BrowserProzess::Laeuft() const {
    // A zero timeout makes this a poll: WAIT_TIMEOUT means the process has not ended. Under Wine
    // the answer stays true until Beenden, as the socket is not read here.
    if (prozess_) return WaitForSingleObject(prozess_, 0) == WAIT_TIMEOUT;
    return waechter_ != INVALID_SOCKET;
}

}  // namespace tx::webmodule
