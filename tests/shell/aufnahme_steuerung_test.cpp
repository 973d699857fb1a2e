// The recorder's hotkeys and what follows a stop, against a fake clock, hint window and file store.
#include "shell/aufnahme/aufnahme_steuerung.h"

#include <gtest/gtest.h>

#include "interpreter/aufnahme/aufnahme.h"
#include "interpreter/fakehost.h"
#include "interpreter/kern/prg.h"
#include "shell/basis/anbindung.h"

namespace tx::shell {
namespace {

using namespace tx::interpreter;

// Three host calls are overridden so that a test can read every hint, make a save fail, and write
// the clock text into its expected lines as a literal.
class SteuerungHost : public FakeHost {
public:
    std::vector<std::wstring> Hinweise;
    // While false, SaveText returns before the base class is called, so a failed save leaves the
    // stored files as they were.
    bool SpeichernGeht = true;
    void HinweisAnzeigen(const std::wstring&, const std::wstring& text, bool) override { Hinweise.push_back(text); }
    bool SaveText(const std::wstring& path, const std::wstring& text) override {
        return SpeichernGeht && FakeHost::SaveText(path, text);
    }
    std::wstring UhrzeitText() override { return L"10:11:12"; }
};

// Lies below the base directory that SetUp passes to Dirs.Setzen; the two must change together.
const std::wstring kLetzte = L"C:\\Tavolex\\Temp\\LetzteAufnahme.txt";

class AufnahmeSteuerung : public ::testing::Test {
protected:
    SteuerungHost host;
    // Counts the calls to the editor callback that SetUp installs.
    int geladen = 0;

