// Lines per second of the interpreter: a macro of 100,000 zero-delay lines is
// loaded from its file and run through the real loop and dispatch, once with
// unknown command names and once with literal assignments. Each figure is the
// median of several runs, file loading included; the best run and the split
// into loading and loop follow it.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "messung.h"
#include "interpreter/win32/platform_win.h"
#include "../tests/support/testplattform_win.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/werte/text.h"

using namespace tx::common;
using namespace tx::interpreter;

namespace {

using tx::bench::Jetzt;
using tx::bench::Median;

constexpr int kZeilen = 100000;
constexpr int kRunden = 9;

// Builds the whole macro in memory and writes it in one go. `variable` adds the section that
// declares ·a·, which the assignment lines name; lines that use no variable leave it out. The path
// comes back unchanged, so that main can write the file and initialise its constant in one
// statement.
std::wstring MakroSchreiben(const std::wstring& pfad, const std::wstring& befehl, bool variable) {
    std::wstring text;
    if (variable) text += L"[Variablen<]\r\n\u00B7a\u00B7\r\n[>Variablen]\r\n";
    text += L"[QuellCode<]\r\n";
    const std::wstring zeile = L"[0000000000]  " + befehl + L"\r\n";
    // All lines are equal, so the size is known beforehand and the loop appends without
    // reallocating. The 16 spare characters cover the closing section line, which takes 14 with
    // its line break.
    text.reserve(text.size() + zeile.size() * kZeilen + 16);
    for (int i = 0; i < kZeilen; ++i) text += zeile;
    text += L"[>QuellCode]\r\n";
    AnsiDateiSchreiben(pfad, text);
    return pfad;
}

// Each run gets new macro data and a new thread object, so nothing loaded by one run is there for
// the next. Laden and Schleife are called directly, one after the other, and the calling thread
// does the work itself.
void Messen(const char* name, const std::wstring& pfad) {
    std::vector<double> gesamt, laden, schleife;
    for (int r = 0; r < kRunden; ++r) {
        TMakroDaten daten;
        TMakroThread t(daten);
        t.Datei = pfad;
        const double a = Jetzt();
        t.Laden();
        const double m = Jetzt();
        t.Schleife();
        const double b = Jetzt();
        // Within one run the total is loading plus loop, as both parts share the middle time
        // stamp. The three medians are taken separately and may come from different runs, so the
        // printed parts need not add up to the total.
        gesamt.push_back(b - a);
        laden.push_back(m - a);
        schleife.push_back(b - m);
    }
    const double median = Median(gesamt);
    const double beste = *std::min_element(gesamt.begin(), gesamt.end());
    // Times are in milliseconds, hence the division by 1000: a median of 50 ms gives 100,000 /
    // 0.05 = 2,000,000 lines/s. The best rate comes from the smallest time.
    std::printf("%-22s %10.0f lines/s median (best %.0f); loading %.1f ms, loop %.1f ms (medians)\n", name,
                kZeilen / (median / 1000.0), kZeilen / (beste / 1000.0), Median(laden), Median(schleife));
}

}  // namespace

int main() {
    tx::test::Win32TestPlatform host;
    InstallPlatform(&host);
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring unbekannt =
        MakroSchreiben(std::wstring(temp) + L"bench_unbekannt.kx2", L"Unbekannt(\u2039x\u203A)", false);
    const std::wstring zuweisung = MakroSchreiben(std::wstring(temp) + L"bench_zuweisung.kx2",
                                                  L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)", true);
    {
        std::vector<double> bytes, text;
        size_t zeichen = 0;
        for (int r = 0; r < kRunden; ++r) {
            double a = Jetzt();
            const auto b = DateiBytesLesen(unbekannt);
            bytes.push_back(Jetzt() - a);
            a = Jetzt();
            const auto z = TextDateiLesen(unbekannt);
            text.push_back(Jetzt() - a);
            zeichen = z->size();
        }
        std::printf("file of %zu bytes: read as text %.1f ms (its bytes alone %.1f ms) (medians)\n", zeichen,
                    Median(text), Median(bytes));
    }
    std::printf("%d lines, file loading included:\n", kZeilen);
    Messen("unknown-name lines:", unbekannt);
    Messen("literal Var_Zuweisen:", zuweisung);
    // The files can go only now, since every run above reads them again.
    DeleteFileW(unbekannt.c_str());
    DeleteFileW(zuweisung.c_str());
    // The installed platform is a local of main, so its pointer is withdrawn before the object is
    // destroyed.
    InstallPlatform(nullptr);
    return 0;
}
