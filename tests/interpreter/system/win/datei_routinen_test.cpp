/*
 * Runs the platform's file and process routines against the real system. The file tests work in a
 * folder of their own, which the fixture creates and deletes with the very routines under test, so
 * a fault in those shows up in all of them. The process tests start notepad.exe and end it by
 * name; they expect that no other Notepad is open, since it would be found and ended as well.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "interpreter/system/dateiroutinen.h"
#include "interpreter/win32/platform_win.h"
#include "common/textdatei.h"
#include "interpreter/system/dateibytes.h"
#include "support/prozess_win.h"
#include "support/testplattform_win.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

// The platform whose routines these tests call.
Win32Platform& P() {
    // Built on the first call and kept until the program ends, so the tests share one platform.
    static test::Win32TestPlatform p;
    return p;
}

// A fresh folder below the system's temporary folder, removed again after each test.
class Tempordner : public testing::Test {
protected:
    std::wstring ordner;
    // The path ends in a backslash, so names are simply appended. If the folder cannot be created,
    // the fatal assertion keeps the test body from running.
    void SetUp() override {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        ordner = std::wstring(temp) + L"tx_datei_" + std::to_wstring(GetCurrentProcessId()) + L"\\";
        ASSERT_TRUE(P().VerzeichnisErstellen(ordner));
    }
    void TearDown() override { P().DateiLoeschen(ordner, false); }
    // Writes the bytes as they are. A failed assertion here leaves only this helper, not the
    // calling test.
    void Schreiben(const std::wstring& name, const std::string& inhalt) {
        ASSERT_TRUE(DateiBytesSchreiben(ordner + name, std::vector<uint8_t>(inhalt.begin(), inhalt.end())));
    }
    bool Existiert(const std::wstring& name) {
        return GetFileAttributesW((ordner + name).c_str()) != INVALID_FILE_ATTRIBUTES;
    }
};

TEST_F(Tempordner, CopyMoveRenameDeleteFilesAndFolders) {
    Schreiben(L"a.txt", "eins");
    // Both levels are made in one call, although "sub" does not exist yet; the next write relies
    // on that.
    ASSERT_TRUE(P().VerzeichnisErstellen(ordner + L"sub\\tief\\"));
    Schreiben(L"sub\\tief\\b.txt", "zwei");

    EXPECT_TRUE(P().DateiKopieren(ordner + L"a.txt", ordner + L"kopie.txt"));
    EXPECT_TRUE(Existiert(L"a.txt"));
    EXPECT_EQ(DateiBytesLesen(ordner + L"kopie.txt"), std::optional<std::string>("eins"));

    // The folder's content lands directly in the target: "sub2\tief", not "sub2\sub\tief". A
    // closing backslash on the source changes nothing.
    EXPECT_TRUE(P().DateiKopieren(ordner + L"sub\\", ordner + L"sub2"));
    EXPECT_TRUE(Existiert(L"sub2\\tief\\b.txt"));

    EXPECT_TRUE(P().DateiVerschieben(ordner + L"kopie.txt", ordner + L"sub\\verschoben.txt"));
    EXPECT_FALSE(Existiert(L"kopie.txt"));
    EXPECT_TRUE(Existiert(L"sub\\verschoben.txt"));

    // a bare new name stays in the folder of the file
    EXPECT_TRUE(P().DateiUmbenennen(ordner + L"sub\\verschoben.txt", L"umbenannt.txt"));
    EXPECT_TRUE(Existiert(L"sub\\umbenannt.txt"));
    EXPECT_FALSE(Existiert(L"umbenannt.txt"));

    EXPECT_TRUE(P().DateiLoeschen(ordner + L"sub2", false));
    EXPECT_FALSE(Existiert(L"sub2"));
    EXPECT_FALSE(P().DateiLoeschen(ordner + L"gibtsnicht.txt", false));
}

TEST_F(Tempordner, EmptyAndRelativePathsAreRefused) {
    Schreiben(L"bleibt.txt", "x");
    wchar_t alt[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, alt);
    // With the test folder as current directory, "bleibt.txt" would really be found. The refusals
    // below therefore come from the path being relative, not from a missing file.
    SetCurrentDirectoryW(ordner.c_str());
    EXPECT_FALSE(P().DateiLoeschen(L"", false));
    EXPECT_FALSE(P().DateiLoeschen(L"  ", false));
    EXPECT_FALSE(P().DateiLoeschen(L"bleibt.txt", false));
    EXPECT_FALSE(P().DateiLoeschen(L"C:\\", false));
    EXPECT_FALSE(P().DateiKopieren(L"bleibt.txt", ordner + L"x.txt"));
    EXPECT_FALSE(P().DateiVerschieben(ordner + L"bleibt.txt", L""));
    // Must be restored before TearDown, as Windows does not remove a folder that is a process's
    // current directory.
    SetCurrentDirectoryW(alt);
    EXPECT_TRUE(Existiert(L"bleibt.txt"));
}

TEST_F(Tempordner, ResolutionOnTheRealFileSystem) {
    Schreiben(L"m.kx2", "");
    Schreiben(L"daten.txt", "d");
    // Neither folder is created, so each result has to come from beside the macro.
    const Ausweichordner po{ordner + L"prog\\", ordner + L"prog\\Temp\\"};
    const Dateisystem& fs = P().Dateien();
    EXPECT_EQ(DateiPfadAufloesen(fs, po, L"daten.txt", ordner + L"m.kx2", true, false, L""), ordner + L"daten.txt");
    EXPECT_EQ(DateiPfadAufloesen(fs, po, L"daten.txt", ordner + L"m.kx2", false, true, L"Nummer"),
              ordner + L"daten 00001.txt");
    EXPECT_EQ(DateiPfadAufloesen(fs, po, L"", ordner + L"m.kx2", true, false, L""), L"");
    // the probe for a creatable file leaves nothing behind
    EXPECT_EQ(DateiPfadAufloesen(fs, po, L"neu.txt", ordner + L"m.kx2", false, false, L""), ordner + L"neu.txt");
    EXPECT_FALSE(Existiert(L"neu.txt"));
    EXPECT_TRUE(P().LeereDateiErstellen(ordner + L"neu.txt", false));
    EXPECT_TRUE(Existiert(L"neu.txt"));
}

TEST_F(Tempordner, LongShortAndListedNames) {
    ASSERT_TRUE(P().VerzeichnisErstellen(ordner + L"Langer Ordnername"));
    Schreiben(L"Langer Ordnername\\Gross.TXT", "x");
    const std::wstring kurz = P().KurzerPfadname(ordner + L"Langer Ordnername\\Gross.TXT");
    // Only checked for not being empty: a volume may keep no short names, and then the long one
    // comes back.
    ASSERT_FALSE(kurz.empty());
    EXPECT_EQ(P().KurzerPfadname(ordner + L"fehlt.txt"), L"");
    const std::wstring lang = P().LangerPfadname(ordner + L"langer ordnername\\gross.txt");
    // Only the tail is compared, because the temporary folder's own path may be spelled
    // differently from one machine to the next.
    EXPECT_NE(lang.find(L"Langer Ordnername\\Gross.TXT"), std::wstring::npos) << testing::PrintToString(lang);
    std::vector<std::wstring> liste;
    P().DateienAuflisten(ordner, L"*", liste);
    EXPECT_EQ(liste, std::vector<std::wstring>{});  // the only entry is a plain folder
    P().DateienAuflisten(ordner + L"Langer Ordnername\\", L"*.txt", liste);
    // The pattern matches regardless of case, and the entries are bare names without their folder.
    EXPECT_EQ(liste, std::vector<std::wstring>{L"Gross.TXT"});
}

// Every existing component comes back as stored; from the first one that is not there, or that holds a
// wildcard and so names no file, the rest stays as given.
TEST_F(Tempordner, LongNameSpellsWhatExistsAndKeepsTheRest) {
    ASSERT_TRUE(P().VerzeichnisErstellen(ordner + L"Langer Ordnername"));
    Schreiben(L"Langer Ordnername\\Gross.TXT", "x");
    // The expected paths start from the converted folder, as the temporary path may itself hold
    // short or differently cased parts. Its closing backslash must survive, because the rows are
    // appended to it.
    const std::wstring basis = P().LangerPfadname(ordner);
    ASSERT_EQ(basis.back(), L'\\');
    // "GR?SS.TXT" would match the stored file, yet stays as written. The row with ".." shows that
    // such steps are resolved before the spelling is looked up.
    const struct {
        const wchar_t *ein, *aus;
    } faelle[] = {
        {L"langer ordnername\\gross.txt", L"Langer Ordnername\\Gross.TXT"},
        {L"langer ordnername\\fehlt\\x.Txt", L"Langer Ordnername\\fehlt\\x.Txt"},
        {L"langer ordnername\\*.txt", L"Langer Ordnername\\*.txt"},
        {L"LANGER ORDNERNAME\\GR?SS.TXT", L"Langer Ordnername\\GR?SS.TXT"},
        {L"langer ordnername\\..\\langer ordnername\\gross.txt", L"Langer Ordnername\\Gross.TXT"},
    };
    for (const auto& f : faelle) EXPECT_EQ(P().LangerPfadname(ordner + f.ein), basis + f.aus) << f.aus;
}

TEST(Prozesse, FindsAndEndsAStartedProcess) {
    const unsigned long id = P().ProgrammStarten(L"notepad.exe", false, 0, nullptr, nullptr);
    ASSERT_NE(id, 0u);
    // The new process may take a while to appear in the list, hence up to 30 seconds of polling.
    // The search by name ignores case.
    EXPECT_TRUE(tx::test::WarteBis(30000, [] { return ProzessSuchen(P(), L"NOTEPAD.EXE", false) > 0; }));
    TProzessListe liste;
    ASSERT_TRUE(P().ProzessListeLesen(liste));
    std::wstring pfad;
    // Takes the full path from the entry with the started id, so that the search by path below
    // uses what the system itself reports.
    for (const auto& p : liste)
        if (p.id == id) pfad = p.ExecutablePath;
    EXPECT_GT(ProzessSuchen(P(), pfad, true), 0) << testing::PrintToString(pfad);
    EXPECT_EQ(ProzessBeenden(P(), L"notepad.exe", false), 1);
    EXPECT_EQ(ProzessBeenden(P(), L"gibtsnicht_tx.exe", false), 0);
}

TEST(Prozesse, WaitEndsOnTimeOutAndOnStop) {
    const DWORD start = GetTickCount();
    // 259 is Windows' STILL_ACTIVE: the wait gave up after 600 ms while the program was still
    // running. The lower bound is 550 because GetTickCount advances in steps of about 10 to 16 ms.
    EXPECT_EQ(P().ProgrammAusfuehrenUndWarten(L"open", L"notepad.exe", L"", 600, true, SW_HIDE, L"", nullptr), 259);
    const DWORD dauer = GetTickCount() - start;
    EXPECT_GE(dauer, 550u);
    EXPECT_LT(dauer, 5000u);
    int fragen = 0;
    const DWORD start2 = GetTickCount();
    // The callback asks for the stop at its third call, when the counter reaches 3.
    EXPECT_EQ(P().ProgrammAusfuehrenUndWarten(L"open", L"notepad.exe", L"", 0, true, SW_HIDE, L"",
                                              [&] { return ++fragen > 2; }),
              259);
    EXPECT_LT(GetTickCount() - start2, 3000u);
    // Both waits left their Notepad running, so this repeats until none is ended any more.
    while (ProzessBeenden(P(), L"notepad.exe", false) == 1) {
    }
    // A program that cannot be started gives -1, distinct from the 259 of an abandoned wait.
    EXPECT_EQ(P().ProgrammAusfuehrenUndWarten(L"open", L"C:\\gibt\\es\\nicht.exe", L"", 0, true, SW_HIDE, L"", nullptr),
              -1);
}

TEST(SpezialOrdner, KnownNamesGiveFolders) {
    // The folder differs between machines, so only its presence is checked; an unknown name gives
    // -1.
    EXPECT_FALSE(P().SpezialOrdner(CsidlAusName(L"CSIDL_WINDOWS")).empty());
    EXPECT_EQ(CsidlAusName(L"CSIDL_PERSONAL"), 5);
    EXPECT_EQ(CsidlAusName(L"CSIDL_PHOTOALBUMS"), -1);
}

}  // namespace

}  // namespace tx::interpreter
