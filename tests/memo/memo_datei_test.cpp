/*
 * Checks how the memo loads and saves text and what it does to words and lines while keys are
 * typed. The file tests write exact bytes into a folder of their own, load them, save them under
 * another name and compare bytes again. The typing tests need no files: they feed key strings
 * through Tasten and compare the text, the caret and the calls or words that a checker or an event
 * has logged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/textdatei.h"
#include "memo/model/memo_checker.h"
#include "memo_test_util.h"

namespace tx::memo {
namespace {

namespace fs = std::filesystem;

class MemoDatei : public ::testing::Test {
protected:
    // The name of a parameterised test contains a slash, as in
    // "LoadThenSaveGivesTheBytesWithTabsAsBlanks/0", so the path gains a further level and needs
    // create_directories.
    void SetUp() override {
        ordner = fs::temp_directory_path() /
                 ("memo_datei_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(ordner);
    }
    void TearDown() override { fs::remove_all(ordner); }
    std::wstring Pfad(const char* name) { return (ordner / name).wstring(); }
    static void Schreiben(const std::wstring& pfad, const std::string& bytes) {
        // Binary mode keeps "\r\n" from being written as "\r\r\n" on Windows. The temporary stream
        // closes at the end of the statement, so the file is complete before a test loads it.
        std::ofstream(fs::path(pfad), std::ios::binary) << bytes;
    }
    // The substitute text makes a missing file fail the comparison with a readable message.
    static std::string Lesen(const std::wstring& pfad) { return common::DateiBytesLesen(pfad).value_or("<fehlt>"); }
    fs::path ordner;
};

struct TabFall {
    int tabSize;
    std::string datei, gespeichert;
};

class MemoDateiTabs : public MemoDatei, public ::testing::WithParamInterface<TabFall> {};

TEST_P(MemoDateiTabs, LoadThenSaveGivesTheBytesWithTabsAsBlanks) {
    const TabFall& f = GetParam();
    TQuellMemo m;
    m.TabSize = f.tabSize;
    // Earlier edits leave an undo history and a caret elsewhere; loading ends both.
    SetzeText(m, L"alt\nzwei");
    m.SetCaretXY(2, 1);
    Tasten(m, L"xy");
    ASSERT_TRUE(m.CanUndo());
    const std::wstring ein = Pfad("ein.txt"), aus = Pfad("aus.txt");
    Schreiben(ein, f.datei);
    ASSERT_TRUE(m.LoadFromFile(ein));
    EXPECT_FALSE(m.CanUndo());
    EXPECT_EQ(m.CurX(), 0);
    EXPECT_EQ(m.CurY(), 0);
    EXPECT_FALSE(m.HasSelection());
    ASSERT_TRUE(m.SaveToFile(aus));
    EXPECT_EQ(Lesen(aus), f.gespeichert);
}

// A tab becomes TabSize blanks whatever its column: with size 4, "a\tb" gets four blanks, not the
// three that would reach the next tab stop. The second case shows that the blanks from a tab at a
// line's end are kept, and the byte \xE4 must come back as the same single byte.
INSTANTIATE_TEST_SUITE_P(Memo, MemoDateiTabs,
                         ::testing::Values(TabFall{4, "a\tb\r\n\tz\xE4hlen\r\nende\r\n",
                                                   "a    b\r\n    z\xE4hlen\r\nende\r\n"},
                                           TabFall{2, "\t\tx\r\n\r\ny\t\r\n", "    x\r\n\r\ny  \r\n"},
                                           TabFall{4, "ohne Tab\r\n", "ohne Tab\r\n"}));

TEST_F(MemoDatei, WrappedLinesAreSavedWholeAndStayWrapped) {
    TQuellMemo m;
    m.SetRightMargin(10);
    m.SetWordWrap(TWordWrap::wwRightMargin);
    const std::wstring ein = Pfad("ein.txt"), aus = Pfad("aus.txt");
    const std::string zeile = "eine Zeile, die breiter als zehn Zeichen ist";
    Schreiben(ein, zeile + "\r\nkurz\r\n");
    ASSERT_TRUE(m.LoadFromFile(ein));
    EXPECT_TRUE(m.IsWrapContinuation(1));
    const int zeilen = m.Lines().Count();
    ASSERT_TRUE(m.SaveToFile(aus));
    EXPECT_EQ(Lesen(aus), zeile + "\r\nkurz\r\n");
    // Saving joins the wrapped pieces only in the file; the memo's own lines stay as they were.
    EXPECT_EQ(m.Lines().Count(), zeilen);
}

TEST_F(MemoDatei, StreamLoadsLikeAFileAndAMissingFileChangesNothing) {
    TQuellMemo m;
    std::istringstream strom("x\ty\nz");
    ASSERT_TRUE(m.LoadFromStream(strom));
    EXPECT_EQ(Text(m), L"x    y\r\nz");
    // The failed load must leave the text that came from the stream, so the same comparison
    // follows again.
    EXPECT_FALSE(m.LoadFromFile(Pfad("fehlt.txt")));
    EXPECT_EQ(Text(m), L"x    y\r\nz");
    EXPECT_FALSE(m.SaveToFile(Pfad("kein/ordner/da.txt")));
}

// A checker that writes down what typing asked of it and corrects by a small table.
class ProtokollChecker : public TQuellMemoChecker {
public:
    std::vector<std::wstring> Aufrufe;
    void CheckLine(int line) override {
        // Only this override also runs the base class's check; the other three replace the
        // inherited behaviour.
        TQuellMemoChecker::CheckLine(line);
        Aufrufe.push_back(L"CheckLine " + std::to_wstring(line));
    }
    void CheckWord(int line, int col, const std::wstring& word) override {
        Aufrufe.push_back(L"CheckWord " + std::to_wstring(line) + L"," + std::to_wstring(col) + L" " + word);
    }
    void CorrectLine(int line) override {
        Aufrufe.push_back(L"CorrectLine " + std::to_wstring(line));
        // Going through RecordLineCorrection makes the added semicolon an undo step of its own,
        // which the undo test below relies on.
        RecordLineCorrection(line, Memo()->Lines().Get(line) + L";");
    }
    void CorrectWord(int line, int col, std::wstring& word) override {
        // Logged before the table changes the word, so the log holds what was typed. The word is
        // passed by reference, and the changed value is what the memo puts into the text.
        Aufrufe.push_back(L"CorrectWord " + word);
        if (word == L"teh") word = L"the";
        if (word == L"zz") word = L"z";
    }
};

// The kind selects the call: 1 corrects a line, 2 checks a line, 3 corrects a word and 4 checks a
// word. The list of calls must match completely and in order, so an extra call fails too.
struct CheckerFall {
    const char* name;
    int kind;
    std::wstring tasten;
    std::wstring text;
    std::vector<std::wstring> aufrufe;
    int curX, curY;
};

class MemoChecker : public ::testing::TestWithParam<CheckerFall> {};

TEST_P(MemoChecker, TypingCallsTheCheckerAtWordAndLineEnds) {
    const CheckerFall& f = GetParam();
    TQuellMemo m;
    ProtokollChecker c;
    c.AutoCorrectKind = f.kind;
    m.SetMemoChecker(&c);
    ASSERT_EQ(c.Memo(), &m);
    Tasten(m, f.tasten);
    EXPECT_EQ(Text(m), f.text) << f.name;
    EXPECT_EQ(c.Aufrufe, f.aufrufe) << f.name;
    EXPECT_EQ(m.CurX(), f.curX) << f.name;
    EXPECT_EQ(m.CurY(), f.curY) << f.name;
}

// A word is reported when the character that ends it is typed: in "so teh x" the two blanks report
// "so" and "teh", while "x" is still open. CheckWord gets the column behind the word, so "ab cd"
// gives 2 and 5. With "zz y" four keys leave three characters, and the caret must end at 3, not 4.
INSTANTIATE_TEST_SUITE_P(
    Memo, MemoChecker,
    ::testing::Values(
        CheckerFall{"line correction at Enter", 1, L"ab cd<Enter>x", L"ab cd;\r\nx", {L"CorrectLine 0"}, 1, 1},
        CheckerFall{"line check at Enter", 2, L"ab<Enter>", L"ab\r\n", {L"CheckLine 0"}, 0, 1},
        CheckerFall{
            "word correction at a blank", 3, L"so teh x", L"so the x", {L"CorrectWord so", L"CorrectWord teh"}, 8, 0},
        CheckerFall{"a shorter word moves the caret back", 3, L"zz y", L"z y", {L"CorrectWord zz"}, 3, 0},
        CheckerFall{"word check at a blank and at Enter",
                    4,
                    L"ab cd<Enter>",
                    L"ab cd\r\n",
                    {L"CheckWord 0,2 ab", L"CheckWord 0,5 cd"},
                    0,
                    1},
        CheckerFall{"no call for other characters", 3, L"ab;cd", L"ab;cd", {}, 5, 0}));

TEST(MemoCheckerLeben, LineCorrectionIsOneUndoStepAndAGoneCheckerIsForgotten) {
    TQuellMemo m;
    {
        ProtokollChecker c;
        // AutoCorrectKind is left at its default here, and the expected "ab;" shows that this
        // default corrects lines.
        m.SetMemoChecker(&c);
        Tasten(m, L"ab<Enter>");
        ASSERT_EQ(Text(m), L"ab;\r\n");
        m.Undo();  // the line break
        m.Undo();  // the correction
        EXPECT_EQ(Text(m), L"ab");
    }
    // The checker was destroyed at the end of the block while the memo lives on, so the memo must
    // no longer point to it; the next Enter would otherwise call a dead object.
    EXPECT_EQ(m.MemoChecker(), nullptr);
    Tasten(m, L"<End><Enter>");
    EXPECT_EQ(Text(m), L"ab\r\n");
}

struct KorrekturFall {
    const char* name;
    std::wstring tasten;
    std::wstring text;
    int curX;
};

class MemoAutoKorrektur : public ::testing::TestWithParam<KorrekturFall> {};

TEST_P(MemoAutoKorrektur, WordBeforeAWordEndIsReplacedExactly) {
    const KorrekturFall& f = GetParam();
    TQuellMemo m;
    // The two lists belong together by index: the word at position i of OldValue is replaced by
    // the text at position i of NewValue.
    m.AutoCorrect.OldValue = {L"mfg", L"usw"};
    m.AutoCorrect.NewValue = {L"Mit freundlichen Gr\u00FC\u00DFen", L"und so weiter"};
    Tasten(m, f.tasten);
    EXPECT_EQ(Text(m), f.text) << f.name;
    EXPECT_EQ(m.CurX(), f.curX) << f.name;
}

// The caret counts the replacement, not the typed word: "a " has 2 characters, the greeting 23 and
// the blank 1, which gives 26. "usw(" ends at 13 + 1 = 14. A semicolon doesn't end a word, and
// neither "Usw" nor "usw2" matches "usw", since case and length both count.
INSTANTIATE_TEST_SUITE_P(
    Memo, MemoAutoKorrektur,
    ::testing::Values(KorrekturFall{"blank", L"a mfg ", L"a Mit freundlichen Gr\u00FC\u00DFen ", 26},
                      KorrekturFall{"open bracket", L"usw(", L"und so weiter(", 14},
                      KorrekturFall{"comma", L"usw,", L"und so weiter,", 14},
                      KorrekturFall{"full stop", L"usw.", L"und so weiter.", 14},
                      KorrekturFall{"equals sign", L"usw=", L"und so weiter=", 14},
                      KorrekturFall{"square bracket", L"usw[", L"und so weiter[", 14},
                      KorrekturFall{"Enter", L"usw<Enter>", L"und so weiter\r\n", 0},
                      KorrekturFall{"semicolon ends no word", L"usw;", L"usw;", 4},
                      KorrekturFall{"match is exact", L"Usw usw2 ", L"Usw usw2 ", 9},
                      KorrekturFall{"typing goes on behind the replacement", L"usw x", L"und so weiter x", 15}));

TEST(MemoAutoKorrekturSchalter, InactiveOrEmptyReplacesNothingAndTheEventDecides) {
    TQuellMemo m;
    EXPECT_TRUE(m.AutoCorrect.Active);
    Tasten(m, L"usw ");
    EXPECT_EQ(Text(m), L"usw ");
    // Empties the memo so that the next typing starts from no text.
    m.Lines().SetText(L"");
    m.AutoCorrect.OldValue = {L"usw"};
    m.AutoCorrect.NewValue = {L"und so weiter"};
    m.AutoCorrect.Active = false;
    Tasten(m, L"usw ");
    EXPECT_EQ(Text(m), L"usw ");
    // The event alone: it sees every word and may choose any replacement.
    std::vector<std::wstring> woerter;
    // Active is still false here, so the replacement comes from the event alone. For "cd" the
    // handler leaves ersatz untouched, and the word stays as typed.
    m.OnWordComplete = [&](const std::wstring& wort, std::wstring& ersatz) {
        woerter.push_back(wort);
        if (wort == L"ab") ersatz = L"AB";
    };
    m.Lines().SetText(L"");
    Tasten(m, L"ab cd ");
    EXPECT_EQ(Text(m), L"AB cd ");
    EXPECT_EQ(woerter, (std::vector<std::wstring>{L"ab", L"cd"}));
}

}  // namespace
}  // namespace tx::memo
