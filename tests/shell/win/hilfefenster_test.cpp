// The help window of the running program, opened from the tray menu as a user opens it; its "Hilfe"
// button, clicked with the mouse, opens the context help on the main page.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/md5.h"
#include "common/textdatei.h"
#include "support/programmordner_win.h"
#include "support/prozess_win.h"
#include "support/testbin.h"
#include "hilfen_win.h"

namespace tx::shell {

namespace {

using tx::test::FensterVon;
using tx::test::WarteBis;

// A child (at any depth) of this class, and with this text when one is given.
HWND Nachfahre(HWND eltern, const wchar_t* klasse, const std::wstring& text = L"") {
    // The callback has no captures, so that it converts to the plain function pointer
    // EnumChildWindows takes; what it looks for and what it finds travel through this struct.
    struct Suche {
        const wchar_t* klasse;
        std::wstring text;
        HWND gefunden = nullptr;
    } s{klasse, text};
    EnumChildWindows(
        eltern,
        [](HWND h, LPARAM lp) -> BOOL {
            auto* s = reinterpret_cast<Suche*>(lp);
            wchar_t k[64] = {};
            GetClassNameW(h, k, 64);
            // The class compares without regard to case, so "RICHEDIT50W" also finds a window
            // registered as "RichEdit50W"; the text must match exactly, and an empty one accepts
            // every text.
            if (lstrcmpiW(k, s->klasse) != 0 || (!s->text.empty() && FensterText(h) != s->text)) return TRUE;
            s->gefunden = h;
            // FALSE ends the enumeration, so the first match wins; without one, gefunden stays
            // null.
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&s));
    return s.gefunden;
}

void MitteKlicken(HWND ziel) {
    RECT r{};
    GetWindowRect(ziel, &r);
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    SetCursorPos(x, y);
    INPUT in[2] = {};
    for (INPUT& i : in) {
        i.type = INPUT_MOUSE;
        // Absolute mouse input runs from 0 to 65535 across the primary screen: with a width of
        // 1024, x = 512 becomes 512 * 65535 / 1023 = 32799, and the last pixel, 1023, becomes
        // 65535.
        i.mi.dx = x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
        i.mi.dy = y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    }
    // Press and release both carry the position, so they land on the same point even if the
    // pointer moved after SetCursorPos.
    in[0].mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTDOWN;
    in[1].mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTUP;
    SendInput(2, in, sizeof(INPUT));
}

TEST(Hilfefenster, TheTrayEntryShowsItAndItsButtonOpensTheMainPageOnTop) {
    ASSERT_TRUE(tx::test::KeinProgrammLaeuft());
    tx::test::ProgrammOrdner ordner =
        tx::test::ProgrammOrdnerAnlegen(L"hilfefenster", {L"Tavolex_II.exe", L"TavolexIISperrliste.exe"});
    ASSERT_TRUE(ordner.ok);
    const std::wstring kontext = ordner.dir + L"\\Hilfe\\Kontext\\";
    // CreateDirectoryW makes one level at a time, so the parent comes first. The results go
    // unchecked; a folder that could not be made shows in the failed write below.
    CreateDirectoryW((ordner.dir + L"\\Hilfe").c_str(), nullptr);
    CreateDirectoryW(kontext.c_str(), nullptr);
    // The page's file name is the MD5 of its topic, here "Main". It is written before the program
    // starts, and its text is what the page is compared with at the end.
    ASSERT_TRUE(common::AnsiDateiSchreiben(kontext + common::MD5TextPruefsumme(L"Main") + L".rtf",
                                           L"{\\rtf1\\ansi Die Hauptseite der Hilfe}"));

    std::unique_ptr<tx::test::Prozess> p;
    HWND main = tx::test::ProgrammStarten(p, ordner.dir);
    ASSERT_TRUE(p->ok);
    const DWORD pid = p->pi.dwProcessId;
    ASSERT_NE(main, nullptr);

    // The tray menu, then its entry "Hilfe" (the ninth below the header).
    ASSERT_TRUE(tx::test::TrayEintragWaehlen(pid, main, 8));
    HWND hilfe = nullptr;
    // The window is looked up anew in each round, as it may not exist yet or may still be hidden.
    ASSERT_TRUE(WarteBis(5000, [&] {
        hilfe = FensterVon(pid, L"TformHilfeTavolex", L"Tavolex II - Hilfe");
        return hilfe && IsWindowVisible(hilfe);
    }));
    EXPECT_TRUE(UntenRechts(hilfe));
    EXPECT_NE(Nachfahre(hilfe, L"Static", L"Version:  1.34"), nullptr);

    HWND knopf = Nachfahre(hilfe, L"Button", L"Hilfe");
    ASSERT_NE(knopf, nullptr);
    MitteKlicken(knopf);
    HWND kontextHilfe = nullptr;
    ASSERT_TRUE(WarteBis(5000, [&] {
        kontextHilfe = FensterVon(pid, L"TformKontextHilfeTavolex", nullptr);
        return kontextHilfe && IsWindowVisible(kontextHilfe);
    }));
    // IsWindowVisible is also false for a destroyed window, so hiding and closing both pass.
    EXPECT_TRUE(WarteBis(3000, [&] { return !IsWindowVisible(hilfe); }));
    EXPECT_EQ(FensterText(kontextHilfe), L"Tavolex II - Kontexthilfe (STRG = Hilfe zu Objekt unter der Maus)");
    EXPECT_TRUE(GetWindowLongW(kontextHilfe, GWL_EXSTYLE) & WS_EX_TOPMOST);
    HWND seite = Nachfahre(kontextHilfe, L"RICHEDIT50W");
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(FensterText(seite), L"Die Hauptseite der Hilfe");

    // Posted rather than sent, so the test does not block in the program's close handling and the
    // wait below keeps its limit of 15 seconds.
    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_NE(p->WaitExit(15000), STILL_ACTIVE);
    if (HWND s = FindWindowW(L"TformTavolexIISperrliste", L"Tavolex II - Sperrliste")) PostMessageW(s, WM_CLOSE, 0, 0);
}

}  // namespace
}  // namespace tx::shell
