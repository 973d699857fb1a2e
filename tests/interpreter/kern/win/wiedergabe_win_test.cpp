// Macros in real threads under Windows: two run side by side, one is paused,
// resumed and stopped by its file, a missing file ends in order, and the
// position marks reach their side file in Windows-1252.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <type_traits>

#include "interpreter/win32/platform_win.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/werte/text.h"
#include "interpreter/kern/wiedergabe.h"
#include "support/prozess_win.h"
#include "support/testplattform_win.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

using tx::test::PumpenBis;

// The Windows platform leaves what only the program's shell gives (hints, the editor, the list of running
// macros, the designed messages) to the shell: a program that forgot one would not build.
static_assert(std::is_abstract_v<Win32Platform>);

// The predicate never holds, so only the time limit ends the wait. The test thread keeps pumping
// for the given milliseconds instead of just sleeping.
void Pumpen(int ms) {
    PumpenBis([] { return false; }, ms);
}

// Reads the current line under SyncZeile, because the macro's own thread moves it on meanwhile.
// The index counts from 0: a macro of 40 lines ends on 39. The slot must already have a thread, as
// the pointer is used without a check.
int LaufendeZeile(int slot) {
    TMakroDaten* d = Prg().Wiedergabe.Slot(slot);
    LeseSperre s(d->SyncZeile);
    return d->Thread->AktuelleZeile;
}

class Wiedergabe : public ::testing::Test {
protected:
    // Owned here, while InstallPlatform gets only the raw pointer. TearDown therefore uninstalls
    // it before the reset.
    std::unique_ptr<Win32Platform> host;
    std::wstring ordner;

    void SetUp() override {
        host = std::make_unique<test::Win32TestPlatform>();
        InstallPlatform(host.get());
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        ordner = std::wstring(temp) + L"tx_wiedergabe_" + std::to_wstring(GetCurrentProcessId()) + L"\\";
        // The result is ignored on purpose: the folder stays after a test, so for a later test in
        // the same process it exists already.
        CreateDirectoryW(ordner.c_str(), nullptr);
        Prg().Dirs.Setzen(ordner);
        CreateDirectoryW(Prg().Dirs.Temp.c_str(), nullptr);
        Prg().HotKeys[HK_WiedergabeStoppen].Code = VK_ESCAPE;
    }

    void TearDown() override {
        // A slot keeps its thread object after the macro has ended, so status 2 only skips the
        // stop, not the join. A macro still running is stopped by its file name and pumped until
        // it reports 2, and only then joined.
        for (int i = 0; i < Prg().Wiedergabe.Anzahl(); ++i) {
            TMakroDaten* d = Prg().Wiedergabe.Slot(i);
            if (d->Thread && d->StatusLesen() != 2) {
                WiedergabeStoppen(d->Thread->Datei);
                PumpenBis([d] { return d->StatusLesen() == 2; });
            }
            if (d->Thread) d->Thread->Verbinden();
        }
        // Comes after the joins, so that no macro thread is left that could still ask for the
        // platform.
        InstallPlatform(nullptr);
        host.reset();
    }

    // A macro whose lines each wait 20 ms and assign a literal.
    std::wstring Makro(const std::wstring& name, int zeilen) {
        // The ten digits in brackets are the delay in milliseconds. 400 lines thus take at least 8
        // seconds and 40 lines at least 0.8, which leaves time to act on a macro while it runs.
        std::wstring text = L"[Variablen<]\r\n\u00B7a\u00B7\r\n[>Variablen]\r\n[QuellCode<]\r\n";
        for (int i = 0; i < zeilen; ++i) text += L"[0000000020]  Var_Zuweisen(\u00B7a\u00B7\u201A \u2039x\u203A)\r\n";
        text += L"[>QuellCode]\r\n";
        const std::wstring pfad = ordner + name;
        EXPECT_TRUE(AnsiDateiSchreiben(pfad, text));
        return pfad;
    }
};

