// Figures of the browser engine: start to first answer, an evaluation's round trip, frames painted by
// the view of an animated page, one frame's decoding, the end of the browser and its memory.
//   wine bench/web_engine.exe
#include <winsock2.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "messung.h"
#include "common/utf8.h"
#include "webmodule/engine/base64.h"
#include "webmodule/engine/bildpost.h"
#include "webmodule/engine/browser_win.h"
#include "webmodule/engine/maschinen_warten_win.h"
#include "webmodule/engine/seite_win.h"
#include "webmodule/engine/seitenansicht_win.h"

using namespace tx::webmodule;
using tx::bench::Jetzt;
using tx::bench::Median;

namespace {

// The tick count in the name gives each call a folder of its own, so the browser starts on an
// empty profile. Calls within one tick (about 10 to 16 ms) get the same name, and
// create_directories accepts a folder that exists.
std::wstring NeuerOrdner(const wchar_t* name) {
    wchar_t tmp[MAX_PATH];
    GetTempPathW(MAX_PATH, tmp);
    std::wstring o = std::wstring(tmp) + L"kxbench_" + name + L"_" + std::to_wstring(GetTickCount64());
    std::filesystem::create_directories(o);
    return o;
}

int Prozesse(const std::wstring& profilUnix, long* pssKiB = nullptr) { return ProzesseMitProfil(profilUnix, pssKiB); }

// Takes the values by copy, so sorting leaves the caller's series in its order. The index is p
// times the count, cut to a whole number: 1000 values and 0.99 give index 990, the 991st smallest.
// The cap keeps p = 1 on the last value, and an empty series gives 0.
double Perzentil(std::vector<double> w, double p) {
    std::sort(w.begin(), w.end());
    return w.empty() ? 0 : w[std::min(w.size() - 1, static_cast<size_t>(p * w.size()))];
}

}  // namespace

