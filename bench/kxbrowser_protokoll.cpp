// Figures of the web module as the main program sees it: this program plays the macro window. It
// starts KXBrowser.exe (copied into a folder of its own, with its profile there), and measures start to
// announcement, request to reply, painted frames of an animated page tiled beside a second one with
// replies meanwhile, and the memory of one module with one and with four pages.
//   wine bench/kxbrowser_protokoll.exe
#include <winsock2.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/utf8.h"
#include "common/win32/message_window.h"
#include "makro_attrappe.h"

using namespace tx::webmodule;
using namespace tx::bench;

namespace {

// The private memory of the module's process (Wine gives no counters of another process): its Unix
// process, found by its command line, and the private pages of its mappings.
double ModulPrivatMiB(const std::wstring& ordner) {
    const std::string gesucht = tx::common::Utf8Kodieren(ordner + L"\\KXBrowser.exe");
    long kib = 0;
    WIN32_FIND_DATAW f;
    HANDLE suche = FindFirstFileW(L"Z:\\proc\\*", &f);
    if (suche == INVALID_HANDLE_VALUE) return 0;
    auto lesen = [](const std::wstring& datei) {
        std::ifstream e{std::filesystem::path(datei), std::ios::binary};
        return std::string(std::istreambuf_iterator<char>(e), {});
    };
    do {
        const std::wstring name = f.cFileName;
        if (name.empty() || name.find_first_not_of(L"0123456789") != std::wstring::npos) continue;
        const std::string zeile = lesen(L"Z:\\proc\\" + name + L"\\cmdline");
        if (zeile.rfind(gesucht, 0) != 0) continue;
        const std::string rollup = lesen(L"Z:\\proc\\" + name + L"\\smaps_rollup");
        for (const char* feld : {"\nPrivate_Clean:", "\nPrivate_Dirty:"}) {
            const size_t p = rollup.find(feld);
            if (p != std::string::npos) kib += std::strtol(rollup.c_str() + p + std::strlen(feld), nullptr, 10);
        }
    } while (FindNextFileW(suche, &f));
    FindClose(suche);
    return kib / 1024.0;
}

// The module with its memory.
struct ModulMitSpeicher : Modul {
    double PrivatMiB() const { return ModulPrivatMiB(ordner); }
    double BrowserMiB() const {
        long pss = 0;
        ProzesseMitProfil(UnixPfad(ordner + L"\\Profil\\Profil1"), &pss);
        return pss / 1024.0;
    }
};

std::wstring Oeffnen(const std::wstring& seite, const std::wstring& url) {
    return L"Web_\u00D6ffnen\r\n" + seite + L"\r\n" + url + L"\r\nKacheln\r\n100\r\n5000\r\n0";
}

// The colour of a view pixel as the screen shows it.
COLORREF Pixel(HWND fenster, int x, int y) {
    POINT p{x, y};
    ClientToScreen(fenster, &p);
    HDC dc = GetDC(nullptr);
    const COLORREF c = GetPixel(dc, p.x, p.y);
    ReleaseDC(nullptr, dc);
    return c;
}

BOOL CALLBACK AnsichtSuchen(HWND h, LPARAM lp) {
    wchar_t k[64] = {};
    GetClassNameW(h, k, 64);
    if (std::wstring(k) == L"TKXSeitenAnsicht") reinterpret_cast<std::vector<HWND>*>(lp)->push_back(h);
    return TRUE;
}

}  // namespace

