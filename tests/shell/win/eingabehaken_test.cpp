// The whole program with its input hooks, its lock-list program and real input: hotkeys, waits,
// capture and recording, also while the main thread is held up.
#include <windows.h>

#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <atomic>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "common/textdatei.h"
#include "common/utf8.h"
#include "interpreter/win32/platform_win.h"
#include "shell/basis/ini_file.h"
#include "support/kindfenster_win.h"
#include "support/vordergrund_win.h"
#include "support/makrofenster_win.h"
#include "support/makrozeilen.h"
#include "support/programmordner_win.h"
#include "support/prozess_win.h"
#include "support/tastatur_win.h"
#include "support/testbin.h"
#include "hilfen_win.h"

namespace tx::shell {
namespace {

using tx::test::KindMitText;
using tx::test::KindMitTextTeil;
using tx::test::Kw;
using tx::test::Lit;
using tx::test::Makrofenster;
using tx::test::PumpenBis;
using tx::test::Var;
using tx::test::WarteBis;
using tx::test::Zahl;
using tx::test::Zeile;

// --- input as a user's ---------------------------------------------------------------------------

using tx::test::TastenEingabe;

void Senden(std::vector<INPUT> eingaben) {
    SendInput(static_cast<UINT>(eingaben.size()), eingaben.data(), sizeof(INPUT));
}
void TasteDruecken(WORD vk) { Senden({TastenEingabe(vk, false)}); }
void TasteLoslassen(WORD vk) { Senden({TastenEingabe(vk, true)}); }
void TasteTippen(WORD vk) { Senden({TastenEingabe(vk, false), TastenEingabe(vk, true)}); }

INPUT MausEingabe(DWORD flags, int x = 0, int y = 0, DWORD daten = 0) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    in.mi.mouseData = daten;
    if (flags & MOUSEEVENTF_ABSOLUTE) {
        in.mi.dx = (x * 65535 + GetSystemMetrics(SM_CXSCREEN) / 2) / (GetSystemMetrics(SM_CXSCREEN) - 1);
        in.mi.dy = (y * 65535 + GetSystemMetrics(SM_CYSCREEN) / 2) / (GetSystemMetrics(SM_CYSCREEN) - 1);
    }
    return in;
}
INPUT Bewegung(int x, int y) { return MausEingabe(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x, y); }

// One call per click: move, press, release.
void MausKlicken(int x, int y, DWORD unten = MOUSEEVENTF_LEFTDOWN, DWORD oben = MOUSEEVENTF_LEFTUP) {
    Senden({Bewegung(x, y), MausEingabe(unten), MausEingabe(oben)});
}

// Holds up the program's main thread: a window of the remote-start program's class answers the
// program's poll for a remote command only after 150 ms. Input sent meanwhile queues up.
class Aufhalter {
public:
    Aufhalter() {
        thread_ = std::thread([this] {
            WNDCLASSW wc{};
            wc.lpfnWndProc = Proc;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.lpszClassName = L"TformTavolex2Quellarin";
            RegisterClassW(&wc);
            fenster_ = CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, wc.hInstance,
                                       nullptr);
            SetWindowLongPtrW(fenster_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
            bereit_ = true;
            MSG m;
            while (GetMessageW(&m, nullptr, 0, 0) > 0) DispatchMessageW(&m);
        });
        WarteBis(tx::test::kLangeWarten, [this] { return bereit_.load(); });
    }
    ~Aufhalter() {
        PostMessageW(fenster_, WM_CLOSE, 0, 0);
        thread_.join();
    }
    // Waits until the main thread is being held: the program polls every 250 ms, later on a busy machine.
    // The program closes the window after its one poll, which may come before this is called: the mark
    // set by that poll counts.
    bool WartenBisGehalten() {
        return WarteBis(tx::test::kLangeWarten, [this] { return haelt_.load(); });
    }

private:
    static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
        auto* self = reinterpret_cast<Aufhalter*>(GetWindowLongPtrW(h, GWLP_USERDATA));
        if (msg == WM_GETTEXTLENGTH && self) {
            self->haelt_ = true;
            Sleep(150);
            return 0;
        }
        if (msg == WM_CLOSE) {
            DestroyWindow(h);
            return 0;
        }
        if (msg == WM_DESTROY) {
            PostQuitMessage(0);
            return 0;
        }
        return DefWindowProcW(h, msg, wp, lp);
    }

