// The window inspector of the running program, used as a user uses it: opened from the tray menu, its
// finder dragged onto a window of another program with real mouse input, its grid read back from the
// program's process, and "Fenster schließen" refusing one of Tavolex's own windows.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "support/fremde_steuerelemente_win.h"
#include "support/programmordner_win.h"
#include "support/prozess_win.h"
#include "support/testbin.h"
#include "hilfen_win.h"

namespace tx::shell {

namespace {

using tx::test::WarteBis;

constexpr UINT kTrayNachricht = WM_APP + 23;  // the main window's tray icon callback
// Control ids of the inspector: 1000 + the control's row in its table.
constexpr int kFinder = 1000, kDetails = 1007, kNachricht = 1012, kSchliessen = 1013;
// Control ids of the message sender.
constexpr int kSenderNachricht = 1001, kSenderParameter1 = 1003, kSenderParameter2 = 1008, kSenden = 1020;

// Moves the pointer there, also for the input the system sees.
void ZeigerBewegen(POINT p) {
    SetCursorPos(p.x, p.y);
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dx = MulDiv(p.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    in.mi.dy = MulDiv(p.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &in, sizeof in);
    SetCursorPos(p.x, p.y);
}

// Tavolex from a folder of its own, started and ready (its Temp folder made); the main window.
HWND Starten(std::unique_ptr<tx::test::Prozess>& p, const wchar_t* ordnerName) {
    if (!tx::test::KeinProgrammLaeuft()) return nullptr;
    // No settings file: the program's own defaults.
    const tx::test::ProgrammOrdner ordner =
        tx::test::ProgrammOrdnerAnlegen(ordnerName, {L"Tavolex_II.exe", L"TavolexIISperrliste.exe"}, std::nullopt);
    if (!ordner.ok) return nullptr;
    return tx::test::ProgrammStarten(p, ordner.dir);
}

// A click on the tray icon: the tray menu once it shows, or nullptr after `ms`.
HWND TrayMenue(DWORD pid, HWND main, DWORD ms) {
    PostMessageW(main, kTrayNachricht, 0, WM_LBUTTONDOWN);
    HWND menue = nullptr;
    WarteBis(ms, [&] {
        menue = tx::test::FensterVon(pid, L"TformMenueTavolex", nullptr);
        return menue && IsWindowVisible(menue);
    });
    return menue && IsWindowVisible(menue) ? menue : nullptr;
}

// The tray menu, then its entry "Tools" (the fifth below the header): the tools window once it shows.
HWND ToolsOeffnen(DWORD pid, HWND main) {
    HWND menue = TrayMenue(pid, main, 5000);
    if (!menue) return nullptr;
    HWND knoepfe = FindWindowExW(menue, nullptr, L"TCategoryButtons", nullptr);
    if (!knoepfe) return nullptr;
    PostMessageW(knoepfe, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 22 + 4 * 24 + 12));
    PostMessageW(knoepfe, WM_LBUTTONUP, 0, MAKELPARAM(40, 22 + 4 * 24 + 12));
    HWND tools = nullptr;
    WarteBis(5000, [&] {
        tools = tx::test::FensterVon(pid, L"TformToolsTavolex", L"Tavolex II - Tools");
        return tools && IsWindowVisible(tools);
    });
    return tools && IsWindowVisible(tools) ? tools : nullptr;
}

// A left drag from the finder onto the window: the inspector shows it.
bool FinderAuf(HWND tools, HWND ziel) {
    ZeigerBewegen(Mitte(GetDlgItem(tools, kFinder)));
    Warten(100);
    Maustaste(MOUSEEVENTF_LEFTDOWN);
    Warten(150);
    ZeigerBewegen(Mitte(ziel));
    const std::wstring handle = std::to_wstring(reinterpret_cast<std::intptr_t>(ziel));
    const bool gezeigt = WarteBis(3000, [&] {
        Warten(20);
        return tx::test::ListViewZelle(GetDlgItem(tools, kDetails), 0, 1) == handle;
    });
    Maustaste(MOUSEEVENTF_LEFTUP);
    Warten(200);
    return gezeigt;
}

TEST(ToolsProgramm, TheFinderShowsAnotherProgramsWindowAndOurOwnWindowsStayOpen) {
    std::unique_ptr<tx::test::Prozess> programm;
    HWND main = Starten(programm, L"toolsprogramm");
    ASSERT_NE(main, nullptr);
    tx::test::Prozess& p = *programm;
    const DWORD pid = p.pi.dwProcessId;
    HWND tools = ToolsOeffnen(pid, main);
    ASSERT_NE(tools, nullptr);
    EXPECT_TRUE(GetWindowLongPtrW(tools, GWL_EXSTYLE) & WS_EX_TOPMOST);

    // A window of this test, another program for Tavolex, beside the tools window.
    HWND ziel = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"Fremdes Ziel", WS_POPUP | WS_VISIBLE | WS_BORDER, 20, 20,
                                160, 120, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(ziel, nullptr);
    RECT t{};
    GetWindowRect(tools, &t);
    if (t.left < 200) SetWindowPos(ziel, HWND_TOPMOST, t.right + 20, 20, 160, 120, SWP_SHOWWINDOW);
    Warten(200);

    // Press on the finder, drag onto the window, release there.
    ZeigerBewegen(Mitte(GetDlgItem(tools, kFinder)));
    Warten(100);
    Maustaste(MOUSEEVENTF_LEFTDOWN);
    Warten(150);
    ZeigerBewegen(Mitte(ziel));
    HWND details = GetDlgItem(tools, kDetails);
    const std::wstring handle = std::to_wstring(reinterpret_cast<std::intptr_t>(ziel));
    EXPECT_TRUE(WarteBis(3000, [&] {
        Warten(20);
        return tx::test::ListViewZelle(details, 0, 1) == handle;
    }));
    Maustaste(MOUSEEVENTF_LEFTUP);
    Warten(200);
    EXPECT_EQ(tx::test::ListViewZelle(details, 2, 0), L"Klasse");
    EXPECT_EQ(tx::test::ListViewZelle(details, 2, 1), L"Static");
    EXPECT_EQ(tx::test::ListViewZelle(details, 1, 1), L"Fremdes Ziel");
    EXPECT_EQ(tx::test::ListViewZelle(details, 17, 1), L"Ja");
    // The search has ended: moving away changes nothing.
    ZeigerBewegen({t.left + 5, t.bottom - 5});
    Warten(300);
    EXPECT_EQ(tx::test::ListViewZelle(details, 0, 1), handle);

    // A right drag: the search goes on after the release, follows the pointer and ends at Ctrl.
    RECT zr{};
    GetWindowRect(ziel, &zr);
    HWND zweites =
        CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"Zweites Ziel", WS_POPUP | WS_VISIBLE | WS_BORDER, zr.left,
                        zr.bottom + 20, 160, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(zweites, nullptr);
    Warten(200);
    ZeigerBewegen(Mitte(GetDlgItem(tools, kFinder)));
    Warten(100);
    Maustaste(MOUSEEVENTF_RIGHTDOWN);
    Warten(150);
    ZeigerBewegen(Mitte(ziel));
    EXPECT_TRUE(WarteBis(3000, [&] {
        Warten(20);
        return tx::test::ListViewZelle(details, 0, 1) == handle;
    }));
    Maustaste(MOUSEEVENTF_RIGHTUP);
    Warten(200);
    ZeigerBewegen(Mitte(zweites));
    const std::wstring zweitesHandle = std::to_wstring(reinterpret_cast<std::intptr_t>(zweites));
    EXPECT_TRUE(WarteBis(3000, [&] {
        Warten(20);
        return tx::test::ListViewZelle(details, 0, 1) == zweitesHandle;
    }));
    INPUT strg[2]{};
    strg[0].type = strg[1].type = INPUT_KEYBOARD;
    strg[0].ki.wVk = strg[1].ki.wVk = VK_LCONTROL;
    strg[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, strg, sizeof(INPUT));
    Warten(300);
    ZeigerBewegen(Mitte(ziel));
    Warten(400);
    EXPECT_EQ(tx::test::ListViewZelle(details, 0, 1), zweitesHandle);
    DestroyWindow(zweites);

    // Pointing at the tools window's own grid, then "Fenster schließen": refused with a box.
    ZeigerBewegen(Mitte(GetDlgItem(tools, kFinder)));
    Warten(100);
    Maustaste(MOUSEEVENTF_LEFTDOWN);
    Warten(150);
    ZeigerBewegen(Mitte(details));
    // Released as soon as the grid is shown: a pointer resting on a cell brings up the grid's tooltip,
    // a window of its own under the pointer.
    const std::wstring gridHandle = std::to_wstring(reinterpret_cast<std::intptr_t>(details));
    EXPECT_TRUE(WarteBis(3000, [&] {
        Warten(20);
        return tx::test::ListViewZelle(details, 0, 1) == gridHandle;
    }));
    Maustaste(MOUSEEVENTF_LEFTUP);
    Warten(200);
    EXPECT_EQ(tx::test::ListViewZelle(details, 0, 1), gridHandle);
    PostMessageW(GetDlgItem(tools, kSchliessen), BM_CLICK, 0, 0);
    HWND box = nullptr;
    EXPECT_TRUE(WarteBis(5000, [&] { return (box = tx::test::FensterVon(pid, L"#32770", nullptr)) != nullptr; }));
    if (box) PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    Warten(300);
    EXPECT_TRUE(IsWindow(details));
    EXPECT_EQ(p.WaitExit(0), static_cast<DWORD>(STILL_ACTIVE));

    DestroyWindow(ziel);
    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_NE(p.WaitExit(15000), static_cast<DWORD>(STILL_ACTIVE));
    if (HWND s = FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste")) PostMessageW(s, WM_CLOSE, 0, 0);
}

// "Send" to a program that stopped answering holds only the sending thread: "Senden" stays disabled, the
// tray menu still opens at once, and Tavolex ends without waiting for the answer.
TEST(ToolsProgramm, ASendToAHungWindowLeavesTheTrayAnswering) {
    tx::test::Prozess haenger(L"\"" + tx::test::BinDir() + L"\\tests\\HaengendesFenster.exe\"");
    ASSERT_TRUE(haenger.ok);
    HWND ziel = nullptr;
    ASSERT_TRUE(WarteBis(10000, [&] {
        return (ziel = tx::test::FensterVon(haenger.pi.dwProcessId, L"TxHaengendesFenster", nullptr)) != nullptr;
    }));
    std::unique_ptr<tx::test::Prozess> programm;
    HWND main = Starten(programm, L"toolshaenger");
    ASSERT_NE(main, nullptr);
    const DWORD pid = programm->pi.dwProcessId;
    HWND tools = ToolsOeffnen(pid, main);
    ASSERT_NE(tools, nullptr);
    RECT t{};
    GetWindowRect(tools, &t);
    SetWindowPos(ziel, HWND_TOPMOST, t.right + 20, 40, 200, 120, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    Warten(200);
    ASSERT_TRUE(FinderAuf(tools, ziel));

    // The sender, opened from the inspector: WM_KEYDOWN by "Send", the option it starts with.
    PostMessageW(GetDlgItem(tools, kNachricht), BM_CLICK, 0, 0);
    HWND sender = nullptr;
    ASSERT_TRUE(WarteBis(5000, [&] {
        sender = tx::test::FensterVon(pid, L"TformToolsNachricht", nullptr);
        return sender && IsWindowVisible(sender);
    }));
    SendMessageW(GetDlgItem(sender, kSenderNachricht), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"WM_KEYDOWN"));
    SendMessageW(GetDlgItem(sender, kSenderParameter1), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"65"));
    SendMessageW(GetDlgItem(sender, kSenderParameter2), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"0"));
    HWND senden = GetDlgItem(sender, kSenden);
    PostMessageW(senden, BM_CLICK, 0, 0);
    // The key arrived: the program answers nothing any more.
    ASSERT_TRUE(WarteBis(3000, [&] {
        DWORD_PTR r = 0;
        return !SendMessageTimeoutW(ziel, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 100, &r);
    }));
    EXPECT_FALSE(IsWindowEnabled(senden));

    // The tray menu opens within half a second.
    const DWORD start = GetTickCount();
    HWND menue = TrayMenue(pid, main, 3000);
    const DWORD dauer = GetTickCount() - start;
    ASSERT_NE(menue, nullptr);
    EXPECT_LE(dauer, 500u);
    EXPECT_FALSE(IsWindowEnabled(senden));

    // Shut-down does not wait for the answer, which comes only after half a minute.
    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_NE(programm->WaitExit(15000), static_cast<DWORD>(STILL_ACTIVE));
    DWORD_PTR r = 0;
    EXPECT_FALSE(SendMessageTimeoutW(ziel, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 100, &r));
    if (HWND s = FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste")) PostMessageW(s, WM_CLOSE, 0, 0);
}

}  // namespace

}  // namespace tx::shell
