// The lock-list program on its own: a rule for one window blocks the keys typed into that window while
// it has the focus, and nowhere else.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/protokolltext_win.h"
#include "common/sperrliste.h"
#include "common/win32/unique_handle.h"
#include "support/prozess_win.h"
#include "support/testbin.h"

namespace tx::shell {
namespace {

// A window of this thread that counts the x typed into it.
class Tippziel {
public:
    explicit Tippziel(int links) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"TxSperrlisteTippziel";
        RegisterClassW(&wc);
        fenster_ = CreateWindowExW(0, wc.lpszClassName, L"Tippziel", WS_OVERLAPPEDWINDOW | WS_VISIBLE, links, 300, 200,
                                   100, nullptr, nullptr, wc.hInstance, nullptr);
        SetWindowLongPtrW(fenster_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&x));
    }
    ~Tippziel() { DestroyWindow(fenster_); }
    HWND Handle() const { return fenster_; }
    int x = 0;

    void Tippen() {
        SetForegroundWindow(fenster_);
        SetFocus(fenster_);
        INPUT in[2]{};
        for (INPUT& i : in) {
            i.type = INPUT_KEYBOARD;
            i.ki.wVk = 'X';
            i.ki.wScan = static_cast<WORD>(MapVirtualKeyW('X', MAPVK_VK_TO_VSC));
        }
        in[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, in, sizeof(INPUT));
    }

private:
    static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == WM_CHAR && (wp == L'x' || wp == L'X'))
            if (auto* zaehler = reinterpret_cast<int*>(GetWindowLongPtrW(h, GWLP_USERDATA))) ++*zaehler;
        return DefWindowProcW(h, msg, wp, lp);
    }
    HWND fenster_ = nullptr;
};

bool ListeSenden(HWND sperrliste, const common::SperrlisteDaten& d) {
    return common::CopyDataSenden(sperrliste, nullptr, common::kSperrlisteKennung, common::SperrlisteText(d));
}

TEST(SperrlisteProgramm, ARuleForOneWindowBlocksOnlyTheKeysTypedIntoThatWindow) {
    test::Prozess programm(test::InAnfuehrungszeichen(test::BinDir() + L"\\TavolexIISperrliste.exe"));
    ASSERT_TRUE(programm.ok) << programm.fehler;
    const HWND sperrliste = test::WarteAufFenster(common::kSperrlisteKlasse, common::kSperrlisteTitel, 5000);
    ASSERT_NE(sperrliste, nullptr);
    Tippziel gesperrt(100), frei(400);
    common::SperrlisteDaten d;
    d.Fenster = static_cast<std::int32_t>(reinterpret_cast<intptr_t>(gesperrt.Handle()));
    ASSERT_TRUE(ListeSenden(sperrliste, d));

    frei.Tippen();
    EXPECT_TRUE(test::PumpenBis([&] { return frei.x == 1; }, 2000)) << "a key typed into another window was blocked";
    gesperrt.Tippen();
    test::PumpenBis([] { return false; }, 500);
    EXPECT_EQ(gesperrt.x, 0) << "a key typed into the locked window reached it";

    ASSERT_TRUE(ListeSenden(sperrliste, common::SperrlisteDaten{}));
    gesperrt.Tippen();
    EXPECT_TRUE(test::PumpenBis([&] { return gesperrt.x == 1; }, 2000)) << "the key stays blocked without the rule";

    PostMessageW(sperrliste, WM_CLOSE, 0, 0);
    EXPECT_NE(programm.WaitExit(30000), static_cast<DWORD>(STILL_ACTIVE));
}


