// The quick-start bar: reading a collection of 1,000 entries; building and showing the bar with 300
// entries; the rebuild after "Speichern"; and, in the whole program, the time from the bar's hotkey sent
// with SendInput to the bar being visible. Prints the medians.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/textdatei.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/prg.h"
#include "messung.h"
// The step that starts the whole program, as the tests take it.
#include "../tests/support/programmordner_win.h"
#include "shell/start/programmfenster_win.h"
#include "shell/schnellstart/schnellstart.h"
#include "shell/schnellstart/schnellstart_win.h"
#include "shell/schnellstart/schnellstartoptionen_win.h"
#include "shell/start/shell_platform_win.h"

using namespace tx::interpreter;
using namespace tx::shell;
using tx::bench::Jetzt;
using tx::bench::Median;

namespace {

// Builds the same entries on each call, so runs can be compared. Every tenth entry, beginning with
// 0, is a category and gets no link: 300 entries make 30 categories and 270 buttons.
TSchnellStart Sammlung(int eintraege) {
    TSchnellStart s;
    for (int i = 0; i < eintraege; ++i) {
        TSchnellStartEintrag e;
        e.IsKategorie = i % 10 == 0;
        e.Bezeichnung = (e.IsKategorie ? L"Kategorie " : L"Kn\u00F6pfchen ") + std::to_wstring(i);
        if (!e.IsKategorie) e.Verknuepfung = L"\"C:\\Programme\\Werkzeug " + std::to_wstring(i) + L".exe\" /a /b";
        // Key name and key code come from the same i % 12, with 112 being VK_F1: i = 3 gives F4
        // and 115. Categories can get a key too, as i = 10 does (F11, 122). From i = 87 on the
        // keys repeat.
        if (i % 7 == 3) e.HotKey = THotKey{L"F" + std::to_wstring(i % 12 + 1), 112 + i % 12, 0, 1, 1};
        s.Eintraege.push_back(e);
    }
    return s;
}

// Windows of this thread get their posted messages and paint only while it dispatches, so waits
// between measurements go through here instead of a plain Sleep. The body runs at least once, even
// for 0 ms. Without TranslateMessage, key presses produce no WM_CHAR.
void Pumpen(int ms) {
    const double ende = Jetzt() + ms;
    do {
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
        Sleep(1);
    } while (Jetzt() < ende);
}

// A folder left by an earlier run is used again, as a failing CreateDirectoryW is ignored. The
// outer folder has to come first because the call creates one level only. GetTempPathW ends its
// path with a backslash, so the name follows directly.
std::wstring Ordner() {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    std::wstring o = std::wstring(temp) + L"schnellstart_bench";
    CreateDirectoryW(o.c_str(), nullptr);
    CreateDirectoryW((o + L"\\SchnellStart").c_str(), nullptr);
    return o;
}

// Sends a single event, a press or with `los` a release. The caller has to release each key it
// pressed, or it stays down for the whole desktop.
void Taste(WORD vk, bool los) {
    INPUT i{};
    i.type = INPUT_KEYBOARD;
    i.ki.wVk = vk;
    i.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    i.ki.dwFlags = los ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &i, sizeof(INPUT));
}

