// Times a detailed window search over a desktop of 500 windows: 25 top-level windows with 19 child
// controls each, owned by another process (the benchmark starts itself with "--desktop"), as the
// windows a macro looks for are. One full search walks every window, one window per pass, as the
// interpreter does.
//   scripts/wine-env.sh wine build/windows/bin/bench/fenster_suche.exe [rounds [case]]
// A second argument runs only the cases whose name contains it ("list" for the search list alone,
// "call" for the single calls), e.g. for counting the window manager's requests of one case with
// WINEDEBUG=+server.

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fremder_desktop.h"
#include "interpreter/win32/fensterroutinen_win.h"

using namespace tx::interpreter;

namespace {

constexpr int kTopLevel = 25;

struct Ergebnis {
    double median, beste;
    std::size_t fenster;
    std::wstring wert;
};

Ergebnis Messen(const TFensterDaten& k, std::int32_t gross, std::int32_t exakt, bool alle, int runden) {
    std::vector<double> ms;
    Ergebnis e{};
    for (int r = 0; r < runden; ++r) {
        Win32SuchUmgebung u;
        SuchZustand s;
        s.SuchDetails.Kriterien = k;
        s.SuchDetails.GrossMaske = gross;
        s.SuchDetails.ExaktMaske = exakt;
        s.SuchDetails.AlleFenster = alle;
        const auto t0 = std::chrono::steady_clock::now();
        SucheBeginnen(s, u);
        while (SuchSchritt(s, u)) {
        }
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        e.fenster = s.SuchListenLaenge;
        e.wert = s.SuchErgebnis.Wert;
    }
    std::sort(ms.begin(), ms.end());
    e.median = ms[ms.size() / 2];
    e.beste = ms.front();
    return e;
}

TFensterDaten Kriterien(std::initializer_list<std::pair<int, const wchar_t*>> werte) {
    TFensterDaten k;
    FensterDatenInitialisieren(k);
    for (const auto& [i, t] : werte) DatenSatzAusText(k[i], t);
    return k;
}

}  // namespace

int main(int argc, char** argv) {
    if (const int r = tx::bench::DesktopAusArgumenten(argc, argv, kTopLevel); r >= 0) return r;
    // Rounds per case; the first argument may set another number.
    const int runden = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::string nur = argc >= 3 ? argv[2] : "";
    auto gewaehlt = [&](const char* name) { return nur.empty() || std::string(name).find(nur) != std::string::npos; };

    tx::bench::Desktop d(kTopLevel);
    if (!d.laeuft) {
        std::printf("the desktop process did not start\n");
        return 1;
    }
    std::printf("desktop: %d windows of the benchmark in process %lu\n", kTopLevel * (tx::bench::kKinder + 1),
                static_cast<unsigned long>(d.pi.dwProcessId));
    // Let the new windows be shown and painted before measuring.
    Sleep(2000);
    if (gewaehlt("search list alone")) {
        std::vector<double> ms;
        for (int r = 0; r < runden; ++r) {
            const auto t0 = std::chrono::steady_clock::now();
            FensterListeErstellen(-1);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        std::sort(ms.begin(), ms.end());
        std::printf("%-48s list %4zu  median %7.2f ms  best %7.2f ms\n", "search list alone", FensterSuchListe().size(),
                    ms[ms.size() / 2], ms.front());
    }
    if (gewaehlt("call:")) {
        // What single calls on the other process's windows cost here, for reading the figures below.
        FensterListeErstellen(-1);
        const std::vector<FensterHandle> liste = FensterSuchListe();
        auto proFenster = [&](const char* name, auto&& aufruf) {
            std::vector<double> ms;
            for (int r = 0; r < runden; ++r) {
                const auto t0 = std::chrono::steady_clock::now();
                for (FensterHandle h : liste) aufruf(FensterAusHandle(h));
                ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            }
            std::sort(ms.begin(), ms.end());
            std::printf("%-48s per window  median %7.4f ms  best %7.4f ms\n", name, ms[ms.size() / 2] / liste.size(),
                        ms.front() / liste.size());
        };
        volatile std::intptr_t senke = 0;
        proFenster("call: IsWindow", [&](HWND w) { senke = IsWindow(w); });
        proFenster("call: GetClassNameW", [&](HWND w) {
            wchar_t k[256];
            senke = GetClassNameW(w, k, 256);
        });
        proFenster("call: GetWindowLongPtrW(GWL_STYLE)", [&](HWND w) { senke = GetWindowLongPtrW(w, GWL_STYLE); });
        proFenster("call: GetWindowTextW", [&](HWND w) {
            wchar_t t[256];
            senke = GetWindowTextW(w, t, 256);
        });
        proFenster("call: WM_GETTEXT by SendMessageTimeout", [&](HWND w) {
            wchar_t t[256];
            DWORD_PTR n = 0;
            senke = SendMessageTimeoutW(w, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(t), kTimeOutFlags, 250, &n);
        });
    }
    struct Fall {
        const char* name;
        TFensterDaten k;
        std::int32_t gross, exakt;
        bool alle;
    };
    const Fall faelle[] = {
        {"Klasse, no match (every window read)", Kriterien({{FD_Klasse, L"GibtEsNicht"}}), 0, kMaskeAlle, false},
        {"all windows: Klasse Button", Kriterien({{FD_Klasse, L"Button"}}), 0, kMaskeAlle, true},
        {"Titel contains, ignoring case, no match", Kriterien({{FD_Titel, L"gibt es nicht"}}), 0, 0, false},
        {"Klasse + Titel, last window matches", Kriterien({{FD_Klasse, L"button"}, {FD_Titel, L"Knopf 24.17"}}), 0, 0,
         false},
        {"all windows: Klasse Button + Titel Knopf 24.", Kriterien({{FD_Klasse, L"button"}, {FD_Titel, L"Knopf 24."}}),
         0, 0, true},
        {"all windows: Titel Bench-Fenster (top-level)", Kriterien({{FD_Titel, L"Bench-Fenster"}}), 0, 0, true},
        {"Index, no match (every window read)", Kriterien({{FD_Index, L"99"}}), 0, kMaskeAlle, false},
        {"all windows: Klasse Button + Index 3", Kriterien({{FD_Klasse, L"Button"}, {FD_Index, L"3"}}), 0, kMaskeAlle,
         true},
        {"all windows: ParentIndex 25", Kriterien({{FD_ParentIndex, L"25"}}), 0, kMaskeAlle, true},
    };
    for (const auto& f : faelle) {
        if (!gewaehlt(f.name)) continue;
        const Ergebnis e = Messen(f.k, f.gross, f.exakt, f.alle, runden);
        std::printf("%-48s list %4zu  median %7.2f ms  best %7.2f ms  result lines %zu\n", f.name, e.fenster, e.median,
                    e.beste,
                    e.wert.empty() ? 0 : static_cast<std::size_t>(std::count(e.wert.begin(), e.wert.end(), L'\n')) + 1);
    }
    return 0;
}
