// What the memo draws, read back from WM_PRINTCLIENT into a bitmap: colours are COLORREFs as the
// Parts give them ($00BBGGRR); cells come from the measured font.
#include "drei_memos.h"

namespace tx::memo {
namespace {

class Pixel : public DreiMemos {
protected:
    void SetUp() override {
        DreiMemos::SetUp();
        Zeilen(editor, {kT + L"Var_Wenn_Dann(1)", kT + L"begin", kT + L"  x()", kT + L"end",
                        kT + L"Pause_Intervall(5)\u007F", kT + L"Pause_Intervall(5)\u009D",
                        kT + L"Pause_Intervall(5)\u008D", kT + L"Pause_Intervall(5)\u008F", L"abc\u0090", kT + L"y()"});
        editor.SetCaretXY(0, 9);
        t = editor.GetTextRect();
        cw = editor.CharWidth();
        lh = editor.LineHeight();
    }
    int Oben(int row) const { return t.Top + row * lh; }
    int Links(int cell) const { return t.Left + cell * cw; }
    // The colours of cells [von, bis) of a row, without the row's last pixel line.
    std::vector<std::pair<COLORREF, int>> Farben(const Abzug& a, int row, int von, int bis) const {
        return a.Farben(Links(von), Oben(row), Links(bis), Oben(row) + lh - 1);
    }
    static bool Nur(const std::vector<std::pair<COLORREF, int>>& farben, std::initializer_list<COLORREF> erlaubt) {
        for (const auto& [c, n] : farben)
            if (std::find(erlaubt.begin(), erlaubt.end(), c) == erlaubt.end()) return false;
        return true;
    }
    static bool Mit(const std::vector<std::pair<COLORREF, int>>& farben, COLORREF c) {
        return std::any_of(farben.begin(), farben.end(), [&](const auto& e) { return e.first == c; });
    }
    Rect t;
    int cw = 0, lh = 0;
};

TEST_F(Pixel, CellsAreMeasuredFromTheFont) {
    ASSERT_GT(cw, 0);
    ASSERT_GT(lh, cw);
    EXPECT_EQ(t.Left, 1 + 70 + 2 + 16);  // border, gutter, margin, folding column
}

TEST_F(Pixel, LineBackgrounds) {
    const Abzug a(editor.Handle());
    EXPECT_EQ(a.Pixel(Links(30), Oben(9) + 3), 0xFABEB8u) << "active line right of its text";
    EXPECT_EQ(a.Pixel(Links(12) + 1, Oben(4) + 2), 0xDFDFDFu) << "search hit behind characters";
    EXPECT_EQ(a.Pixel(Links(12) + 1, Oben(5) + 2), 0x03DDFCu) << "mark behind characters";
    EXPECT_EQ(a.Pixel(Links(40), Oben(5) + 2), 0xFFFFFFu) << "mark: not right of the text";
}

TEST_F(Pixel, StateCharactersColourTheGlyphs) {
    const Abzug a(editor.Handle());
    const int n = static_cast<int>(kT.size()) + 18;
    const auto deaktiviert = Farben(a, 6, 0, n);
    EXPECT_TRUE(Nur(deaktiviert, {0xFFFFFF, 0x808080}));
    EXPECT_TRUE(Mit(deaktiviert, 0x808080));
    const auto kommentar = Farben(a, 7, 0, n);
    EXPECT_TRUE(Nur(kommentar, {0xFFFFFF, 0xFF0000}));
    EXPECT_TRUE(Mit(kommentar, 0xFF0000));
    // "abc" and U+0090: three cells in the comment style, the fourth plain.
    const auto abc = Farben(a, 8, 0, 3);
    EXPECT_TRUE(Nur(abc, {0xFFFFFF, 0xFF0000}));
    EXPECT_TRUE(Mit(abc, 0xFF0000));
    EXPECT_TRUE(Nur(Farben(a, 8, 3, 4), {0xFFFFFF}));
    EXPECT_TRUE(Mit(Farben(a, 8, 2, 3), 0xFF0000));
}

TEST_F(Pixel, Gutter) {
    editor.SetBreakPoint(4, true);
    editor.SetLineModified(2, true);
    editor.SetLineSaved(3, true);
    const Abzug a(editor.Handle());
    EXPECT_EQ(a.Pixel(1, Oben(0) + 5), 0x800000u) << "navy at the left";
    // "7" (line index 6) is white between x 49 and 57; nothing else in its row is white.
    int weiss = 0;
    for (int y = Oben(6); y < Oben(6) + lh; ++y)
        for (int x = 2; x < 68; ++x)
            if (a.Pixel(x, y) == 0xFFFFFF) {
                ++weiss;
                EXPECT_GE(x, 49);
                EXPECT_LT(x, 57);
            }
    EXPECT_GT(weiss, 3);
    EXPECT_EQ(a.Pixel(1 + 7, Oben(4) + 9), 0x0000FFu) << "breakpoint";
    EXPECT_EQ(a.Pixel(1 + 18, Oben(9) + 9), 0x00FF00u) << "arrow on the active line";
    EXPECT_NE(a.Pixel(1 + 18, Oben(8) + 9), 0x00FF00u);
    EXPECT_EQ(a.Pixel(67, Oben(2) + 8), 0x00FFFFu) << "modified";
    EXPECT_EQ(a.Pixel(67, Oben(3) + 8), 0x00EC00u) << "saved";
}

TEST_F(Pixel, FoldBoxShowsPlusWhenCollapsed) {
    const int m = (lh - 9) / 2;
    const int x = t.Left - 16 + 6, y = Oben(0) + m + 2;
    {
        const Abzug a(editor.Handle());
        EXPECT_EQ(a.Pixel(x, y), 0xFFFFFFu);
    }
    editor.SetExpanded(0, false);
    const Abzug a(editor.Handle());
    EXPECT_EQ(a.Pixel(x, y), 0x808080u);
}

TEST_F(Pixel, SelectedLines) {
    editor.SetSelection(0, 1, 5, 2);
    const Abzug a(editor.Handle());
    EXPECT_EQ(a.Pixel(Links(12) + 1, Oben(1) + 2), 0xFABEB8u);
    EXPECT_EQ(a.Pixel(Links(12) + 1, Oben(2) + 2), 0xFABEB8u);
    EXPECT_EQ(a.Pixel(Links(12) + 1, Oben(0) + 2), 0xFFFFFFu);
}

}  // namespace
}  // namespace tx::memo
