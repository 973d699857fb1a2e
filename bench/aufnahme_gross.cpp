// A large user recording: appending 200,000 key lines, then stopping it with 1,000 hotkey trace
// entries (cleaning and saving the file). Prints the amortised time per appended line and the median
// of the stops.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "interpreter/aufnahme/aufnahme.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/prg.h"
#include "messung.h"

using namespace tx::interpreter;
using tx::bench::Jetzt;
using tx::bench::Median;

namespace {

// With the exact division below, 200,000 / 1,000 puts a trace entry on every 200th line: 0, 200,
// up to 199,800. Choose values that divide evenly, or the number of entries no longer equals
// kSpur.
constexpr int kZeilen = 200000;
constexpr int kSpur = 1000;

void Taste(const std::wstring& name, int code, bool unten) {
    AufnahmeZeileHinzufuegen(L"Tastatur_Taste_Senden",
                             {L"\u2039" + name + L"\u203A", std::to_wstring(code),
                              unten ? L"\u00ABUnten\u00BB" : L"\u00ABOben\u00BB", L"\u2039\u203A"},
                             -1);
}

}  // namespace

int main() {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring datei = std::wstring(temp) + L"aufnahme_gross.kx2";
    TPrg& prg = Prg();
    prg.HotKeys[HK_WiedergabeStoppen].Code = 123;

    std::vector<double> anhaengen, stoppen;
    for (int runde = 0; runde < 5; ++runde) {
        // Each round records to the same path, which is deleted only after the last one.
        if (!AufnahmeStarten(datei, 0, false, -1)) {
            std::printf("the recording did not start\n");
            return 1;
        }
        const int abstand = kZeilen / kSpur;
        const double a = Jetzt();
        for (int i = 0; i < kZeilen; ++i) {
            // Every `abstand` lines a hotkey's releases that its trace entry removes.
            if (i % abstand == 0) {
                // The line count is read before Taste appends, so the entry carries the number of
                // lines ahead of the F9 release.
                HotkeySpurMerken(prg.Aufnahme.AnzahlZeilen, 120, false, true, false, L"vor");
                Taste(L"F9", 120, false);
            } else {
                // Even i presses A and odd i releases it; the F9 releases fall on even i and take
                // the place of a press.
                Taste(L"A", 65, i % 2 == 0);
            }
        }
        // One reading ends the appending and begins the stop, so nothing falls between the two
        // figures.
        const double b = Jetzt();
        if (!AufnahmeStoppen(0, -1)) {
            std::printf("the recording was not saved\n");
            return 1;
        }
        const double c = Jetzt();
        // Milliseconds to microseconds per line: 400 ms would be 2 us. The 1,000 trace calls are
        // included.
        anhaengen.push_back((b - a) * 1000.0 / kZeilen);
        stoppen.push_back(c - b);
    }
    DeleteFileW(datei.c_str());
    const double proZeile = Median(anhaengen), stopp = Median(stoppen);
    std::printf("recording of %d lines with %d trace entries, 5 rounds\n", kZeilen, kSpur);
    std::printf("append per line (amortised): median %.2f us (target <= 20 us)\n", proZeile);
    std::printf("stop, clean and save: median %.1f ms (target <= 500 ms)\n", stopp);
    // A missed target is only printed; the exit code stays 0.
    std::printf("targets: %s\n", proZeile <= 20.0 && stopp <= 500.0 ? "met" : "missed");
    return 0;
}
