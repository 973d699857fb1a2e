// The window set inside the test process: every row makes one window of its class and caption, a
// window asked for before start-up is kept and not made twice, and releasing the set ends them all.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "interpreter/kern/prg.h"
#include "interpreter/win32/fensterroutinen_win.h"
#include "shell/basis/anbindung.h"
#include "shell/fenster/formeinstellungen_win.h"
#include "shell/start/formmain_win.h"
#include "shell/fenster/formmeldung_win.h"
#include "shell/start/programmfenster_win.h"
#include "support/prozess_win.h"

namespace tx::shell {

using namespace tx::interpreter;
namespace {

std::wstring FormTitel(HWND w) {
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
    FensterFreigeben();  // what tests before made
    TformMeldungTavolex& vorher = MeldungFenster();  // needed before start-up: made on first use

    ASSERT_TRUE(FensterErstellen());
    ASSERT_NE(Hauptfenster(), nullptr);
    // Start-up makes every window but those only the user opens; they are made when first asked for
    // (the message window above was).
    for (const FensterZeile& zeile : FensterTabelle())
        EXPECT_EQ(FensterDerKlasse(zeile.klasse),
                  zeile.beiBedarf && zeile.klasse != std::wstring(L"TformMeldungTavolex") ? 0 : 1)
            << zeile.klasse;
    EXPECT_EQ(ImFenstersatz(L"TformToolsTavolex"), nullptr) << "the tools are made on first use";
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
        EXPECT_EQ(FormTitel(f->Handle()), titel) << zeile.klasse;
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

// Every seam of Anbindung() that the program's windows serve is filled once the window set stands:
// a window that forgets one fails here instead of leaving its step quietly skipped.
TEST(ProgrammFenster, JedeAnbindungIstGefuelltSolangeDieFensterStehen) {
    TPrg& prg = Prg();
    const int status = prg.ProgrammStatus;
    ASSERT_TRUE(FensterErstellen());
    // The windows start-up leaves to their first use fill their seams once made.
    for (const FensterZeile& zeile : FensterTabelle()) ASSERT_NE(FensterDesSatzes(zeile.klasse), nullptr);
    const ShellAnbindung& a = Anbindung();
    struct Naht {
        const char* name;
        bool gefuellt;
    };
    const Naht naehte[] = {
        {"Hauptfenster.SperrlisteNochmal", bool(a.Hauptfenster.SperrlisteNochmal)},
        {"Hauptfenster.SperreDeaktiviert", bool(a.Hauptfenster.SperreDeaktiviert)},
        {"Hauptfenster.ProgrammBereit", bool(a.Hauptfenster.ProgrammBereit)},
        {"Aufnahme.Hotkey", bool(a.Aufnahme.Hotkey)},
        {"Aufnahme.HotkeyAnzeigen", bool(a.Aufnahme.HotkeyAnzeigen)},
        {"Editor.MakroLaden", bool(a.Editor.MakroLaden)},
        {"Editor.NachVorne", bool(a.Editor.NachVorne)},
        {"Editor.Testlauf", bool(a.Editor.Testlauf)},
        {"Editor.SicherungSchreiben", bool(a.Editor.SicherungSchreiben)},
        {"Editor.LetzteAufnahmeLaden", bool(a.Editor.LetzteAufnahmeLaden)},
        {"Editor.TextLeer", bool(a.Editor.TextLeer)},
        {"Editor.Einrichten", bool(a.Editor.Einrichten)},
        {"Editor.EinstellungenUebernehmen", bool(a.Editor.EinstellungenUebernehmen)},
        {"Editor.TasteErfassen", bool(a.Editor.TasteErfassen)},
        {"Editor.DesignerMenueSichtbar", bool(a.Editor.DesignerMenueSichtbar)},
        {"Editor.WebPanelBefehl", bool(a.Editor.WebPanelBefehl)},
        {"WiedergabeListe.AlleMakrosStoppen", bool(a.WiedergabeListe.AlleMakrosStoppen)},
        {"SchnellStart.Laden", bool(a.SchnellStart.Laden)},
        {"SchnellStart.Speichern", bool(a.SchnellStart.Speichern)},
        {"SchnellStart.Hotkeys", bool(a.SchnellStart.Hotkeys)},
        {"SchnellStart.Zeigen", bool(a.SchnellStart.Zeigen)},
        {"SchnellStart.Sichtbar", bool(a.SchnellStart.Sichtbar)},
        {"SchnellStart.Eintrag", bool(a.SchnellStart.Eintrag)},
        {"SchnellStart.Starten", bool(a.SchnellStart.Starten)},
        {"SchnellStart.NachWahl", bool(a.SchnellStart.NachWahl)},
        {"SchnellStart.MausBewegt", bool(a.SchnellStart.MausBewegt)},
        {"SchnellStart.TasteErfassen", bool(a.SchnellStart.TasteErfassen)},
        {"Hooks.Start", bool(a.Hooks.Start)},
        {"Hooks.Stop", bool(a.Hooks.Stop)},
        {"Designer.EntworfenePalette", bool(a.Designer.EntworfenePalette)},
        {"Designer.Maus", bool(a.Designer.Maus)},
        {"Inspektor.SucheBeenden", bool(a.Inspektor.SucheBeenden)},
        {"Hilfe.KontextHilfeAnMaus", bool(a.Hilfe.KontextHilfeAnMaus)},
    };
    for (const Naht& n : naehte) EXPECT_TRUE(n.gefuellt) << n.name;

    FensterFreigeben();
    MSG msg;
    while (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    prg.ProgrammStatus = status;
}

// The eraser is made on first use: the first request to repaint a rectangle makes it, also when a macro
// thread asks (through the main window), and it covers that rectangle.
TEST(ProgrammFenster, TheFirstRepaintRequestMakesTheEraserAlsoFromAnotherThread) {
    TPrg& prg = Prg();
    const int status = prg.ProgrammStatus;
    FensterFreigeben();
    ASSERT_TRUE(FensterErstellen());
    // The windows only: the start-up the main window's timers would run is not this test's.
    for (auto t : {TformMainTavolex_II::timerProgrammStart, TformMainTavolex_II::timerIcon})
        Hauptfenster()->TimerAus(t);
    EXPECT_EQ(ImFenstersatz(L"TformEraser"), nullptr);
    std::thread([] { interpreter::BereichNeuZeichnen(RECT{10, 20, 110, 70}); }).join();
    ASSERT_TRUE(test::PumpenBis([] { return ImFenstersatz(L"TformEraser") != nullptr; }, 30000));
    const HWND eraser = ImFenstersatz(L"TformEraser")->Handle();
    RECT r{};
    GetWindowRect(eraser, &r);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.right, 110);
    EXPECT_EQ(r.bottom, 70);
    EXPECT_FALSE(IsWindowVisible(eraser));
    // Made, it takes the requests itself.
    interpreter::BereichNeuZeichnen(RECT{30, 40, 60, 90});
    GetWindowRect(eraser, &r);
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.bottom, 90);

    FensterFreigeben();
    MSG msg;
    while (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    prg.ProgrammStatus = status;
}

}  // namespace
}  // namespace tx::shell
