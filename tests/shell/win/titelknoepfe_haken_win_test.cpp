// The title-bar buttons of the program's dialogs in this process under real input, with the main window
// loading and unloading the input-hook library as the program does: a click on × closes the window only
// while the hook library reports the press; without it the click does nothing.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "interpreter/kern/prg.h"
#include "shell/basis/fenstersatz_win.h"
#include "shell/basis/gedrueckte_tasten.h"
#include "shell/eingabe/hooks.h"
#include "support/maus_eingabe_win.h"
#include "support/prozess_win.h"
#include "support/testbin.h"
#include "support/vordergrund_win.h"
#include "ui/form_win.h"

namespace tx::shell {

using namespace tx::interpreter;
namespace {

constexpr int kLange = 30000;

bool HakenBibliothekGeladen() { return GetModuleHandleW(L"Tavolex_II.dll") != nullptr; }

// Move, press and release in one go: a pointer the system moves back meanwhile cannot take the press
// elsewhere.
void KlickenBei(POINT p) {
    INPUT in[] = {test::MausEingabe(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, p),
                  test::MausEingabe(MOUSEEVENTF_LEFTDOWN), test::MausEingabe(MOUSEEVENTF_LEFTUP)};
    SendInput(3, in, sizeof(INPUT));
}

// The middle of the window's close button, as the system's own hit test finds it.
std::optional<POINT> SchliessenKnopf(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    for (LONG y = r.top; y < r.top + 40; ++y) {
        LONG rechts = 0, links = 0;
        for (LONG x = r.right - 1; x > r.left; --x) {
            const bool knopf = DefWindowProcW(h, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE;
            if (knopf && rechts == 0) rechts = x;
            if (knopf) links = x;
            if (!knopf && rechts != 0) break;
        }
        if (rechts == 0) continue;
        LONG unten = y;
        while (unten < r.top + 40 && DefWindowProcW(h, WM_NCHITTEST, 0, MAKELPARAM(links, unten + 1)) == HTCLOSE)
            ++unten;
        return POINT{(links + rechts) / 2, (y + unten) / 2};
    }
    return std::nullopt;
}

// A window of the test that counts the presses it gets. Input is handled in order: once a click on it
// has arrived, every click sent before has been handled.
class Merker {
public:
    Merker() {
        WNDCLASSW wc{};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = L"TxTitelknoepfeMerker";
        RegisterClassW(&wc);
        const int unten = GetSystemMetrics(SM_CYSCREEN);
        fenster_ = CreateWindowExW(WS_EX_TOPMOST, wc.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 0, unten - 60, 60, 60,
                                   nullptr, nullptr, wc.hInstance, nullptr);
        gDruecke = 0;
    }
    ~Merker() { DestroyWindow(fenster_); }
    HWND Handle() const { return fenster_; }
    // Clicks the window and waits until it has the press.
    bool KlickAngekommen() {
        const int vorher = gDruecke;
        KlickenBei(POINT{30, GetSystemMetrics(SM_CYSCREEN) - 30});
        return test::PumpenBis([&] { return gDruecke > vorher; }, kLange);
    }
    static inline int gDruecke = 0;

private:
    static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == WM_LBUTTONDOWN) ++gDruecke;
        return DefWindowProcW(h, msg, wp, lp);
    }
    HWND fenster_ = nullptr;
};

class TitelknoepfeHaken : public ::testing::Test {
protected:
    void SetUp() override {
        TPrg& prg = Prg();
        altDll_ = prg.HookDll;
        altAufnahme_ = prg.Aufnahme.AufnahmeStatus;
        altStatus_ = prg.ProgrammStatus;
        prg.Aufnahme.AufnahmeStatus = 2;
        TasteMerken(1, false);
    }
    void TearDown() override {
        TPrg& prg = Prg();
        HookStoppen(1);
        // The main window of the set is this test's: it goes with the others, which later tests make anew.
        FensterFreigeben();
        MSG msg;
        while (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        prg.HookDll = altDll_;
        prg.Aufnahme.AufnahmeStatus = altAufnahme_;
        prg.ProgrammStatus = altStatus_;
        prg.MausHookAktiv = prg.TastaturHookAktiv = false;
    }

    // Shows the protocol window in front and clicks its close button; the window.
    HWND SchliessenKlicken() {
        ui::Form* protokoll = FensterDesSatzes(L"TformProtokollTavolex");
        EXPECT_NE(protokoll, nullptr);
        if (!protokoll) return nullptr;
        HWND h = protokoll->Handle();
        protokoll->MoveTo(200, 100);
        protokoll->Show();
        // In front, asked again now and then: the window manager may answer an earlier request late.
        DWORD gefragt = 0;
        EXPECT_TRUE(test::PumpenBis(
            [&] {
                if (IsWindowVisible(h) && GetForegroundWindow() == h) return true;
                if (gefragt == 0 || GetTickCount() - gefragt > 1000) {
                    SetForegroundWindow(h);
                    gefragt = GetTickCount();
                }
                return false;
            },
            kLange));
        const std::optional<POINT> knopf = SchliessenKnopf(h);
        EXPECT_TRUE(knopf.has_value());
        if (!knopf) return nullptr;
        KlickenBei(*knopf);
        return h;
    }

    std::wstring altDll_;
    int altAufnahme_ = 2;
    int altStatus_ = 0;
};

TEST_F(TitelknoepfeHaken, APressActsOnlyWhileTheHookLibraryReportsIt) {
    ui::Form* main = FensterDesSatzes(L"TformMainTavolex_II");
    ASSERT_NE(main, nullptr);
    Merker merker;
    ASSERT_FALSE(HakenBibliothekGeladen());

    // No hook library yet: the click reaches the window, and nothing happens.
    HWND h = SchliessenKlicken();
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(merker.KlickAngekommen());
    EXPECT_TRUE(IsWindowVisible(h)) << "closed without the hook's press";
    EXPECT_FALSE(TasteGedrueckt(1));

    // The main window loads the library as the program's start-up does: the same click closes it.
    Prg().HookDll = test::BinDir() + L"\\Tavolex_II.dll";
    Prg().MausHookAktiv = false;
    HookStarten(1);
    ASSERT_TRUE(HakenBibliothekGeladen());
    ASSERT_EQ(SchliessenKlicken(), h);
    EXPECT_TRUE(test::PumpenBis([&] { return !IsWindowVisible(h); }, kLange)) << "the hook's press closes it";

    // Stopped, the library is gone again, and so is the button's answer.
    HookStoppen(1);
    ASSERT_FALSE(HakenBibliothekGeladen());
    ASSERT_EQ(SchliessenKlicken(), h);
    ASSERT_TRUE(merker.KlickAngekommen());
    EXPECT_TRUE(IsWindowVisible(h)) << "closed after the hook library was unloaded";
    EXPECT_FALSE(TasteGedrueckt(1));
}

}  // namespace
}  // namespace tx::shell
