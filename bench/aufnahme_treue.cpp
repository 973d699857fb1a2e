// How faithfully the whole program records the timing of input: a few hundred key events injected with
// SendInput at gaps of 50 to 500 ms, timed on the performance counter, against the delays the
// recording wrote. Runs the program of the build folder from a copy in %TEMP%, idle and with 8 macros
// running. Prints p50 and p99 of |recorded delay - real gap| in ms. Then the countdown of the recording
// window's Start button: how long after the click the recording really starts, against N s.
//   aufnahme_treue [events per run]
//   aufnahme_treue countdown [N]    (the countdown only, N s, default 2)
#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/textdatei.h"
#include "messung.h"
// The step that starts the whole program, as the tests take it.
#include "../tests/support/programmordner_win.h"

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
    std::unique_ptr<tx::test::Prozess> programm;
    HWND main = nullptr;

    bool Starten(bool macros) {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        dir = std::wstring(temp) + L"aufnahme_treue";
        CreateDirectoryW(dir.c_str(), nullptr);
        if (!tx::test::ProgrammeKopieren(Ordner(), dir, {L"Tavolex_II.exe", L"TavolexIISperrliste.exe"})) return false;
        tx::common::AnsiDateiSchreiben(
            dir + L"\\Tavolex_II.ini",
            L"[HotKeys]\r\nWiedergabe_Stoppen_Code=123\r\nWiedergabe_Stoppen_Bezeichnung=F12\r\n"
            L"[Aufnahme]\r\nRecMausklick=0\r\nRecMausbewegung=0\r\n"
            L"AufnahmeWaehrendWiedergabe=1\r\n");
        main = tx::test::ProgrammStarten(programm, dir);
        // The main window hides itself at the end of the start-up; the lock-list program is its last step.
        if (!main || !WarteBis(15000, [&] {
                return !IsWindowVisible(main) && FindWindowW(L"TformTavolexIISperrliste", nullptr);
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
        if (programm && programm->ok) programm->WaitExit(15000);
        programm.reset();
        if (HWND s = FindWindowW(L"TformTavolexIISperrliste", nullptr)) PostMessageW(s, WM_CLOSE, 0, 0);
    }
};

// One run: `n` events of the key A alternately pressed and released; the errors in ms. Each event
// happens somewhere within its SendInput call, which takes long on a loaded machine: `senden` gets how
// long each call took, `ausserhalb` how far each recorded delay lies outside the gaps the calls allow.
std::vector<double> Messen(bool macros, int n, std::vector<double>& senden, std::vector<double>& ausserhalb) {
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
        senden.push_back(Jetzt() - t);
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
        const double kuerzeste = zeiten[i] - (zeiten[i - 1] + senden[i - 1]);
        const double laengste = zeiten[i] + senden[i] - zeiten[i - 1];
        ausserhalb.push_back(std::max({0.0, kuerzeste - verzoegerung, verzoegerung - laengste}));
    }
    return fehler;
}

HWND FensterDes(DWORD pid, const wchar_t* klasse) {
    HWND w = nullptr;
    while ((w = FindWindowExW(nullptr, w, klasse, nullptr)) != nullptr) {
        DWORD p = 0;
        GetWindowThreadProcessId(w, &p);
        if (p == pid && IsWindowVisible(w)) return w;
    }
    return nullptr;
}

// The recording window, opened by the tray menu's first entry.
HWND AufnahmefensterOeffnen(const Lauf& lauf) {
    PostMessageW(lauf.main, WM_APP + 23, 0, WM_LBUTTONDOWN);
    HWND menue = nullptr;
    if (!WarteBis(5000,
                  [&] { return (menue = FensterDes(lauf.programm->pi.dwProcessId, L"TformMenueTavolex")) != nullptr; }))
        return nullptr;
    HWND knoepfe = FindWindowExW(menue, nullptr, L"TCategoryButtons", nullptr);
    if (!knoepfe) return nullptr;
    PostMessageW(knoepfe, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 34));
    PostMessageW(knoepfe, WM_LBUTTONUP, 0, MAKELPARAM(40, 34));
    HWND fenster = nullptr;
    WarteBis(5000,
             [&] { return (fenster = FensterDes(lauf.programm->pi.dwProcessId, L"TformAufnahmeTavolex")) != nullptr; });
    return fenster;
}

