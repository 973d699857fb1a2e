// What the tests of the whole web module share: a program folder with KXBrowser.exe and its
// KXBrowser.ini, and the module's windows as another process shows them.
#pragma once

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/testbin.h"
#include "ui/form_win.h"
#include "webmodule/engine/browserprozess_win.h"
#include "webmodule/formmain_win.h"
#include "webmodule/framebrowser_win.h"
#include "webmodule/seitenliste.h"

namespace tx::webmodule {

inline void PrintTo(const Rechteck& r, std::ostream* os) {
    *os << r.x << "," << r.y << " " << r.breite << "x" << r.hoehe;
}

// Copies KXBrowser.exe into `ordner` (with a trailing backslash) and writes its KXBrowser.ini: the
// profiles below the folder, and the browser program when one is given.
inline bool ModulBereitstellen(const std::wstring& ordner, const std::wstring& programm = L"") {
    if (!CopyFileW((test::BinDir() + L"\\KXBrowser.exe").c_str(), (ordner + L"KXBrowser.exe").c_str(), FALSE))
        return false;
    const std::wstring ini = ordner + L"KXBrowser.ini";
    if (!programm.empty()) WritePrivateProfileStringW(L"Browser", L"Programm", programm.c_str(), ini.c_str());
    return WritePrivateProfileStringW(L"Browser", L"Profilordner", (ordner + L"Profil").c_str(), ini.c_str()) != 0;
}

// Browser processes of the module's first profile slot.
inline int ModulBrowserProzesse(const std::wstring& ordner) {
    return ProzesseMitProfil(UnixPfad(ordner + L"Profil\\Profil1"));
}

inline HWND ModulFenster() { return FindWindowW(kHauptKlasse, kHauptTitel); }

// The visible pages of the module's window (a closed page is hidden until it is destroyed).
inline std::vector<HWND> Seiten(HWND modul) {
    std::vector<HWND> seiten;
    EnumChildWindows(
        modul,
        [](HWND h, LPARAM lp) -> BOOL {
            wchar_t k[32] = {};
            GetClassNameW(h, k, 32);
            if (std::wstring(k) == L"TframeBrowser" && IsWindowVisible(h))
                reinterpret_cast<std::vector<HWND>*>(lp)->push_back(h);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&seiten));
    return seiten;
}

// A control of a page by its designed name, found by its id.
inline HWND SeitenSteuerelement(HWND seite, const std::wstring& name) {
    struct Suche {
        int id;
        HWND gefunden = nullptr;
    } s{ui::ControlIdOf(TframeBrowser::Steuerelemente(), name)};
    EnumChildWindows(
        seite,
        [](HWND h, LPARAM lp) -> BOOL {
            auto* s = reinterpret_cast<Suche*>(lp);
            if (GetDlgCtrlID(h) != s->id) return TRUE;
            s->gefunden = h;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&s));
    return s.gefunden;
}

// A window text of another process.
inline std::wstring FensterText(HWND h) {
    wchar_t puffer[1024] = {};
    SendMessageTimeoutW(h, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(puffer), SMTO_ABORTIFHUNG, 2000, nullptr);
    return puffer;
}

inline std::wstring SeitenName(HWND seite) { return FensterText(SeitenSteuerelement(seite, L"lablName")); }

// A page's place in the panel that holds the pages.
inline Rechteck Platz(HWND seite) {
    RECT r{};
    GetWindowRect(seite, &r);
    MapWindowPoints(nullptr, GetParent(seite), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

}  // namespace tx::webmodule
