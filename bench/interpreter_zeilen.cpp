// Lines per second of the interpreter: a macro of 100,000 zero-delay lines is
// loaded from its file and run through the real loop and dispatch, once with
// unknown command names and once with literal assignments.
#include <windows.h>

#include <cstdio>
#include <string>

#include "interpreter/laufzeit_win.h"
#include "interpreter/makrothread.h"
#include "interpreter/text.h"

namespace {

constexpr int kZeilen = 100000;

std::wstring MakroSchreiben(const std::wstring& pfad, const std::wstring& befehl, bool variable) {
    std::wstring text;
    if (variable) text += L"[Variablen<]\r\n\u00B7a\u00B7\r\n[>Variablen]\r\n";
    text += L"[QuellCode<]\r\n";
    for (int i = 0; i < kZeilen; ++i) text += L"[0000000000]  " + befehl + L"\r\n";
    text += L"[>QuellCode]\r\n";
    AnsiDateiSchreiben(pfad, text);
    return pfad;
}

double Messen(const std::wstring& pfad, int runden) {
    double besteZeit = 1e30;
    for (int r = 0; r < runden; ++r) {
        TMakroDaten daten;
        TMakroThread t(daten);
        t.Datei = pfad;
        const int64_t start = Host().Millis();
        LARGE_INTEGER f, a, b;
        QueryPerformanceFrequency(&f);
        QueryPerformanceCounter(&a);
        t.Laden();
        LARGE_INTEGER m;
        QueryPerformanceCounter(&m);
        t.Schleife();
        QueryPerformanceCounter(&b);
        if (r == 0)
            std::printf("  loading %.1f ms, loop %.1f ms\n", 1000.0 * double(m.QuadPart - a.QuadPart) / double(f.QuadPart),
                        1000.0 * double(b.QuadPart - m.QuadPart) / double(f.QuadPart));
        (void)start;
        const double sekunden = double(b.QuadPart - a.QuadPart) / double(f.QuadPart);
        if (sekunden < besteZeit) besteZeit = sekunden;
    }
    return kZeilen / besteZeit;
}

}  // namespace

int main() {
    WinMacroHost host;
    HostSetzen(&host);
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring unbekannt = MakroSchreiben(std::wstring(temp) + L"bench_unbekannt.kx2", L"Unbekannt(\u2039x\u203A)", false);
    const std::wstring zuweisung =
        MakroSchreiben(std::wstring(temp) + L"bench_zuweisung.kx2", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)", true);
    {
        LARGE_INTEGER f, a, b;
        QueryPerformanceFrequency(&f);
        QueryPerformanceCounter(&a);
        auto z = AnsiDateiLesen(unbekannt);
        QueryPerformanceCounter(&b);
        std::printf("  reading alone %.1f ms (%zu characters)\n", 1000.0 * double(b.QuadPart - a.QuadPart) / double(f.QuadPart), z->size());
    }
    std::printf("unknown-name lines:      %12.0f lines/s (file loading included)\n", Messen(unbekannt, 5));
    std::printf("literal Var_Zuweisen:    %12.0f lines/s (file loading included)\n", Messen(zuweisung, 5));
    DeleteFileW(unbekannt.c_str());
    DeleteFileW(zuweisung.c_str());
    HostSetzen(nullptr);
    return 0;
}