int main() {
    // Start to first answer, and Browser.close to process gone.
    std::vector<double> starts, enden;
    for (int i = 0; i < 20; ++i) {
        BrowserOptionen o;
        o.profilOrdner = NeuerOrdner(L"start");
        Browser b(o);
        // The clock starts after the folder and the object are made, so only Starten is timed.
        const double t0 = Jetzt();
        if (!b.Starten()) {
            std::printf("Start fehlgeschlagen: %s\n", tx::common::Utf8Kodieren(b.Grund()).c_str());
            return 1;
        }
        starts.push_back(Jetzt() - t0);
        // Read while the browser still runs, because the wait after Beenden looks for processes by
        // this path.
        const std::wstring profil = UnixPfad(b.ProfilOrdner());
        const double t1 = Jetzt();
        b.Beenden();
        // Ends when no process with this profile is left or after 5000 ms, so a browser that does
        // not go away enters the series with about 5000 ms.
        MaschinenWarten(5000, [&] { return Prozesse(profil) == 0; });
        enden.push_back(Jetzt() - t1);
    }
    std::printf("Start bis erste Antwort (20): Median %.0f ms, schlechtester %.0f ms\n", Median(starts),
                *std::max_element(starts.begin(), starts.end()));
    std::printf("Browser.close bis Prozess weg (20): Median %.0f ms\n", Median(enden));

    BrowserOptionen o;
    o.profilOrdner = NeuerOrdner(L"lauf");
    Browser b(o);
    if (!b.Starten()) return 1;
    Seite* s = b.NeueSeite(1000, 700);
    const Dokument oben = s->ObersteDokument();
    // One evaluation ahead of the series keeps any cost of a first call out of the figures.
    s->Auswerten(oben, "1");
    std::vector<double> auswertungen;
    for (int i = 0; i < 1000; ++i) {
        const double t = Jetzt();
        s->Auswerten(oben, "1+1");
        auswertungen.push_back(Jetzt() - t);
    }
    std::printf("Runtime.evaluate \"1+1\" (1000): Median %.2f ms, p99 %.2f ms\n", Median(auswertungen),
                Perzentil(auswertungen, 0.99));

    // An animated page in a 1000 × 700 view: painted frames per second, with evaluations meanwhile.
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"TKXBenchRahmen";
    RegisterClassW(&wc);
    RECT r{0, 0, 1000, 700};
    // Grows the rectangle from the wanted client area to the whole window. Left and top turn
    // negative, which is why width and height are taken as differences below.
    AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
    HWND rahmen = CreateWindowExW(0, wc.lpszClassName, L"web_engine", WS_OVERLAPPEDWINDOW, 0, 0, r.right - r.left,
                                  r.bottom - r.top, nullptr, nullptr, wc.hInstance, nullptr);
    SeitenAnsicht ansicht;
    ansicht.Erzeugen(rahmen, 0, 0, 1000, 700);
    ShowWindow(rahmen, SW_SHOW);
    ansicht.SeiteSetzen(s);
    // In a data URL %25 stands for a percent sign, so the script computes n*7%360: the hue moves 7
    // degrees per frame, and frame 52 is at 364 % 360 = 4.
    s->Navigieren(
        L"data:text/html,<body style='margin:0;overflow:hidden'><div id=d style='width:1000px;height:700px'></div>"
        L"<script>let n=0;(function f(){n++;d.style.background='hsl('+(n*7%25360)+',80%25,50%25)';"
        L"d.textContent=n;requestAnimationFrame(f)})()</script></body>");
    // The condition is never true, which makes this a plain pause. The page loads and begins to
    // animate before the counter is read.
    MaschinenWarten(1500, [] { return false; });
    const int vorher = ansicht.BilderGezeigt();
    std::vector<double> waehrend;
    const double t0 = Jetzt();
    while (Jetzt() - t0 < 5000) {
        const double t = Jetzt();
        // The top document is asked for anew, since the navigation has replaced the one held in
        // oben.
        s->Auswerten(s->ObersteDokument(), "1+1");
        waehrend.push_back(Jetzt() - t);
        MaschinenWarten(50, [] { return false; });
    }
    // Divides by the time really passed, because the last round runs past the 5000 ms: 300 frames
    // in 5.05 s are 59.4 per second.
    const double sekunden = (Jetzt() - t0) / 1000;
    std::printf("Animierte Seite 1000x700: %.1f gemalte Bilder/s, Auswerten dabei Median %.2f ms\n",
                (ansicht.BilderGezeigt() - vorher) / sekunden, Median(waehrend));

    // One frame's decoding (base64 and JPEG) as the decoding thread does it.
    const CdpAntwort foto =
        b.Aufruf("Page.captureScreenshot", JsonWert::Objekt({{"format", "jpeg"}, {"quality", 80}}), s->Sitzung());
    // The picture as base64 text. One screenshot serves all 50 rounds, so they differ in time
    // only, not in content.
    const std::string daten = foto.ergebnis.FeldText("data");
    std::vector<double> dekodieren;
    for (int i = 0; i < 50; ++i) {
        const double t = Jetzt();
        auto bild = AuftragDekodieren({1, 1, daten});
        dekodieren.push_back(Jetzt() - t);
        if (i == 0 && bild) std::printf("Bild %dx%d\n", bild->breite, bild->hoehe);
    }
    std::printf("Ein Bild dekodieren: Median %.2f ms\n", Median(dekodieren));

    // The view lets go of the page and a blank one is loaded, so that the memory figure is not
    // that of the animation.
    ansicht.SeiteSetzen(nullptr);
    s->Navigieren(L"about:blank");
    MaschinenWarten(1000, [] { return false; });
    long pss = 0;
    Prozesse(UnixPfad(b.ProfilOrdner()), &pss);
    std::printf("PSS des Browsers mit einer Seite: %.1f MiB\n", pss / 1024.0);
    b.Beenden();
    DestroyWindow(rahmen);
    return 0;
}
