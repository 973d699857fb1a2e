// What the tests of the whole web module share: a program folder with KXBrowser.exe and its
// KXBrowser.ini, and the module's windows as another process shows them.
#pragma once

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/protokolltext.h"
#include "common/protokolltext_win.h"
#include "common/win32/message_window.h"
#include "support/kindfenster_win.h"
#include "support/makrozeilen.h"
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

// The last line of a test macro: the macro waits there while the test looks at the module.
inline const std::wstring kWarten = test::Zeile(L"Pause_Intervall", {test::Lit(L"5"), test::Kw(L"Minuten")});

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
    return tx::test::KindMitId(seite, ui::ControlIdOf(TframeBrowser::Steuerelemente(), name));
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

// The macro window of a test in the main program's place: the announcement and the replies.
class MakroFensterAttrappe {
public:
    MakroFensterAttrappe() : fenster_(L"TKXTestMakroFenster", Proc) {
        ankuendigung_ = RegisterWindowMessageW(L"KXWeb_Initialisierung");
        hwnd = fenster_.Handle();
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    std::wstring Handle() const { return std::to_wstring(static_cast<int32_t>(reinterpret_cast<intptr_t>(hwnd))); }
    // The window goes, as when its program crashes.
    void Schliessen() { fenster_ = common::MessageWindow(); }

    HWND hwnd = nullptr;
    HWND modul = nullptr;
    std::vector<std::wstring> antworten;

private:
    static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
        auto* self = reinterpret_cast<MakroFensterAttrappe*>(GetWindowLongPtrW(h, GWLP_USERDATA));
        if (self && msg == self->ankuendigung_) {
            self->modul = reinterpret_cast<HWND>(wp);
            return 0;
        }
        if (self && msg == WM_COPYDATA) {
            const auto* d = reinterpret_cast<const COPYDATASTRUCT*>(lp);
            if (d && d->dwData == common::kProtokollKennung) self->antworten.push_back(common::CopyDataTextLesen(d));
            return 0;
        }
        return DefWindowProcW(h, msg, wp, lp);
    }
    common::MessageWindow fenster_;
    UINT ankuendigung_ = 0;
};

inline std::wstring Anfrage(const std::vector<std::wstring>& zeilen) {
    std::wstring t;
    for (const auto& z : zeilen) t += z + L"\r\n";
    return t + L"0";
}

}  // namespace tx::webmodule
