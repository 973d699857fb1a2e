// The whole program closed while several macros run, each in another state: it
// must end in bounded time, without a crash, after each macro has run the end of
// a stopped macro (a modifier key it holds is let go).
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/protokolltext_win.h"
#include "common/textdatei.h"
#include "interpreter/win32/platform_win.h"
#include "shell/basis/ini_file.h"
#include "support/makrofenster_win.h"
#include "support/makrozeilen.h"
#include "support/programmordner_win.h"
#include "support/prozess_win.h"
#include "support/testbin.h"

namespace tx::shell {

using namespace tx::common;
using namespace tx::interpreter;

namespace {

using tx::test::Kw;
using tx::test::Lit;
using tx::test::Makrofenster;
using tx::test::Var;
using tx::test::WarteBis;
using tx::test::Zahl;
using tx::test::Zeile;

void Loslassen(WORD vk) {
    INPUT e{};
    e.type = INPUT_KEYBOARD;
    e.ki.wVk = vk;
    e.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    e.ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(1, &e, sizeof e);
}

// Left and right Shift as every program sees them: the last press or release of each that went through
// the system; -1 none seen, 1 down, 0 up.
int gLinksShift = -1;
int gRechtsShift = -1;
LRESULT CALLBACK TastenBeobachter(int code, WPARAM wp, LPARAM lp) {
    const auto* k = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lp);
    const int zustand = (wp == WM_KEYDOWN || wp == WM_SYSKEYDOWN) ? 1 : 0;
    if (code == HC_ACTION && k->vkCode == VK_LSHIFT) gLinksShift = zustand;
    if (code == HC_ACTION && k->vkCode == VK_RSHIFT) gRechtsShift = zustand;
    return CallNextHookEx(nullptr, code, wp, lp);
}

// A window whose thread never looks at its messages while the test runs: a send to it hangs.
class HaengendesFenster {
public:
    HaengendesFenster()
        : los_(CreateEventW(nullptr, TRUE, FALSE, nullptr)), da_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
        thread_ = std::thread([this] {
            fenster_ =
                CreateWindowExW(0, L"STATIC", L"haengt", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
            SetEvent(da_);
            WaitForSingleObject(los_, INFINITE);
            DestroyWindow(fenster_);
        });
        WaitForSingleObject(da_, INFINITE);
    }
    ~HaengendesFenster() {
        SetEvent(los_);
        thread_.join();
        CloseHandle(los_);
        CloseHandle(da_);
    }
    HWND Fenster() const { return fenster_; }

private:
    HANDLE los_, da_;
    HWND fenster_ = nullptr;
    std::thread thread_;
};

class Programmende : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tx::test::KeinProgrammLaeuft());
        tx::shell::IniFile ini;
        ini.WriteInteger(L"HotKeys", L"Wiedergabe_Stoppen_Code", 123);
        ini.WriteString(L"HotKeys", L"Wiedergabe_Stoppen_Bezeichnung", L"F12");
        const tx::test::ProgrammOrdner ordner =
            tx::test::ProgrammOrdnerAnlegen(L"programmende", {L"Tavolex_II.exe", L"TavolexIISperrliste.exe"}, ini);
        ASSERT_TRUE(ordner.ok);
        dir_ = ordner.dir;
    }
    void TearDown() override {
        if (HWND s = FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste"))
            PostMessageW(s, WM_CLOSE, 0, 0);
        if (beobachter_) UnhookWindowsHookEx(beobachter_);
        // Whatever happened, no key stays down for the tests after this one.
        if (gLinksShift == 1) Loslassen(VK_LSHIFT);
        if (gRechtsShift == 1) Loslassen(VK_RSHIFT);
    }

    std::wstring Makro(const std::wstring& name, const std::vector<std::wstring>& zeilen) {
        std::wstring text =
            L"[Variablen<]\r\n" + Var(L"a") + L"\r\n" + Var(L"b") + L"\r\n[>Variablen]\r\n[QuellCode<]\r\n";
        for (const std::wstring& z : zeilen) text += z + L"\r\n";
        const std::wstring pfad = dir_ + L"\\" + name;
        EXPECT_TRUE(AnsiDateiSchreiben(pfad, text + L"[>QuellCode]\r\n"));
        return pfad;
    }

    // A remote command, as the remote-start program hands it over.
    static void Fernbefehl(HWND main, const std::wstring& text) {
        common::CopyDataSenden(main, nullptr, 1, text, common::CopyDataSendeArt::Zeitlimit, 5000);
    }

    std::wstring dir_;
    HHOOK beobachter_ = nullptr;
};

