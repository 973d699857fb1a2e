#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "interpreter/kern/prg.h"
#include "shell/fenster/formhinweis_win.h"
#include "shell/basis/protokoll.h"
#include "support/prozess_win.h"

namespace tx::shell {

using namespace tx::interpreter;
namespace {

void PumpFor(DWORD ms) { test::PumpenBis(nullptr, static_cast<int>(ms)); }

TEST(Hinweis, FadesOutAndIsLogged) {
    Prg().Protokoll.Aktiv = true;
    Prg().Protokoll.DirektSchreiben = false;
    Prg().Protokoll.Speicher.clear();
    Prg().HinweiseWiedergabe = true;
    HinweisAnzeigen(L"Tavolex - Wiedergabe", L"Makro gestartet", false);
    TformHinweisTavolex& h = HinweisFenster();
    ASSERT_TRUE(IsWindowVisible(h.Handle()));
    BYTE alpha = 0;
    DWORD flags = 0;
    GetLayeredWindowAttributes(h.Handle(), nullptr, &alpha, &flags);
    EXPECT_EQ(alpha, 255);
    // Bottom right of the work area.
    RECT wa, wr;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &wa, 0);
    GetWindowRect(h.Handle(), &wr);
    EXPECT_EQ(wr.right, wa.right - wa.left);
    EXPECT_EQ(wr.bottom, wa.bottom - wa.top);
    // Still fully there after one second, fading after three, gone after seven.
    PumpFor(1000);
    GetLayeredWindowAttributes(h.Handle(), nullptr, &alpha, &flags);
    EXPECT_EQ(alpha, 255);
    PumpFor(2000);
    GetLayeredWindowAttributes(h.Handle(), nullptr, &alpha, &flags);
    EXPECT_LT(alpha, 255);
    EXPECT_TRUE(IsWindowVisible(h.Handle()));
    EXPECT_TRUE(test::PumpenBis([&] { return !IsWindowVisible(h.Handle()); }, 5000));
    EXPECT_NE(Prg().Protokoll.Speicher.find(L"Tavolex - Wiedergabe\n\rMakro gestartet"), std::wstring::npos)
        << std::string(Prg().Protokoll.Speicher.begin(), Prg().Protokoll.Speicher.end());

    // Playback hints off: logged, not shown; shown when it must be.
    Prg().HinweiseWiedergabe = false;
    HinweisAnzeigen(L"Tavolex - Wiedergabe", L"leise", false);
    EXPECT_FALSE(IsWindowVisible(h.Handle()));
    EXPECT_NE(Prg().Protokoll.Speicher.find(L"leise"), std::wstring::npos);
    HinweisAnzeigen(L"Tavolex - Wiedergabe", L"laut", true);
    EXPECT_TRUE(IsWindowVisible(h.Handle()));
    HinweisAusblenden();
    EXPECT_FALSE(IsWindowVisible(h.Handle()));
    Prg().HinweiseWiedergabe = true;
}

// The window system may hand the activation to the toast when the active window above it hides. The
// toast gives it up, and hiding it and showing the next one stay quick.
TEST(Hinweis, GivesUpAnActivationItWasHandedAndStaysQuick) {
    HinweisAnzeigen(L"Tavolex - Aufnahme", L"erster", true);
    TformHinweisTavolex& h = HinweisFenster();
    ASSERT_TRUE(IsWindowVisible(h.Handle()));
    HWND oben = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"oben", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 200, 100,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(oben, nullptr);
    SetForegroundWindow(oben);
    SetActiveWindow(oben);
    PumpFor(200);
    ShowWindow(oben, SW_HIDE);
    PumpFor(300);
    EXPECT_NE(GetActiveWindow(), h.Handle());
    const DWORD beginn = GetTickCount();
    HinweisAnzeigen(L"Tavolex - Aufnahme", L"zweiter", true);
    HinweisAusblenden();
    HinweisAnzeigen(L"Tavolex - Aufnahme", L"dritter", true);
    HinweisAusblenden();
    EXPECT_LT(GetTickCount() - beginn, 500u);
    EXPECT_FALSE(IsWindowVisible(h.Handle()));
    DestroyWindow(oben);
}

}  // namespace
}  // namespace tx::shell