// Runs of the Start button with a countdown of `sekunden`: the start's lateness against the countdown
// in ms (negative: early). The start is found from the first recorded key: its delay counts from it.
std::vector<double> CountdownMessen(int sekunden, int laeufe) {
    Lauf lauf;
    std::vector<double> abweichung;
    if (!lauf.Starten(false)) {
        std::printf("the program did not start\n");
        lauf.Beenden();
        return abweichung;
    }
    const std::wstring letzte = lauf.dir + L"\\Temp\\LetzteAufnahme.txt";
    for (int i = 0; i < laeufe; ++i) {
        HWND fenster = AufnahmefensterOeffnen(lauf);
        if (!fenster) {
            std::printf("the recording window did not open\n");
            break;
        }
        HWND feld = nullptr;
        EnumChildWindows(
            fenster,
            [](HWND h, LPARAM lp) -> BOOL {
                wchar_t k[32] = {};
                GetClassNameW(h, k, 32);
                if (_wcsicmp(k, L"Edit") != 0 || (GetWindowLongW(h, GWL_STYLE) & ES_READONLY)) return TRUE;
                *reinterpret_cast<HWND*>(lp) = h;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&feld));
        if (!feld) break;
        SendMessageW(feld, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(std::to_wstring(sekunden).c_str()));
        DeleteFileW(letzte.c_str());
        HWND start = FindWindowExW(fenster, nullptr, L"Button", L"Start");
        // The window's first showing keeps the program busy for a while: the click goes in once it is idle.
        Sleep(1500);
        SendMessageTimeoutW(fenster, WM_NULL, 0, 0, SMTO_BLOCK, 5000, nullptr);
        const double klick = Jetzt();
        PostMessageW(start, BM_CLICK, 0, 0);
        BisZeit(klick + sekunden * 1000.0 + 3000);
        const double taste = Jetzt();
        Taste('A', false);
        Taste('A', true);
        Sleep(300);
        Fernbefehl(lauf.main, L"<aufnahme stopp>");
        WarteBis(5000, [&] { return Existiert(letzte); });
        const auto zeilen = tx::common::TextDateiZeilenLesen(letzte);
        if (!zeilen || zeilen->empty() || (*zeilen)[0].size() < 12) {
            std::printf("no key recorded after the countdown (%zu lines: %ls)\n", zeilen ? zeilen->size() : 0,
                        zeilen && !zeilen->empty() ? (*zeilen)[0].c_str() : L"");
            break;
        }
        const double verzoegerung = std::stod(std::string((*zeilen)[0].begin() + 1, (*zeilen)[0].begin() + 11));
        abweichung.push_back(taste - verzoegerung - klick - sekunden * 1000.0);
    }
    lauf.Beenden();
    return abweichung;
}

}  // namespace

int main(int argc, char** argv) {
    const bool nurCountdown = argc > 1 && std::string(argv[1]) == "countdown";
    const int n = argc > 1 && !nurCountdown ? std::max(10, atoi(argv[1])) : 300;
    timeBeginPeriod(1);
    bool erreicht = true;
    for (bool macros : {false, true}) {
        if (nurCountdown) break;
        std::vector<double> senden, ausserhalb;
        const std::vector<double> f = Messen(macros, n, senden, ausserhalb);
        if (f.empty()) return 1;
        const double p50 = Perzentil(f, 0.5), p99 = Perzentil(f, 0.99);
        erreicht = erreicht && p50 <= 2 && p99 <= 10;
        std::printf(
            "%-22s events %4d  |error| p50 %6.2f ms  p99 %6.2f ms  max %6.2f ms  (SendInput took p99 %.2f ms, "
            "max %.2f ms)\n",
            macros ? "with 8 macros running" : "idle", n, p50, p99, *std::max_element(f.begin(), f.end()),
            Perzentil(senden, 0.99), *std::max_element(senden.begin(), senden.end()));
        std::printf("%-22s outside the gaps SendInput allows: p50 %6.2f ms  p99 %6.2f ms\n", "",
                    Perzentil(ausserhalb, 0.5), Perzentil(ausserhalb, 0.99));
    }
    if (!nurCountdown) std::printf("targets (p50 <= 2 ms, p99 <= 10 ms): %s\n", erreicht ? "met" : "missed");
    // The click reaches the button with a delay of its own under Wine; a run without countdown measures
    // it, and the countdown is the difference.
    const int sekunden = nurCountdown && argc > 2 ? std::max(1, atoi(argv[2])) : 2;
    const std::vector<double> ohne = CountdownMessen(0, 1), mit = CountdownMessen(sekunden, 1);
    if (ohne.empty() || mit.empty()) {
        std::printf("countdown: not measured\n");
        return 1;
    }
    const double abweichung = mit[0] - ohne[0];
    std::printf(
        "start after the click: 0 s %+.1f ms, %d s %+.1f ms over %d s; countdown %d s %+.1f ms "
        "(target +-50 ms): %s\n",
        ohne[0], sekunden, mit[0], sekunden, sekunden, abweichung, std::fabs(abweichung) <= 50 ? "met" : "missed");
    timeEndPeriod(1);
    return 0;
}
