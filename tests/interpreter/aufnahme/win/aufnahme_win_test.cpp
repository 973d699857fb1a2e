// A macro's own recording in a real thread: Makro_Aufnahme starts it, a line
// arrives from the main thread as the hook handlers will send it, and the stop
// writes the target file in Windows-1252 with CRLF.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "common/textdatei.h"
#include "interpreter/aufnahme/aufnahme.h"
#include "interpreter/win32/platform_win.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/wiedergabe.h"
#include "support/prozess_win.h"
#include "support/testbin.h"
#include "support/testplattform_win.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

using tx::test::PumpenBis;

TEST(MakroAufnahmeWin, StartUndStoppSchreibenDieZieldatei) {
    test::Win32TestPlatform host;
    InstallPlatform(&host);
    const std::wstring ordner = tx::test::TempDir(L"aufnahme") + L"\\";
    Prg().Dirs.Setzen(ordner);
    Prg().HotKeys[HK_WiedergabeStoppen].Code = VK_ESCAPE;

    const std::wstring ziel = ordner + L"Aufnahme \u00FCber.kx2";
    const std::wstring T = L"\u201A ", ja = L"\u00ABJa\u00BB", nein = L"\u00ABNein\u00BB";
    const std::wstring makro = ordner + L"rec.kx2";
    // Starts a recording into ziel, pauses for one second, then stops it. The pause is the window
    // in which the main thread has to see the recording run and add its line.
    ASSERT_TRUE(AnsiDateiSchreiben(
        makro, L"[QuellCode<]\r\n[0000000000]  Makro_Aufnahme(\u00ABStart\u00BB" + T + L"\u2039" + ziel + L"\u203A" +
                   T + ja + T + nein + T + nein + T + nein + T + nein + T + nein +
                   L")\r\n[0000000000]  Pause_Intervall(\u20391\u203A" + T +
                   L"\u00ABSekunden\u00BB)\r\n[0000000000]  Makro_Aufnahme(\u00ABStopp\u00BB)\r\n[>QuellCode]\r\n"));
    const int slot = MakroStarten(makro, L"", false, false, L"");
    ASSERT_GE(slot, 0);
    TMakroDaten& daten = *Prg().Wiedergabe.Slot(slot);
    // Polled from the main thread while the macro thread runs, so the status is read under the
    // SyncAufnahme read lock.
    auto nimmtAuf = [&] {
        LeseSperre s(daten.SyncAufnahme);
        return daten.Thread->Aufnahme.AufnahmeStatus == 0;
    };
    // Without this wait the line below could be added before the macro has started recording.
    ASSERT_TRUE(PumpenBis(nimmtAuf));
    AufnahmeZeileHinzufuegen(L"Tastatur_Taste_Senden", {L"\u2039\u00C4\u203A", L"222", L"\u00ABUnten\u00BB"}, slot);
    ASSERT_TRUE(PumpenBis([&] { return daten.StatusLesen() == 2; }));

    // Binary mode keeps the CR before each LF; text mode on Windows would drop it and the
    // comparison below would fail.
    std::ifstream f(std::filesystem::path(ziel), std::ios::binary);
    ASSERT_TRUE(f.good());
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The first 11 bytes are "[" and the ten characters of the time field, as in "[0000000000]".
    // The size check also keeps substr(11) from throwing on a shorter file.
    ASSERT_GT(bytes.size(), 11u) << bytes;
    EXPECT_EQ(bytes.substr(0, 1), "[");
    EXPECT_EQ(bytes.substr(11), "]  Tastatur_Taste_Senden(\x8B\xC4\x9B\x82 222\x82 \xABUnten\xBB)\r\n");

    daten.Thread->Verbinden();
    InstallPlatform(nullptr);
    std::error_code e;
    // With the error_code overload, a folder that cannot be removed neither throws nor fails the
    // test.
    std::filesystem::remove_all(std::filesystem::path(ordner), e);
}

}  // namespace

}  // namespace tx::interpreter
