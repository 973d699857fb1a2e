// How faithfully the whole program records the timing of input: a few hundred key events injected with
// SendInput at gaps of 50 to 500 ms, timed on the performance counter, against the delays the
// recording wrote. Runs the program of the build folder from a copy in %TEMP%, idle and with 8 macros
// running. Prints p50 and p99 of |recorded delay - real gap| in ms.
//   aufnahme_treue [events per run]
#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "common/textdatei.h"
#include "messung.h"

using tx::bench::Jetzt;

namespace {

std::wstring Ordner() {
    wchar_t pfad[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, pfad, MAX_PATH);
    std::wstring p = pfad;
    p = p.substr(0, p.find_last_of(L"\\/"));     // bench
    return p.substr(0, p.find_last_of(L"\\/"));  // the build's program folder
}

bool Existiert(const std::wstring& p) { return GetFileAttributesW(p.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool WarteBis(int ms, const auto& bedingung) {
    const double ende = Jetzt() + ms;
    while (Jetzt() < ende) {
        if (bedingung()) return true;
        Sleep(20);
    }
    return bedingung();
}

void Fernbefehl(HWND main, const std::wstring& text) {
    COPYDATASTRUCT cds{1, static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)), const_cast<wchar_t*>(text.c_str())};
    SendMessageTimeoutW(main, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds), SMTO_BLOCK, 5000, nullptr);
}

void Taste(WORD vk, bool los) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = los ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &in, sizeof(INPUT));
}

// Waits until the performance counter reaches `ziel` ms: sleeps, then spins the last 2 ms.
void BisZeit(double ziel) {
    while (ziel - Jetzt() > 3) Sleep(1);
    while (Jetzt() < ziel) {
    }
}

double Perzentil(std::vector<double> w, double p) {
    if (w.empty()) return 0;
    std::sort(w.begin(), w.end());
    return w[std::min(w.size() - 1, static_cast<size_t>(p * static_cast<double>(w.size())))];
}

struct Lauf {
    std::wstring dir;
    PROCESS_INFORMATION pi{};
    HWND main = nullptr;

    bool Starten(bool macros) {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        dir = std::wstring(temp) + L"aufnahme_treue";
        CreateDirectoryW(dir.c_str(), nullptr);
        for (const wchar_t* f : {L"Tavolex_II.exe", L"Tavolex_II.dll", L"TavolexIISperrliste.exe"})
            if (!CopyFileW((Ordner() + L"\\" + f).c_str(), (dir + L"\\" + f).c_str(), FALSE)) return false;
        tx::common::AnsiDateiSchreiben(
            dir + L"\\Tavolex_II.ini",
            L"[HotKeys]\r\nWiedergabe_Stoppen_Code=123\r\nWiedergabe_Stoppen_Bezeichnung=F12\r\n"
            L"[Aufnahme]\r\nRecMausklick=0\r\nRecMausbewegung=0\r\n"
            L"AufnahmeWaehrendWiedergabe=1\r\n");
        STARTUPINFOW si{};
        si.cb = sizeof(si);
        std::wstring zeile = L"\"" + dir + L"\\Tavolex_II.exe\"";
        if (!CreateProcessW(nullptr, zeile.data(), nullptr, nullptr, FALSE, 0, nullptr, dir.c_str(), &si, &pi))
            return false;
        if (!WarteBis(15000, [&] {
                main = FindWindowW(L"TformMainTavolex_II", L"Tavolex_II");
                return main && !IsWindowVisible(main) && Existiert(dir + L"\\Temp") &&
                       FindWindowW(L"TformTavolexIISperrliste", nullptr);
            }))
            return false;
        Sleep(500);
        if (macros) {
            const std::wstring makro = dir + L"\\warten.kx2";
            tx::common::AnsiDateiSchreiben(makro,
                                           L"[QuellCode<]\r\n[0000000000]  Pause_Intervall(\u2039120\u203A\u201A "
                                           L"\u00ABSekunden\u00BB)\r\n[>QuellCode]\r\n");
            for (int i = 0; i < 8; ++i) Fernbefehl(main, L"<wiedergabe start><" + makro + L">");
            Sleep(1000);
        }
        return true;
    }

    void Beenden() {
        if (main) PostMessageW(main, WM_CLOSE, 0, 0);
        WaitForSingleObject(pi.hProcess, 15000);
        CloseHandle(pi.hProcess);
        CloseHandle(pi.hThread);
        if (HWND s = FindWindowW(L"TformTavolexIISperrliste", nullptr)) PostMessageW(s, WM_CLOSE, 0, 0);
    }
};

// One run: `n` events of the key A alternately pressed and released; the errors in ms.
std::vector<double> Messen(bool macros, int n) {
    Lauf lauf;
    std::vector<double> fehler;
    if (!lauf.Starten(macros)) {
        std::printf("the program did not start\n");
        lauf.Beenden();
        return fehler;
    }
    const std::wstring rec = lauf.dir + L"\\treue.kx2";
    DeleteFileW(rec.c_str());
    Fernbefehl(lauf.main, L"<aufnahme start><" + rec + L">");
    Sleep(300);
    std::mt19937 zufall(17);
    std::uniform_int_distribution<int> luecke(50, 500);
    std::vector<double> zeiten;
    double t = Jetzt();
    for (int i = 0; i < n; ++i) {
        if (i > 0) BisZeit(t + luecke(zufall));
        t = Jetzt();
        Taste('A', i % 2 == 1);
        zeiten.push_back(t);
    }
    Sleep(300);
    Fernbefehl(lauf.main, L"<aufnahme stopp>");
    WarteBis(5000, [&] { return Existiert(rec); });
    const auto zeilen = tx::common::TextDateiZeilenLesen(rec);
    lauf.Beenden();
    if (!zeilen || zeilen->size() != static_cast<size_t>(n)) {
        std::printf("recorded %zu lines of %d\n", zeilen ? zeilen->size() : 0, n);
        return fehler;
    }
    for (int i = 1; i < n; ++i) {
        const double verzoegerung = std::stod(std::string((*zeilen)[i].begin() + 1, (*zeilen)[i].begin() + 11));
        fehler.push_back(std::fabs(verzoegerung - (zeiten[i] - zeiten[i - 1])));
    }
    return fehler;
}

}  // namespace

int main(int argc, char** argv) {
    const int n = argc > 1 ? std::max(10, atoi(argv[1])) : 300;
    timeBeginPeriod(1);
    bool erreicht = true;
    for (bool macros : {false, true}) {
        const std::vector<double> f = Messen(macros, n);
        if (f.empty()) return 1;
        const double p50 = Perzentil(f, 0.5), p99 = Perzentil(f, 0.99);
        erreicht = erreicht && p50 <= 2 && p99 <= 10;
        std::printf("%-22s events %4d  |error| p50 %6.2f ms  p99 %6.2f ms  max %6.2f ms\n",
                    macros ? "with 8 macros running" : "idle", n, p50, p99, *std::max_element(f.begin(), f.end()));
    }
    timeEndPeriod(1);
    std::printf("targets (p50 <= 2 ms, p99 <= 10 ms): %s\n", erreicht ? "met" : "missed");
    return 0;
}
