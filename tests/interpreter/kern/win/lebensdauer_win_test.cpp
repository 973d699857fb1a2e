// Lifetimes across threads under Windows: macros started, paused, resumed and
// stopped in quick succession from the main thread, into reused slots, while
// their own threads run, wait or end by themselves. Every macro must end, its
// macro window must go with it, and nothing may hang or crash.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "interpreter/win32/platform_win.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"
#include "interpreter/win/makro_umgebung_win.h"
#include "support/makrozeilen.h"
#include "support/testbin.h"
#include "support/testplattform_win.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

using tx::test::Kw;
using tx::test::Lit;
using tx::test::Var;
using tx::test::Zahl;
using tx::test::Zeile;

// Macro windows of this thread that still exist.
int Makrofenster() {
    int n = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND h, LPARAM lp) -> BOOL {
            wchar_t klasse[64] = {};
            GetClassNameW(h, klasse, 64);
            if (std::wstring(klasse) == kMakroFensterKlasse) ++*reinterpret_cast<int*>(lp);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&n));
    return n;
}

// Lines that keep a macro busy in different ways until it is stopped, or end it soon.
std::vector<std::wstring> Art(int art) {
    const std::wstring zuweisen = Zeile(L"Var_Zuweisen", {Var(L"a"), Lit(L"x")});
    switch (art) {
        case 0:  // a loop of assignments, each line with a short pre-delay
            return {Zeile(L"WiedergabePosition", {Kw(L"Setzen"), Lit(L"p")}),
                    L"[0000000003]  Var_Zuweisen(" + Var(L"a") + tx::test::kTrenner + Lit(L"y") + L")",
                    Zeile(L"WiedergabePosition", {Kw(L"GeheZu"), Lit(L"p")})};
        case 1:  // a long timed wait, cut into slices
            return {Zeile(L"Pause_Intervall", {Zahl(5), Kw(L"Minuten")})};
        case 2:  // a wait for a key that never comes: the thread parks
            return {Zeile(L"Pause_Tastatur", {Lit(L"F24"), L"135", Kw(L"Unten"), Kw(L"Nein"), Kw(L"Nein"), Kw(L"Nein"),
                                              Kw(L"Nein"), Var(L"a"), Var(L"b")})};
        case 3:  // a wait for a message of its own
            return {Zeile(L"Pause_Nachricht", {Lit(L"KX_Lebensdauer_Nie"), Kw(L"P1 ignorieren"), Lit(L"0"),
                                               Kw(L"P2 ignorieren"), Lit(L"0")})};
        default:  // a few lines, then the macro ends by itself
            return {zuweisen, L"[0000000005]  " + zuweisen.substr(14), zuweisen};
    }
}
constexpr int kArten = 5;

class Lebensdauer : public MakroUmgebung {
protected:
    std::wstring ordner;

    void SetUp() override {
        ordner = tx::test::TempDir(L"lebensdauer") + L"\\";
        UmgebungAufbauen(ordner);
        CreateDirectoryW(Prg().Dirs.Temp.c_str(), nullptr);
    }
    void TearDown() override {
        LaufendeMakrosStoppen();
        UmgebungAbbauen();
    }

    std::wstring Datei(int i) const { return ordner + L"m" + std::to_wstring(i) + L".kx2"; }

    static TMakroDaten& D(int slot) { return *Prg().Wiedergabe.Slot(slot); }
    static bool Aktiv(int slot) { return D(slot).StatusLesen() != 2; }
    static std::string Zustand(int slot) {
        TMakroThread& t = *D(slot).Thread;
        return " status " + std::to_string(t.Status) + " angehalten " + std::to_string(t.Angehalten) + " halt " +
               std::to_string(t.HalteAnforderung) + " geparkt " + std::to_string(t.Geparkt) + " beendet " +
               std::to_string(t.Beendet()) + " zeile " + std::to_string(t.AktuelleZeile.load()) + " fenster " +
               std::to_string(D(slot).MakroFormular != 0) + " slot " + std::to_string(slot);
    }
};

