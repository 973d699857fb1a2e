// The system information of the Win32 platform (Infos_System).
#include <windows.h>

#include <cwchar>

#include "common/datumzeit_win.h"
#include "interpreter/system/dateiroutinen.h"
#include "interpreter/win32/platform_win.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

// A null window means the device context of the whole screen. It must be released after use, and 0
// is returned when none is available.
int Bildschirmwert(int index) {
    HDC dc = GetDC(nullptr);
    const int wert = dc ? GetDeviceCaps(dc, index) : 0;
    if (dc) ReleaseDC(nullptr, dc);
    return wert;
}

}  // namespace

// Names are compared exactly, including case. An unknown name ends in the same empty string as a
// value that could not be read.
std::wstring Win32Platform::InfosSystemWert(const std::wstring& info, const std::wstring& option,
                                            unsigned long long ms) {
    if (info == L"Datum und Zeit" || info == L"Datum, Zeit des Systemstarts") {
        FILETIME ft;
        GetSystemTimeAsFileTime(&ft);
        ULARGE_INTEGER t;
        t.LowPart = ft.dwLowDateTime;
        t.HighPart = ft.dwHighDateTime;
        // File times count in steps of 100 nanoseconds, 10000 to the millisecond: 60000 ms since
        // the start take off 600000000 steps, one minute. Joining both halves in one 64-bit number
        // lets the subtraction borrow across them.
        if (info != L"Datum und Zeit") t.QuadPart -= ms * 10000ULL;
        ft.dwLowDateTime = t.LowPart;
        ft.dwHighDateTime = t.HighPart;
        const std::optional<DatumZeit> lokal = LokaleZeitAus(ft);
        return lokal ? DatumZeitText(*lokal) : std::wstring();
    }
    if (info == L"Zeit in Msek. seit Systemstart") return std::to_wstring(ms);
    if (info == L"Windows Laufwerk") {
        wchar_t b[MAX_PATH] = {};
        const UINT n = GetWindowsDirectoryW(b, MAX_PATH);
        // The first three characters are the drive root, so "C:\Windows" gives "C:\"; a failed
        // call has n = 0 and gives an empty text.
        return std::wstring(b, n < 3 ? n : 3);
    }
    if (info == L"Verzeichnis") {
        const int csidl = CsidlAusName(option);
        if (csidl < 0) return std::wstring();
        std::wstring p = SpezialOrdner(csidl);
        // A drive root already ends in a backslash and gets no second one; an empty path stays
        // empty so that it does not turn into "\".
        if (!p.empty() && p.back() != L'\\') p += L'\\';
        return p;
    }
    if (info == L"Benutzername") {
        wchar_t b[257] = {};
        DWORD n = 257;
        return GetUserNameW(b, &n) ? std::wstring(b) : std::wstring();
    }
    if (info == L"Schriftgr\u00F6\u00DFe") return std::to_wstring(Bildschirmwert(LOGPIXELSX));
    if (info == L"Farbtiefe") return std::to_wstring(Bildschirmwert(BITSPIXEL));
    if (info == L"Bildschirm Breite") return std::to_wstring(GetSystemMetrics(SM_CXSCREEN));
    if (info == L"Bildschirm H\u00F6he") return std::to_wstring(GetSystemMetrics(SM_CYSCREEN));
    // The virtual desktop spans all screens and its origin can be negative: a 1920 wide screen
    // left of the primary one gives -1920.
    if (info == L"Desktop X") return std::to_wstring(GetSystemMetrics(SM_XVIRTUALSCREEN));
    if (info == L"Desktop Y") return std::to_wstring(GetSystemMetrics(SM_YVIRTUALSCREEN));
    if (info == L"Desktop Breite") return std::to_wstring(GetSystemMetrics(SM_CXVIRTUALSCREEN));
    if (info == L"Desktop H\u00F6he") return std::to_wstring(GetSystemMetrics(SM_CYVIRTUALSCREEN));
    if (info.rfind(L"Arbeitsbereich ", 0) == 0) {
        RECT r{};
        // The work area is the primary screen without the taskbar: 1080 rows less a taskbar of 40
        // at the bottom give a height of 1040.
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0);
        if (info == L"Arbeitsbereich X") return std::to_wstring(r.left);
        if (info == L"Arbeitsbereich Y") return std::to_wstring(r.top);
        if (info == L"Arbeitsbereich Breite") return std::to_wstring(r.right - r.left);
        if (info == L"Arbeitsbereich H\u00F6he") return std::to_wstring(r.bottom - r.top);
        return std::wstring();
    }
    if (info == L"Laufwerk Typ") {
        // A null path asks about the drive of the current directory.
        switch (GetDriveTypeW(option.empty() ? nullptr : option.c_str())) {
            case DRIVE_NO_ROOT_DIR: return L"DRIVE_NO_ROOT_DIR";
            case DRIVE_REMOVABLE: return L"DRIVE_REMOVABLE";
            case DRIVE_FIXED: return L"DRIVE_FIXED";
            case DRIVE_REMOTE: return L"DRIVE_REMOTE";
            case DRIVE_CDROM: return L"DRIVE_CDROM";
            case DRIVE_RAMDISK: return L"DRIVE_RAMDISK";
            default: return L"DRIVE_UNKNOWN";
        }
    }
    return std::wstring();
}

}  // namespace tx::interpreter
