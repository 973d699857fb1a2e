/*
 * Exercises the editing rules of a memo that holds macro text: finding the block around a line,
 * indenting behind the time code, selecting by lines, deleting and copying. Each case fills a
 * fresh memo through SetzeText, drives it by direct calls or by a key script through Tasten, then
 * reads text and selection back. Mode switches such as Tavolex must be set before the step under
 * test, since several cases expect another result with them off. Lines and columns count from 0.
 */
#include <gtest/gtest.h>

#include "memo_test_util.h"

namespace tx::memo {
namespace {

const std::wstring kBlock =
    L"[0000000000]  Var_Wenn_Dann(\u00B7X\u00B7\u201A 150\u201A \u00ABWert\u00BB)\n"
    L"[0000000000]  begin\n"
    L"[0000000000]    Var_Zuweisen(\u00B7X\u00B7\u201A 1)\n"
    L"[0000000000]  end\n"
    L"[0000000000]  Pause_Intervall(500\u201A \u00ABms\u00BB)";

struct UmgebenderBlockFall {
    bool shifted;  // the same text one line lower
    int line;
    // Expected header line, number of lines and end line. Where a block exists, c = e - h + 1: 3 -
    // 0 + 1 = 4 unshifted, 4 - 1 + 1 = 4 shifted.
    int h, c, e;
};

class EnclosingBlock : public ::testing::TestWithParam<UmgebenderBlockFall> {};

TEST_P(EnclosingBlock, HeaderEndAndCount) {
    const auto& f = GetParam();
    TQuellMemo m;
    SetzeText(m, (f.shifted ? L"x\n" : L"") + kBlock);
    int h = -1, c = -1, e = -1;
    m.FindEnclosingBlock(f.line, h, c, e);
    EXPECT_EQ(c, f.c);
    // A count of 0 means no block; header and end line are then left unchecked.
    if (f.c > 0) {
        EXPECT_EQ(h, f.h);
        EXPECT_EQ(e, f.e);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Memo, EnclosingBlock,
    ::testing::Values(UmgebenderBlockFall{false, 1, 0, 4, 3}, UmgebenderBlockFall{false, 2, 0, 4, 3},
                      UmgebenderBlockFall{false, 3, 0, 4, 3}, UmgebenderBlockFall{false, 4, 0, 0, 0},
                      UmgebenderBlockFall{false, 0, 0, 0, 0},  // line 0 is never a header
                      UmgebenderBlockFall{true, 1, 1, 4, 4}, UmgebenderBlockFall{true, 4, 1, 4, 4},
                      UmgebenderBlockFall{false, -5, 0, 0, 0}, UmgebenderBlockFall{false, 99, 0, 0, 0}));

TEST(MemoRegeln, LineStartsWithWordLooksBehindTheTimeCode) {
    TQuellMemo m;
    SetzeText(m, L"  [0000000000]    end\u2022\n[00]x\nbegin");
    EXPECT_TRUE(m.LineStartsWithWord(L"end", 0));
    EXPECT_FALSE(m.LineStartsWithWord(L"begin", 1));
    EXPECT_TRUE(m.LineStartsWithWord(L"begin", 2));
    EXPECT_FALSE(m.LineStartsWithWord(L"begin", 3));
}

TEST(MemoRegeln, SelectionGrowingIntoABlockCoversIt) {
    TQuellMemo m;
    MakroModus(m);
    m.SetReadOnly(true);
    SetzeText(m, kBlock);
    m.SetCaretXY(0, 4);
    Tasten(m, L"<S-Up>");
    EXPECT_EQ(m.SelStartY(), 4);
    EXPECT_EQ(m.SelEndY(), 0);

    // Shift+Down from the header takes the whole block; inside the block the selection stays.
    TQuellMemo n;
    MakroModus(n);
    n.SetReadOnly(true);
    SetzeText(n, L"x\n" + kBlock);
    n.SetCaretXY(0, 1);
    Tasten(n, L"<S-Down>");
    EXPECT_EQ(n.SelStartY(), 1);
    EXPECT_EQ(n.SelEndY(), 4);
    Tasten(n, L"<S-Down>");
    EXPECT_EQ(n.SelEndY(), 4);
    Tasten(n, L"<S-Down><S-Down>");
    EXPECT_EQ(n.SelEndY(), 5);
    EXPECT_EQ(n.CurY(), 5);
}

struct IndentFall {
    bool makro;
    std::wstring line;
    int delta;
    std::wstring expected;
};

class Einruecken : public ::testing::TestWithParam<IndentFall> {};

TEST_P(Einruecken, BehindTheTimeCode) {
    const auto& f = GetParam();
    TQuellMemo m;
    m.Tavolex = f.makro;
    SetzeText(m, L"x\n" + f.line);
    m.IndentLines(1, 1, f.delta);
    EXPECT_EQ(m.Lines().Get(1), f.expected);
    // Expected even in the cases whose line comes out unchanged.
    EXPECT_TRUE(m.ChangeNotification());
}

// Removal stops at what is there: -3 on a single leading blank removes one, and -5 leaves the two
// blanks behind the time code standing. With makro off, the blanks go in front of the time code
// instead.
INSTANTIATE_TEST_SUITE_P(
    Memo, Einruecken,
    ::testing::Values(IndentFall{true, L"[0000000000]    Var_Zuweisen()", 2, L"[0000000000]      Var_Zuweisen()"},
                      IndentFall{true, L"[0000000000]    Var_Zuweisen()", -1, L"[0000000000]   Var_Zuweisen()"},
                      IndentFall{false, L"[0000000000]    Var_Zuweisen()", 2, L"  [0000000000]    Var_Zuweisen()"},
                      IndentFall{true, L"abcdefghijklmnop qr", -1, L"abcdefghijklmnop qr"},
                      IndentFall{true, L" abcdefghijklmnopqr", -3, L"abcdefghijklmnopqr"},
                      IndentFall{true, L"  Text\u008F", -1, L" Text\u008F"},
                      IndentFall{true, L"[0000000000]  x", -5, L"[0000000000]  x"}));

TEST(MemoRegeln, DeleteSelectionInReadOnlyMemoOnlyInMacroMode) {
    for (bool makro : {true, false}) {
        TQuellMemo m;
        m.Tavolex = makro;
        m.SetReadOnly(true);
        SetzeText(m, L"abc\ndef\nghi");
        m.SetSelection(1, 0, 2, 2);
        m.DeleteSelection(true);
        EXPECT_EQ(Text(m), makro ? L"ai" : L"abc\r\ndef\r\nghi");
    }
    TQuellMemo m;
    SetzeText(m, L"abc");
    m.SetSelection(0, 0, 1, 5);  // reaches beyond the text
    // A range ending past the last line deletes nothing, yet the selection is dropped.
    m.DeleteSelection(true);
    EXPECT_EQ(Text(m), L"abc");
    EXPECT_FALSE(m.HasSelection());
}

TEST(MemoRegeln, CopyStripsStateCharactersButTheSearchHitInMacroMode) {
    TQuellMemo m;
    std::wstring clip;
    m.ClipboardSetText = [&](const std::wstring& t) { clip = t; };
    SetzeText(m, L"a\u0090\u008D\u008F\u0081\u009D\u007Fb");
    m.SelectAll();
    m.Tavolex = true;
    Tasten(m, L"<C-C>");
    EXPECT_EQ(clip, L"a\u007Fb");
    m.Tavolex = false;
    m.CopyToClipboard();
    EXPECT_EQ(clip, L"a\u0090\u008D\u008F\u0081\u009D\u007Fb");
}

// A one-line selection on a header line flips to the block's end when the caret moves away above
// it, so the whole block is taken.
TEST(MemoRegeln, SelectionStartingOnAHeaderFlipsToTheEnd) {
    TQuellMemo m;
    MakroModus(m);
    SetzeText(m, L"[0000000000]  a()\n" + kBlock);
    m.SetCaretXY(0, 1);
    Tasten(m, L"<S-Up>");
    EXPECT_EQ(m.SelStartY(), 4);
    EXPECT_EQ(m.SelEndY(), 0);
}

// Whole-line selections: the columns mark the lines' far ends in the direction of the caret.
TEST(MemoRegeln, FullLineSelectionColumns) {
    TQuellMemo m;
    m.SelectFullLine = true;
    SetzeText(m, L"abc\nde\nfghi\nj");
    m.SetCaretXY(1, 1);
    // The start keeps the caret's column 1, the end takes 4, the length of "fghi".
    Tasten(m, L"<S-Down>");
    EXPECT_EQ(m.SelStartX(), 1);
    EXPECT_EQ(m.SelEndX(), 4);
    m.SetCaretXY(1, 2);
    Tasten(m, L"<S-Up>");
    EXPECT_EQ(m.SelStartX(), 4);
    EXPECT_EQ(m.SelEndX(), 0);
    EXPECT_EQ(m.GetSelText(), L"de\r\nfghi");
}

}  // namespace
}  // namespace tx::memo