// Many starts of a handful of files, each followed at once or a moment later by
// pause, resume or stop from the main thread, in an order fixed by the seed; the
// macros run, wait, park or end by themselves meanwhile. Slots are reused, every
// macro ends within a second of its stop, and no macro window is left behind.
TEST_F(Lebensdauer, StartsPausenUndStoppsInSchnellerFolgeInWiederverwendeteSlots) {
    constexpr int kDateien = 6;
    for (int i = 0; i < kDateien; ++i)
        ASSERT_TRUE(AnsiDateiSchreiben(Datei(i), MakroText({Var(L"a"), Var(L"b")}, Art(i % kArten))));

    std::mt19937 zufall(20261212);
    std::vector<int> slotVon(kDateien, -1);
    int starts = 0, stopps = 0, hoechsterSlot = -1;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    while (std::chrono::steady_clock::now() < ende) {
        const int i = static_cast<int>(zufall() % kDateien);
        const int slot = slotVon[static_cast<size_t>(i)];
        // The slot may have gone to another file since this one ended.
        const bool laeuft = slot >= 0 && D(slot).Thread->Datei == Datei(i) && Aktiv(slot);
        switch (zufall() % 6) {
            case 0:
            case 1:
                if (!laeuft) {
                    const int neu = MakroStarten(Datei(i), L"", false, false, L"");
                    ASSERT_GE(neu, 0) << "start of file " << i << " refused";
                    slotVon[static_cast<size_t>(i)] = neu;
                    hoechsterSlot = std::max(hoechsterSlot, neu);
                    ++starts;
                }
                break;
            case 2: WiedergabePausieren(Datei(i)); break;
            case 3: WiedergabeFortsetzen(Datei(i)); break;
            default:
                if (laeuft) {
                    WiedergabeStoppen(Datei(i));
                    ++stopps;
                    const auto gestoppt = std::chrono::steady_clock::now();
                    ASSERT_TRUE(Pumpen([slot] { return !Aktiv(slot); }, 3000))
                        << "file " << i << " did not end after its stop" << Zustand(slot);
                    EXPECT_LT(std::chrono::steady_clock::now() - gestoppt, std::chrono::milliseconds(1500))
                        << "file " << i;
                }
                break;
        }
        // Sometimes the main thread serves the threads' calls for a moment, sometimes not at all.
        if (zufall() % 3 == 0) Pumpen([] { return false; }, static_cast<int>(zufall() % 15));
    }
    // The run did what it is for, even on a loaded machine.
    EXPECT_GT(starts, 10);
    EXPECT_GT(stopps, 5);
    RecordProperty("starts", starts);
    RecordProperty("stopps", stopps);
    // Never more slots than files: an ended macro's slot is taken again.
    EXPECT_LT(hoechsterSlot, kDateien);

    for (int i = 0; i < kDateien; ++i) {
        WiedergabeFortsetzen(Datei(i));
        WiedergabeStoppen(Datei(i));
    }
    ASSERT_TRUE(Pumpen([] { return AnzahlAktiveMakros() == 0; }, 5000));
    EXPECT_EQ(Makrofenster(), 0) << "every macro window goes with its macro";
    for (int i = 0; i < Prg().Wiedergabe.Anzahl(); ++i) EXPECT_EQ(D(i).MakroFormular, 0);
}

}  // namespace

namespace {

// Run only as a child program by the test below: a macro is left stuck in a send to a window that never
// answers, and the test program ends regardless, as a program does whose macro hangs on another program.
TEST(LebensdauerKind, DISABLED_MakroHaengtWennDasProgrammEndet) {
    static test::Win32TestPlatform host;  // lives as long as the stuck thread may use it
    InstallPlatform(&host);
    TPrg& prg = Prg();
    prg.HotKeys[HK_WiedergabeStoppen].Code = 27;
    prg.Aufnahme.AufnahmeStatus = 2;
    const std::wstring ordner = tx::test::TempDir(L"lebensdauer_kind") + L"\\";
    prg.Dirs.Setzen(ordner);
    HANDLE bereit = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    static HWND fenster = nullptr;
    // The window's thread never looks at its messages again.
    CreateThread(
        nullptr, 0,
        [](void* ereignis) -> DWORD {
            fenster =
                CreateWindowExW(0, L"STATIC", L"haengt", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
            SetEvent(ereignis);
            Sleep(INFINITE);
            return 0;
        },
        bereit, 0, nullptr);
    WaitForSingleObject(bereit, INFINITE);
    const std::wstring handle = Zahl(static_cast<int32_t>(reinterpret_cast<intptr_t>(fenster)));
    const std::wstring pfad = ordner + L"haengt.kx2";
    ASSERT_TRUE(AnsiDateiSchreiben(
        pfad, L"[Variablen<]\r\n" + Var(L"a") + L"\r\n[>Variablen]\r\n[QuellCode<]\r\n" +
                  Zeile(L"Fenster_Nachricht", {handle, Lit(L"KX_Test_Haengt"), Zahl(0), Zahl(0), Zahl(0), Zahl(0),
                                               Zahl(0), Zahl(0), Kw(L"Send"), Zahl(0), Var(L"a")}) +
                  L"\r\n[>QuellCode]\r\n"));
    const int slot = MakroStarten(pfad, L"", false, false, L"");
    ASSERT_GE(slot, 0);
    tx::test::PumpenBis([] { return false; }, 300);
    WiedergabeStoppen(pfad);  // asked to end, but stuck in the send
}

// A test program, like the program itself, must end when a macro thread still hangs: what stays of the
// table of running macros at its end must not wait for that thread.
TEST(LebensdauerProgrammende, TestprogrammEndetObwohlEinMakroHaengt) {
    tx::test::Prozess kind(tx::test::InAnfuehrungszeichen(tx::test::BinDir() + L"\\tests\\test_interpreter_win.exe") +
                           L" --gtest_brief=1 --gtest_also_run_disabled_tests --gtest_filter=LebensdauerKind.*");
    ASSERT_TRUE(kind.ok);
    EXPECT_EQ(kind.WaitExit(15000), 0u) << "the child program did not end";
}

}  // namespace

}  // namespace tx::interpreter
