// The window set inside the test process: every row makes one window of its class and caption, a
// window asked for before start-up is kept and not made twice, and releasing the set ends them all.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/kern/prg.h"
#include "shell/fenster/formeinstellungen_win.h"
#include "shell/start/formmain_win.h"
#include "shell/fenster/formmeldung_win.h"
#include "shell/start/programmfenster_win.h"

namespace tx::shell {

using namespace tx::interpreter;
namespace {

std::wstring Titel(HWND w) {
    wchar_t text[256] = {};
    GetWindowTextW(w, text, 256);
    return text;
}

int FensterDerKlasse(const wchar_t* klasse) {
    struct Zaehlung {
        const wchar_t* klasse;
        int anzahl = 0;
    } z{klasse};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM lp) -> BOOL {
            auto* z = reinterpret_cast<Zaehlung*>(lp);
            wchar_t name[256] = {};
            GetClassNameW(w, name, 256);
            if (std::wstring(name) == z->klasse) ++z->anzahl;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&z));
    return z.anzahl;
}

TEST(ProgrammFenster, EveryRowMakesOneWindowOfItsClassAndCaptionUntilTheSetIsReleased) {
    TPrg& prg = Prg();
    const int status = prg.ProgrammStatus;
    TformMeldungTavolex& vorher = MeldungFenster();  // needed before start-up: made on first use

    ASSERT_TRUE(FensterErstellen());
    ASSERT_NE(Hauptfenster(), nullptr);
    EXPECT_EQ(Hauptfenster()->Handle(), HauptfensterHandle());
    EXPECT_TRUE(AufHauptThread());
    EXPECT_EQ(&MeldungFenster(), &vorher);
    EXPECT_EQ(static_cast<ui::Form*>(Einstellungsfenster()), FensterDesSatzes(L"TformEinstellungenTavolex"));
    EXPECT_EQ(FensterDesSatzes(L"TformGibtEsNicht"), nullptr);

    std::vector<HWND> fenster;
    for (const FensterZeile& zeile : FensterTabelle()) {
        ui::Form* f = FensterDesSatzes(zeile.klasse);
        ASSERT_NE(f, nullptr) << zeile.klasse;
        ASSERT_NE(f->Handle(), nullptr) << zeile.klasse;
        EXPECT_EQ(f->ClassName(), zeile.klasse);
        // The editor names the macro it shows in its caption: at first a new, empty one.
        const std::wstring titel =
            zeile.titel +
            std::wstring(zeile.klasse == std::wstring(L"TformEditorTavolex") ? L"   [Neues Makro 1]" : L"");
        EXPECT_EQ(Titel(f->Handle()), titel) << zeile.klasse;
        EXPECT_EQ(FensterDerKlasse(zeile.klasse), 1) << zeile.klasse;
        EXPECT_EQ(FensterVonKlasse(zeile.klasse), f);
        fenster.push_back(f->Handle());
    }
    EXPECT_EQ(FensterTabelle().front().klasse, std::wstring(L"TformMainTavolex_II"));
    EXPECT_EQ(FensterTabelle().back().klasse, std::wstring(L"TformHilfeTavolex"));
    EXPECT_EQ(prg.ProgrammStatus, 1) << "the help window, made last, makes the program ready";

    FensterFreigeben();
    for (HWND w : fenster) EXPECT_FALSE(IsWindow(w));
    EXPECT_EQ(Hauptfenster(), nullptr);
    EXPECT_EQ(HauptfensterHandle(), nullptr);
    EXPECT_EQ(Einstellungsfenster(), nullptr);

    // The main window's end asked the message loop to quit; this test has none.
    MSG msg;
    while (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    prg.ProgrammStatus = status;
    // Asked for again, a window is made anew.
    EXPECT_TRUE(IsWindow(MeldungFenster().Handle()));
}

}  // namespace
}  // namespace tx::shell
