/*
 * Checks word wrap, which splits long lines into real entries of the line list and flags the added
 * ones as continuations. Line numbers therefore change with wrapping, while character indexes,
 * copied text and gutter numbers must keep treating the parts as one line. Most cases wrap a text,
 * work on it and switch wrapping off again to compare it with the expected unwrapped text. Undo,
 * markers, breakpoints and folded regions are followed through the same changes.
 */
#include <gtest/gtest.h>

#include "memo_test_util.h"

namespace tx::memo {
namespace {

// The long word has 43 letters, so it has to be cut inside at widths 10 and 40, but not at 80.
const std::wstring kLang =
    L"Die Makrozeile ist lang genug, um an mehreren Stellen umgebrochen zu werden, und enthaelt "
    L"ausserdem ein Wort wie Donaudampfschifffahrtsgesellschaftskapitaen, das breiter ist als zehn.";

struct Breite {
    int width;
};

class UmbruchBreite : public ::testing::TestWithParam<Breite> {};

TEST_P(UmbruchBreite, WrapsWithinTheWidthAndUnwrapsToTheOriginal) {
    const int w = GetParam().width;
    TQuellMemo m;
    SetzeText(m, L"kurz\n" + kLang + L"\nEnde");
    m.SetRightMargin(w);
    m.SetWordWrap(TWordWrap::wwRightMargin);
    const auto& z = m.Lines();
    // More than three entries prove that the middle line was wrapped; without that the checks
    // below would show nothing.
    ASSERT_GT(z.Count(), 3);
    EXPECT_FALSE(m.IsWrapContinuation(0));
    EXPECT_FALSE(m.IsWrapContinuation(1));
    std::wstring zusammen;
    for (int i = 1; i < z.Count() - 1; ++i) {
        EXPECT_LE(static_cast<int>(z.Get(i).size()), w) << i;
        if (i > 1) EXPECT_TRUE(m.IsWrapContinuation(i)) << i;
        zusammen += z.Get(i);
    }
    // Joining the parts gives the line back exactly: a split neither drops a blank nor adds a
    // character.
    EXPECT_EQ(zusammen, kLang);
    EXPECT_FALSE(m.IsWrapContinuation(z.Count() - 1));
    // A word-wise split keeps blanks at the end of the first part.
    if (w == 40) EXPECT_EQ(z.Get(1), L"Die Makrozeile ist lang genug, um an ");
    m.SetWordWrap(TWordWrap::wwNone);
    EXPECT_EQ(Text(m), L"kurz\r\n" + kLang + L"\r\nEnde");
    for (int i = 0; i < z.Count(); ++i) EXPECT_FALSE(m.IsWrapContinuation(i));
}

INSTANTIATE_TEST_SUITE_P(Memo, UmbruchBreite, ::testing::Values(Breite{10}, Breite{40}, Breite{80}));

TEST(MemoUmbruch, ClientWidthRewrapsWhenTheViewChanges) {
    TQuellMemo m;
    ZaehlPort port;
    m.SetViewPort(&port);
    // Hidden so that the gutter takes no part of the width.
    m.SetGutterVisible(false);
    SetzeText(m, kLang);
    m.SetWordWrap(TWordWrap::wwClientWidth);
    const int breit = m.WrapWidth();
    ASSERT_GT(breit, 10);
    const int zeilenBreit = m.Lines().Count();
    for (int i = 0; i < zeilenBreit; ++i) EXPECT_LE(static_cast<int>(m.Lines().Get(i).size()), breit);
    port.width = 200;
    // The test changes the port's field directly, so the memo has to be told to lay out its lines
    // again.
    m.Relayout();
    EXPECT_LT(m.WrapWidth(), breit);
    EXPECT_GT(m.Lines().Count(), zeilenBreit);
    for (int i = 0; i < m.Lines().Count(); ++i) EXPECT_LE(static_cast<int>(m.Lines().Get(i).size()), m.WrapWidth());
    m.SetWordWrap(TWordWrap::wwNone);
    EXPECT_EQ(Text(m), kLang);
}

class Umbruch : public ::testing::Test {
protected:
    void SetUp() override {
        SetzeText(m, L"eins\n" + kLang + L"\nzwei");
        m.SetRightMargin(40);
        m.SetWordWrap(TWordWrap::wwRightMargin);
        ASSERT_TRUE(m.IsWrapContinuation(2));
    }
    TQuellMemo m;
};

TEST_F(Umbruch, CharacterIndexesRunThroughContinuationsWithoutLineBreaks) {
    const int teil = static_cast<int>(m.Lines().Get(1).size());
    // Line 1 starts after "eins" and its CR LF; its continuation follows without a break.
    EXPECT_EQ(m.XYToCharIndex(0, 1), 6);
    EXPECT_EQ(m.XYToCharIndex(0, 2), 6 + teil);
    int x = -1, y = -1;
    // The index on the seam belongs to the start of the continuation, not to the end of the part
    // above.
    m.CharIndexToXY(6 + teil, x, y);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(x, 0);
    // The 2 stands for the break behind the wrapped line, so this index is the start of "zwei".
    m.CharIndexToXY(6 + static_cast<int>(kLang.size()) + 2, x, y);
    EXPECT_EQ(y, m.Lines().Count() - 1);
    EXPECT_EQ(x, 0);
}

TEST_F(Umbruch, CaretMovesOntoContinuationsAndSelectionsCopyTheWholeLine) {
    m.SetCaretXY(4, 1);
    Tasten(m, L"<Down>");
    EXPECT_EQ(m.CurY(), 2);
    EXPECT_EQ(m.CurX(), 4);
    // Shift+Down across the rest of the wrapped line: the selected text holds no line break.
    const int letzte = m.Lines().Count() - 2;  // the last continuation
    m.SetSelection(0, 1, static_cast<int>(m.Lines().Get(letzte).size()), letzte);
    EXPECT_EQ(m.GetSelText(), kLang);
    // Across a single seam the two pieces are joined directly as well.
    m.SetSelection(3, 1, 2, 2);
    EXPECT_EQ(m.GetSelText(), m.Lines().Get(1).substr(3) + m.Lines().Get(2).substr(0, 2));
    m.SelectAll();
    EXPECT_EQ(m.GetSelText(), L"eins\r\n" + kLang + L"\r\nzwei");
    // The 12 are "eins" and "zwei" with 4 characters each and two line breaks of 2.
    EXPECT_EQ(m.GetSelLength(), static_cast<int>(kLang.size()) + 12);
    m.SetSelStart(6);
    m.SetSelLength(static_cast<int>(kLang.size()));
    EXPECT_EQ(m.GetSelText(), kLang);
}

TEST_F(Umbruch, TypingRewrapsAndUndoBringsTheTextBack) {
    m.SetCaretXY(0, 1);
    Tasten(m, L"XXXXXXXXXXXX ");
    EXPECT_EQ(m.Lines().Get(1).substr(0, 13), L"XXXXXXXXXXXX ");
    for (int i = 0; i < m.Lines().Count(); ++i) EXPECT_LE(static_cast<int>(m.Lines().Get(i).size()), 40);
    std::wstring zusammen;
    for (int i = 1; i < m.Lines().Count() - 1; ++i) zusammen += m.Lines().Get(i);
    EXPECT_EQ(zusammen, L"XXXXXXXXXXXX " + kLang);
    // The caret stays behind the 13 typed characters, wherever the new wrapping has put that
    // place.
    EXPECT_EQ(m.XYToCharIndex(m.CurX(), m.CurY()), 6 + 13);
    while (m.CanUndo()) m.Undo();
    m.SetWordWrap(TWordWrap::wwNone);
    EXPECT_EQ(Text(m), L"eins\r\n" + kLang + L"\r\nzwei");
    // Wrapping is switched off and on between undo and redo, so the redo steps must survive both
    // changes.
    m.SetWordWrap(TWordWrap::wwRightMargin);
    while (m.CanRedo()) m.Redo();
    m.SetWordWrap(TWordWrap::wwNone);
    EXPECT_EQ(Text(m), L"eins\r\nXXXXXXXXXXXX " + kLang + L"\r\nzwei");
}

TEST_F(Umbruch, GutterNumbersWholeLinesAndSkipsContinuations) {
    ZaehlPort port;
    // Room for twelve rows of 16, so that the last line is in view and gets its cell.
    port.height = 16 * 12;
    m.SetViewPort(&port);
    const int n = m.Lines().Count();
    // Markers and flags stand on the lines they were given, in the rows of those lines.
    m.MarkerList.Markers.AddMarker(n - 1, 0, L"Marke");
    m.SetBreakPoint(1, true);
    const GutterPlan g = m.PaintGutter();
    // Three whole lines give three cells, however many parts the middle one has.
    ASSERT_EQ(static_cast<int>(g.Cells.size()), 3);
    EXPECT_EQ(g.Cells[0].Number, L"1");
    EXPECT_EQ(g.Cells[1].Number, L"2");
    EXPECT_EQ(g.Cells[1].Line, 1);
    EXPECT_EQ(g.Cells[2].Number, L"3");
    EXPECT_EQ(g.Cells[2].Line, n - 1);
    EXPECT_TRUE(g.Cells[2].Marker);
    EXPECT_FALSE(g.Cells[1].Marker);
    EXPECT_TRUE(g.Cells[1].Breakpoint);
    // The last line's cell stands in its own row, below the continuations.
    EXPECT_EQ(g.Cells[2].Top - g.Cells[1].Top, (n - 2) * 16);
}

TEST(MemoUmbruch, FoldedRegionHoldsItsWrappedLines) {
    const std::wstring t = L"[0000000000]  ";
    TQuellMemo m;
    TQuellPascalMemoStyler st;
    MakroStylerEinrichten(st, false);
    m.SetSyntaxStyles(&st);
    m.SetCodeFoldingEnabled(true);
    SetzeText(m, t + L"Var_Wenn_Dann(1)\n" + t + L"begin\n" + t + L"  Text_Anzeigen(" + kLang + L")\n" + t + L"end\n" +
                     t + L"Pause_Intervall(1)");
    m.UpdateCodeFolding();
    ASSERT_EQ(m.GetRegionEnd(0), 3);
    m.SetRightMargin(50);
    m.SetWordWrap(TWordWrap::wwRightMargin);
    const int n = m.Lines().Count();
    ASSERT_GT(n, 6);
    EXPECT_TRUE(m.IsWrapContinuation(3));
    // Only the long line grows, so "end" is now second to last.
    EXPECT_EQ(m.GetRegionEnd(0), n - 2);
    m.SetExpanded(0, false);
    // Row 1 shows the command behind the region, since the lines in between are hidden.
    EXPECT_EQ(m.VisibleToLine(1), n - 1);
    // A hidden line maps to the row of its collapsed header.
    EXPECT_EQ(m.LineToVisible(4), 0);
    // Wrapping anew keeps the region collapsed; unwrapping gives back its old end.
    m.Relayout();
    EXPECT_FALSE(m.IsExpanded(0));
    EXPECT_EQ(m.VisibleToLine(1), m.Lines().Count() - 1);
    m.SetWordWrap(TWordWrap::wwNone);
    EXPECT_EQ(m.Lines().Count(), 5);
    EXPECT_EQ(m.GetRegionEnd(0), 3);
    EXPECT_FALSE(m.IsExpanded(0));
    EXPECT_EQ(m.VisibleToLine(1), 4);
}

}  // namespace
}  // namespace tx::memo
