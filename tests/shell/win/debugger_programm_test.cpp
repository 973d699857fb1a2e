// The debugger window in the whole program, debug mode on: a macro started by remote command stops
// at its breakpoint in a visible topmost window, goes on or is aborted by clicks, goes on at a chosen
// line, gives the focus back, and ignores closes and stop messages that come without a
// stop.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/protokolltext_win.h"
#include "common/textdatei.h"
#include "support/kindfenster_win.h"
#include "support/makrozeilen.h"
#include "support/programmordner_win.h"
#include "support/prozess_win.h"
#include "support/vordergrund_win.h"
#include "hilfen_win.h"

namespace tx::shell {

namespace {

using tx::test::KindDerKlasse;
using tx::test::kLangeWarten;

using tx::test::KindMitText;
using tx::test::Kw;
using tx::test::Lit;
using tx::test::Var;
using tx::test::Zeile;

HWND ErstesFensterVon(DWORD prozess, const wchar_t* klasse, bool sichtbar) {
    return tx::test::ErstesFensterDerKlasse(prozess, klasse, sichtbar);
}

// A left click at a screen point, as the user's mouse gives it.
void Klicken(POINT p) {
    SetCursorPos(p.x, p.y);
    INPUT e[2] = {};
    e[0].type = e[1].type = INPUT_MOUSE;
    e[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    e[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, e, sizeof(INPUT));
}

class DebuggerImProgramm : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tx::test::KeinProgrammLaeuft());
        ordner_ =
            tx::test::ProgrammOrdnerAnlegen(L"debugger_programm", {L"Tavolex_II.exe", L"TavolexIISperrliste.exe"});
        ordner_.einstellungen.WriteBool(L"Einstellungen", L"DebugModus", true);
        ASSERT_TRUE(common::AnsiDateiSchreiben(ordner_.ini, ordner_.einstellungen.Format()));
        main_ = tx::test::ProgrammStarten(programm_, ordner_.dir);
        ASSERT_TRUE(programm_->ok);
        ASSERT_NE(main_, nullptr);
    }
    void TearDown() override {
        if (main_) PostMessageW(main_, WM_CLOSE, 0, 0);
        if (programm_ && programm_->ok) programm_->WaitExit(15000);
        if (HWND s = FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste"))
            PostMessageW(s, WM_CLOSE, 0, 0);
    }

    DWORD Pid() const { return programm_->pi.dwProcessId; }
    std::wstring Datei(const wchar_t* name) const { return ordner_.dir + L"\\" + name; }

    std::wstring Schreiben(const wchar_t* datei) {
        return Zeile(L"Var_Datei", {Kw(L"Speichern"), Var(L"a"), Kw(L"Wert"), Lit(Datei(datei))});
    }

    // Macro D: appends to ·a· (line 0), then writes it to the files a, b, c, d (lines 1 to 4); the
    // breakpoint on line 3 stops it before c.
    std::wstring MakroD() {
        for (const wchar_t* f : {L"a", L"b", L"c", L"d"}) DeleteFileW(Datei(f).c_str());
        return Makro(L"d.kx2",
                     {Zeile(L"Strings_Einf\u00FCgen", {Var(L"a"), Lit(L"x"), Kw(L"Anh\u00E4ngen"), Var(L"a")}),
                      Schreiben(L"a"), Schreiben(L"b"), Schreiben(L"c"), Schreiben(L"d")},
                     L",3,");
    }

    std::wstring Makro(const wchar_t* name, const std::vector<std::wstring>& zeilen, const std::wstring& halte) {
        std::wstring text =
            L"[Variablen<]\r\n" + Var(L"a") + L"\r\n" + Var(L"b") + L"\r\n[>Variablen]\r\n[QuellCode<]\r\n";
        for (const std::wstring& z : zeilen) text += z + L"\r\n";
        text += L"[>QuellCode]\r\n[HaltePunkte<]\r\n" + halte + L"\r\n[>HaltePunkte]\r\n";
        const std::wstring pfad = Datei(name);
        EXPECT_TRUE(common::AnsiDateiSchreiben(pfad, text));
        return pfad;
    }

    void Starten(const std::wstring& pfad) {
        common::CopyDataSenden(main_, nullptr, 1, L"<wiedergabe start><" + pfad + L">",
                               common::CopyDataSendeArt::Zeitlimit, 5000);
    }

    void KlickBeimErscheinen(int von, int bis);

    // The debugger window once it shows and has come to rest where it shows: a click aimed while it is
    // still being placed lands beside the control.
    HWND WarteAufDebugger(DWORD ms) {
        HWND h = nullptr;
        tx::test::WarteBis(ms,
                           [&] { return (h = ErstesFensterVon(Pid(), L"TformDebuggingTavolex", true)) != nullptr; });
        if (!h) return nullptr;
        RECT vorher{};
        GetWindowRect(h, &vorher);
        tx::test::WarteBis(3000, [&] {
            Sleep(100);
            RECT jetzt{};
            GetWindowRect(h, &jetzt);
            const bool ruhig = EqualRect(&jetzt, &vorher) && IsWindowVisible(h) && IsWindowEnabled(h);
            vorher = jetzt;
            return ruhig;
        });
        return h;
    }

    tx::test::ProgrammOrdner ordner_;
    std::unique_ptr<tx::test::Prozess> programm_;
    HWND main_ = nullptr;
};

// A file's text without its line ends.
std::wstring Inhalt(const std::wstring& pfad) {
    std::wstring t = common::TextDateiLesen(pfad).value_or(L"?");
    while (!t.empty() && (t.back() == L'\n' || t.back() == L'\r')) t.pop_back();
    return t;
}

TEST_F(DebuggerImProgramm, HaeltAmHaltepunktUndGehtWeiterAnDerGewaehltenZeileOderBrichtAb) {
    const std::wstring d = MakroD();
    const DWORD start = GetTickCount();
    Starten(d);
    HWND h = WarteAufDebugger(2000);
    ASSERT_NE(h, nullptr) << "no debugger within 2 s";
    EXPECT_LT(GetTickCount() - start, 2000u);
    EXPECT_TRUE(GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_TOPMOST);
    wchar_t titel[512] = {};
    GetWindowTextW(h, titel, 512);
    EXPECT_EQ(std::wstring(titel), L"Tavolex II - Debugging  [" + d + L"]");
    EXPECT_TRUE(Existiert(Datei(L"a")));
    EXPECT_TRUE(Existiert(Datei(L"b")));
    EXPECT_FALSE(Existiert(Datei(L"c")));

    Klicken(Mitte(KindMitText(h, L"Wiedergabe fortsetzen")));
    ASSERT_TRUE(tx::test::WarteBis(kLangeWarten, [&] { return Existiert(Datei(L"d")); }));
    EXPECT_TRUE(Existiert(Datei(L"c")));
    EXPECT_TRUE(tx::test::WarteBis(kLangeWarten, [&] { return !IsWindow(h); })) << "the window goes with the macro";

    // Again: the caret on line 0, the box ticked: it runs lines 0 to 2 again and stops at 3 once more.
    // Each click once the last one has done its part: the caret stands on line 0, the box is ticked.
    const std::wstring wp = ordner_.dir + L"\\Temp";
    Starten(MakroD());
    h = WarteAufDebugger(kLangeWarten);
    ASSERT_NE(h, nullptr);
    HWND memo = KindDerKlasse(h, L"TQuellMemo");
    ASSERT_NE(memo, nullptr);
    POINT zeile0{120, 6};
    ClientToScreen(memo, &zeile0);
    Klicken(zeile0);
    EXPECT_TRUE(tx::test::WarteBis(kLangeWarten, [&] {
        const GUITHREADINFO info = tx::test::ThreadZustand(memo);
        RECT caret = info.rcCaret;
        MapWindowPoints(info.hwndCaret, nullptr, reinterpret_cast<POINT*>(&caret), 2);
        return info.hwndCaret == memo && caret.top <= zeile0.y && zeile0.y < caret.bottom;
    })) << "the caret on line 0";
    Klicken(Mitte(KindMitText(h, L"Makro in aktueller Zeile fortsetzen")));
    HWND aktuelleZeile = KindMitText(h, L"Makro in aktueller Zeile fortsetzen");
    ASSERT_TRUE(tx::test::WarteBis(kLangeWarten,
                                   [&] { return SendMessageW(aktuelleZeile, BM_GETCHECK, 0, 0) == BST_CHECKED; }));
    Klicken(Mitte(KindMitText(h, L"Wiedergabe fortsetzen")));
    ASSERT_TRUE(tx::test::WarteBis(kLangeWarten, [&] { return Inhalt(Datei(L"a")) == L"xx"; })) << Inhalt(Datei(L"a"));
    ASSERT_TRUE(tx::test::WarteBis(kLangeWarten, [&] { return IsWindowVisible(h) != FALSE; }))
        << "stopped at line 3 again";
    // Shown again: clicked once it has come to rest where it shows.
    ASSERT_TRUE(tx::test::Ruhig(h));
    ASSERT_TRUE(tx::test::WarteBis(kLangeWarten, [&] { return IsWindowEnabled(h) != FALSE; }));

    EXPECT_FALSE(Existiert(Datei(L"c")));

    // "Wiedergabe abbrechen": nothing more runs, and the end of the macro writes its side file.
    WIN32_FIND_DATAW fd{};
    HANDLE f = FindFirstFileW((wp + L"\\WP_*").c_str(), &fd);
    ASSERT_NE(f, INVALID_HANDLE_VALUE) << "the first run wrote the side file";
    FindClose(f);
    const std::wstring seitendatei = wp + L"\\" + fd.cFileName;
    ASSERT_TRUE(DeleteFileW(seitendatei.c_str()));
    Klicken(Mitte(KindMitText(h, L"Wiedergabe abbrechen")));
    EXPECT_TRUE(tx::test::WarteBis(kLangeWarten, [&] { return Existiert(seitendatei); }));
    EXPECT_TRUE(tx::test::WarteBis(kLangeWarten, [&] { return !IsWindow(h); }));
    EXPECT_FALSE(Existiert(Datei(L"c")));
    EXPECT_FALSE(Existiert(Datei(L"d")));
}

// Runs `von` to `bis`, each of its own macro: the click is posted the instant the run's window shows,
// and the next run starts while the last one ends. Under Wine on a display without a window manager
// each hide of the window takes the program's main thread two seconds: 50 runs are split in four tests.
void DebuggerImProgramm::KlickBeimErscheinen(int von, int bis) {
    std::vector<std::wstring> enden;
    for (int lauf = von; lauf < bis; ++lauf) {
        const std::wstring name = L"lauf" + std::to_wstring(lauf);
        enden.push_back(Datei((name + L"_ende").c_str()));
        DeleteFileW(enden.back().c_str());
        const std::wstring pfad =
            Makro((name + L".kx2").c_str(),
                  {Zeile(L"Var_Zuweisen", {Var(L"a"), Lit(name)}),
                   Zeile(L"Var_Datei", {Kw(L"Speichern"), Var(L"a"), Kw(L"Wert"), Lit(enden.back())})},
                  L",1,");
        Starten(pfad);
        const std::wstring titel = L"Tavolex II - Debugging  [" + pfad + L"]";
        HWND h = nullptr;
        ASSERT_TRUE(tx::test::WarteBis(5000,
                                       [&] {
                                           h = FindWindowW(L"TformDebuggingTavolex", titel.c_str());
                                           return h && IsWindowVisible(h);
                                       }))
            << "run " << lauf;
        PostMessageW(KindMitText(h, L"Wiedergabe fortsetzen"), BM_CLICK, 0, 0);
    }
    for (size_t i = 0; i < enden.size(); ++i)
        EXPECT_TRUE(tx::test::WarteBis(10000, [&] { return Existiert(enden[i]); })) << "run " << von + i << " hangs";
    // The hides still queued on the main thread come first, two seconds each.
    EXPECT_TRUE(tx::test::WarteBis(40000, [&] { return !ErstesFensterVon(Pid(), L"TformDebuggingTavolex", false); }))
        << "every debugger window went with its macro";
}

TEST_F(DebuggerImProgramm, EinKlickGleichBeimErscheinenLaesstJedenLaufEnden_1_bis_12) { KlickBeimErscheinen(0, 12); }
TEST_F(DebuggerImProgramm, EinKlickGleichBeimErscheinenLaesstJedenLaufEnden_13_bis_25) { KlickBeimErscheinen(12, 25); }
TEST_F(DebuggerImProgramm, EinKlickGleichBeimErscheinenLaesstJedenLaufEnden_26_bis_37) { KlickBeimErscheinen(25, 37); }
TEST_F(DebuggerImProgramm, EinKlickGleichBeimErscheinenLaesstJedenLaufEnden_38_bis_50) { KlickBeimErscheinen(37, 50); }

// The user clicks "Wiedergabe fortsetzen" with the mouse: before the stop line runs, the pointer is back
// where it was at the stop and the focus in the edit it was in.
TEST_F(DebuggerImProgramm, MausUndFokusKommenNachDemWeiterZurueck) {
    HWND fenster = CreateWindowExW(0, L"STATIC", L"Tavolex Debugger Fokus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50,
                                   300, 150, nullptr, nullptr, nullptr, nullptr);
    HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 200, 24, fenster, nullptr,
                                nullptr, nullptr);
    SetForegroundWindow(fenster);
    SetFocus(edit);
    const POINT p{137, 241};
    SetCursorPos(p.x, p.y);
    tx::test::PumpenBis([] { return false; }, 100);
    ASSERT_EQ(GetFocus(), edit);

