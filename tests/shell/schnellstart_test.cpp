/*
 * Checks the quick-start bar from its collection file to its place on the screen. A collection is
 * a list of text lines, six settings and then 13 lines per entry, which SchnellStartLesen reads
 * and SchnellStartZeilen writes back. The entries form one flat list in which a category owns the
 * buttons behind it, while the bar's model holds them nested, so several tests move between the
 * two by place. The remaining tests cover sizes, placement, collection names and the start text of
 * a link. Only the tests using the SchnellStartOrdner fixture write real files.
 */
#include "shell/schnellstart/schnellstart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "common/cp1252.h"
#include "common/textdatei.h"
#include "common/utf8.h"
#include "interpreter/system/dateipfad.h"
#include "support/mutationen.h"

namespace tx::shell {

using namespace tx::common;
namespace {

// One entry is 13 lines: header, caption, link, key name, key code, then Shift, Strg and Alt,
// three colours, category and collapsed. The tests below change single lines by these positions,
// so a new line shifts their indices.
std::vector<std::wstring> Eintrag(int i, const std::wstring& bezeichnung, const std::wstring& verknuepfung,
                                  const std::wstring& taste, const std::wstring& code, const std::wstring& kategorie,
                                  const std::wstring& farbe1 = L"8388608") {
    return {L"[" + std::to_wstring(i) + L"]", bezeichnung, verknuepfung, taste, code, L"Nein", L"Ja", L"Nein",
            farbe1, L"16432824", L"16777215", kategorie, L"Nein"};
}

// The six lines in front are width, height, smallest and largest height, font size and
// transparency.
std::vector<std::wstring> Datei(std::vector<std::vector<std::wstring>> eintraege,
                                std::vector<std::wstring> kopf = {L"200", L"0", L"50", L"800", L"10", L"0"}) {
    std::vector<std::wstring> z = kopf;
    for (auto& e : eintraege) z.insert(z.end(), e.begin(), e.end());
    return z;
}

// Two categories, three buttons, umlauts, colours of their own and one hotkey.
std::vector<std::wstring> Probe() {
    return Datei({Eintrag(0, L"Werkzeuge f\u00FCr \u00C4rger", L"", L"", L"-2", L"Ja", L"255"),
                  Eintrag(1, L"Notizblock", L"\"C:\\windows\\notepad.exe\" C:\\a b.txt", L"F7", L"118", L"Nein"),
                  Eintrag(2, L"Gr\u00FC\u00DFe", L"Makros\\gruss.kx2", L"", L"-2", L"Nein"),
                  Eintrag(3, L"Zweite", L"", L"", L"-2", L"Ja", L"32768"),
                  Eintrag(4, L"Ordner", L"C:\\", L"", L"-2", L"Nein")},
                 {L"300", L"0", L"50", L"700", L"12", L"40"});
}

TEST(SchnellStartDatei, ReadsAndWritesBackEveryLine) {
    const auto zeilen = Probe();
    const auto s = SchnellStartLesen(zeilen);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->Eintraege.size(), 5u);
    EXPECT_EQ(s->Breite, 300);
    EXPECT_EQ(s->Transparenz, 40);
    const TSchnellStartEintrag& b = s->Eintraege[1];
    EXPECT_EQ(b.Verknuepfung, L"\"C:\\windows\\notepad.exe\" C:\\a b.txt");
    EXPECT_EQ(b.HotKey.Bezeichnung, L"F7");
    EXPECT_EQ(b.HotKey.Code, 118);
    EXPECT_TRUE(b.HotKey.Strg);
    EXPECT_FALSE(b.HotKey.Shift);
    EXPECT_TRUE(s->Eintraege[0].IsKategorie);
    EXPECT_EQ(s->Eintraege[0].Farbe1, 255);
    // The lines can match exactly because the sample already uses the writer's own spelling, such
    // as Ja and Nein for flags.
    EXPECT_EQ(SchnellStartZeilen(*s), zeilen);
}

TEST(SchnellStartDatei, SettingsTakeTheirBoundsAndDefaults) {
    // Bounds also act on each other: in the second row the largest height of 30 rises to the
    // smallest, 50. In the last row 2147483648 no longer fits an int and gives the default 800,
    // while 2147483647 is kept as width.
    const struct {
        std::vector<std::wstring> kopf;
        int breite, hoehe, min, max, schrift, transparenz;
    } faelle[] = {
        {{L"200", L"0", L"30", L"800", L"10", L"0"}, 200, 0, 50, 800, 10, 0},   // a smallest height of 30 is 50
        {{L"10", L"40", L"50", L"30", L"10", L"255"}, 25, 0, 50, 50, 10, 255},  // height 40 is automatic
        {{L"x", L"", L"1e3", L"+900", L" 9", L"-1"}, 200, 0, 50, 900, 10, -1},  // not numbers: defaults
        {{L"2147483647", L"60", L"-5", L"2147483648", L"0", L"0"}, 2147483647, 60, 50, 800, 0, 0},
    };
    for (const auto& f : faelle) {
        const auto s = SchnellStartLesen(f.kopf);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->Breite, f.breite) << f.kopf[0];
        EXPECT_EQ(s->Hoehe, f.hoehe) << f.kopf[1];
        EXPECT_EQ(s->HoeheMin, f.min) << f.kopf[2];
        EXPECT_EQ(s->HoeheMax, f.max) << f.kopf[3];
        EXPECT_EQ(s->SchriftGroesse, f.schrift);
        // Transparency and font size are kept as read, even -1 or 0; they are bounded only when
        // applied.
        EXPECT_EQ(s->Transparenz, f.transparenz);
        EXPECT_TRUE(s->Eintraege.empty());
    }
}