int main() {
    const std::wstring ordner = ModulOrdner(L"kxbench_modul_");
    const std::wstring exe = ordner + L"\\KXBrowser.exe";

    gAnkuendigung = RegisterWindowMessageW(L"KXWeb_Initialisierung");
    tx::common::MessageWindow makroFenster(L"TKXBenchMakroFenster", MakroFensterProc);
    HWND makro = makroFenster.Handle();

    // Start to announcement, and to the reply of a first request sent right after it (it waits for the
    // browser's start).
    std::vector<double> starts, ersteAntworten;
    for (int i = 0; i < 20; ++i) {
        ModulMitSpeicher m{{{}, ordner}};
        const double t = Jetzt();
        if (!m.Starten(exe, makro)) return 1;
        if (!Pumpen(15000, [] { return gModul != nullptr; })) {
            std::printf("keine Ankuendigung\n");
            return 1;
        }
        starts.push_back(Jetzt() - t);
        m.Fragen(L"Web_Anordnung_Abfragen\r\n\u00B7a\u00B7\r\n0");
        ersteAntworten.push_back(Jetzt() - t);
        m.Beenden();
    }
    std::printf("Start bis Ankuendigung (20): Median %.0f ms, schlechtester %.0f ms\n", Median(starts),
                *std::max_element(starts.begin(), starts.end()));
    std::printf("Start bis zur Antwort der ersten Anfrage (20): Median %.0f ms, schlechtester %.0f ms\n",
                Median(ersteAntworten), *std::max_element(ersteAntworten.begin(), ersteAntworten.end()));

    ModulMitSpeicher m{{{}, ordner}};
    m.Starten(exe, makro);
    Pumpen(15000, [] { return gModul != nullptr; });
    const std::wstring seite = ordner + L"\\seite.html";
    std::ofstream(std::filesystem::path(seite)) << "<title>Bank</title><p>Hallo</p>";
    const std::wstring url = L"file://" + UnixPfad(seite);
    m.Fragen(Oeffnen(L"Browser 1", url));
    const std::wstring frage = L"Web_URL_Abfragen\r\nBrowser 1\r\n\u00B7u\u00B7\r\n0";
    std::printf("Antwort: %ls", m.Fragen(frage).c_str());
    std::vector<double> dauern;
    for (int i = 0; i < 1000; ++i) {
        double d = 0;
        m.Fragen(frage, &d);
        dauern.push_back(d);
    }
    std::printf("Web_URL_Abfragen bis Antwort (1000): Median %.2f ms, p99 %.2f ms\n", Median(dauern),
                Perzentil(dauern, 0.99));
    std::printf("Speicher mit einer Seite: KXBrowser.exe privat %.1f MiB + Browser PSS %.1f MiB\n", m.PrivatMiB(),
                m.BrowserMiB());

    // Restored, an animated page tiled beside a second one.
    ShowWindow(gModul, SW_RESTORE);
    SetWindowPos(gModul, HWND_TOP, 0, 0, 1000, 600, SWP_SHOWWINDOW);
    const std::wstring animiert =
        L"data:text/html,<body style='margin:0;overflow:hidden'><div id=d style='width:2000px;height:2000px'></div>"
        L"<script>let n=0;(function f(){n++;d.style.background='rgb('+(n*37%25256)+','+(n*91%25256)+',128)';"
        L"requestAnimationFrame(f)})()</script></body>";
    m.Fragen(Oeffnen(L"Browser 1", animiert));
    m.Fragen(Oeffnen(L"Zweite", url));
    std::vector<HWND> ansichten;
    EnumChildWindows(gModul, AnsichtSuchen, reinterpret_cast<LPARAM>(&ansichten));
    HWND erste = nullptr;
    for (HWND a : ansichten) {
        RECT r;
        GetWindowRect(a, &r);
        if (!erste || r.left < [&] {
                RECT e;
                GetWindowRect(erste, &e);
                return e.left;
            }())
            erste = a;
    }
    Pumpen(1500, [] { return false; });
    int bilder = 0;
    COLORREF letzte = CLR_INVALID;
    std::vector<double> waehrend;
    double naechsteFrage = Jetzt();
    const double t0 = Jetzt();
    while (Jetzt() - t0 < 5000) {
        const COLORREF c = Pixel(erste, 20, 20);
        if (c != letzte) ++bilder;
        letzte = c;
        if (Jetzt() >= naechsteFrage) {
            double d = 0;
            m.Fragen(frage, &d);
            waehrend.push_back(d);
            naechsteFrage = Jetzt() + 50;
        }
        Pumpen(2, [] { return false; });
    }
    std::printf(
        "Animierte Seite gekachelt neben einer zweiten: %.1f gemalte Bilder/s, Antworten dabei Median %.2f ms "
        "(%zu Ansichten)\n",
        bilder / ((Jetzt() - t0) / 1000), Median(waehrend), ansichten.size());

    m.Fragen(Oeffnen(L"Browser 1", url));
    m.Fragen(Oeffnen(L"Dritte", url));
    m.Fragen(Oeffnen(L"Vierte", url));
    Pumpen(1000, [] { return false; });
    std::printf("Speicher mit vier Seiten: KXBrowser.exe privat %.1f MiB + Browser PSS %.1f MiB\n", m.PrivatMiB(),
                m.BrowserMiB());
    m.Beenden();
    return 0;
}
