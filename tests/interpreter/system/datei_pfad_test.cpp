/*
 * Checks how a name written in a macro becomes a full path, how a free name is found for a new
 * file, and how a command line splits into program and parameters. The path tests use a file
 * system held in memory, whose files, folders and clock are plain fields, so results depend
 * neither on the disk nor on the date. SetUp fills it anew for each test, which may then add or
 * erase entries freely. Most cases stand in tables of input and expected result, and a failing row
 * prints its input.
 */
#include <gtest/gtest.h>

#include <set>

#include "interpreter/system/dateipfad.h"
#include "interpreter/system/startzeile.h"

namespace tx::interpreter {

namespace {

// Files and folders as sets of paths; a file can be created in every existing folder.
class FakeDateisystem : public Dateisystem {
public:
    // Lookups are exact: case counts, and folders are stored without a closing backslash. A path
    // that ends in one is found only if the code under test strips it first.
    std::set<std::wstring> dateien, ordner;
    // Fixed at 7 March 2026, 09:05:01, which the unique names spell as "(07-03-2026 09-05-01)".
    common::DatumZeit jetzt{2026, 3, 7, 9, 5, 1};

    bool DateiExistiert(const std::wstring& p) const override { return dateien.count(p) > 0; }
    bool OrdnerExistiert(const std::wstring& p) const override { return ordner.count(p) > 0; }
    // The part before the last backslash must be a known folder, something must follow it, and the
    // whole must not be a folder itself. "C:\x\neu.txt" passes because "C:\x" is known; "C:\x\"
    // fails for want of a name, and a bare "neu.txt" for want of a folder.
    bool DateiAnlegbar(const std::wstring& p) const override {
        size_t i = p.find_last_of(L'\\');
        return i != std::wstring::npos && i + 1 < p.size() && ordner.count(p.substr(0, i)) && !ordner.count(p);
    }
    common::DatumZeit Jetzt() const override { return jetzt; }
};

const Ausweichordner kOrdner{L"C:\\Prog\\", L"C:\\Prog\\Temp\\"};
const std::wstring kMakro = L"C:\\Makros\\test.kx2";

class DateiPfad : public testing::Test {
protected:
    FakeDateisystem fs;
    void SetUp() override {
        // "C:" stands without a backslash because DateiAnlegbar cuts the parent off before it: the
        // parent of "C:\x" is looked up as "C:".
        fs.ordner = {L"C:", L"C:\\Makros", L"C:\\Makros\\sub", L"C:\\Prog", L"C:\\Prog\\Temp", L"C:\\x"};
        fs.dateien = {L"C:\\Makros\\daten.txt", L"C:\\Makros\\sub\\tief.txt", L"C:\\x\\a.txt"};
    }
    // The first flag asks for something that exists, the second, here off, for a unique name; the
    // mode text stays empty because only the latter needs it.
    std::wstring Vorhanden(const std::wstring& n) {
        return DateiPfadAufloesen(fs, kOrdner, n, kMakro, true, false, L"");
    }
    std::wstring Erstellen(const std::wstring& n) {
        return DateiPfadAufloesen(fs, kOrdner, n, kMakro, false, false, L"");
    }
};

// The name as given wins, then the same relative path beside the macro, then its last part alone.
// For "anders\daten.txt" there is no folder "anders" beside the macro, so "C:\Makros\daten.txt" is
// the result.
TEST_F(DateiPfad, ExistingModeKeepsFoundNamesTriesBesideTheMacroElseKeepsTheName) {
    // "hier.txt" lies in the current folder (and another one beside the macro).
    fs.dateien.insert(L"hier.txt");
    fs.dateien.insert(L"C:\\Makros\\hier.txt");
    const struct {
        const wchar_t* name;
        const wchar_t* erwartet;
    } faelle[] = {
        // absolute and existing, quotes removed
        {L"\"C:\\x\\a.txt\"", L"C:\\x\\a.txt"},
        // beside the macro, with and without its folder part
        {L"daten.txt", L"C:\\Makros\\daten.txt"},
        {L"sub\\tief.txt", L"C:\\Makros\\sub\\tief.txt"},
        {L"\\sub\\tief.txt", L"C:\\Makros\\sub\\tief.txt"},
        {L"anders\\daten.txt", L"C:\\Makros\\daten.txt"},
        // found in the current folder: the name stays, before the one beside the macro
        {L"hier.txt", L"hier.txt"},
        // an absolute name that is missing falls back to the file beside the macro
        {L"C:\\nirgends\\daten.txt", L"C:\\Makros\\daten.txt"},
        // found nowhere: the name again, so that the system's search path can find a program
        {L"notepad.exe", L"notepad.exe"},
        {L"\"notepad.exe\"", L"notepad.exe"},
        {L"fehlt\\fehlt.txt", L"fehlt\\fehlt.txt"},
        {L"C:\\nirgends\\fehlt.txt", L"C:\\nirgends\\fehlt.txt"},
        {L"\\\\srv\\share\\f.txt", L"\\\\srv\\share\\f.txt"},
        // an empty or blank name names nothing, never the macro's folder
        {L"", L""},
        {L"   ", L""},
        {L"\"\"", L""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Vorhanden(f.name), f.erwartet) << testing::PrintToString(std::wstring(f.name));
}

// A relative folder that is missing is dropped and the bare file name goes beside the macro:
// "fehlt\neu.txt" becomes "C:\Makros\neu.txt". With a closing backslash the name means a folder,
// so "neuer\ordner\" keeps all its parts although none exists.
TEST_F(DateiPfad, CreateModeUsesFallbacksOnlyForRelativeNames) {
    const struct {
        const wchar_t* name;
        const wchar_t* erwartet;
    } faelle[] = {
        {L"neu.txt", L"C:\\Makros\\neu.txt"},
        {L"sub\\neu.txt", L"C:\\Makros\\sub\\neu.txt"},
        {L"fehlt\\neu.txt", L"C:\\Makros\\neu.txt"},
        {L"C:\\x\\neu.txt", L"C:\\x\\neu.txt"},
        // an absolute target in a missing folder stays where it was asked for, so the operation fails
        {L"C:\\fehlt\\neu.txt", L"C:\\fehlt\\neu.txt"},
        // an existing folder is a valid target
        {L"C:\\x", L"C:\\x"},
        {L"sub", L"C:\\Makros\\sub"},
        {L"neuer\\ordner\\", L"C:\\Makros\\neuer\\ordner\\"},
        {L"", L""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Erstellen(f.name), f.erwartet) << testing::PrintToString(std::wstring(f.name));
}

TEST_F(DateiPfad, CreateModeFallsBackToWorkAndProgramFolder) {
    // The erasures add up, so each check sees one fallback less: work folder, then program folder.
    // With none left, the path beside the macro comes back even though nothing can be created
    // there.
    fs.ordner.erase(L"C:\\Makros");  // the macro's folder is gone
    EXPECT_EQ(Erstellen(L"neu.txt"), L"C:\\Prog\\Temp\\neu.txt");
    fs.ordner.erase(L"C:\\Prog\\Temp");
    EXPECT_EQ(Erstellen(L"neu.txt"), L"C:\\Prog\\neu.txt");
    fs.ordner.erase(L"C:\\Prog");
    EXPECT_EQ(Erstellen(L"neu.txt"), L"C:\\Makros\\neu.txt");
}

TEST_F(DateiPfad, UniqueNames) {
    // These entries occupy the first choices, so that the rows below have to go on to a number.
    // The "Datum" row ends in 00002 although no dated name with 00001 is listed; only the undated
    // "a 00001.txt" is taken.
    fs.dateien.insert(L"C:\\x\\a 00001.txt");
    fs.dateien.insert(L"C:\\x\\a (07-03-2026).txt");
    fs.ordner.insert(L"C:\\x\\dir");
    fs.ordner.insert(L"C:\\x\\dir (07-03-2026 09-05-01)");
    const struct {
        const wchar_t* pfad;
        const wchar_t* modus;
        const wchar_t* erwartet;
    } faelle[] = {
        {L"C:\\x\\a.txt", L"Nummer", L"C:\\x\\a 00002.txt"},
        {L"C:\\x\\a.txt", L"DatumZeit", L"C:\\x\\a (07-03-2026 09-05-01).txt"},
        {L"C:\\x\\a.txt", L"Datum", L"C:\\x\\a (07-03-2026) 00002.txt"},
        {L"C:\\x\\a.txt", L"Zeit", L"C:\\x\\a (09-05-01).txt"},
        {L"C:\\x\\dir\\", L"Nummer", L"C:\\x\\dir 00001"},
        {L"C:\\x\\dir", L"DatumZeit", L"C:\\x\\dir (07-03-2026 09-05-01) 00001"},
        {L"C:\\x\\frei.txt", L"Nummer", L"C:\\x\\frei.txt"},
        {L"C:\\x\\a.txt", L"Ersetzen", L"C:\\x\\a.txt"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(EindeutigerName(fs, f.pfad, f.modus), f.erwartet) << testing::PrintToString(std::wstring(f.pfad));
    // The same naming reached through the resolver, with its unique flag set.
    EXPECT_EQ(DateiPfadAufloesen(fs, kOrdner, L"C:\\x\\a.txt", kMakro, false, true, L"Nummer"), L"C:\\x\\a 00002.txt");
}

TEST_F(DateiPfad, FolderTests) {
    // A closing backslash is enough to count as a folder, even if nothing is there; without it the
    // folder must exist.
    EXPECT_TRUE(IstVerzeichnis(fs, L"C:\\gibtsnicht\\"));
    EXPECT_TRUE(IstVerzeichnis(fs, L"C:\\x"));
    EXPECT_FALSE(IstVerzeichnis(fs, L"C:\\x\\a.txt"));
    EXPECT_FALSE(IstVerzeichnis(fs, L""));
    EXPECT_TRUE(PfadExistiert(fs, L"C:\\x\\"));
    EXPECT_FALSE(PfadExistiert(fs, L""));
}

TEST(StartZeile, SplitsProgramAndParameters) {
    const struct {
        const wchar_t* text;
        const wchar_t* programm;
        const wchar_t* parameter;
    } oeffnen[] = {
        {L"notepad.exe C:\\a b.txt", L"notepad.exe", L"C:\\a b.txt"},
        {L"\"C:\\Program Files\\x.exe\"  -a -b ", L"C:\\Program Files\\x.exe", L"-a -b"},
        {L"\"C:\\offen", L"C:\\offen", L""},
        {L"calc.exe", L"calc.exe", L""},
        {L" x", L"x", L""},
        {L"", L"", L""},
    };
    for (const auto& f : oeffnen) {
        auto t = DateiOeffnenZerlegen(f.text);
        EXPECT_EQ(t.programm, f.programm) << testing::PrintToString(std::wstring(f.text));
        EXPECT_EQ(t.parameter, f.parameter) << testing::PrintToString(std::wstring(f.text));
    }
    // Here quotes may stand inside the program name: they vanish, but protect the blank between
    // them, so "C:\a"b c"d.exe p" gives "C:\ab cd.exe" and "p". A doubled quote in the parameters
    // becomes a single literal one.
    const struct {
        const wchar_t* text;
        const wchar_t* programm;
        const wchar_t* parameter;
    } starten[] = {
        {L" \"C:\\Program Files\\x.exe\" -x -y ", L"C:\\Program Files\\x.exe", L"-x -y"},
        {L"a.exe \"\"zitat\"\"", L"a.exe", L"\"zitat\""},
        {L"C:\\a\"b c\"d.exe p", L"C:\\ab cd.exe", L"p"},
        {L"x.bat", L"x.bat", L""},
    };
    for (const auto& f : starten) {
        auto t = ProgrammTextZerlegen(f.text);
        EXPECT_EQ(t.programm, f.programm) << testing::PrintToString(std::wstring(f.text));
        EXPECT_EQ(t.parameter, f.parameter) << testing::PrintToString(std::wstring(f.text));
    }
    // 1000 hours are 1000 * 3,600,000 ms, above 2,147,483,647, the largest signed 32-bit value.
    EXPECT_EQ(ZeitInMillisekunden(1000, L"STUNDEN"), 3600000000LL);  // beyond 32 bits
    EXPECT_EQ(ZeitInMillisekunden(2, L"SEKUNDEN"), 2000);
    EXPECT_EQ(ZeitInMillisekunden(5, L"MSEK"), 5);
    EXPECT_TRUE(IstWebAdresse(L"www.example.org"));
    EXPECT_TRUE(IstWebAdresse(L"MailTo:a@b"));
    EXPECT_FALSE(IstWebAdresse(L"notepad.exe"));
}

}  // namespace

}  // namespace tx::interpreter