    std::thread thread_;
    HWND fenster_ = nullptr;
    std::atomic<bool> bereit_{false};
    std::atomic<bool> haelt_{false};
};

// A window of the test in front with the focus; counts the F8 key messages it gets.
class Zielfenster {
public:
    Zielfenster() {
        WNDCLASSW wc{};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"TxEingabehakenZiel";
        RegisterClassW(&wc);
        fenster_ = CreateWindowExW(0, wc.lpszClassName, L"Ziel", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 300, 200, 100,
                                   nullptr, nullptr, wc.hInstance, nullptr);
        SetForegroundWindow(fenster_);
        SetFocus(fenster_);
        gF8 = 0;
        gX = 0;
    }
    ~Zielfenster() { DestroyWindow(fenster_); }
    HWND Handle() const { return fenster_; }
    static inline int gF8 = 0;
    static inline int gX = 0;

private:
    static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == WM_KEYDOWN && wp == VK_F8) ++gF8;
        // The press, not the character: the character also depends on this thread's own key state, which
        // keeps a Ctrl whose release went to another program's window in an earlier test.
        if (msg == WM_KEYDOWN && wp == 'X') ++gX;
        return DefWindowProcW(h, msg, wp, lp);
    }
    HWND fenster_ = nullptr;
};

std::wstring Lesen(const std::wstring& pfad) {
    std::wstring text;
    if (auto z = common::TextDateiZeilenLesen(pfad))
        for (size_t i = 0; i < z->size(); ++i) text += (i ? L"\n" : L"") + (*z)[i];
    return text;
}

class Eingabehaken : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tx::test::KeinProgrammLaeuft());
        // The tests type keys with exact modifiers: a modifier an earlier test left held down is let go
        // (and named, for the log).
        for (WORD vk : {VK_LCONTROL, VK_RCONTROL, VK_LSHIFT, VK_RSHIFT, VK_LMENU, VK_RMENU, VK_LWIN, VK_RWIN})
            if (GetAsyncKeyState(vk) & 0x8000) {
                std::cerr << "key " << vk << " was held down at the start of the test; let go\n";
                TasteLoslassen(vk);
            }
        ordner_ = tx::test::ProgrammOrdnerAnlegen(L"eingabehaken", {L"Tavolex_II.exe", L"TavolexIISperrliste.exe"});
        ASSERT_TRUE(ordner_.ok);
        dir_ = ordner_.dir;
        ausgabe_ = dir_ + L"\\gestartet.txt";
        makro_ = Makro(L"test.kx2", {Zeile(L"Var_Zuweisen", {Var(L"a"), Lit(L"normal")}), Schreiben(L"a", ausgabe_)});
        Makro(L"SchnelleAufnahme.kx2",
              {Zeile(L"Var_Zuweisen", {Var(L"a"), Lit(L"schnell")}), Schreiben(L"a", ausgabe_)});
        IniFile& ini = ordner_.einstellungen;
        ini.WriteInteger(L"HotKeys", L"Wiedergabe_Starten_Code", 119);
        ini.WriteString(L"HotKeys", L"Wiedergabe_Starten_Bezeichnung", L"F8");
        ini.WriteBool(L"HotKeys", L"Wiedergabe_Starten_Strg", true);
        ini.WriteInteger(L"HotKeys", L"SchnelleWiedergabe_Code", 118);
        ini.WriteString(L"HotKeys", L"SchnelleWiedergabe_Bezeichnung", L"F7");
        ini.WriteBool(L"HotKeys", L"SchnelleWiedergabe_Alt", true);
        ini.WriteString(L"Wiedergabe", L"Verlauf", makro_);
        ASSERT_TRUE(common::AnsiDateiSchreiben(ordner_.ini, ini.Format()));
    }
    void TearDown() override {
        for (WORD vk : {VK_LCONTROL, VK_LSHIFT, VK_LMENU, VK_F8, VK_F7, VK_F5})
            if (GetAsyncKeyState(vk) & 0x8000) TasteLoslassen(vk);
        tx::test::ProgrammUndSperrlisteSchliessen(prozess_);
    }

    static std::wstring Schreiben(const std::wstring& variable, const std::wstring& datei) {
        return Zeile(L"Var_Datei", {Kw(L"Speichern"), Var(variable), Kw(L"Wert"), Lit(datei)});
    }

    std::wstring Makro(const std::wstring& name, const std::vector<std::wstring>& zeilen) {
        std::wstring text = L"[Variablen<]\r\n" + Var(L"a") + L"\r\n" + Var(L"b") + L"\r\n" + Var(L"c") + L"\r\n" +
                            Var(L"d") + L"\r\n[>Variablen]\r\n[QuellCode<]\r\n";
        for (const std::wstring& z : zeilen) text += z + L"\r\n";
        const std::wstring pfad = dir_ + L"\\" + name;
        EXPECT_TRUE(common::AnsiDateiSchreiben(pfad, text + L"[>QuellCode]\r\n"));
        return pfad;
    }

    // Starts the program and waits until its start-up, hooks included, is through: on a busy machine
    // that takes many seconds.
    HWND Starten() { return tx::test::ProgrammMitHakenStarten(prozess_, dir_); }

    void MakroPerFernbefehl(HWND main, const std::wstring& datei) {
        const std::wstring text = L"<wiedergabe start><" + datei + L">";
        COPYDATASTRUCT cds{1, static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)),
                           const_cast<wchar_t*>(text.c_str())};
        SendMessageTimeoutW(main, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds), SMTO_BLOCK, 5000, nullptr);
    }

    tx::test::ProgrammOrdner ordner_;
    std::wstring dir_, ausgabe_, makro_;
    std::unique_ptr<tx::test::Prozess> prozess_;
};

