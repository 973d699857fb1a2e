// Interpreter throughput as a macro sees it: the figures come from the macro
// itself, by Infos_Makro «Zeit in Msek. seit Makrostart» stored in variables
// before and after the lines measured. The macro runs through the thread's
// own start (Execute's clock, loading, the loop), in this process.
//
// - 1,000,000 literal Var_Zuweisen lines in a Wiederholungen loop (a body of
//   ten lines, 100,000 rounds): lines per second;
// - a 200,000-line macro: milliseconds from the macro's start to its first line;
// - where the time of each goes: loading in stages (the file's text, the
//   section scan, the dispatch per line), and one assignment line in stages
//   (time code, split, variable lookup, store).
// Medians of several runs.
//
// With the argument "schleife N" it runs only the assignment loop, N times, and
// prints each run's figure, with "gross N" only the 200,000-line macro: a
// process to look at with a sampling profiler.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "messung.h"
#include "common/notation.h"
#include "common/textdatei.h"
#include "interpreter/befehle/befehle.h"
#include "interpreter/befehle/befehle_hilfe.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/quelltext.h"
#include "interpreter/win32/platform_win.h"
#include "../tests/support/testplattform_win.h"
#include "interpreter/werte/text.h"

using namespace tx::common;
using namespace tx::interpreter;

namespace {

using tx::bench::Jetzt;
using tx::bench::Median;

constexpr int kRunden = 5;
constexpr int kKoerper = 10;
constexpr int kDurchlaeufe = 100000;
constexpr int kGrossZeilen = 200000;
constexpr int kGerade = 200000;

const std::wstring T = L"\u201A ";
std::wstring Z(const std::wstring& befehl) { return L"[0000000000]  " + befehl + L"\r\n"; }
std::wstring Zeitmessung(const wchar_t* variable) {
    return Z(L"Infos_Makro(\u2039Zeit in Msek. seit Makrostart\u203A" + T + variable + L")");
}
const std::wstring kZuweisung = L"Var_Zuweisen(\u00B7a\u00B7" + T + L"\u2039x\u203A)";

std::wstring SchleifenMakro() {
    std::wstring text = L"[Variablen<]\r\n\u00B7a\u00B7\r\n\u00B7t0\u00B7\r\n\u00B7t1\u00B7\r\n[>Variablen]\r\n";
    text += L"[QuellCode<]\r\n" + Zeitmessung(L"\u00B7t0\u00B7");
    text += Z(L"Wiederholungen(\u00ABAnzahl\u00BB" + T + L"\u2039" + std::to_wstring(kDurchlaeufe) + L"\u203A" + T +
              L"\u00ABleer\u00BB)");
    text += Z(L"begin");
    for (int i = 0; i < kKoerper; ++i) text += Z(kZuweisung);
    text += Z(L"end") + Zeitmessung(L"\u00B7t1\u00B7") + L"[>QuellCode]\r\n";
    return text;
}

// The same assignment lines one after the other, without the loop's own lines.
std::wstring GeradesMakro() {
    std::wstring text = L"[Variablen<]\r\n\u00B7a\u00B7\r\n\u00B7t0\u00B7\r\n\u00B7t1\u00B7\r\n[>Variablen]\r\n";
    text += L"[QuellCode<]\r\n" + Zeitmessung(L"\u00B7t0\u00B7");
    for (int i = 0; i < kGerade; ++i) text += Z(kZuweisung);
    return text + Zeitmessung(L"\u00B7t1\u00B7") + L"[>QuellCode]\r\n";
}

std::wstring GrossesMakro() {
    std::wstring text = L"[Variablen<]\r\n\u00B7t0\u00B7\r\n[>Variablen]\r\n[QuellCode<]\r\n";
    text += Zeitmessung(L"\u00B7t0\u00B7");
    const std::wstring zeile = Z(L"Unbekannt(\u2039x\u203A)");
    text.reserve(text.size() + zeile.size() * kGrossZeilen + 64);
    for (int i = 1; i < kGrossZeilen; ++i) text += zeile;
    return text + L"[>QuellCode]\r\n";
}

// Runs the macro as its thread would (start clock, loading, loop) and gives
// the values of the named variables afterwards.
std::vector<double> Ausfuehren(const std::wstring& pfad, std::initializer_list<const wchar_t*> namen) {
    TMakroDaten daten;
    TMakroThread t(daten);
    t.Datei = pfad;
    t.Seam = &ActivePlatform();
    // As the program starts a macro: the file is read before its thread begins.
    t.GelesenerText = t.Seam->LoadText(pfad);
    t.StartMs = t.Seam->MillisekundenZaehler();
    t.Laden();
    t.Schleife();
    std::vector<double> werte;
    for (const wchar_t* name : namen) werte.push_back(_wtof(t.VariablenFeldLesen(name, L"Wert").c_str()));
    return werte;
}

template <class F>
double NsJe(int n, F&& f) {
    const double a = Jetzt();
    for (int i = 0; i < n; ++i) f();
    return (Jetzt() - a) * 1e6 / n;
}

}  // namespace