// The whole program with 300 entries: Strg+F11 to the bar visible.
double Programm(const std::wstring& ordner, const std::wstring& bin) {
    CreateDirectoryW(ordner.c_str(), nullptr);
    CreateDirectoryW((ordner + L"\\SchnellStart").c_str(), nullptr);
    // Here and below, -1 stands for "no time measured".
    if (!tx::test::ProgrammeKopieren(bin, ordner, {L"Tavolex_II.exe", L"TavolexIISperrliste.exe"})) return -1;
    const std::wstring sam = ordner + L"\\SchnellStart\\Bank.sam";
    if (!SchnellStartSpeichern(Sammlung(300), sam)) return -1;
    // The key has to match what the rounds below send: 122 is VK_F11, with Strg. Collection and
    // settings are both written before the start, because the program reads them while starting
    // up.
    const std::wstring ini =
        L"[HotKeys]\r\nSchnellStart_Bezeichnung=F11\r\nSchnellStart_Code=122\r\nSchnellStart_Strg=1\r\n"
        L"[SchnellStart]\r\nDatei=" +
        sam + L"\r\n";
    if (!tx::common::AnsiDateiSchreiben(ordner + L"\\Tavolex_II.ini", ini)) return -1;
    std::unique_ptr<tx::test::Prozess> programm;
    tx::test::ProgrammStarten(programm, ordner);
    if (!programm->ok) return -1;
    // The program's bar, not this process's own.
    auto fenster = [&](const wchar_t* klasse) {
        return tx::test::FensterVon(programm->pi.dwProcessId, klasse, nullptr);
    };
    HWND leiste = nullptr;
    // Up to 500 tries 20 ms apart, so about ten seconds. If no bar turns up, `leiste` stays null,
    // the rounds are skipped and the result is -1.
    for (int i = 0; i < 500 && !leiste; ++i, Sleep(20)) leiste = fenster(L"TformSchnellStart");
    Sleep(3000);  // start-up reads the collection and starts the hooks
    // A window of the bench in front, as the user's work: keys go to it.
    HWND arbeit = CreateWindowExW(0, L"STATIC", L"Arbeit", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 300, 200, nullptr,
                                  nullptr, nullptr, nullptr);
    SetForegroundWindow(arbeit);
    // The window belongs to this thread, so it needs its messages dispatched here to be activated
    // and painted.
    Pumpen(300);
    std::vector<double> zeiten;
    for (int runde = 0; leiste && runde < 11; ++runde) {
        // The clock starts before the first key event, so the time includes sending all four. Strg
        // goes down first and up last, so that F11 is pressed while it is held.
        const double a = Jetzt();
        Taste(VK_LCONTROL, false);
        Taste(VK_F11, false);
        Taste(VK_F11, true);
        Taste(VK_LCONTROL, true);
        while (!IsWindowVisible(leiste) && Jetzt() - a < 5000) Sleep(1);
        // A round that ran into the 5 second limit is left out of the median; the count printed at
        // the end shows how many remained.
        if (IsWindowVisible(leiste)) zeiten.push_back(Jetzt() - a);
        // The next round polls the same handle, so it relies on WM_CLOSE hiding the bar and not
        // destroying it. The wait makes sure the next round starts from a hidden bar; otherwise it
        // would measure almost nothing.
        PostMessageW(leiste, WM_CLOSE, 0, 0);
        for (int i = 0; i < 500 && IsWindowVisible(leiste); ++i) Pumpen(10);
        Pumpen(2500);  // a hide holds the program's main thread under Wine
        SetForegroundWindow(arbeit);
    }
    DestroyWindow(arbeit);
    if (HWND main = fenster(L"TformMainTavolex_II")) PostMessageW(main, WM_CLOSE, 0, 0);
    programm->WaitExit(20000);
    if (HWND s = FindWindowW(L"TformTavolexIISperrliste", nullptr)) PostMessageW(s, WM_CLOSE, 0, 0);
    std::printf("whole program, 300 entries, hotkey to bar visible: %zu of 11 shown\n", zeiten.size());
    return zeiten.empty() ? -1 : Median(zeiten);
}

}  // namespace