// The text of a window of another process.
std::wstring TextVon(HWND h) {
    wchar_t puffer[1024] = {};
    SendMessageTimeoutW(h, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(puffer), SMTO_BLOCK, 2000, nullptr);
    return puffer;
}

HWND SichtbaresFensterVon(DWORD pid, const wchar_t* klasse) {
    return tx::test::ErstesFensterDerKlasse(pid, klasse, true);
}

TEST_F(Eingabehaken, AFatalStartShowsItsTextEndsTheLockListAndExitsWithAnError) {
    const std::wstring dll = dir_ + L"\\Tavolex_II.dll";
    wchar_t system[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    struct Fall {
        const char* was;
        std::wstring quelle;  // what becomes the library; empty: none
        std::wstring text;
    } faelle[] = {
        {"no library", L"", L"Tavolex_II.dll wurde nicht gefunden."},
        {"an export missing", std::wstring(system) + L"\\version.dll", L" ist nicht g\u00FCltig."},
        {"receiver taken", tx::test::BinDir() + L"\\tests\\HookOhneEmpfang.dll",
         L"Das Programm wurde zuvor nicht richtig beendet."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        DeleteFileW(dll.c_str());
        if (!f.quelle.empty()) {
            ASSERT_TRUE(CopyFileW(f.quelle.c_str(), dll.c_str(), FALSE));
        }
        tx::test::Prozess p(tx::test::InAnfuehrungszeichen(dir_ + L"\\Tavolex_II.exe"), dir_);
        ASSERT_TRUE(p.ok);
        HWND box = nullptr;
        ASSERT_TRUE(WarteBis(
            15000, [&] { return (box = SichtbaresFensterVon(p.pi.dwProcessId, L"TformMeldungTavolex")) != nullptr; }));
        EXPECT_NE(KindMitTextTeil(box, f.text), nullptr);
        EXPECT_TRUE(WarteBis(5000, [] {
            return !FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste");
        })) << "the lock-list program blocks input while the box waits";
        HWND ok = KindMitText(box, L"OK");
        ASSERT_NE(ok, nullptr);
        PostMessageW(ok, BM_CLICK, 0, 0);
        const DWORD code = p.WaitExit(10000);
        EXPECT_NE(code, STILL_ACTIVE);
        EXPECT_NE(code, 0u);
        EXPECT_TRUE(
            WarteBis(5000, [] { return !FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste"); }));
    }
    // With the library back, the next start succeeds.
    ASSERT_TRUE(CopyFileW((tx::test::BinDir() + L"\\Tavolex_II.dll").c_str(), dll.c_str(), FALSE));
    EXPECT_NE(Starten(), nullptr);
}

TEST_F(Eingabehaken, ARealClickIntoAHotkeyFieldCapturesShiftF5PressedAloneOfItsShiftRelease) {
    HWND main = Starten();
    ASSERT_NE(main, nullptr);
    HWND einstellungen = FindWindowW(L"TformEinstellungenTavolex", L"Tavolex II - Einstellungen");
    ASSERT_NE(einstellungen, nullptr);
    ShowWindow(einstellungen, SW_SHOWNORMAL);
    ASSERT_TRUE(WarteBis(3000, [&] { return IsWindowVisible(einstellungen) != FALSE; }));
    // The field of hotkey 11 shows "F11" from the settings file.
    HWND feld = nullptr;
    ASSERT_TRUE(WarteBis(3000, [&] { return (feld = KindMitText(einstellungen, L"F11")) != nullptr; }));
    // Its page is the second: a click on the tab strip and the right arrow show it.
    HWND reiter = nullptr;
    EnumChildWindows(
        einstellungen,
        [](HWND h, LPARAM lp) -> BOOL {
            wchar_t k[64] = {};
            GetClassNameW(h, k, 64);
            if (std::wstring(k) != L"SysTabControl32") return TRUE;
            *reinterpret_cast<HWND*>(lp) = h;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&reiter));
    ASSERT_NE(reiter, nullptr);
    RECT r{};
    GetWindowRect(reiter, &r);
    MausKlicken(r.left + 20, r.top + 10);
    Warten(300);
    TasteTippen(VK_RIGHT);
    ASSERT_TRUE(PumpenBis([&] { return IsWindowVisible(feld) != FALSE; }, 2000));
    GetWindowRect(feld, &r);
    MausKlicken((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    Warten(400);
    EXPECT_EQ(GetForegroundWindow(), einstellungen);

    Senden({TastenEingabe(VK_LSHIFT, false), TastenEingabe(VK_F5, false)});
    Warten(100);
    Senden({TastenEingabe(VK_LSHIFT, true)});  // Shift first
    Warten(100);
    Senden({TastenEingabe(VK_F5, true)});
    EXPECT_TRUE(PumpenBis([&] { return TextVon(feld) == L"F5"; }, 2000)) << TextVon(feld);
    Warten(300);
    EXPECT_EQ(TextVon(feld), L"F5");
    HWND sperr = FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste");
    ASSERT_NE(sperr, nullptr);
    EXPECT_TRUE(
        PumpenBis([&] { return TextVon(GetDlgItem(sperr, 1)).find(L"0,116,2,1000,1") != std::wstring::npos; }, 2000))
        << TextVon(GetDlgItem(sperr, 1));

    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(prozess_->WaitExit(10000), 0u);
    prozess_.reset();
    const std::wstring ini = Lesen(ordner_.ini);
    EXPECT_NE(ini.find(L"Editor_Oeffnen_Code=116"), std::wstring::npos);
    EXPECT_NE(ini.find(L"Editor_Oeffnen_Shift=1"), std::wstring::npos);
}

TEST_F(Eingabehaken, StrgF8StartsThePlaybackOnlyAfterTheReleaseAndTheFocusedWindowGetsNoF8) {
    ASSERT_NE(Starten(), nullptr);
    Zielfenster ziel;
    Warten(200);

    TasteDruecken(VK_LCONTROL);
    TasteDruecken(VK_F8);
    Warten(500);
    EXPECT_FALSE(Existiert(ausgabe_)) << "started while the hotkey is held";
    TasteLoslassen(VK_F8);
    TasteLoslassen(VK_LCONTROL);
    // The macro makes its output file before it writes to it: read once the text is there.
    EXPECT_TRUE(PumpenBis([&] { return Lesen(ausgabe_) == L"normal"; }, tx::test::kLangeWarten)) << Lesen(ausgabe_);
    EXPECT_EQ(Zielfenster::gF8, 0) << "the lock-list program lets the hotkey through to the window";

    // All four events in one call while the main thread is held up, once the run before has ended.
    auto beendet = [&] {
        return PumpenBis([&] { return Makrofenster(prozess_->pi.dwProcessId) == 0; }, tx::test::kLangeWarten);
    };
    ASSERT_TRUE(beendet());
    DeleteFileW(ausgabe_.c_str());
    {
        Aufhalter halt;
        ASSERT_TRUE(halt.WartenBisGehalten());
        Senden({TastenEingabe(VK_LCONTROL, false), TastenEingabe(VK_F8, false), TastenEingabe(VK_F8, true),
                TastenEingabe(VK_LCONTROL, true)});
        EXPECT_TRUE(PumpenBis([&] { return Lesen(ausgabe_) == L"normal"; }, tx::test::kLangeWarten));
    }
    EXPECT_EQ(Zielfenster::gF8, 0);
    ASSERT_TRUE(beendet());

    // The lock-list program killed and brought back by the program, which then sets its own hooks again
    // (on a busy machine it saw no key while the lock-list program's hooks were the newer ones).
    HWND sperr = FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste");
    ASSERT_NE(sperr, nullptr);
    DWORD pid = 0;
    GetWindowThreadProcessId(sperr, &pid);
    HANDLE h = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
    ASSERT_NE(h, nullptr);
    TerminateProcess(h, 1);
    WaitForSingleObject(h, tx::test::kLangeWarten);
    CloseHandle(h);
    // The program notices the lock-list program gone and starts it again with the list.
    ASSERT_TRUE(PumpenBis(tx::test::SperrlisteHaeltListe, tx::test::kLangeWarten));
    DeleteFileW(ausgabe_.c_str());
    MakroPerFernbefehl(FindWindowW(L"TformMainTavolex_II", L"Tavolex_II"), makro_);  // the list goes out anew
    ASSERT_TRUE(PumpenBis([&] { return Lesen(ausgabe_) == L"normal"; }, tx::test::kLangeWarten));
    ASSERT_TRUE(beendet());
    DeleteFileW(ausgabe_.c_str());
    SetForegroundWindow(ziel.Handle());
    SetFocus(ziel.Handle());
    Senden({TastenEingabe(VK_LCONTROL, false), TastenEingabe(VK_F8, false), TastenEingabe(VK_F8, true),
            TastenEingabe(VK_LCONTROL, true)});
    EXPECT_TRUE(PumpenBis([&] { return Lesen(ausgabe_) == L"normal"; }, tx::test::kLangeWarten))
        << "the hotkey did not reach the program";
    EXPECT_EQ(Zielfenster::gF8, 0);
}

TEST_F(Eingabehaken, AltF7StartsTheQuickPlaybackOnlyOnceBothKeysAreUp) {
    ASSERT_NE(Starten(), nullptr);
    TasteDruecken(VK_LMENU);
    TasteTippen(VK_F7);
    Warten(400);
    EXPECT_FALSE(Existiert(ausgabe_)) << "started while Alt is held";
    TasteLoslassen(VK_LMENU);
    // The macro makes the file before it writes into it: wait for its text, not only for the file.
    EXPECT_TRUE(PumpenBis([&] { return !Lesen(ausgabe_).empty(); }, 2000));
    EXPECT_EQ(Lesen(ausgabe_), L"schnell");
}

TEST_F(Eingabehaken, F12EndsALoopingMacro) {
    HWND main = Starten();
    ASSERT_NE(main, nullptr);
    const std::wstring schleife = Makro(L"schleife.kx2", {Zeile(L"WiedergabePosition", {Kw(L"Setzen"), Lit(L"p")}),
                                                          Zeile(L"Var_Zuweisen", {Var(L"a"), Lit(L"x")}),
                                                          Zeile(L"WiedergabePosition", {Kw(L"GeheZu"), Lit(L"p")})});
    MakroPerFernbefehl(main, schleife);
    ASSERT_TRUE(WarteBis(5000, [&] { return Makrofenster(prozess_->pi.dwProcessId) == 1; }));
    Warten(200);
    TasteTippen(VK_F12);
    EXPECT_TRUE(PumpenBis([&] { return Makrofenster(prozess_->pi.dwProcessId) == 0; }, 1000));
}

TEST_F(Eingabehaken, WaitsEndOnTheirInputOnly) {
    HWND main = Starten();
    ASSERT_NE(main, nullptr);
    const std::wstring nein = Kw(L"Nein");
    auto datei = [&](const wchar_t* n) { return dir_ + L"\\" + n + L".txt"; };
    const std::wstring warten =
        Makro(L"warten.kx2",
              {Zeile(L"Pause_Tastatur", {Lit(L"A"), L"65", Kw(L"Unten"), nein, nein, nein, nein, Var(L"a"), Var(L"b")}),
               Schreiben(L"a", datei(L"t1")), Schreiben(L"b", datei(L"t2")),
               Zeile(L"Pause_Maus", {Kw(L"Links"), Kw(L"Oben"), Kw(L"X <"), Zahl(100), Kw(L"Y"), Zahl(0), nein, nein,
                                     nein, nein, Var(L"a"), Var(L"b")}),
               Schreiben(L"a", datei(L"m1")), Schreiben(L"b", datei(L"m2")),
               Zeile(L"Pause_Maus", {Kw(L""), Kw(L"Unten"), Kw(L"X"), Zahl(0), Kw(L"Y"), Zahl(0), nein, nein, nein,
                                     nein, Var(L"a"), Var(L"b")}),
               Schreiben(L"a", datei(L"b1")), Schreiben(L"b", datei(L"b2")),
               Zeile(L"Pause_Maus", {Kw(L"Jede Taste"), Kw(L"Unten"), Kw(L"X"), Zahl(0), Kw(L"Y"), Zahl(0), nein, nein,
                                     nein, nein, Var(L"a"), Var(L"b")}),
               Schreiben(L"a", datei(L"j1")), Schreiben(L"b", datei(L"j2")),
               Zeile(L"Pause_ScrollRad", {Kw(L"Hoch"), Var(L"c")}), Schreiben(L"c", datei(L"r1"))});
    MakroPerFernbefehl(main, warten);
    ASSERT_TRUE(WarteBis(5000, [&] { return Makrofenster(prozess_->pi.dwProcessId) == 1; }));
    Warten(300);

    TasteTippen('B');
    Warten(300);
    EXPECT_FALSE(Existiert(datei(L"t1")));
    TasteTippen('A');
    ASSERT_TRUE(PumpenBis([&] { return Existiert(datei(L"t2")); }, 2000));
    EXPECT_EQ(Lesen(datei(L"t1")), L"65");
    EXPECT_EQ(Lesen(datei(L"t2")), L"1");
    Warten(200);

    MausKlicken(150, 400);
    Warten(300);
    EXPECT_FALSE(Existiert(datei(L"m1")));
    MausKlicken(50, 400);
    ASSERT_TRUE(PumpenBis([&] { return Existiert(datei(L"m2")); }, 2000));
    EXPECT_EQ(Lesen(datei(L"m1")), L"1");
    EXPECT_EQ(Lesen(datei(L"m2")), L"0");
    Warten(200);

    Senden({Bewegung(60, 420)});
    ASSERT_TRUE(PumpenBis([&] { return Existiert(datei(L"b2")); }, 2000));
    EXPECT_EQ(Lesen(datei(L"b1")), L"0");
    EXPECT_EQ(Lesen(datei(L"b2")), L"0");
    Warten(200);

    Senden({Bewegung(60, 440), MausEingabe(MOUSEEVENTF_RIGHTDOWN)});
    Warten(50);
    Senden({Bewegung(70, 450)});
    ASSERT_TRUE(PumpenBis([&] { return Existiert(datei(L"j2")); }, 2000));
    Senden({MausEingabe(MOUSEEVENTF_RIGHTUP)});
    EXPECT_EQ(Lesen(datei(L"j1")), L"3");
    EXPECT_EQ(Lesen(datei(L"j2")), L"1");
    Warten(200);

    Senden({MausEingabe(MOUSEEVENTF_WHEEL, 0, 0, 120)});
    ASSERT_TRUE(PumpenBis([&] { return Existiert(datei(L"r1")); }, 2000));
    EXPECT_EQ(Lesen(datei(L"r1")), L"120");
}

TEST_F(Eingabehaken, ALockedKeyWaitKeepsTheKeyFromTheWindowUntilItEnds) {
    HWND main = Starten();
    ASSERT_NE(main, nullptr);
    const std::wstring nein = Kw(L"Nein");
    const std::wstring fertig = dir_ + L"\\fertig.txt";
    const std::wstring warten = Makro(
        L"sperre.kx2",
        {Zeile(L"Pause_Tastatur", {Lit(L"X"), L"88", Kw(L"Unten"), nein, nein, nein, Kw(L"Ja"), Var(L"a"), Var(L"b")}),
         Schreiben(L"a", fertig)});
    Zielfenster ziel;
    MakroPerFernbefehl(main, warten);
    ASSERT_TRUE(WarteBis(5000, [&] { return Makrofenster(prozess_->pi.dwProcessId) == 1; }));
    Warten(500);
    SetForegroundWindow(ziel.Handle());
    SetFocus(ziel.Handle());
    TasteTippen('X');
    ASSERT_TRUE(PumpenBis([&] { return Existiert(fertig); }, 30000));
    EXPECT_EQ(Zielfenster::gX, 0) << "the locked key reached the window";
    Warten(300);
    // Typed again while it has not arrived, as a user would, with the target in front: a window shown at
    // the macro's end may take the activation late on a busy machine, and the key then goes there. On a
    // busy machine the program's hook may also take its time to pass the key on.
    wchar_t vorne[64] = {};
    EXPECT_TRUE(tx::test::WiederholenBis(
        [&] {
            if (!tx::test::ImVordergrund(ziel.Handle(), 5000)) return;
            SetFocus(ziel.Handle());
            TasteTippen('X');
        },
        [&] {
            tx::test::Pumpen();
            GetClassNameW(GetForegroundWindow(), vorne, 64);
            return Zielfenster::gX >= 1;
        },
        3000))
        << "in front: " << common::Utf8Kodieren(vorne) << "; the key stays blocked after the wait; the lock list: "
        << common::Utf8Kodieren(
               TextVon(GetDlgItem(FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste"), 1)))
        << "; held: Ctrl " << (GetAsyncKeyState(VK_CONTROL) < 0) << ", Shift " << (GetAsyncKeyState(VK_SHIFT) < 0)
        << ", Alt " << (GetAsyncKeyState(VK_MENU) < 0) << ", X " << (GetAsyncKeyState('X') < 0)
        << "; for this thread: Ctrl " << (GetKeyState(VK_CONTROL) < 0) << ", Shift " << (GetKeyState(VK_SHIFT) < 0);
}

// While it lives, every thread of a process is suspended: the process takes no message.
class ProzessAngehalten {
public:
    explicit ProzessAngehalten(DWORD pid) {
        const HANDLE bild = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
        if (bild == INVALID_HANDLE_VALUE) return;
        THREADENTRY32 t{};
        t.dwSize = sizeof(t);
        for (BOOL weiter = Thread32First(bild, &t); weiter; weiter = Thread32Next(bild, &t)) {
            if (t.th32OwnerProcessID != pid) continue;
            if (const HANDLE h = OpenThread(THREAD_SUSPEND_RESUME, FALSE, t.th32ThreadID)) {
                if (SuspendThread(h) != static_cast<DWORD>(-1))
                    threads_.push_back(h);
                else
                    CloseHandle(h);
            }
        }
        CloseHandle(bild);
    }
    ~ProzessAngehalten() {
        for (const HANDLE h : threads_) {
            ResumeThread(h);
            CloseHandle(h);
        }
    }
    ProzessAngehalten(const ProzessAngehalten&) = delete;
    ProzessAngehalten& operator=(const ProzessAngehalten&) = delete;
    bool Angehalten() const { return !threads_.empty(); }

private:
    std::vector<HANDLE> threads_;
};

// A lock-list program too busy to take a new list within the program's time limit gets it later: the
// key a macro's wait locked is not left blocked for every window after the wait has ended.
TEST_F(Eingabehaken, AListTheLockListProgramDidNotTakeInTimeReachesItLater) {
    HWND main = Starten();
    ASSERT_NE(main, nullptr);
    const std::wstring nein = Kw(L"Nein");
    const std::wstring warten = Makro(
        L"sperre.kx2", {Zeile(L"Pause_Tastatur",
                              {Lit(L"X"), L"88", Kw(L"Unten"), nein, nein, nein, Kw(L"Ja"), Var(L"a"), Var(L"b")})});
    const HWND sperrliste = FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste");
    ASSERT_NE(sperrliste, nullptr);
    DWORD pid = 0;
    GetWindowThreadProcessId(sperrliste, &pid);
    // The lock-list program shows the list it holds; the wait's key is its entry for every window.
    auto gesperrt = [&] { return TextVon(GetDlgItem(sperrliste, 1)).find(L";0,88,2,0000,1") != std::wstring::npos; };
    MakroPerFernbefehl(main, warten);
    ASSERT_TRUE(PumpenBis(gesperrt, tx::test::kLangeWarten)) << "the wait locks its key";
    {
        ProzessAngehalten halt(pid);
        ASSERT_TRUE(halt.Angehalten());
        const std::wstring stopp = L"<wiedergabe stopp><" + warten + L">";
        COPYDATASTRUCT cds{1, static_cast<DWORD>((stopp.size() + 1) * sizeof(wchar_t)),
                           const_cast<wchar_t*>(stopp.c_str())};
        SendMessageTimeoutW(main, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds), SMTO_BLOCK, 5000, nullptr);
        ASSERT_TRUE(WarteBis(tx::test::kLangeWarten, [&] { return Makrofenster(prozess_->pi.dwProcessId) == 0; }));
        // Long enough for the program to have sent the list without the key and given up on it. Should it
        // send only after this, the list arrives at once and the test passes: it never fails for it.
        Warten(2000);
    }
    EXPECT_TRUE(PumpenBis([&] { return !gesperrt(); }, tx::test::kLangeWarten))
        << "the list without the key never reached the lock-list program";
}

TEST_F(Eingabehaken, MakroAufnahmeRecordsKeysAndClicksSentWhileTheMainThreadIsHeld) {
    HWND main = Starten();
    ASSERT_NE(main, nullptr);
    const std::wstring ziel = dir_ + L"\\aufnahme.kx2";
    const std::wstring ja = Kw(L"Ja"), nein = Kw(L"Nein");
    const std::wstring fertig = dir_ + L"\\fertig.txt";
    const std::wstring nehmen = Makro(
        L"nehmen.kx2", {Zeile(L"Makro_Aufnahme", {Kw(L"Start"), Lit(ziel), ja, ja, nein, nein, nein, nein}),
                        Zeile(L"Pause_Intervall", {Zahl(3), Kw(L"Sekunden")}), Zeile(L"Makro_Aufnahme", {Kw(L"Stopp")}),
                        Zeile(L"Var_Zuweisen", {Var(L"a"), Lit(L"ja")}), Schreiben(L"a", fertig)});
    MakroPerFernbefehl(main, nehmen);
    ASSERT_TRUE(WarteBis(5000, [&] { return Makrofenster(prozess_->pi.dwProcessId) == 1; }));
    Warten(500);
    {
        Aufhalter halt;
        ASSERT_TRUE(halt.WartenBisGehalten());
        TasteTippen('Q');
        MausKlicken(100, 100);
        Senden({Bewegung(600, 600)});
        Warten(500);
    }
    ASSERT_TRUE(PumpenBis([&] { return Existiert(fertig); }, 8000));
    const std::wstring text = Lesen(ziel);
    EXPECT_NE(text.find(L"Tastatur_Taste_Senden(\u2039Q\u203A\u201A 81\u201A \u00ABUnten\u00BB)"), std::wstring::npos)
        << text;
    EXPECT_NE(text.find(L"Tastatur_Taste_Senden(\u2039Q\u203A\u201A 81\u201A \u00ABOben\u00BB)"), std::wstring::npos)
        << text;
    EXPECT_NE(text.find(L"Maus_Taste_Senden(\u00ABLinks\u00BB\u201A \u00ABUnten\u00BB\u201A 100\u201A 100)"),
              std::wstring::npos)
        << text;
}

TEST_F(Eingabehaken, APositionSetWithTheHooksRunningIsReadBack) {
    HWND main = Starten();
    ASSERT_NE(main, nullptr);
    const std::wstring x = dir_ + L"\\x.txt", y = dir_ + L"\\y.txt";
    const std::wstring makro = Makro(L"position.kx2", {Zeile(L"Maus_Position_Setzen", {Zahl(321), Zahl(234)}),
                                                       Zeile(L"Pause_Intervall", {Zahl(200), Kw(L"Millisekunden")}),
                                                       Zeile(L"Maus_Position_Abfragen", {Var(L"a"), Var(L"b")}),
                                                       Schreiben(L"a", x), Schreiben(L"b", y)});
    MakroPerFernbefehl(main, makro);
    ASSERT_TRUE(PumpenBis([&] { return Existiert(y); }, 5000));
    EXPECT_EQ(Lesen(x), L"321");
    EXPECT_EQ(Lesen(y), L"234");
}

}  // namespace
}  // namespace tx::shell
