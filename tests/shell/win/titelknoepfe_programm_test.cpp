// The title-bar buttons of the running program's dialogs under real input: a plain click (press and
// release at one spot, no move between) on × closes the window every time, with the window manager
// and with windows the window manager does not handle.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "support/maus_eingabe_win.h"
#include "support/programmordner_win.h"
#include "support/prozess_win.h"
#include "support/unverwaltete_fenster_win.h"
#include "support/vordergrund_win.h"

namespace tx::shell {

namespace {

using tx::test::kLangeWarten;
using tx::test::WarteBis;

struct Fall {
    const char* name;
    int trayEintrag;  // the tray menu's entry that opens the window
    const wchar_t* klasse;
    bool verwaltet;  // false: Wine hands the windows to the X server unmanaged
};

const Fall kFaelle[] = {
    {"Protokoll", 6, L"TformProtokollTavolex", true},
    {"Wiedergabe", 1, L"TformWiedergabeTavolex", true},
    {"Aufnahme", 0, L"TformAufnahmeTavolex", true},
    {"ProtokollUnverwaltet", 6, L"TformProtokollTavolex", false},
    {"WiedergabeUnverwaltet", 1, L"TformWiedergabeTavolex", false},
    {"AufnahmeUnverwaltet", 0, L"TformAufnahmeTavolex", false},
};

void Maus(DWORD flags, POINT p = {}) {
    INPUT in = tx::test::MausEingabe(flags, p);
    SendInput(1, &in, sizeof in);
}

// The middle of the window's close button: the spot where the system's own hit test gives HTCLOSE,
// asked of a hidden window of this process with the same styles, place and size (the hit test of
// another process's window answers only there).
std::optional<POINT> FremderSchliessenKnopf(HWND fremd) {
    RECT r{};
    GetWindowRect(fremd, &r);
    const DWORD stil = static_cast<DWORD>(GetWindowLongPtrW(fremd, GWL_STYLE)) & ~WS_VISIBLE;
    const DWORD exStil = static_cast<DWORD>(GetWindowLongPtrW(fremd, GWL_EXSTYLE)) & ~WS_EX_TOPMOST;
    HWND h = CreateWindowExW(exStil, L"STATIC", L"", stil & ~WS_CHILD, r.left, r.top, r.right - r.left,
                             r.bottom - r.top, nullptr, nullptr, nullptr, nullptr);
    if (!h) return std::nullopt;
    struct Weg {
        HWND h;
        ~Weg() { DestroyWindow(h); }
    } weg{h};
    LONG links = r.right, rechts = 0, y0 = 0;
    for (LONG y = r.top; y < r.top + 40 && rechts == 0; ++y)
        for (LONG x = r.right - 1; x > r.left; --x)
            if (DefWindowProcW(h, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) {
                if (rechts == 0) rechts = x, y0 = y;
                links = x;
            } else if (rechts != 0) {
                break;
            }
    if (rechts == 0) return std::nullopt;
    LONG unten = y0;
    while (unten < r.top + 40 && DefWindowProcW(h, WM_NCHITTEST, 0, MAKELPARAM(links, unten + 1)) == HTCLOSE) ++unten;
    return POINT{(links + rechts) / 2, (y0 + unten) / 2};
}

class Titelknoepfe : public ::testing::TestWithParam<Fall> {
protected:
    void TearDown() override {
        tx::test::ProgrammUndSperrlisteSchliessen(programm_);
        unverwaltet_.reset();
    }

    std::unique_ptr<tx::test::UnverwalteteFenster> unverwaltet_;
    std::unique_ptr<tx::test::Prozess> programm_;
};

TEST_P(Titelknoepfe, APlainClickOnCloseClosesTheWindowEveryTime) {
    const Fall& fall = GetParam();
    ASSERT_TRUE(tx::test::KeinProgrammLaeuft());
    if (!fall.verwaltet) unverwaltet_ = std::make_unique<tx::test::UnverwalteteFenster>(L"Tavolex_II.exe");
    const tx::test::ProgrammOrdner ordner =
        tx::test::ProgrammOrdnerAnlegen(L"titelknoepfe", {L"Tavolex_II.exe", L"TavolexIISperrliste.exe"});
    ASSERT_TRUE(ordner.ok);
    HWND main = tx::test::ProgrammMitHakenStarten(programm_, ordner.dir);
    ASSERT_NE(main, nullptr);
    const DWORD pid = programm_->pi.dwProcessId;

    for (int runde = 1; runde <= 20; ++runde) {
        SCOPED_TRACE("click " + std::to_string(runde));
        HWND fenster = nullptr;
        ASSERT_TRUE(tx::test::TrayEintragWaehlenBis(pid, main, fall.trayEintrag, [&] {
            fenster = tx::test::FensterVon(pid, fall.klasse, nullptr);
            return fenster && IsWindowVisible(fenster);
        }));
        ASSERT_TRUE(tx::test::Ruhig(fenster));
        ASSERT_TRUE(tx::test::ImVordergrund(fenster));
        const std::optional<POINT> knopf = FremderSchliessenKnopf(fenster);
        ASSERT_TRUE(knopf.has_value());
        // From the second round on the pointer already rests there: no move comes before the press.
        // The absolute move's scale can round to the next pixel: the pointer is then put on the point itself.
        Maus(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, *knopf);
        ASSERT_TRUE(tx::test::ZeigerAuf(*knopf));
        Maus(MOUSEEVENTF_LEFTDOWN);
        Maus(MOUSEEVENTF_LEFTUP);
        ASSERT_TRUE(WarteBis(kLangeWarten, [&] { return !IsWindowVisible(fenster); }));
    }
}

INSTANTIATE_TEST_SUITE_P(Fenster, Titelknoepfe, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace tx::shell