// A key held down while the focus moves into a locked window is let go there: its release goes through,
// and the key is not left held down for every program. What is typed into the window stays blocked.
TEST(SperrlisteProgramm, AKeyPressedElsewhereIsLetGoInALockedWindow) {
    test::Prozess programm(test::InAnfuehrungszeichen(test::BinDir() + L"\\TavolexIISperrliste.exe"));
    ASSERT_TRUE(programm.ok) << programm.fehler;
    const HWND sperrliste = test::WarteAufFenster(common::kSperrlisteKlasse, common::kSperrlisteTitel, 5000);
    ASSERT_NE(sperrliste, nullptr);
    Tippziel gesperrt(100), frei(400);
    common::SperrlisteDaten d;
    d.Fenster = static_cast<std::int32_t>(reinterpret_cast<intptr_t>(gesperrt.Handle()));
    ASSERT_TRUE(ListeSenden(sperrliste, d));
    auto strg = [](bool los) {
        INPUT in{};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = VK_LCONTROL;
        in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(VK_LCONTROL, MAPVK_VK_TO_VSC));
        in.ki.dwFlags = los ? KEYEVENTF_KEYUP : 0;
        SendInput(1, &in, sizeof(INPUT));
    };
    auto gehalten = [] { return GetAsyncKeyState(VK_CONTROL) < 0; };
    auto vorn = [](HWND h) {
        return test::PumpenBis(
            [&] {
                SetForegroundWindow(h);
                SetFocus(h);
                return GetForegroundWindow() == h && GetFocus() == h;
            },
            30000);
    };

    ASSERT_TRUE(vorn(frei.Handle()));
    // Pressed again while it is not held: with a window manager, Wine takes the keys' state from the X
    // server again when the X focus follows the window, which lets go of a key pressed before.
    DWORD gedrueckt = 0;
    ASSERT_TRUE(test::PumpenBis(
        [&] {
            if (gehalten()) return true;
            if (GetTickCount() - gedrueckt >= 1000 && GetForegroundWindow() == frei.Handle()) {
                strg(false);
                gedrueckt = GetTickCount();
            }
            return false;
        },
        30000))
        << "the press in the other window was blocked";
    ASSERT_TRUE(vorn(gesperrt.Handle()));
    strg(true);
    EXPECT_TRUE(test::PumpenBis([&] { return !gehalten(); }, 30000)) << "Ctrl stays held down";
    gesperrt.Tippen();
    test::PumpenBis([] { return false; }, 500);
    EXPECT_EQ(gesperrt.x, 0) << "a key typed into the locked window reached it";

    PostMessageW(sperrliste, WM_CLOSE, 0, 0);
    EXPECT_NE(programm.WaitExit(30000), static_cast<DWORD>(STILL_ACTIVE));
    if (gehalten()) strg(true);
}

// One lock-list program at a time: a second one gives way to a first that stays, and takes over from
// one on its way out (here this test, holding the first one's mark for a moment).
TEST(SperrlisteProgramm, ASecondOneGivesWayToAFirstThatStaysAndTakesOverFromOneOnItsWayOut) {
    const std::wstring befehl = test::InAnfuehrungszeichen(test::BinDir() + L"\\TavolexIISperrliste.exe");
    const common::UniqueHandle erster{CreateMutexW(nullptr, TRUE, L"Tavolex II - Sperrliste")};
    ASSERT_TRUE(erster);
    ASSERT_NE(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS)) << "a lock-list program runs already";
    {
        test::Prozess zweiter(befehl);
        ASSERT_TRUE(zweiter.ok) << zweiter.fehler;
        EXPECT_EQ(zweiter.WaitExit(30000), 0u);
        EXPECT_EQ(FindWindowW(common::kSperrlisteKlasse, common::kSperrlisteTitel), nullptr);
    }
    test::Prozess dritter(befehl);
    ASSERT_TRUE(dritter.ok) << dritter.fehler;
    // The first goes a moment after the third started, as a program closed and started at once has it.
    test::PumpenBis([] { return false; }, 1000);
    ReleaseMutex(erster.Get());
    HWND fenster = test::WarteAufFenster(common::kSperrlisteKlasse, common::kSperrlisteTitel, 30000);
    ASSERT_NE(fenster, nullptr) << "the third gave way to a program on its way out";
    DWORD pid = 0;
    GetWindowThreadProcessId(fenster, &pid);
    EXPECT_EQ(pid, dritter.pi.dwProcessId);
    PostMessageW(fenster, WM_CLOSE, 0, 0);
    EXPECT_EQ(dritter.WaitExit(30000), 0u);
}

}  // namespace
}  // namespace tx::shell
