// Times a detailed window search over a desktop of 500 windows: 25 top-level windows with 19 child
// controls each, owned by a thread of their own (so every query is a message across threads, as with
// another program). One full search walks every window, one window per pass, as the interpreter does.
//   scripts/wine-env.sh wine build/windows/bin/bench/fenster_suche.exe

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <thread>
#include <vector>

#include "interpreter/fensterroutinen_win.h"

namespace {

struct Desktop {
  std::thread thread;
  DWORD id = 0;
  std::vector<HWND> fenster;

  Desktop() {
    std::promise<void> bereit;
    thread = std::thread([this, &bereit] {
      id = GetCurrentThreadId();
      WNDCLASSW k{};
      k.lpfnWndProc = DefWindowProcW;
      k.hInstance = GetModuleHandleW(nullptr);
      k.lpszClassName = L"TxBenchFenster";
      RegisterClassW(&k);
      for (int i = 0; i < 25; ++i) {
        wchar_t titel[64];
        swprintf(titel, 64, L"Bench-Fenster %d", i);
        HWND t = CreateWindowW(L"TxBenchFenster", titel, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10 + i * 4, 10 + i * 4,
                               300, 200, nullptr, nullptr, nullptr, nullptr);
        fenster.push_back(t);
        for (int j = 0; j < 19; ++j) {
          wchar_t text[64];
          swprintf(text, 64, L"Knopf %d.%d", i, j);
          fenster.push_back(CreateWindowW(j % 2 ? L"BUTTON" : L"STATIC", text, WS_CHILD | WS_VISIBLE, 5,
                                          5 + j * 8, 80, 8, t, nullptr, nullptr, nullptr));
        }
      }
      bereit.set_value();
      MSG m;
      while (GetMessageW(&m, nullptr, 0, 0) > 0) DispatchMessageW(&m);
    });
    bereit.get_future().wait();
  }
  ~Desktop() {
    PostThreadMessageW(id, WM_QUIT, 0, 0);
    thread.join();
  }
};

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
    TFenster_Suchen_Details d;
    d.Kriterien = k;
    d.GrossMaske = gross;
    d.ExaktMaske = exakt;
    d.AlleFenster = alle;
    std::int32_t index = 0, treffer = 0;
    std::int64_t start = 0;
    TVariable ergebnis;
    std::size_t laenge = 0;
    const SuchStand s{d, index, treffer, start, ergebnis, laenge};
    const auto t0 = std::chrono::steady_clock::now();
    SucheBeginnen(s, u);
    while (SuchSchritt(s, u)) {
    }
    const auto t1 = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    e.fenster = laenge;
    e.wert = ergebnis.Wert;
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

int main() {
  Desktop d;
  std::printf("desktop: %zu windows of the benchmark\n", d.fenster.size());
  // Let the new windows be shown and painted before measuring.
  for (int i = 0; i < 20; ++i) {
    SendMessageW(d.fenster.front(), WM_NULL, 0, 0);
    Sleep(100);
  }
  {
    std::vector<double> ms;
    for (int r = 0; r < 15; ++r) {
      const auto t0 = std::chrono::steady_clock::now();
      FensterListeErstellen(-1);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-45s list %4zu  median %7.2f ms  best %7.2f ms\n", "search list alone", FensterSuchListe().size(),
                ms[ms.size() / 2], ms.front());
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
  };
  for (const auto& f : faelle) {
    const Ergebnis e = Messen(f.k, f.gross, f.exakt, f.alle, 15);
    std::printf("%-45s list %4zu  median %7.2f ms  best %7.2f ms  result lines %zu\n", f.name, e.fenster,
                e.median, e.beste,
                e.wert.empty() ? 0 : static_cast<std::size_t>(std::count(e.wert.begin(), e.wert.end(), L'\n')) + 1);
  }
  return 0;
}