    Starten(MakroD());
    HWND h = WarteAufDebugger(2000);
    ASSERT_NE(h, nullptr);
    Klicken(Mitte(KindMitText(h, L"Wiedergabe fortsetzen")));
    ASSERT_TRUE(tx::test::PumpenBis([&] { return Existiert(Datei(L"c")); }, 5000));
    POINT jetzt{};
    EXPECT_TRUE(tx::test::PumpenBis([&] { return GetCursorPos(&jetzt) && jetzt.x == p.x && jetzt.y == p.y; }, 1000))
        << "the pointer stays at " << jetzt.x << "," << jetzt.y;
    EXPECT_TRUE(tx::test::PumpenBis([&] { return GetFocus() == edit; }, 1000)) << "the focus is back in the edit";
    DestroyWindow(fenster);
}

TEST_F(DebuggerImProgramm, SchliessenUndMeldungenOhneStoppZeigenNichtsUndWeckenKeinWarten) {
    const std::wstring weiter = Datei(L"weiter.txt");
    DeleteFileW(weiter.c_str());
    DeleteFileW(Datei(L"gewartet").c_str());
    // A loop that reaches its breakpoint (line 4) only once weiter.txt exists.
    const std::wstring schleife =
        Makro(L"schleife.kx2",
              {Zeile(L"WiedergabePosition", {Kw(L"Setzen"), Lit(L"p")}),
               Zeile(L"Var_Datei", {Kw(L"Laden"), Var(L"a"), Kw(L"Wert"), Lit(weiter)}),
               Zeile(L"Var_Wenn_Dann", {Var(L"a"), Kw(L"Wert"), Kw(L"Nicht"), Kw(L"leer"), Kw(L"leer")}),
               L"[0000000000]  begin", Zeile(L"Var_Zuweisen", {Var(L"b"), Lit(L"x")}), L"[0000000000]  end",
               Zeile(L"WiedergabePosition", {Kw(L"GeheZu"), Lit(L"p")})},
              L",4,");
    // A wait for a message of its own, then a file.
    const std::wstring wartet =
        Makro(L"wartet.kx2",
              {Zeile(L"Pause_Nachricht",
                     {Lit(L"KX_Debugger_Test"), Kw(L"P1 ignorieren"), Lit(L"0"), Kw(L"P2 ignorieren"), Lit(L"0")}),
               Zeile(L"Var_Datei", {Kw(L"Speichern"), Var(L"a"), Kw(L"Wert"), Lit(Datei(L"gewartet"))})},
              L"");
    Starten(schleife);
    Starten(wartet);
    tx::test::WarteBis(500, [] { return false; });
    std::vector<HWND> debugger;
    EnumWindows(
        [](HWND h, LPARAM lp) -> BOOL {
            wchar_t k[64] = {};
            GetClassNameW(h, k, 64);
            if (std::wstring(k) == L"TformDebuggingTavolex") reinterpret_cast<std::vector<HWND>*>(lp)->push_back(h);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&debugger));
    ASSERT_EQ(debugger.size(), 2u);
    const UINT kx = RegisterWindowMessageW(L"KXDebugFenster");
    for (HWND h : debugger) {
        SendMessageW(h, WM_CLOSE, 0, 0);
        SendMessageW(h, kx, 0, 0);
        SendMessageW(h, kx, 1, 0);
    }
    tx::test::WarteBis(300, [] { return false; });
    for (HWND h : debugger) EXPECT_FALSE(IsWindowVisible(h));
    EXPECT_FALSE(Existiert(Datei(L"gewartet"))) << "the wait ends only on its message";

    // The message ends the wait.
    const UINT nachricht = RegisterWindowMessageW(L"KX_Debugger_Test");
    HWND makrofenster = nullptr;
    EnumWindows(
        [](HWND h, LPARAM lp) -> BOOL {
            wchar_t k[64] = {};
            GetClassNameW(h, k, 64);
            if (std::wstring(k) == L"TformTavolexMakroFenster") PostMessageW(h, static_cast<UINT>(lp), 0, 0);
            return TRUE;
        },
        static_cast<LPARAM>(nachricht));
    (void)makrofenster;
    EXPECT_TRUE(tx::test::WarteBis(3000, [&] { return Existiert(Datei(L"gewartet")); }));

    // The loop still runs, and its breakpoint still stops it.
    ASSERT_TRUE(common::AnsiDateiSchreiben(weiter, L"stopp"));
    HWND h = WarteAufDebugger(3000);
    ASSERT_NE(h, nullptr);
    Klicken(Mitte(KindMitText(h, L"Wiedergabe abbrechen")));
    EXPECT_TRUE(tx::test::WarteBis(3000, [&] { return !IsWindow(h); }));
}

}  // namespace

}  // namespace tx::shell