TEST_F(Programmende, SchliessenMitLaufendenMakrosEndetZuegigUndBeendetJedesMakro) {
    const std::wstring pause5 = Zeile(L"Pause_Intervall", {Zahl(5), Kw(L"Minuten")});
    HaengendesFenster haengt;
    const std::wstring handle = Zahl(static_cast<int32_t>(reinterpret_cast<intptr_t>(haengt.Fenster())));
    const std::vector<std::wstring> makros = {
        // a long timed wait
        Makro(L"warten.kx2", {pause5}),
        // holds left Shift down, then parks on a key that never comes
        Makro(L"taste.kx2", {Zeile(L"Tastatur_Taste_Senden", {Lit(L"SHIFT-Links"), L"160", Kw(L"Unten")}),
                             Zeile(L"Pause_Tastatur", {Lit(L"F24"), L"135", Kw(L"Unten"), Kw(L"Nein"), Kw(L"Nein"),
                                                       Kw(L"Nein"), Kw(L"Nein"), Var(L"a"), Var(L"b")})}),
        // runs line after line without end
        Makro(L"schleife.kx2",
              {Zeile(L"WiedergabePosition", {Kw(L"Setzen"), Lit(L"p")}), Zeile(L"Var_Zuweisen", {Var(L"a"), Lit(L"x")}),
               Zeile(L"WiedergabePosition", {Kw(L"GeheZu"), Lit(L"p")})}),
        // paused by a remote command below
        Makro(L"pausiert.kx2", {Zeile(L"Var_Zuweisen", {Var(L"a"), Lit(L"x")}), pause5}),
        // stuck in a send to a window that does not answer
        Makro(L"haengt.kx2",
              {Zeile(L"Fenster_Nachricht", {handle, Lit(L"KX_Test_Haengt"), Zahl(0), Zahl(0), Zahl(0), Zahl(0), Zahl(0),
                                            Zahl(0), Kw(L"Send"), Zahl(0), Var(L"a")})}),
    };

    gLinksShift = gRechtsShift = -1;
    beobachter_ = SetWindowsHookExW(WH_KEYBOARD_LL, TastenBeobachter, GetModuleHandleW(nullptr), 0);
    ASSERT_NE(beobachter_, nullptr);
    std::unique_ptr<tx::test::Prozess> programm;
    HWND main = tx::test::ProgrammStarten(programm, dir_);
    tx::test::Prozess& p = *programm;
    ASSERT_TRUE(p.ok);
    ASSERT_NE(main, nullptr);

    for (const std::wstring& m : makros) Fernbefehl(main, L"<wiedergabe start><" + m + L">");
    Fernbefehl(main, L"<wiedergabe pause><" + makros[3] + L">");
    ASSERT_TRUE(WarteBis(tx::test::kLangeWarten, [&] { return Makrofenster(p.pi.dwProcessId) == 5; }))
        << Makrofenster(p.pi.dwProcessId) << " macros run";
    // The hook's events come through this thread's messages.
    ASSERT_TRUE(tx::test::PumpenBis([] { return gLinksShift == 1; }, tx::test::kLangeWarten))
        << "the macro holds left Shift down";
    tx::test::PumpenBis([] { return false; }, 300);  // each macro reaches its wait

    // Would hold right Shift down; asked for while the program closes, it must not start at all: nothing
    // would stop it again, and ending the process would leave the key down.
    const std::wstring spaet =
        Makro(L"spaet.kx2", {Zeile(L"Tastatur_Taste_Senden", {Lit(L"SHIFT-Rechts"), L"161", Kw(L"Unten")}), pause5});

    const DWORD vorher = GetTickCount();
    PostMessageW(main, WM_CLOSE, 0, 0);
    // The stuck macro keeps the close waiting for its macros to end; a remote command arrives meanwhile.
    tx::test::PumpenBis([] { return false; }, 500);
    Fernbefehl(main, L"<wiedergabe start><" + spaet + L">");
    DWORD code = STILL_ACTIVE;
    tx::test::PumpenBis([&] { return (code = p.WaitExit(0)) != STILL_ACTIVE; }, tx::test::kLangeWarten);
    EXPECT_EQ(code, 0u) << "the program ends by itself, without a crash";
    // The close waits at most 3 s for the stuck macro; the rest is clean-up. The bound leaves room for a
    // busy machine and still tells a close that waits for the stuck send from one that gives up on it.
    EXPECT_LT(GetTickCount() - vorher, 20000u);
    EXPECT_EQ(gLinksShift, 0) << "the stopped macro let go of the key it held";
    EXPECT_NE(gRechtsShift, 1) << "a macro started while closing was left holding its key";
    EXPECT_EQ(GetFileAttributesW((dir_ + L"\\Temp").c_str()), INVALID_FILE_ATTRIBUTES) << "work folder deleted";
}

}  // namespace

}  // namespace tx::shell