TEST(SchnellStartDatei, EntryFieldsTruthWordsAndHeaders) {
    // Truth words in any case or numbers; fields that are no numbers take their defaults.
    auto e = Eintrag(0, L"B", L"x", L"", L"keiner", L"rIcHtIg");
    e[5] = L"WAHR";
    e[6] = L"unwahr";
    e[7] = L"-7";
    e[8] = L"blau";
    e[12] = L"0";
    auto s = SchnellStartLesen(Datei({e}));
    ASSERT_TRUE(s);
    const TSchnellStartEintrag& a = s->Eintraege[0];
    // "keiner" is no number, so the code becomes -2, the value that the entries without a hotkey
    // carry.
    EXPECT_EQ(a.HotKey.Code, -2);
    EXPECT_TRUE(a.HotKey.Shift);
    EXPECT_FALSE(a.HotKey.Strg);
    EXPECT_TRUE(a.HotKey.Alt);
    EXPECT_EQ(a.Farbe1, kSchnellStartFarbe1);
    EXPECT_TRUE(a.IsKategorie);
    EXPECT_FALSE(a.Eingeklappt);

    // A caption or a link that reads like a header is no header.
    s = SchnellStartLesen(Datei({Eintrag(0, L"[2]", L"[1]", L"", L"-2", L"Ja"), Eintrag(1, L"[2]", L"[3]", L"", L"-2", L"Nein"),
                                 Eintrag(2, L"Dritter", L"", L"", L"-2", L"Nein")}));
    ASSERT_TRUE(s);
    // Entries are recognised by their position: a search through all lines for "[1]" would have
    // stopped at the link of entry 0.
    ASSERT_EQ(s->Eintraege.size(), 3u);
    EXPECT_EQ(s->Eintraege[1].Verknuepfung, L"[3]");
    EXPECT_EQ(s->Eintraege[2].Bezeichnung, L"Dritter");

    // Without "[1]" the reading ends after entry 0, even when "[2]" follows.
    s = SchnellStartLesen(Datei({Eintrag(0, L"K", L"", L"", L"-2", L"Ja"), Eintrag(2, L"Z", L"", L"", L"-2", L"Nein")}));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Eintraege.size(), 1u);

    // "[0]" in the settings lines is a number line, not an entry.
    s = SchnellStartLesen({L"[0]", L"0", L"0", L"0", L"0", L"0"});
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->Eintraege.empty());
}