int main(int argc, char** argv) {
    InstallPlatform(&ProgramPlatform());
    FensterTabelleEinrichten();
    const std::wstring ordner = Ordner();
    TPrg& prg = Prg();
    // Both paths end with a backslash, as file names are appended to them directly.
    prg.Dirs.Programm = ordner + L"\\";
    prg.Dirs.SchnellStart = ordner + L"\\SchnellStart\\";

    const std::wstring tausend = prg.Dirs.SchnellStart + L"Tausend.sam";
    if (!SchnellStartSpeichern(Sammlung(1000), tausend)) return 1;
    std::vector<double> lesen;
    for (int i = 0; i < 21; ++i) {
        // A fresh, empty collection for each run, built before the clock starts, so neither
        // earlier entries nor the construction count.
        TSchnellStart s;
        const double a = Jetzt();
        if (SchnellStartLaden(s, tausend) != LadeErgebnis::Geladen) return 1;
        lesen.push_back(Jetzt() - a);
    }
    std::printf("reading 1,000 entries: median %.2f ms\n", Median(lesen));

    const std::wstring dreihundert = prg.Dirs.SchnellStart + L"Dreihundert.sam";
    if (!SchnellStartSpeichern(Sammlung(300), dreihundert)) return 1;
    // Loaded into the shared collection, from which the model is built again further down.
    SchnellStartLaden(SchnellStart(), dreihundert);
    TformSchnellStart* leiste = SchnellStartFenster();
    // The cast checks nothing: the class name has to stand for a TformSchnellStartOptionen.
    auto* optionen = static_cast<TformSchnellStartOptionen*>(FensterDesSatzes(L"TformSchnellStartOptionen"));
    if (!leiste || !optionen) return 1;
    std::vector<double> zeigen, speichern;
    for (int i = 0; i < 21; ++i) {
        // Each run has to begin hidden, and the pumping lets the hide finish outside the measured
        // time.
        leiste->Hide();
        Pumpen(20);
        const double a = Jetzt();
        leiste->SchnellStartAnzeigen(640, 512, true, false);
        // UpdateWindow paints at once instead of waiting for the message loop, which brings the
        // painting into the measured time.
        UpdateWindow(leiste->Handle());
        UpdateWindow(leiste->Knoepfe().Handle());
        zeigen.push_back(Jetzt() - a);
        Pumpen(20);
    }
    std::printf("SchnellStartAnzeigen, 300 entries, from hidden: median %.2f ms\n", Median(zeigen));
    // The vector is used again for the second series, where the bar stays visible between runs;
    // old values would mix into its median.
    zeigen.clear();
    for (int i = 0; i < 21; ++i) {
        const double a = Jetzt();
        leiste->SchnellStartAnzeigen(0, 0, false, true);
        UpdateWindow(leiste->Handle());
        UpdateWindow(leiste->Knoepfe().Handle());
        zeigen.push_back(Jetzt() - a);
        Pumpen(20);
    }
    std::printf("SchnellStartAnzeigen, 300 entries, shown again: median %.2f ms\n", Median(zeigen));
    {
        // Times single steps by themselves, to show where the time of the figures above goes.
        std::vector<double> malen, hoehe, modell, geaendert, platz, titel;
        for (int i = 0; i < 21; ++i) {
            double a = Jetzt();
            // Without an invalid area UpdateWindow would do nothing.
            InvalidateRect(leiste->Knoepfe().Handle(), nullptr, TRUE);
            UpdateWindow(leiste->Knoepfe().Handle());
            malen.push_back(Jetzt() - a);
            a = Jetzt();
            leiste->SchnellStartHoeheAnpassen();
            hoehe.push_back(Jetzt() - a);
            a = Jetzt();
            // The x position changes with each run, from 100 to 120, so the window really has to
            // move. The zero sizes are ignored because of SWP_NOSIZE.
            SetWindowPos(leiste->Handle(), HWND_TOPMOST, 100 + i, 100, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
            platz.push_back(Jetzt() - a);
            a = Jetzt();
            // The two titles alternate, so each run sets a different text from the last.
            SetWindowTextW(leiste->Control(L"lablTitel"), i % 2 ? L"Dreihundert" : L"x");
            RedrawWindow(leiste->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_ERASE);
            UpdateWindow(leiste->Handle());
            titel.push_back(Jetzt() - a);
            a = Jetzt();
            SchnellStartModellBauen(SchnellStart(), leiste->Knoepfe().Model());
            modell.push_back(Jetzt() - a);
            a = Jetzt();
            leiste->Knoepfe().Changed();
            geaendert.push_back(Jetzt() - a);
            Pumpen(20);
        }
        std::printf("  paint %.2f, size %.2f, model %.2f, scroll range %.2f, place %.2f, title and redraw %.2f ms\n",
                    Median(malen), Median(hoehe), Median(modell), Median(geaendert), Median(platz), Median(titel));
    }
    optionen->SchnellStartOptionenFuellen(0, false);
    for (int i = 0; i < 21; ++i) {
        // 300 entries hold 30 categories, hence the 30. With 21 runs i never reaches it, so each
        // run selects something different.
        leiste->AuswahlSetzen({i % 30, 0});
        optionen->SchnellStartOptionenFuellen(tx::shell::SchnellStartEintragIndex(SchnellStart(), {i % 30, 0}), true);
        const double a = Jetzt();
        // The handler is called directly, so no mouse input is in the time; selecting and filling
        // the form were done before the clock started.
        optionen->butnSpeichernClick();
        UpdateWindow(leiste->Knoepfe().Handle());
        speichern.push_back(Jetzt() - a);
        Pumpen(20);
    }
    std::printf("\"Speichern\" with its rebuild, 300 entries: median %.2f ms\n", Median(speichern));
    leiste->Hide();

    // Ends before the part that starts the whole program and sends real key presses to the
    // desktop.
    if (argc > 1 && std::string(argv[1]) == "--ohne-programm") return 0;
    wchar_t exe[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring bin = exe;
    bin = bin.substr(0, bin.find_last_of(L'\\'));
    bin = bin.substr(0, bin.find_last_of(L'\\'));  // bench\ lies below the program folder
    // The copy gets a subfolder of its own, so its settings and collection stay apart from those
    // used above.
    const double p = Programm(ordner + L"\\programm", bin);
    std::printf("whole program: median %.2f ms\n", p);
    return 0;
}