TEST_F(Wiedergabe, ZweiMakrosNebeneinanderPausierenFortsetzenStoppen) {
    const std::wstring a = Makro(L"a.kx2", 400);
    const std::wstring b = Makro(L"b.kx2", 40);
    const int slotA = MakroStarten(a, L"", false, false, L"");
    const int slotB = MakroStarten(b, L"", false, false, L"");
    ASSERT_GE(slotA, 0);
    ASSERT_GE(slotB, 0);
    ASSERT_NE(slotA, slotB);
    // Kept in a local, because the slot's field is 0 once the macro has ended and the handle is
    // still needed to check that the window is gone.
    const HWND fensterA = reinterpret_cast<HWND>(Prg().Wiedergabe.Slot(slotA)->MakroFormular);
    EXPECT_TRUE(IsWindow(fensterA));

    // Both advance at the same time.
    ASSERT_TRUE(PumpenBis([&] { return LaufendeZeile(slotA) >= 3 && LaufendeZeile(slotB) >= 3; }));
    EXPECT_EQ(AnzahlAktiveMakros(), 2);

    WiedergabePausieren(a);
    ASSERT_TRUE(PumpenBis([&] { return MakroWartet(slotA); }));
    EXPECT_EQ(AnzahlPausierteMakros(), 1);
    // Read only after the macro reports that it waits; an earlier reading could be overtaken by
    // the line still in progress.
    const int stand = LaufendeZeile(slotA);
    const int standB = LaufendeZeile(slotB);
    Pumpen(200);
    EXPECT_EQ(LaufendeZeile(slotA), stand) << "a paused macro runs no line";
    EXPECT_GT(LaufendeZeile(slotB), standB) << "the other macro goes on";

    WiedergabeFortsetzen(a);
    ASSERT_TRUE(PumpenBis([&] { return LaufendeZeile(slotA) > stand; }));
    EXPECT_EQ(AnzahlPausierteMakros(), 0);

    WiedergabeStoppen(a);
    ASSERT_TRUE(PumpenBis([&] { return Prg().Wiedergabe.Slot(slotA)->StatusLesen() == 2; }));
    // The last of 400 lines has index 399, so a smaller one proves that the stop cut the macro
    // short.
    EXPECT_LT(LaufendeZeile(slotA), 399);
    EXPECT_FALSE(IsWindow(fensterA)) << "the macro window is released at the end";
    EXPECT_EQ(Prg().Wiedergabe.Slot(slotA)->MakroFormular, 0);

    // B ends by itself, in order.
    ASSERT_TRUE(PumpenBis([&] { return Prg().Wiedergabe.Slot(slotB)->StatusLesen() == 2; }));
    EXPECT_EQ(LaufendeZeile(slotB), 39);
    EXPECT_EQ(AnzahlAktiveMakros(), 0);
}

TEST_F(Wiedergabe, FehlendeDateiEndetGeordnet) {
    const std::wstring pfad = ordner + L"fehlt.kx2";
    // A missing file is not reported by the return value: the start still yields a valid slot, and
    // the failure shows only in the macro reaching status 2 without a window.
    const int slot = MakroStarten(pfad, L"", false, false, L"");
    ASSERT_GE(slot, 0);
    ASSERT_TRUE(PumpenBis([&] { return Prg().Wiedergabe.Slot(slot)->StatusLesen() == 2; }));
    EXPECT_EQ(Prg().Wiedergabe.Slot(slot)->MakroFormular, 0);
    EXPECT_TRUE(DateiVorhanden(PositionsmarkenDatei(pfad)));
    // The slot is free again for the next start.
    const std::wstring b = Makro(L"b.kx2", 1);
    EXPECT_EQ(MakroStarten(b, L"", false, false, L""), slot);
    ASSERT_TRUE(PumpenBis([&] { return Prg().Wiedergabe.Slot(slot)->StatusLesen() == 2; }));
}

TEST_F(Wiedergabe, PositionsmarkenInWindows1252) {
    const std::wstring a = Makro(L"marken.kx2", 30);
    const int slot = MakroStarten(a, L"", false, false, L"");
    ASSERT_TRUE(PumpenBis([&] { return LaufendeZeile(slot) >= 2; }));
    WiedergabePositionsmarke();
    ASSERT_TRUE(PumpenBis([&] { return Prg().Wiedergabe.Slot(slot)->StatusLesen() == 2; }));

    const std::wstring datei = PositionsmarkenDatei(a);
    EXPECT_EQ(datei.size(), Prg().Dirs.Temp.size() + 3 + 32);
    // Binary mode keeps the carriage returns, which the checks below compare byte by byte.
    std::ifstream f(std::filesystem::path(datei), std::ios::binary);
    ASSERT_TRUE(f.good());
    // The extra parentheses around the first iterator are needed; without them the line would
    // declare a function.
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.rfind("Wiedergabe_Positionsmarke(1): ", 0), 0u) << bytes;
    const size_t marke = bytes.find('\x81');
    ASSERT_NE(marke, std::string::npos) << "the mark character is the single byte 0x81";
    const std::string rest = bytes.substr(marke + 1);
    // The shortest valid rest is line break, one digit, line break: 2 + 1 + 2 = 5 bytes.
    ASSERT_GE(rest.size(), 5u);
    EXPECT_EQ(rest.substr(0, 2), "\r\n");
    EXPECT_EQ(rest.substr(rest.size() - 2), "\r\n");
    // Parsing starts behind the line break and stops at the first character that is no digit, so
    // "\r\n7\r\n" gives 7.
    const int zeile = std::stoi(rest.substr(2));
    EXPECT_GE(zeile, 2);
    EXPECT_LT(zeile, 30);
}

}  // namespace

}  // namespace tx::interpreter