TEST(SchnellStartDatei, DamagedFilesAreRefusedWhole) {
    auto vielleicht = Eintrag(1, L"B", L"", L"", L"-2", L"Nein");
    vielleicht[11] = L"Vielleicht";
    auto kurz = Datei({Eintrag(0, L"K", L"", L"", L"-2", L"Ja")});
    // Leaves the only entry with 12 of its 13 lines.
    kurz.pop_back();
    const std::vector<std::vector<std::wstring>> faelle = {
        {},
        {L"200", L"0", L"50", L"800", L"10"},
        Datei({Eintrag(0, L"K", L"", L"", L"-2", L"Ja"), vielleicht}),
        kurz,
    };
    for (const auto& f : faelle) EXPECT_FALSE(SchnellStartLesen(f)) << f.size();
}

// Gives each test a folder of its own under the test framework's temporary directory and removes
// it afterwards. Pfad turns a file name into the wide path that the code under test takes, while
// Schreiben and Bytes go around that code, so file contents are checked byte for byte.
class SchnellStartOrdner : public testing::Test {
protected:
    std::filesystem::path ordner;
    void SetUp() override {
        // The running test's name is part of the path, so two tests of this fixture do not meet in
        // one folder.
        ordner = std::filesystem::path(testing::TempDir()) /
                 ("schnellstart_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted earlier run may have left, since TearDown did not run then.
        std::filesystem::remove_all(ordner);
        std::filesystem::create_directories(ordner);
    }
    void TearDown() override { std::filesystem::remove_all(ordner); }
    std::wstring Pfad(const std::string& name) { return Utf8Dekodieren((ordner / name).string()); }
    void Schreiben(const std::string& name, const std::string& bytes) {
        // Binary mode keeps \r\n as given, and the temporary stream closes at the end of the
        // statement, so the file is complete before it is read.
        std::ofstream(ordner / name, std::ios::binary) << bytes;
    }
    // A file that cannot be read yields "<fehlt>", so a comparison fails with a readable text.
    std::string Bytes(const std::string& name) { return DateiBytesLesen(Pfad(name)).value_or("<fehlt>"); }
};

TEST_F(SchnellStartOrdner, OnlyASuccessfulReadChangesTheCollection) {
    TSchnellStart s;
    // Values that differ from the defaults and from the sample, so a failed load that changes
    // anything shows up below.
    s.Breite = 321;
    s.Eintraege.resize(2);
    s.SammlungsDatei = L"vorher.sam";
    const std::string gut = Cp1252Encode(ZeilenVerbinden(Probe()));
    auto schlecht = Probe();
    schlecht[6 + 13 + 5] = L"Vielleicht";
    Schreiben("gut.sam", gut);
    Schreiben("schlecht.sam", Cp1252Encode(ZeilenVerbinden(schlecht)));

    // A missing file and a damaged one give different results, but both must leave the collection
    // as it was.
    EXPECT_EQ(SchnellStartLaden(s, Pfad("fehlt.sam")), LadeErgebnis::Fehlt);
    EXPECT_EQ(SchnellStartLaden(s, Pfad("schlecht.sam")), LadeErgebnis::Fehler);
    EXPECT_EQ(SchnellStartLaden(s, Pfad("")), LadeErgebnis::Fehlt);  // the folder is no file
    EXPECT_EQ(s.Breite, 321);
    EXPECT_EQ(s.Eintraege.size(), 2u);
    EXPECT_EQ(s.SammlungsDatei, L"vorher.sam");

    EXPECT_EQ(SchnellStartLaden(s, Pfad("gut.sam")), LadeErgebnis::Geladen);
    EXPECT_EQ(s.Eintraege.size(), 5u);
    EXPECT_EQ(s.SammlungsDatei, Pfad("gut.sam"));
    ASSERT_TRUE(SchnellStartSpeichern(s, Pfad("gut.sam")));
    // Loading and saving reproduces the file byte for byte, so the code page and line ends survive
    // too.
    EXPECT_EQ(Bytes("gut.sam"), gut);

    // No file named: the defaults, and the collection keeps its file.
    EXPECT_EQ(SchnellStartLaden(s, L""), LadeErgebnis::Vorgaben);
    EXPECT_EQ(s.Breite, 200);
    // The default is 25, although reading a file raises a smallest height of 30 to 50.
    EXPECT_EQ(s.HoeheMin, 25);
    EXPECT_TRUE(s.Eintraege.empty());
    EXPECT_EQ(s.SammlungsDatei, Pfad("gut.sam"));
}

TEST_F(SchnellStartOrdner, TextsOutsideTheCodePageAreWrittenAsUtf8) {
    const struct {
        // The first text fits Windows-1252 as encoded here, including U+0081, and stays in it. A
        // single character outside, such as U+0141, switches the whole file to UTF-8.
        const wchar_t* bezeichnung;
        bool utf8;
    } faelle[] = {
        {L"\u00C4rger \u20AC \u0081", false},
        {L"\u0141\u00F3d\u017A", true},
        {L"\u03A9", true},
    };
    for (const auto& f : faelle) {
        TSchnellStart s;
        s.Eintraege.resize(1);
        s.Eintraege[0].Bezeichnung = f.bezeichnung;
        ASSERT_TRUE(SchnellStartSpeichern(s, Pfad("a.sam")));
        // rfind from position 0 can match only at the start, so this asks whether the file begins
        // with the byte order mark.
        EXPECT_EQ(Bytes("a.sam").rfind("\xEF\xBB\xBF", 0) == 0, f.utf8) << Utf8Kodieren(f.bezeichnung);
        TSchnellStart wieder;
        ASSERT_EQ(SchnellStartLaden(wieder, Pfad("a.sam")), LadeErgebnis::Geladen);
        EXPECT_EQ(wieder.Eintraege, s.Eintraege);
    }
}

// Builds a category; the buttons that follow it in the list belong to it until the next category.
TSchnellStartEintrag Kat(const wchar_t* name, bool zu = false) {
    TSchnellStartEintrag e;
    e.Bezeichnung = name;
    e.IsKategorie = 1;
    e.Eingeklappt = zu;
    return e;
}

// Builds a button whose link contains its caption, so a hint in the bar shows which entry it came
// from.
TSchnellStartEintrag Knopf(const wchar_t* name) {
    TSchnellStartEintrag e;
    e.Bezeichnung = name;
    e.Verknuepfung = std::wstring(L"\"") + name + L".exe\"";
    return e;
}

// The captions in list order, enough to compare where entries ended up.
std::vector<std::wstring> Namen(const TSchnellStart& s) {
    std::vector<std::wstring> n;
    for (const auto& e : s.Eintraege) n.push_back(e.Bezeichnung);
    return n;
}

TEST(SchnellStartLeiste, EntriesMapToTheBarByPlace) {
    TSchnellStart s;
    s.Eintraege = {Knopf(L"vorne"), Kat(L"A"), Knopf(L"a1"), Knopf(L"a2"), Kat(L"B", true), Knopf(L"b1")};
    ui::CategoryButtonsModel m;
    SchnellStartModellBauen(s, m);
    ASSERT_EQ(m.CategoryCount(), 2);
    EXPECT_EQ(m.CategoryAt(0)->buttons.size(), 2u);
    EXPECT_EQ(m.CategoryAt(0)->buttons[1].hint, L"\"a2.exe\"");
    EXPECT_TRUE(m.CategoryAt(1)->collapsed);
    // The button before any category is not shown.
    EXPECT_EQ(SchnellStartEintragIndex(s, {0, -1}), 1);
    EXPECT_EQ(SchnellStartEintragIndex(s, {0, 1}), 3);
    EXPECT_EQ(SchnellStartEintragIndex(s, {1, 0}), 5);
    // Category B has one button, so place 1 in it does not exist.
    EXPECT_EQ(SchnellStartEintragIndex(s, {1, 1}), -1);
    EXPECT_EQ(SchnellStartEintragIndex(s, {-1, -1}), -1);

    // a2 dragged into B at the top, a1 to A's end (no change), B expanded: the entries follow the bar,
    // and the hidden one stays at the head.
    ASSERT_TRUE(m.MoveButton(0, 1, 1, 0));
    SchnellStartEintragVerschoben(s, {0, 1}, {1, 0});
    m.SetCollapsed(1, false);
    SchnellStartEintraegeUebernehmen(s, m);
    EXPECT_EQ(Namen(s), (std::vector<std::wstring>{L"vorne", L"A", L"a1", L"B", L"a2", L"b1"}));
    // The category was expanded only in the model, so this shows that its state reached the
    // entries.
    EXPECT_FALSE(s.Eintraege[3].Eingeklappt);
    EXPECT_EQ(SchnellStartEintragIndex(s, {1, 0}), 4);
    EXPECT_EQ(SchnellStartEintragIndex(s, {1, 1}), 5);

    // Moving down inside one category.
    s.Eintraege = {Kat(L"A"), Knopf(L"1"), Knopf(L"2"), Knopf(L"3")};
    SchnellStartModellBauen(s, m);
    // The target place counts without the moved button: taking 1 out leaves 2 and 3, and place 2
    // is behind both.
    ASSERT_TRUE(m.MoveButton(0, 0, 0, 2));
    SchnellStartEintragVerschoben(s, {0, 0}, {0, 2});
    SchnellStartEintraegeUebernehmen(s, m);
    EXPECT_EQ(Namen(s), (std::vector<std::wstring>{L"A", L"2", L"3", L"1"}));
}

TEST(SchnellStartLeiste, AutomaticHeightFollowsTheCategories) {
    ui::CategoryButtonsModel m;  // header 22, button 24
    const int titel = 20;
    TSchnellStart s;
    s.Eintraege = {Kat(L"A"), Knopf(L"a"), Kat(L"B", true), Knopf(L"b"), Kat(L"C"), Knopf(L"c1"), Knopf(L"c2")};
    SchnellStartModellBauen(s, m);
    // title + 6, A 22+24, B collapsed 22+3, C 22+48, + 6; then minus (3 - 1).
    EXPECT_EQ(SchnellStartHoeheAnpassen(s, m, titel).Hoehe, 26 + 46 + 25 + 70 + 6 - 2);

    s.Eintraege.push_back(Kat(L"D"));  // the last entry a category: + 3
    SchnellStartModellBauen(s, m);
    // The new header adds 22, and the 3 for a last category is cancelled by 4 - 1 = 3 taken off,
    // which makes 195.
    EXPECT_EQ(SchnellStartHoeheAnpassen(s, m, titel).Hoehe, 26 + 46 + 25 + 70 + 22 + 6 + 3 - 3);

    // One category with one button: automatically 20 + 6 + 46 + 6 = 78.
    s.Eintraege = {Kat(L"A"), Knopf(L"a")};
    SchnellStartModellBauen(s, m);
    // With height 0 the automatic 78 is used within the bounds: a maximum of 60 cuts it to 60, a
    // minimum of 500 lifts it to 500. The height of 5 is raised to 26, the title's 20 + 6.
    const struct {
        int32_t breite, hoehe, min, max;
        int erwBreite, erwHoehe, erwMin, erwMax;
    } faelle[] = {
        {0, 0, 0, 0, 200, 78, 25, 800},  // settings at zero get their defaults back
        {10, 0, 25, 60, 25, 60, 25, 60},
        {300, 0, 500, 800, 300, 500, 500, 800},
        {300, 120, 500, 0, 300, 120, 500, 0},  // a fixed height ignores the bounds
        {300, 5, 25, 800, 300, 26, 25, 800},   // never below the title
    };
    for (const auto& f : faelle) {
        // The four settings are set anew for each row because the call writes corrected values
        // back into s.
        s.Breite = f.breite, s.Hoehe = f.hoehe, s.HoeheMin = f.min, s.HoeheMax = f.max;
        const SchnellStartGroesse g = SchnellStartHoeheAnpassen(s, m, titel);
        EXPECT_EQ(g.Breite, f.erwBreite) << f.breite;
        EXPECT_EQ(g.Hoehe, f.erwHoehe) << f.hoehe << " " << f.min << " " << f.max;
        // Zero bounds become 25 and 800 in the automatic first row, but the row with the fixed
        // height of 120 keeps its maximum of 0.
        EXPECT_EQ(s.HoeheMin, f.erwMin);
        EXPECT_EQ(s.HoeheMax, f.erwMax);
    }
}

TEST(SchnellStartLeiste, PlacementKeepsTheBarOnTheDesktop) {
    // Centred placement takes off half the size and then pushes the bar inside: 1270 - 100 = 1170
    // becomes 1280 - 200 = 1080, and 1015 - 150 = 865 becomes 1024 - 300 = 724. For the width of
    // 201 the half is cut to 100, so the left edge is 540 as for 200.
    const SchnellStartFlaeche desktop{0, 0, 1280, 1024};
    const struct {
        int x, y;
        bool zentriert;
        int breite, hoehe;
        int links, oben;
    } faelle[] = {
        {640, 512, true, 200, 100, 540, 462},
        {640, 512, true, 201, 101, 540, 462},  // halves rounded toward zero
        {1270, 1015, true, 200, 300, 1080, 724},
        {-3, 5, true, 11, 11, 0, 0},
        {100, 100, false, 200, 100, 100, 100},
        {5, 5, false, 2000, 2000, 0, 0},  // larger than the desktop: its top left corner
    };
    for (const auto& f : faelle) {
        int links = 0, oben = 0;
        SchnellStartPlatz(f.x, f.y, f.zentriert, f.breite, f.hoehe, desktop, links, oben);
        EXPECT_EQ(links, f.links) << f.x;
        EXPECT_EQ(oben, f.oben) << f.y;
    }
    int links = 0, oben = 0;
    // A desktop may begin left of zero: -1900 - 100 = -2000 is moved to its edge at -1920, not to
    // 0.
    SchnellStartPlatz(-1900, 10, true, 200, 100, {-1920, 0, 1280, 1024}, links, oben);
    EXPECT_EQ(links, -1920);
}

TEST(SchnellStartLeiste, AppliedValuesAreBounded) {
    // Alpha is 255 minus the transparency, with the transparency held between 0 and 200. At 255
    // the result is therefore 55 and the bar can still be seen.
    const std::pair<int32_t, int> alpha[] = {{0, 255}, {-5, 255}, {1, 254}, {200, 55}, {255, 55}, {2147483647, 55}};
    for (const auto& [t, a] : alpha) EXPECT_EQ(SchnellStartAlpha(t), a) << t;
    const std::pair<int32_t, int> schrift[] = {{10, 10}, {0, 6}, {-3, 6}, {72, 72}, {5000, 72}};
    for (const auto& [g, e] : schrift) EXPECT_EQ(SchnellStartSchriftGroesse(g), e) << g;
}

TEST(SchnellStartNamen, CollectionNames) {
    // Names become file names: separators, colons, wildcards and quotes are refused, and so are
    // two dots in a row, even inside "a..b".
    const std::pair<const wchar_t*, bool> faelle[] = {
        {L"Test", true},   {L"Meine Kn\u00F6pfe 2", true}, {L"", false},     {L"..", false},   {L"..\\x", false},
        {L"a..b", false},  {L"a/b", false},                 {L"C:x", false},  {L"a*", false},   {L"a?", false},
        {L"\"a\"", false}, {L"<a>", false},                 {L"a|b", false}, {L".sam", true},
    };
    for (const auto& [name, gut] : faelle) EXPECT_EQ(SammlungsNameGueltig(name), gut) << Utf8Kodieren(name);
    EXPECT_EQ(SammlungsName(L"C:\\P\\SchnellStart\\Test.sam"), L"Test");
    // Only the last extension is cut off, so a dot in the name itself survives.
    EXPECT_EQ(SammlungsName(L"C:\\P\\SchnellStart\\a.b.sam"), L"a.b");
    EXPECT_EQ(SammlungsName(L""), L"");
}

// Answers file queries from a set of exact paths, so links are resolved without a disk; folders do
// not exist in it.
class FakeDateien : public interpreter::Dateisystem {
public:
    std::set<std::wstring> dateien;
    bool DateiExistiert(const std::wstring& p) const override { return dateien.count(p) > 0; }
    bool OrdnerExistiert(const std::wstring&) const override { return false; }
    bool DateiAnlegbar(const std::wstring&) const override { return false; }
    common::DatumZeit Jetzt() const override { return {}; }
};

TEST(SchnellStartNamen, LinksAreResolvedWithoutTouchingTheirParameters) {
    FakeDateien fs;
    fs.dateien = {L"C:\\Prog\\Makros\\a.kx2", L"C:\\Prog\\b.kx2"};
    // A start text is the quoted program followed by the parameters exactly as written, even if
    // they hold quotes of their own. Relative names are tried under the program folder, first with
    // their path and then by bare name, which is how Anderswo\b.kx2 ends at C:\Prog\b.kx2.
    const struct {
        const wchar_t* verknuepfung;
        const wchar_t* start;
    } faelle[] = {
        {L"\"C:\\windows\\system32\\cmd.exe\" /c echo 1 > \"C:\\d\\out1.txt\"",
         L"\"C:\\windows\\system32\\cmd.exe\" /c echo 1 > \"C:\\d\\out1.txt\""},
        {L"Makros\\a.kx2", L"\"C:\\Prog\\Makros\\a.kx2\""},
        {L"\"Makros\\a.kx2\" \"x y\"", L"\"C:\\Prog\\Makros\\a.kx2\" \"x y\""},
        {L"Anderswo\\b.kx2 -p", L"\"C:\\Prog\\b.kx2\" -p"},    // not there: the program folder with the name
        // found nowhere: the name itself, for the system's search path
        {L"fehlt.kx2", L"\"fehlt.kx2\""},
        {L"notepad.exe", L"\"notepad.exe\""},
        {L"C:\\x.exe", L"\"C:\\x.exe\""},
        {L"www.beispiel.de", L"\"www.beispiel.de\""},
        {L"", L""},
        {L"   ", L""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(SchnellStartStarttext(fs, L"C:\\Prog\\", f.verknuepfung), f.start) << Utf8Kodieren(f.verknuepfung);
}

// Whatever a damaged collection holds, what is read from it is written back and read the same.
TEST(SchnellStartDatei, DamagedFilesNeverCrashAndRoundTrip) {
    // The inserted words are those the reader decides on: entry headers, line breaks, flags, a
    // word that is no flag and a number too large for an int.
    tx::test::Mutierer m(2123, {L"[0]", L"[1]", L"[2]", L"\r\n", L"Ja", L"Nein", L"Vielleicht", L"-2", L"99999999999"});
    int gelesen = 0;
    for (const std::wstring& text : m.Faelle({ZeilenVerbinden(Probe())}, 400)) {
        const auto s = SchnellStartLesen(ZeilenTeilen(text));
        // Refusing a damaged text is a valid outcome; the round trip is required only of what was
        // accepted.
        if (!s) continue;
        ++gelesen;
        const auto wieder = SchnellStartLesen(ZeilenTeilen(ZeilenVerbinden(SchnellStartZeilen(*s))));
        ASSERT_TRUE(wieder);
        EXPECT_EQ(wieder->Eintraege, s->Eintraege);
        // Comparing the lines as well covers the six settings, which the entries alone do not
        // include.
        EXPECT_EQ(SchnellStartZeilen(*wieder), SchnellStartZeilen(*s));
    }
    // Had every mutated text been refused, the loop would have checked nothing and still passed.
    EXPECT_GT(gelesen, 0);
}

}  // namespace
}  // namespace tx::shell
