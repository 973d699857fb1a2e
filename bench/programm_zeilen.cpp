// Lines per second of the whole program: Tavolex_II.exe is started with a
// macro of 100,000 zero-delay lines on its command line, in a copy of the
// program folder whose settings give the playback a stop hotkey. The macro's
// last lines store the milliseconds since the macro's start (taken before its
// file is read) in a file and end the program.
//
// Two figures per macro, each the median of several runs:
// - in the macro: from the start of the interpreter thread, file loading
//   included, to the last of the 100,000 lines;
// - from outside: from starting the program to the result file, less the same
//   for a macro without the 100,000 lines (the program's own start-up), so
//   that it holds everything from the start command on: the starter's reading
//   of the file, the thread's loading and the lines.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/textdatei.h"

namespace {

constexpr int kZeilen = 100000;
constexpr int kRunden = 5;

double Jetzt() {
    static const double frequenz = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return double(f.QuadPart);
    }();
    LARGE_INTEGER z;
    QueryPerformanceCounter(&z);
    return 1000.0 * double(z.QuadPart) / frequenz;
}

double Median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? 0 : werte[werte.size() / 2];
}

std::wstring ProgrammOrdner() {
    wchar_t pfad[MAX_PATH];
    GetModuleFileNameW(nullptr, pfad, MAX_PATH);
    std::wstring p(pfad);
    for (int i = 0; i < 2; ++i) p.erase(p.find_last_of(L'\\'));  // bin\bench\x.exe -> bin
    return p;
}

bool Existiert(const std::wstring& p) { return GetFileAttributesW(p.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::wstring MakroSchreiben(const std::wstring& ordner, const std::wstring& name, const std::wstring& befehl,
                            int zeilen, const std::wstring& ergebnis) {
    std::wstring text = L"[Variablen<]\r\n\u00B7a\u00B7\r\n\u00B7t\u00B7\r\n[>Variablen]\r\n[QuellCode<]\r\n";
    const std::wstring zeile = L"[0000000000]  " + befehl + L"\r\n";
    text.reserve(text.size() + zeile.size() * static_cast<size_t>(zeilen) + 512);
    for (int i = 0; i < zeilen; ++i) text += zeile;
    text += L"[0000000000]  Infos_Makro(\u2039Zeit in Msek. seit Makrostart\u203A\u201A \u00B7t\u00B7)\r\n";
    text += L"[0000000000]  Var_Datei(\u2039Speichern\u203A\u201A \u00B7t\u00B7\u201A \u2039Wert\u203A\u201A \u2039" + ergebnis +
            L"\u203A)\r\n";
    text += L"[0000000000]  Makro_Tavolex_Beenden()\r\n[>QuellCode]\r\n";
    const std::wstring pfad = ordner + L"\\" + name;
    AnsiDateiSchreiben(pfad, text);
    return pfad;
}

struct Lauf {
    bool ok = false;
    double imMakro = 0;  // ms, as the macro measured itself
    double aussen = 0;   // ms from the program's start to the result file
};

// One start of the program with the macro; waits for the result file and the program's end.
Lauf Starten(const std::wstring& ordner, const std::wstring& makro, const std::wstring& ergebnis) {
    Lauf lauf;
    DeleteFileW(ergebnis.c_str());
    // Nothing of an earlier run may still be there: the program runs once only.
    for (int i = 0; i < 500 && FindWindowW(L"TformMainTavolex_II", L"Tavolex_II"); ++i) Sleep(20);
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    std::wstring befehl = L"\"" + ordner + L"\\Tavolex_II.exe\" \"" + makro + L"\"";
    const double start = Jetzt();
    if (!CreateProcessW(nullptr, befehl.data(), nullptr, nullptr, FALSE, 0, nullptr, ordner.c_str(), &si, &pi))
        return lauf;
    while (!Existiert(ergebnis) && Jetzt() - start < 60000) Sleep(1);
    lauf.aussen = Jetzt() - start;
    if (WaitForSingleObject(pi.hProcess, 30000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 99);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    if (const auto text = TextDateiLesen(ergebnis)) {
        lauf.imMakro = _wtof(text->c_str());
        lauf.ok = !text->empty();
    }
    // The lock-list program of this copy ends with the main program.
    for (int i = 0; i < 100; ++i) {
        HWND s = FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste");
        if (!s) break;
        PostMessageW(s, WM_CLOSE, 0, 0);
        Sleep(20);
    }
    return lauf;
}

}  // namespace

int main() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring ordner = std::wstring(temp) + L"tx_programm_zeilen";
    CreateDirectoryW(ordner.c_str(), nullptr);
    const std::wstring quelle = ProgrammOrdner();
    for (const wchar_t* exe : {L"Tavolex_II.exe", L"TavolexIISperrliste.exe", L"Quellarin.exe"}) {
        if (!CopyFileW((quelle + L"\\" + exe).c_str(), (ordner + L"\\" + exe).c_str(), FALSE)) {
            std::printf("cannot copy %ls from %ls\n", exe, quelle.c_str());
            return 1;
        }
    }
    // Without a stop hotkey no macro may start.
    AnsiDateiSchreiben(ordner + L"\\Tavolex_II.ini",
                       L"[HotKeys]\r\nWiedergabe_Stoppen_Code=123\r\nWiedergabe_Stoppen_Bezeichnung=F12\r\n"
                       L"[Einstellungen]\r\nHinweiseAufnahme=0\r\nHinWeiseWiedergabe=0\r\n");
    const std::wstring ergebnis = ordner + L"\\zeit.txt";

    const std::wstring leer = MakroSchreiben(ordner, L"leer.kx2", L"", 0, ergebnis);
    std::vector<double> leerAussen;
    for (int r = 0; r < kRunden; ++r) {
        const Lauf l = Starten(ordner, leer, ergebnis);
        if (l.ok) leerAussen.push_back(l.aussen);
    }
    const double startAufwand = Median(leerAussen);
    std::printf("program start to the end of an empty macro: %.1f ms (median of %zu)\n", startAufwand,
                leerAussen.size());

    const struct {
        const char* name;
        const wchar_t* datei;
        const wchar_t* befehl;
    } arten[] = {
        {"unknown-name lines:", L"unbekannt.kx2", L"Unbekannt(\u2039x\u203A)"},
        {"literal Var_Zuweisen:", L"zuweisung.kx2", L"Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)"},
    };
    for (const auto& art : arten) {
        const std::wstring makro = MakroSchreiben(ordner, art.datei, art.befehl, kZeilen, ergebnis);
        std::vector<double> imMakro, aussen;
        for (int r = 0; r < kRunden; ++r) {
            const Lauf l = Starten(ordner, makro, ergebnis);
            if (!l.ok) continue;
            imMakro.push_back(l.imMakro);
            aussen.push_back(l.aussen - startAufwand);
        }
        if (imMakro.empty()) {
            std::printf("%-22s no result: the macro did not run\n", art.name);
            continue;
        }
        std::printf("%-22s in the macro %10.0f lines/s (%.0f ms); from outside %10.0f lines/s (%.0f ms); "
                    "medians of %zu\n",
                    art.name, kZeilen / (Median(imMakro) / 1000.0), Median(imMakro),
                    kZeilen / (Median(aussen) / 1000.0), Median(aussen), imMakro.size());
        DeleteFileW(makro.c_str());
    }
    DeleteFileW(leer.c_str());
    DeleteFileW(ergebnis.c_str());
    return 0;
}
