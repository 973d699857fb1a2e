/*
 * Checks how a line is split into styled runs and how open comments and brackets carry over to the
 * lines below. TokenizeLine takes the state at a line's start and leaves the state at its end, so
 * lines must be processed from the top. GetLineStartState answers for a line directly and has to
 * agree with that chain, also after edits.
 */
#include <gtest/gtest.h>

#include "memo_test_util.h"

namespace tx::memo {
namespace {

// Runs of a line as "kind[style]:text|...": P plain, K keyword, S symbol, N number, B bracket,
// C comment, U web address.
std::wstring Runs(const std::vector<StyleRun>& runs) {
    std::wstring out;
    for (const auto& r : runs) {
        if (!out.empty()) out += L"|";
        const TTokenState& s = r.State;
        if (s.IsURL)
            out += L"U";
        else if (s.InComment)
            out += L"C";
        else if (s.InBracket)
            out += L"B" + std::to_wstring(s.StyleIndex);
        else if (s.IsNumber)
            out += L"N";
        else if (s.IsSymbol)
            out += L"S" + std::to_wstring(s.StyleIndex);
        else if (s.IsKeyword)
            out += L"K" + std::to_wstring(s.StyleIndex);
        else
            out += L"P";
        out += L":" + r.Text;
    }
    return out;
}

struct RunFall {
    bool urlAware;
    std::wstring text;                   // lines separated by '\n'
    std::vector<std::wstring> expected;  // runs per line
};

class Tokenizer : public ::testing::TestWithParam<RunFall> {};

TEST_P(Tokenizer, RunsPerLine) {
    const auto& f = GetParam();
    TQuellMemo m;
    TQuellPascalMemoStyler st;
    MakroStylerEinrichten(st, false);
    m.SetSyntaxStyles(&st);
    m.SetUrlAware(f.urlAware);
    SetzeText(m, f.text);
    TTokenState state = m.GetLineStartState(0);
    for (int i = 0; i < static_cast<int>(f.expected.size()); ++i) {
        // The state left by the line above, reduced by Weitergabe, must equal what the memo
        // reports for this line's start.
        EXPECT_EQ(m.GetLineStartState(i), Weitergabe(state)) << i;
        EXPECT_EQ(Runs(m.TokenizeLine(i, state)), f.expected[std::size_t(i)]) << "line " << i;
    }
}

const std::wstring kZeile = L"[0000000000]  Var_Wenn_Dann(\u00B7X\u00B7\u201A 150\u201A \u00ABWert\u00BB)";

// The first two cases differ only in urlAware: without it keywords and numbers stay plain, while
// symbols and brackets are still found. A "//" comment ends with its line, whereas "{" and an open
// bracket go on into the next. In "1.2.3" only the "1" is a number.
INSTANTIATE_TEST_SUITE_P(
    Memo, Tokenizer,
    ::testing::Values(
        RunFall{true,
                kZeile,
                {L"P:[0000000000]  |K0:Var_Wenn_Dann|S5:(|B1:\u00B7X\u00B7|S4:\u201A|P: |N:150|S4:\u201A|P: |"
                 L"B3:\u00ABWert\u00BB|S5:)"}},
        RunFall{false,
                kZeile,
                {L"P:[0000000000]  Var_Wenn_Dann|S5:(|B1:\u00B7X\u00B7|S4:\u201A|P: 150|S4:\u201A|P: |"
                 L"B3:\u00ABWert\u00BB|S5:)"}},
        RunFall{true, L"-5\n1.2.3\n$ff\n2e5", {L"S4:-|N:5", L"N:1|P:.2.3", L"N:$ff", L"N:2e5"}},
        RunFall{true, L"a // b\nbegin", {L"P:a |C:// b", L"K0:begin"}},
        RunFall{true, L"x { a\nb } c\nend", {L"P:x |C:{ a", L"C:b }|P: c", L"K0:end"}},
        RunFall{true, L"\u2039abc\ndef\u203A x", {L"B2:\u2039abc", L"B2:def\u203A|P: x"}},
        RunFall{true, L"\u2039www.x.de\u203A", {L"B2:\u2039|U:www.x.de|B2:\u203A"}}));

TEST(MemoStyler, KeywordsAreLowerCasedForCaseInsensitiveMatching) {
    TQuellPascalMemoStyler st;
    MakroStylerEinrichten(st, false);
    // Added in mixed case before SetSyntaxStyles; the lookup below uses the lower-case form.
    st.AllStyles[0].KeyWords.push_back(L"Var_Zuweisen_Neu");
    TQuellMemo m;
    m.SetSyntaxStyles(&st);
    EXPECT_TRUE(st.AllStyles[0].HasKeyWord(L"var_zuweisen_neu"));
    EXPECT_TRUE(st.AllStyles[0].HasKeyWord(L"wiedergabeblock\u0081"));
    m.SetSyntaxStyles(nullptr);
    EXPECT_FALSE(m.UseStyler());
    TQuellPascalMemoStyler dbg;
    MakroStylerEinrichten(dbg, true);
    // Setup with true yields one keyword fewer. If the plain list has n, st holds n + 1 after the
    // push and dbg n - 1, so both sides equal n.
    EXPECT_EQ(dbg.AllStyles[0].KeyWords.size() + 1, st.AllStyles[0].KeyWords.size() - 1);
}

TEST(MemoStyler, UrlPieces) {
    TQuellMemo m;
    // Joined together, the pieces give the line back unchanged; blanks and brackets form pieces
    // too.
    const auto pieces = m.SplitUrlPieces(kZeile);
    const std::vector<std::wstring> expected = {
        L"[0000000000]", L"  ", L"Var_Wenn_Dann(\u00B7X\u00B7\u201A", L" ", L"150\u201A", L" \u00AB", L"Wert",
        L"\u00BB",       L")"};
    EXPECT_EQ(pieces, expected);
    EXPECT_TRUE(m.IsURLAtColumn(L"see https://x.de now", 6));
    EXPECT_FALSE(m.IsURLAtColumn(L"see https://x.de now", 1));
}

TEST(MemoStyler, CachedStartStatesFollowEdits) {
    TQuellMemo m;
    TQuellPascalMemoStyler st;
    MakroStylerEinrichten(st, false);
    m.SetSyntaxStyles(&st);
    std::wstring t;
    for (int i = 0; i < 80; ++i) t += L"[0000000000]  Pause_Intervall(5)\n";
    SetzeText(m, t);
    EXPECT_FALSE(m.GetLineStartState(60).InComment);
    m.Lines().Put(10, L"{ open");
    EXPECT_TRUE(m.GetLineStartState(60).InComment);
    m.Lines().Insert(30, L"close }");
    EXPECT_FALSE(m.GetLineStartState(60).InComment);
    m.SetCaretXY(0, 11);
    m.DeleteLine();
    m.Lines().Delete(10);
    // Lines before, at and after the edits must match a scan of the same line.
    for (int line : {0, 9, 10, 20, 40, 60, 79}) EXPECT_EQ(m.GetLineStartState(line), m.ScanLineStartState(line));
}

}  // namespace
}  // namespace tx::memo
