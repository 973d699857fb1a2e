/*
 * Checks text search and parameter hints. Searches on one memo build on each other: a hit is
 * selected and the next search goes on from there, so the expected hits hold only in their listed
 * order. The hint tests go from reading the name and argument count in front of the caret, through
 * cutting a template around the current parameter, to sizing the window that shows the parts.
 */
#include <gtest/gtest.h>

#include "memo_test_util.h"

namespace tx::memo {
namespace {

struct SuchFall {
    const char* name;
    std::wstring text;
    int x, y;
    std::wstring what;
    bool down, matchCase, wholeWord;
    // Hits are character indexes into the whole text, where a line break counts as two: "a Var b
    // Var c" has 13 characters, so "var" on the next line begins at 13 + 2 = 15.
    std::vector<int> hits;  // results of successive searches, ending with -1
};

class Suche : public ::testing::TestWithParam<SuchFall> {};

TEST_P(Suche, SuccessiveHits) {
    const auto& f = GetParam();
    TQuellMemo m;
    SetzeText(m, f.text);
    m.SetCaretXY(f.x, f.y);
    for (std::size_t i = 0; i < f.hits.size(); ++i) {
        // The caret is not reset between rounds; each search starts from where the previous one
        // left the memo.
        const int r = m.SearchText(f.what, f.down, f.matchCase, f.wholeWord);
        EXPECT_EQ(r, f.hits[i]) << f.name << " search " << i;
        if (r >= 0) {
            EXPECT_EQ(m.GetSelStart(), r);
            EXPECT_EQ(m.GetSelLength(), static_cast<int>(f.what.size()));
        } else {
            // A failed search must also drop the selection left by the hit before it.
            EXPECT_FALSE(m.HasSelection());
        }
    }
}

// The first case starts at column 3, inside the "Var" at 2, so its first hit is 8. The block end
// lies at 20 + 2 + 14 = 36. Whole-word search judges only the first occurrence in a line: in "xend
// end" the one at 1 fails and the one at 5 is not tried. In "abend end" the "b" in front of the
// start column still counts as part of the word.
INSTANTIATE_TEST_SUITE_P(
    Memo, Suche,
    ::testing::Values(
        SuchFall{"down from inside a word", L"a Var b Var c\nvar", 3, 0, L"var", true, false, false, {8, 15, -1}},
        SuchFall{"down with case", L"a Var b Var c\nvar", 0, 0, L"var", true, true, false, {15, -1}},
        SuchFall{"up within the line first", L"end x end\nfoo", 9, 0, L"end", false, false, false, {6, 0, -1}},
        SuchFall{"umlauts are not folded", L"\u00E4", 0, 0, L"\u00C4", true, false, false, {-1}},
        SuchFall{"whole word finds the block end",
                 L"[0000000000]  append\n[0000000000]  end",
                 0,
                 0,
                 L"end",
                 true,
                 false,
                 true,
                 {36, -1}},
        SuchFall{"first occurrence inside a word hides the line", L"xend end", 0, 0, L"end", true, false, true, {-1}},
        SuchFall{"whole word looks at the line, not the cut part", L"abend end", 2, 0, L"end", true, false, true, {-1}},
        SuchFall{"state characters bound a word", L"x end\u0081", 0, 0, L"end", true, false, true, {2, -1}},
        SuchFall{"trailing blanks are never part of a hit", L"ax   ", 0, 0, L"x ", true, false, false, {-1}},
        SuchFall{"empty text finds nothing", L"abc", 0, 0, L"", true, false, false, {-1}}));

// Takes the sought text first and gives the one-based start of its last occurrence, or 0 when
// there is none. Occurrences may overlap: the last "aa" in "aaaa" starts at character 3.
TEST(MemoSuche, LastPosition) {
    EXPECT_EQ(TQuellCustomMemo::LastPos(L"ab", L"a"), 0);
    EXPECT_EQ(TQuellCustomMemo::LastPos(L"ab", L"ab"), 1);
    EXPECT_EQ(TQuellCustomMemo::LastPos(L"aa", L"aaaa"), 3);
    EXPECT_EQ(TQuellCustomMemo::LastPos(L"x", L"abc"), 0);
}

// ---------------------------------------------------------------- parameter hints

struct ScanFall {
    std::wstring line;
    int result;  // -1, or >= 0 when found (exact value not checked)
    std::wstring identifier;
    int count;
};

class ArgumentScan : public ::testing::TestWithParam<ScanFall> {};

TEST_P(ArgumentScan, IdentifierAndCount) {
    const auto& f = GetParam();
    std::wstring ident;
    // Starts at -1 so that an expected count of 0 proves the scan wrote it.
    int count = -1;
    const int r = TQuellCustomMemo::ScanArgumentPosition(f.line, static_cast<int>(f.line.size()), L'(', L')', L'\u201A',
                                                         ident, count);
    if (f.result < 0) {
        EXPECT_EQ(r, -1);
    } else {
        EXPECT_GE(r, 0);
        EXPECT_EQ(ident, f.identifier);
        EXPECT_EQ(count, f.count);
    }
}

// The count is the number of separators since the open bracket, so one argument and its separator
// give 1. A closed bracket gives -1. A line without a bracket, or with a blank between name and
// bracket, still passes as found, but with an empty name.
INSTANTIATE_TEST_SUITE_P(Memo, ArgumentScan,
                         ::testing::Values(ScanFall{L"[0000000000]  Pause_Intervall(", 0, L"Pause_Intervall", 0},
                                           ScanFall{L"Pause_Intervall(500\u201A ", 0, L"Pause_Intervall", 1},
                                           ScanFall{L"x(a)", -1, L"", 0}, ScanFall{L"x(a     ", -1, L"", 0},
                                           ScanFall{L"Pause_Intervall (", 0, L"", 0}, ScanFall{L"abc", 0, L"", 0}));

class Hinweis : public ::testing::Test {
protected:
    void SetUp() override {
        MakroStylerEinrichten(st, false);
        // Assigned after the general setup, so that the tests depend on these three templates
        // alone.
        st.HintParameter.Parameters = {L"Pause_Intervall(Intervall\u201A Einheit);",
                                       L"Web_Element_Abfragen(A\u201A B);", L"Web_Element_Anpassen(C);"};
        m.SetSyntaxStyles(&st);
        m.SetViewPort(&port);
    }
    // Puts the caret behind the last character, as if the line had just been typed, and asks for
    // the hint there.
    bool An(const std::wstring& line, HintTexte& t) {
        SetzeText(m, line);
        m.SetCaretXY(static_cast<int>(line.size()), 0);
        return m.FindHintParameter(t);
    }
    TQuellMemo m;
    TQuellPascalMemoStyler st;
    ZaehlPort port;
};

TEST_F(Hinweis, TemplateIsCutAroundTheCurrentParameter) {
    HintTexte t;
    ASSERT_TRUE(An(L"[0000000000]  Pause_Intervall(", t));
    EXPECT_EQ(t.Before, L"");
    // The separator belongs to the parameter in front of it, the blank behind it to the next one.
    EXPECT_EQ(t.Current, L"Intervall\u201A");
    EXPECT_EQ(t.After, L" Einheit");
    EXPECT_EQ(t.BoldPart, 2);
    // The name matches regardless of case, and one separator makes the second parameter current.
    ASSERT_TRUE(An(L"[0000000000]  pause_intervall(500\u201A ", t));
    EXPECT_EQ(t.Before, L"Intervall\u201A");
    EXPECT_EQ(t.Current, L" Einheit");
    EXPECT_EQ(t.After, L"");
    ASSERT_TRUE(An(L"Pause_Intervall(1\u201A 2\u201A 3", t));  // more arguments than the template has
    EXPECT_EQ(t.Before, L"");
    // Two parameters cannot place a third argument, so the template comes back uncut.
    EXPECT_EQ(t.Current, L"Intervall\u201A Einheit");
    // The beginning of a name is enough. Both Web_Element templates fit and the first in the list
    // wins; the other would give "C".
    ASSERT_TRUE(An(L"Web_Element(", t));
    EXPECT_EQ(t.Current, L"A\u201A");
    EXPECT_FALSE(An(L"Pause_Intervall(5)", t));
    EXPECT_FALSE(An(L"Unbekannt(", t));
}

TEST_F(Hinweis, NarrowMemoGetsAMultiLineWindowWithoutDividingByZero) {
    HintTexte t;
    ASSERT_TRUE(An(L"Pause_Intervall(", t));
    port.width = 1000;
    EXPECT_FALSE(m.HintWindowSize(t).MultiLine);
    for (int w : {100, 60, 150}) {
        port.width = w;
        const HintGroesse g = m.HintWindowSize(t);
        EXPECT_TRUE(g.MultiLine) << w;
        EXPECT_GE(g.Width, 1) << w;
        EXPECT_GT(g.Height, 0) << w;
    }
}

// Find Next: a hit takes the focus to the memo (when asked to) and reports the hit; no hit gives
// the message, formatted with the search text, and reports that the search is done.
TEST(MemoSuche, FindNextDecision) {
    TQuellMemo m;
    SetzeText(m, L"a end\nb");
    const std::wstring meldung = L"Suche beendet. Kein Treffer.";
    FindNextAntwort f = m.FindNext(L"end", true, false, false, meldung, true, true);
    EXPECT_EQ(f.Treffer, 2);
    EXPECT_TRUE(f.Fokus);
    EXPECT_TRUE(f.FindText);
    EXPECT_FALSE(f.FindDone);
    EXPECT_TRUE(f.Meldung.empty());
    // The only "end" is already selected, so the search finds no further one.
    f = m.FindNext(L"end", true, false, false, meldung, true, true);
    EXPECT_EQ(f.Treffer, -1);
    EXPECT_EQ(f.Meldung, meldung);
    EXPECT_TRUE(f.FindDone);
    EXPECT_FALSE(f.Fokus);
    // With the sixth argument false the message stays empty although nothing is found.
    EXPECT_TRUE(m.FindNext(L"zz", true, false, false, L"%s fehlt, 100%%", false, true).Meldung.empty());
    // "%s" takes the search text and "%%" becomes a single percent sign.
    EXPECT_EQ(m.FindNext(L"zz", true, false, false, L"%s fehlt, 100%%", true, true).Meldung, L"zz fehlt, 100%");
    EXPECT_FALSE(m.FindNext(L"b", true, false, false, meldung, true, false).Fokus);
}

}  // namespace
}  // namespace tx::memo
