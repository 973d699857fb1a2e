/*
 * Checks IniFile as a pure text class: Parse turns a string into sections and keys, the Read calls
 * look a value up or return the default they are given, and Format turns the state back into text.
 * The write tests feed Format's output to Parse again, so both directions have to agree on quoting
 * and line breaks. Input and output are strings throughout, without a file on disk.
 */
#include "shell/basis/ini_file.h"

#include <gtest/gtest.h>

namespace tx::shell {

namespace {

TEST(IniFile, ReadsSectionsAndKeysWithoutRegardToCase) {
    const auto ini = IniFile::Parse(
        L"; comment\r\n"
        L"Lost=before any section\r\n"
        L"[Editor]\r\n"
        L"Schriftart = Courier New \r\n"
        L"Schriftgr\u00F6\u00DFe=12\n"
        L"no equals sign\r"
        L"[editor]\r\n"
        L"Extra=1\r\n"
        L"SCHRIFTART=second wins never\r\n");
    // [Editor] and [editor] become one section under the first spelling, and the key before any
    // section creates no section of its own.
    EXPECT_EQ(ini.Sections(), std::vector<std::wstring>{L"Editor"});
    EXPECT_EQ(ini.ReadString(L"EDITOR", L"schriftart", L"x"), L"Courier New");
    EXPECT_EQ(ini.ReadInteger(L"editor", L"SCHRIFTGR\u00D6\u00DFE", 10), 12);
    // Keys keep the spelling and order of their first appearance; the later SCHRIFTART neither
    // adds a key nor replaces the value.
    EXPECT_EQ(ini.Keys(L"Editor"), (std::vector<std::wstring>{L"Schriftart", L"Schriftgr\u00F6\u00DFe", L"Extra"}));
    EXPECT_FALSE(ini.Find(L"Editor", L"Lost"));
    EXPECT_FALSE(ini.HasSection(L"HotKeys"));
}

TEST(IniFile, NumbersAndFlagsFallBackOnAnythingElse) {
    // E is one above the largest int and must give the default instead of wrapping; A shows that
    // leading zeros stay decimal.
    const auto ini = IniFile::Parse(L"[S]\nA=0000002500\nB=-2\nC=12x\nD=\nE=2147483648\nF=0x10\nG=7\nH=0\n");
    struct Case {
        const wchar_t* key;
        int expected;
    } cases[] = {{L"A", 2500}, {L"B", -2}, {L"C", 99}, {L"D", 99}, {L"E", 99}, {L"F", 99}, {L"Missing", 99}};
    for (const auto& c : cases) EXPECT_EQ(ini.ReadInteger(L"S", c.key, 99), c.expected) << c.key;
    EXPECT_TRUE(ini.ReadBool(L"S", L"G", false));
    EXPECT_FALSE(ini.ReadBool(L"S", L"H", true));
    EXPECT_TRUE(ini.ReadBool(L"S", L"C", true));
}

TEST(IniFile, WrittenValuesComeBackUnchanged) {
    const std::wstring values[] = {L"",
                                   L"plain",
                                   L"  leading and trailing  ",
                                   L"\"quoted\"",
                                   L"'single'",
                                   L"Test aus Editor\u00AC\u00A4C:\\M\u00FCll\\a.kx2",
                                   L"a=b=c",
                                   L"Pause_Intervall ,Tastatur_Taste_Senden ,"};
    IniFile ini;
    int n = 0;
    for (const auto& v : values) ini.WriteString(L"Sektion", L"K" + std::to_wstring(n++), v);
    const auto back = IniFile::Parse(ini.Format());
    // Counting restarts so that K0 to K7 meet the same values again.
    n = 0;
    for (const auto& v : values) EXPECT_EQ(back.ReadString(L"Sektion", L"K" + std::to_wstring(n++), L"?"), v);
}

TEST(IniFile, LineBreaksInValuesCannotForgeEntries) {
    IniFile ini;
    // Written raw, the value would end at its first line break and the rest would read back as a
    // section B.
    ini.WriteString(L"A", L"Key", L"x\r\n[B]\r\nInjected=1");
    const auto back = IniFile::Parse(ini.Format());
    EXPECT_FALSE(back.HasSection(L"B"));
    EXPECT_EQ(back.Keys(L"A").size(), 1u);
}

TEST(IniFile, RewritingKeepsSpellingAndOrder) {
    auto ini = IniFile::Parse(L"[HotKeys]\r\nAktiviert=1\r\n[Befehle]\r\nPause=a,\r\nZeit=b,\r\n[Editor]\r\nX=1\r\n");
    ini.WriteBool(L"hotkeys", L"AKTIVIERT", false);
    // Clearing drops Pause but keeps the section's place between HotKeys and Editor.
    ini.ClearSection(L"Befehle");
    ini.WriteString(L"Befehle", L"Zeit", L"c,");
    ini.WriteString(L"Neu", L"Y", L"2");
    EXPECT_EQ(ini.Format(),
              L"[HotKeys]\r\nAktiviert=0\r\n\r\n[Befehle]\r\nZeit=c,\r\n\r\n[Editor]\r\nX=1\r\n\r\n[Neu]\r\nY=2\r\n");
}

TEST(IniFile, SurvivesHostileText) {
    const std::wstring inputs[] = {L"[",
                                   L"[]",
                                   L"[\r\n=",
                                   L"=\r\n[x\r\n=y",
                                   std::wstring(5000, L'['),
                                   std::wstring(L"[a]\r\nk=\0v", 9),
                                   L"[a]\r\n\r\n\r\n   =   \r\n"};
    // Nothing is compared: the test passes when neither parsing nor formatting throws or crashes.
    for (const auto& in : inputs) {
        const auto ini = IniFile::Parse(in);
        (void)IniFile::Parse(ini.Format());
    }
}

}  // namespace
}  // namespace tx::shell
