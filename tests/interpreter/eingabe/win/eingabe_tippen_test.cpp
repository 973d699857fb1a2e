// Typing, keys and the mouse through the system's input stream, against our own test windows and
// against Wine's notepad.

#include <gtest/gtest.h>

#include <windows.h>

#include <utility>

#include "interpreter/win/fenster_testfenster.h"
#include "interpreter/win32/eingabe_win.h"
#include "interpreter/win32/fensterroutinen_win.h"
#include "support/maushaken_win.h"
#include "support/prozess_win.h"

namespace tx::interpreter {

namespace {

// The lock-list program holds a low-level mouse hook whenever Tavolex II runs; so does this test program.
const auto* const kHaken = ::testing::AddGlobalTestEnvironment(new tx::test::MausHakenUmgebung);

// Waits until the window's text equals the expected one or a second has passed.
std::wstring TextAbwarten(HWND w, const std::wstring& erwartet) {
    std::wstring t;
    for (int i = 0; i < 40; ++i) {
        t = TextVon(w);
        if (t == erwartet) break;
        Sleep(25);
    }
    return t;
}

HWND Vorbereiten(FensterThread& t, HWND& edit) {
    HWND f = t.Fenster(L"Tippfenster", 50, 50, 400, 300);
    edit = t.Kind(f, L"EDIT", L"", 5, 5, 380, 250, ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN);
    EXPECT_TRUE(FensterInVordergrund(f));
    EXPECT_TRUE(FokusSetzen(edit));
    return f;
}

TEST(TextTippen, UmlauteGrossbuchstabenUndZeilenumbrueche) {
    FensterThread t;
    HWND edit = nullptr;
    Vorbereiten(t, edit);
    GehalteneTastenFlags gehalten{};
    const std::wstring text = L"Gr\u00FC\u00DFe A\u00C4b\r\nZeile 2\nEnde@";
    TextTippen(text, false, &gehalten, {});
    EXPECT_EQ(TextAbwarten(edit, L"Gr\u00FC\u00DFe A\u00C4b\r\nZeile 2\r\nEnde@"),
              L"Gr\u00FC\u00DFe A\u00C4b\r\nZeile 2\r\nEnde@");
    // Shift was pressed and released again.
    EXPECT_EQ(gehalten, GehalteneTastenFlags{});
    EXPECT_FALSE(GetAsyncKeyState(VK_SHIFT) & 0x8000);
}

TEST(TextTippen, EndetWennDerMakroGestopptWird) {
    FensterThread t;
    HWND edit = nullptr;
    Vorbereiten(t, edit);
    int n = 0;
    TextTippen(L"abcdef", false, nullptr, [&n] { return ++n > 2; });
    EXPECT_EQ(TextAbwarten(edit, L"ab"), L"ab");
}

TEST(Tasten, ScancodeTasteUndZustand) {
    FensterThread t;
    HWND edit = nullptr;
    Vorbereiten(t, edit);
    EXPECT_EQ(TasteSenden('K', 1, 2, false), 2);
    EXPECT_EQ(TasteSenden(VK_LEFT, 1, 2, false), 2);  // extended key
    EXPECT_EQ(TasteSenden('J', 2, 2, false), 4);
    EXPECT_EQ(TasteSenden('J', 1, 7, false), 0);  // no such state
    EXPECT_EQ(TextAbwarten(edit, L"jjk"), L"jjk");
    // Held down: the state query sees it, and the held-modifier flag follows.
    GehalteneTastenFlags gehalten{};
    TastaturEreignisSenden(&gehalten, VK_LSHIFT, 1, 1);
    EXPECT_EQ(gehalten[0], 1);
    EXPECT_TRUE(TastenStatusAbfragen(VK_LSHIFT, L"UntenOben"));
    TastaturEreignisSenden(&gehalten, VK_LSHIFT, 1, 0);
    EXPECT_EQ(gehalten[0], 0);
    EXPECT_FALSE(TastenStatusAbfragen(VK_LSHIFT, L"UntenOben"));
}

// Under a low-level mouse hook of another process (see kHaken), Wine used to move only its own idea of
// the cursor: some 100 ms later the pointer read back where it had been. Each point is read after 200 ms.
TEST(Maus, AbsolutePositionUndKlick) {
    FensterThread t;
    HWND f = t.Fenster(L"Mausfenster", 100, 100, 300, 200);
    HWND knopf = t.Kind(f, L"BUTTON", L"Klick", 20, 20, 100, 30, BS_AUTOCHECKBOX);
    FensterInVordergrund(f);
    const auto position = [] {
        Sleep(200);
        POINT c{};
        GetCursorPos(&c);
        return std::pair{c.x, c.y};
    };
    const int sb = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    for (POINT ziel : {POINT{100, 110}, POINT{0, 0}, POINT{sb / 2, sh / 2}, POINT{sb - 1, sh - 1}, POINT{123, 77}}) {
        MausSenden(ziel.x, ziel.y, 0, 0);
        EXPECT_EQ(position(), std::pair(ziel.x, ziel.y));
    }
    // Relative to a window's outer rectangle, and relative to the cursor ("rel 5", "rel -7").
    EingabeSenden(f, true, false, false, 10, 20, 0, 0, false);
    EXPECT_EQ(position(), std::pair(110L, 120L));
    EingabeSenden(nullptr, true, true, false, 5, 50, 0, 0, false);
    EXPECT_EQ(position(), std::pair(115L, 50L));
    EingabeSenden(nullptr, true, true, true, 5, -7, 0, 0, false);
    EXPECT_EQ(position(), std::pair(120L, 43L));
    // The window under the mouse is the one the pointer was moved onto.
    EingabeSenden(f, true, false, false, 150, 120, 0, 0, false);
    EXPECT_EQ(position(), std::pair(250L, 220L));
    EXPECT_EQ(GetAncestor(FensterUnterMaus(), GA_ROOT), f);
    // A left click on the check box.
    RECT r;
    GetWindowRect(knopf, &r);
    MausSenden(r.left + 10, r.top + 10, 1, 2);
    EXPECT_TRUE(tx::test::WarteBis(30000, [&] { return CheckboxMarkiert(knopf); }));
}

// Wine's notepad as a program of its own: type into it, read the text back, end it.
TEST(Notepad, TextMitUmlautenUndZeilenumbruechenKommtAn) {
    tx::test::Prozess notepad(L"notepad.exe");
    ASSERT_TRUE(notepad.ok) << "CreateProcessW: GetLastError() = " << notepad.fehler;
    const PROCESS_INFORMATION& pi = notepad.pi;
    WaitForInputIdle(pi.hProcess, 5000);
    HWND np = nullptr;
    for (int i = 0; i < 200 && !np; ++i) {
        struct Suche {
            DWORD pid;
            HWND w;
        } s{pi.dwProcessId, nullptr};
        EnumWindows(
            [](HWND w, LPARAM l) -> BOOL {
                auto* s = reinterpret_cast<Suche*>(l);
                DWORD pid = 0;
                GetWindowThreadProcessId(w, &pid);
                if (pid == s->pid && KlassenName(w) == L"Notepad" && IsWindowVisible(w)) {
                    s->w = w;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&s));
        np = s.w;
        if (!np) Sleep(25);
    }
    ASSERT_NE(np, nullptr);
    HWND edit = FindWindowExW(np, nullptr, L"Edit", nullptr);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(FensterInVordergrund(np));
    EXPECT_TRUE(FokusSetzen(edit));
    const std::wstring text = L"Gr\u00FC\u00DFe aus Tavolex\r\n\u00C4rger \u00F6de\nEnde";
    const std::wstring erwartet = L"Gr\u00FC\u00DFe aus Tavolex\r\n\u00C4rger \u00F6de\r\nEnde";
    TextTippen(text, false, nullptr, {});
    std::wstring gelesen;
    for (int i = 0; i < 80; ++i) {
        gelesen = FensterTextLesen(edit);
        if (gelesen == erwartet) break;
        Sleep(25);
    }
    EXPECT_EQ(gelesen, erwartet);
    // As window data: the edit control is asked for its text, the main window's caption is the one it
    // answers itself.
    EXPECT_EQ(FensterEintragLesen(edit, FD_Titel).Text, erwartet);
    EXPECT_EQ(FensterEintragLesen(np, FD_Titel).Text, FensterTextLesen(np));
    EXPECT_EQ(FensterEintragLesen(edit, FD_ParentTitel).Text, FensterTextLesen(np));
    EXPECT_FALSE(FensterTextLesen(np).empty());
    // The process path of the window's program.
    TFensterDaten d;
    FensterDatenLesen(np, false, L"ExeName", d);
    EXPECT_NE(d[FD_ExeName].Text.find(L"notepad.exe"), std::wstring::npos) << d[FD_ExeName].Text;
}

}  // namespace

}  // namespace tx::interpreter