    // Prg() and Anbindung() are shared between tests, so each test starts from a fresh recording.
    // Status 0 means recording, 1 paused and 2 stopped.
    void SetUp() override {
        InstallPlatform(&host);
        TPrg& prg = Prg();
        prg.Aufnahme = TAufnahme{};
        prg.Aufnahme.AufnahmeStatus = 2;
        prg.HotKeys[HK_WiedergabeStoppen].Code = 123;
        prg.HotKeys[HK_AufnahmeStarten] = THotKey{L"F9", 120, 0, 1, 0};
        prg.HotKeys[HK_AufnahmePausieren] = THotKey{L"F5", 116, 0, 1, 0};
        prg.HotKeys[HK_AufnahmeStoppen] = THotKey{L"F10", 121, 0, 1, 0};
        prg.HotKeys[HK_AufnahmePositionsmarke] = THotKey{L"F11", 122, 0, 1, 0};
        prg.Dirs.Setzen(L"C:\\Tavolex\\");
        prg.Dateiendung = L"kx2";
        Anbindung().Editor.LetzteAufnahmeLaden = [this] { ++geladen; };
        // The start value appears in no expected line, because lines carry the time since the
        // previous one; tests only add to it.
        host.Jetzt = 1000;
    }
    // The callback captures this fixture and the platform points at its host member. Both must be
    // released here, since the fixture is destroyed after each test.
    void TearDown() override {
        Anbindung().Editor.LetzteAufnahmeLaden = nullptr;
        Prg().Aufnahme = TAufnahme{};
        InstallPlatform(nullptr);
    }
    // Adds one key line as if the key had just been pressed (unten) or released. Its time stamp
    // comes from host.Jetzt, so a test moves the clock before the call.
    static void Taste(const std::wstring& name, int code, bool unten) {
        AufnahmeZeileHinzufuegen(L"Tastatur_Taste_Senden",
                                 {L"\u2039" + name + L"\u203A", std::to_wstring(code),
                                  unten ? L"\u00ABUnten\u00BB" : L"\u00ABOben\u00BB", L"\u2039\u203A"},
                                 -1);
    }
    // A missing file gives a marker text, which a failed comparison shows clearly and which can't
    // be confused with an empty file.
    std::wstring Datei(const std::wstring& pfad) {
        auto it = host.Gespeichert.find(pfad);
        return it == host.Gespeichert.end() ? L"<keine Datei>" : it->second;
    }
};

// Strg+F9, a tap of A, Strg+F10: the hotkeys' own keystrokes are gone, a later lone F9 stays.
TEST_F(AufnahmeSteuerung, DieTastenDerHotkeysFehlenImErgebnis) {
    // The numbers used in these tests: 1 starts a quick recording, 2 a normal one, 3 toggles the
    // pause, 4 stops and 5 sets a mark.
    EXPECT_FALSE(AufnahmeHotkeyAusfuehren(2));
    ASSERT_EQ(Prg().Aufnahme.AufnahmeStatus, 0);
    // The start hotkey is still held down when recording begins, so its two releases arrive as the
    // first lines. They must not reach the file.
    Taste(L"F9", 120, false);
    Taste(L"STRG-Links", 162, false);
    host.Jetzt += 40;
    Taste(L"A", 65, true);
    host.Jetzt += 120;
    Taste(L"A", 65, false);
    // Same key as the start hotkey, but pressed in the middle of the recording, so both lines
    // stay. The clock has not moved since A was released, hence their stamps of 0.
    Taste(L"F9", 120, true);
    Taste(L"F9", 120, false);
    // The press that leads into the stop hotkey is the last line and is cut off again.
    Taste(L"STRG-Links", 162, true);
    EXPECT_FALSE(AufnahmeHotkeyAusfuehren(4));
    EXPECT_EQ(Prg().Aufnahme.AufnahmeStatus, 2);
    EXPECT_EQ(
        Datei(kLetzte),
        L"[0000000040]  Tastatur_Taste_Senden(\u2039A\u203A\u201A 65\u201A \u00ABUnten\u00BB\u201A \u2039\u203A)\r\n"
        L"[0000000120]  Tastatur_Taste_Senden(\u2039A\u203A\u201A 65\u201A \u00ABOben\u00BB\u201A \u2039\u203A)\r\n"
        L"[0000000000]  Tastatur_Taste_Senden(\u2039F9\u203A\u201A 120\u201A \u00ABUnten\u00BB\u201A \u2039\u203A)\r\n"
        L"[0000000000]  Tastatur_Taste_Senden(\u2039F9\u203A\u201A 120\u201A \u00ABOben\u00BB\u201A \u2039\u203A)\r\n");
    EXPECT_EQ(geladen, 1) << "a recording without target opens in the editor";
}

TEST_F(AufnahmeSteuerung, PauseFortsetzenUndPositionsmarken) {
    AufnahmeHotkeyAusfuehren(2);
    host.Jetzt += 25;  // before the pause: counts, once
    AufnahmeHotkeyAusfuehren(3);
    EXPECT_EQ(Prg().Aufnahme.AufnahmeStatus, 1);
    host.Jetzt += 60000;  // paused: does not count
    AufnahmeHotkeyAusfuehren(3);
    EXPECT_EQ(Prg().Aufnahme.AufnahmeStatus, 0);
    host.Jetzt += 30;
    Taste(L"B", 66, true);
    // Marks are numbered from 1 and carry no time stamp; the hint shows the same number and clock
    // text as the line.
    AufnahmeHotkeyAusfuehren(5);
    AufnahmeHotkeyAusfuehren(5);
    // The pause line takes the time before the pause; the minute paused appears nowhere.
    EXPECT_EQ(
        Prg().Aufnahme.Aufzeichnung,
        L"[0000000025]  Aufnahme_Pausiert(\u203910:11:12\u203A)\r\n"
        L"[0000000000]  Aufnahme_Fortgesetzt(\u203910:11:12\u203A)\r\n"
        L"[0000000030]  Tastatur_Taste_Senden(\u2039B\u203A\u201A 66\u201A \u00ABUnten\u00BB\u201A \u2039\u203A)\r\n"
        L"* Aufnahme_Positionsmarke(1): \u203910:11:12\u203A\u0081\r\n"
        L"* Aufnahme_Positionsmarke(2): \u203910:11:12\u203A\u0081\r\n");
    EXPECT_EQ(host.Hinweise.back(), L"Positionsmarke(2): 10:11:12");
    // Without a recording the pause and mark hotkeys do nothing.
    AufnahmeStoppen(0, -1);
    // Taken after the stop, so the comparison covers only what the two hotkeys do.
    const std::wstring vorher = Prg().Aufnahme.Aufzeichnung;
    AufnahmeHotkeyAusfuehren(3);
    AufnahmeHotkeyAusfuehren(5);
    EXPECT_EQ(Prg().Aufnahme.Aufzeichnung, vorher);
    EXPECT_EQ(Prg().Aufnahme.AufnahmeStatus, 2);
}

// What follows a stop: saved into a given file is reported, a failed save is not, a quick recording
// does not open in the editor; a running recording is stopped (and saved) before a new one starts.
TEST_F(AufnahmeSteuerung, NachDemStopp) {
    // Counts hints that begin with the success text. The list is never cleared, so an unchanged
    // count after a later stop means that no new success was reported.
    const auto gespeichert = [this] {
        int n = 0;
        for (const std::wstring& h : host.Hinweise) n += h.rfind(L"Das Makro wurde gespeichert:", 0) == 0;
        return n;
    };
    AufnahmeStarten(L"C:\\Makros\\rec.kx2", 0, false, -1);
    BenutzerAufnahmeBeenden(0);
    EXPECT_EQ(gespeichert(), 1);
    EXPECT_EQ(geladen, 0);

    // Same target as before, now with a failing save: the count stays at 1 and the last hint is
    // the error with the path.
    host.SpeichernGeht = false;
    AufnahmeStarten(L"C:\\Makros\\rec.kx2", 0, false, -1);
    BenutzerAufnahmeBeenden(0);
    EXPECT_EQ(gespeichert(), 1);
    EXPECT_EQ(host.Hinweise.back(), L"Speichern in Datei nicht m\u00F6glich!\r\n[C:\\Makros\\rec.kx2]");
    EXPECT_EQ(geladen, 0) << "no stale recording is opened";
    host.SpeichernGeht = true;

    AufnahmeHotkeyAusfuehren(1);
    EXPECT_EQ(Prg().Aufnahme.IstSchnelleAufnahme, 1);
    Taste(L"Q", 81, true);
    AufnahmeHotkeyAusfuehren(2);  // stops the quick one first
    // Finding Q on disk shows that the quick recording was saved before the new one replaced it.
    EXPECT_NE(Datei(L"C:\\Tavolex\\SchnelleAufnahme.kx2").find(L"\u2039Q\u203A"), std::wstring::npos);
    EXPECT_EQ(geladen, 0);
    EXPECT_EQ(Prg().Aufnahme.IstSchnelleAufnahme, 0);
    EXPECT_EQ(Prg().Aufnahme.AufnahmeStatus, 0);
}

}  // namespace
}  // namespace tx::shell