int main(int argc, char** argv) {
    tx::test::Win32TestPlatform host;
    InstallPlatform(&host);
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring schleife = std::wstring(temp) + L"bench_durchsatz_schleife.kx2";
    const std::wstring gross = std::wstring(temp) + L"bench_durchsatz_gross.kx2";
    AnsiDateiSchreiben(schleife, SchleifenMakro());
    AnsiDateiSchreiben(gross, GrossesMakro());
    const bool nurSchleife = argc >= 2 && std::strcmp(argv[1], "schleife") == 0;
    if (nurSchleife || (argc >= 2 && std::strcmp(argv[1], "gross") == 0)) {
        const int n = argc >= 3 ? std::max(1, std::atoi(argv[2])) : 20;
        for (int r = 0; r < n; ++r) {
            const std::vector<double> s = nurSchleife ? Ausfuehren(schleife, {L"\u00B7t0\u00B7", L"\u00B7t1\u00B7"})
                                                      : Ausfuehren(gross, {L"\u00B7t0\u00B7", L"\u00B7t0\u00B7"});
            std::printf("%.0f ms ", nurSchleife ? s[1] - s[0] : s[0]);
        }
        std::printf("\n");
        DeleteFileW(schleife.c_str());
        DeleteFileW(gross.c_str());
        InstallPlatform(nullptr);
        return 0;
    }

    std::vector<double> zuweisungen, ersteZeile;
    std::printf("runs (assignment loop ms / 200,000-line macro, start to first line ms):");
    for (int r = 0; r < kRunden; ++r) {
        const std::vector<double> s = Ausfuehren(schleife, {L"\u00B7t0\u00B7", L"\u00B7t1\u00B7"});
        const std::vector<double> g = Ausfuehren(gross, {L"\u00B7t0\u00B7"});
        zuweisungen.push_back(s[1] - s[0]);
        ersteZeile.push_back(g[0]);
        std::printf(" %.0f/%.0f", s[1] - s[0], g[0]);
    }
    const double ms = Median(zuweisungen);
    std::printf("\n%d literal Var_Zuweisen lines in a Wiederholungen loop: %.0f ms, %.1f M lines/s (median of %d)\n",
                kKoerper * kDurchlaeufe, ms, ms > 0 ? kKoerper * kDurchlaeufe / ms / 1000.0 : 0.0, kRunden);
    {
        const std::wstring gerade = std::wstring(temp) + L"bench_durchsatz_gerade.kx2";
        AnsiDateiSchreiben(gerade, GeradesMakro());
        std::vector<double> ms;
        for (int r = 0; r < kRunden; ++r) {
            const std::vector<double> g = Ausfuehren(gerade, {L"\u00B7t0\u00B7", L"\u00B7t1\u00B7"});
            ms.push_back(g[1] - g[0]);
        }
        std::printf("  the same assignment, %d lines one after the other (no loop lines): %.0f ms, %.1f M lines/s\n",
                    kGerade, Median(ms), Median(ms) > 0 ? kGerade / Median(ms) / 1000.0 : 0.0);
        DeleteFileW(gerade.c_str());
    }
    std::printf("%d-line macro, start to first line: %.0f ms (median of %d)\n", kGrossZeilen, Median(ersteZeile),
                kRunden);

    // Loading in stages.
    {
        std::vector<double> lesen, abschnitte, laden;
        for (int r = 0; r < kRunden; ++r) {
            double a = Jetzt();
            const auto text = TextDateiLesen(gross);
            lesen.push_back(Jetzt() - a);
            a = Jetzt();
            volatile bool hat = MakroHatAbschnitte(*text);
            (void)hat;
            abschnitte.push_back(Jetzt() - a);
            TMakroDaten daten;
            TMakroThread t(daten);
            t.Datei = gross;
            a = Jetzt();
            t.Laden();
            laden.push_back(Jetzt() - a);
        }
        std::printf(
            "loading stages: file to text %.1f ms; section scan %.1f ms; whole loading (text included) %.1f ms\n",
            Median(lesen), Median(abschnitte), Median(laden));
    }

    // One assignment line in stages, as its body takes it.
    {
        TMakroDaten daten;
        TMakroThread t(daten);
        t.Datei = schleife;
        t.Laden();
        const std::wstring zeile = L"[0000000000]  " + kZuweisung;
        const int n = 1000000;
        std::vector<double> zeitcode, teilen, suchen, setzen, sperre, fensterdaten, koerper;
        TFensterDaten daten1;
        for (int r = 0; r < kRunden; ++r) {
            zeitcode.push_back(NsJe(n, [&] { ZeitcodeAbwarten(t, zeile); }));
            teilen.push_back(NsJe(n, [&] { volatile size_t s = ParameterZerlegen(zeile, L'\u201A', true).size(); }));
            suchen.push_back(NsJe(n, [&] { volatile bool b = t.VariableExistiert(L"\u2039x\u203A"); }));
            setzen.push_back(NsJe(n, [&] { t.VariableWertSetzen(L"\u00B7a\u00B7", L"x"); }));
            sperre.push_back(NsJe(n, [&] { SchreibSperre s(daten.SyncVariablen); }));
            fensterdaten.push_back(NsJe(n, [&] { FensterDatenInitialisieren(daten1); }));
            koerper.push_back(NsJe(n, [&] { Befehl_Var_Zuweisen(t, zeile); }));
        }
        std::printf(
            "one assignment in stages (ns): time code %.0f, split %.0f, variable search by name %.0f, store %.0f (of "
            "it: "
            "write lock %.0f, window data reset %.0f); whole body for a text not kept %.0f\n",
            Median(zeitcode), Median(teilen), Median(suchen), Median(setzen), Median(sperre), Median(fensterdaten),
            Median(koerper));
    }
    DeleteFileW(schleife.c_str());
    DeleteFileW(gross.c_str());
    InstallPlatform(nullptr);
    return 0;
}
