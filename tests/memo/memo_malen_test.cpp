// The paint plan: colours of runs and state characters, selection, active line, block highlight,
// character cells; the gutter plan; colour schemes.
#include <gtest/gtest.h>

#include "memo/model/makro_memo.h"
#include "memo_test_util.h"

namespace tx::memo {
namespace {

const PaintRow* Reihe(const PaintPlan& plan, int line) {
    for (const auto& r : plan.Rows)
        if (r.Line == line) return &r;
    return nullptr;
}

const PaintPart* TeilMit(const PaintRow& r, const std::wstring& text) {
    for (const auto& p : r.Parts)
        if (p.Text.find(text) != std::wstring::npos) return &p;
    return nullptr;
}

std::wstring Gezeichnet(const PaintRow& r) {
    std::wstring t;
    for (const auto& p : r.Parts) t += p.Text;
    return t;
}

class Malen : public ::testing::Test {
protected:
    void SetUp() override {
        m.SetViewPort(&port);
        MakroMemoEinrichten(m, st, false);
    }
    void Zeilen(const std::vector<std::wstring>& zeilen) {
        std::wstring t;
        for (const auto& z : zeilen) t += z + L"\n";
        SetzeText(m, t.substr(0, t.size() - 1));
    }
    // The row of a line in a fresh paint plan, kept until the next call.
    const PaintRow& Zeile(int line) {
        plan_ = m.Paint();
        return *Reihe(plan_, line);
    }
    TQuellMemo m;
    TQuellPascalMemoStyler st;
    ZaehlPort port;
    PaintPlan plan_;
};

// In macro mode the state characters decide a line's colours and are never drawn.
TEST_F(Malen, StateCharactersColourTheirLineAndStayHidden) {
    Zeilen({L"x", kT + L"Var_Zuweisen(\u00B7X\u00B7\u201A \u2039a\u203A)\u008D",
            kT + L"Var_Zuweisen(\u00B7X\u00B7)\u008F", kT + L"Pause_Intervall(5)\u0090", L"abc\u0090"});
    const PaintPlan plan = m.Paint();
    for (const auto& p : Reihe(plan, 1)->Parts) {
        EXPECT_EQ(p.FontColor, 0x808080u) << p.Text;
        EXPECT_EQ(p.Style, 0u) << p.Text;
    }
    for (int line : {2, 3})
        for (const auto& p : Reihe(plan, line)->Parts) {
            EXPECT_EQ(p.FontColor, 0xFF0000u) << p.Text;
            EXPECT_EQ(p.Style, unsigned(fsBold)) << p.Text;
        }
    for (int line : {1, 2, 3}) {
        const std::wstring g = Gezeichnet(*Reihe(plan, line));
        for (wchar_t c : g) EXPECT_FALSE(IstZustandsZeichen(c)) << line;
    }
    // "abc" and its state character take three cells; the fourth is the row's fill.
    const PaintRow& abc = *Reihe(plan, 4);
    EXPECT_EQ(Gezeichnet(abc), L"abc");
    EXPECT_EQ(abc.FillCell, 3);
    EXPECT_EQ(abc.FillColor, 0xFFFFFFu);

    // Without macro mode the comment style stays and the state characters are drawn.
    m.Tavolex = false;
    const PaintPlan ohne = m.Paint();
    EXPECT_EQ(Gezeichnet(*Reihe(ohne, 2)).back(), L'\u008F');
    EXPECT_EQ(TeilMit(*Reihe(ohne, 2), L"Var_")->FontColor, 0xFF0000u);
}

struct HintergrundFall {
    std::wstring ende;
    bool aktiv;
    TColor teile, rest;
};

class Hintergrund : public Malen, public ::testing::WithParamInterface<HintergrundFall> {};

TEST_P(Hintergrund, MarkAndSearchHitOnlyBehindCharacters) {
    const auto& f = GetParam();
    Zeilen({L"x", L"abc" + f.ende, L"y"});
    m.SetCurY(f.aktiv ? 1 : 2);
    const PaintRow& r = Zeile(1);
    ASSERT_FALSE(r.Parts.empty());
    for (const auto& p : r.Parts) EXPECT_EQ(p.BkColor, f.teile) << p.Text;
    EXPECT_EQ(r.FillColor, f.rest);
}

INSTANTIATE_TEST_SUITE_P(Memo, Hintergrund,
                         ::testing::Values(HintergrundFall{L"\u009D", false, 0x03DDFC, 0xFFFFFF},
                                           HintergrundFall{L"\u009D\u007F", false, 0x03DDFC, 0xFFFFFF},
                                           HintergrundFall{L"\u007F", false, 0xDFDFDF, 0xFFFFFF},
                                           HintergrundFall{L"\u009D", true, 0xFABEB8, 0xFABEB8}));

// The selection is split by columns, hidden characters included; only the drawn characters take cells.
TEST_F(Malen, SelectionEndingAfterAHiddenCharacter) {
    m.SelectFullLine = false;
    Zeilen({L"ab\u0081cd", L"x"});
    m.SetCurY(1);
    m.SetSelection(0, 0, 4, 0);
    const PaintRow& r = Zeile(0);
    const PaintPart* sel = TeilMit(r, L"abc");
    ASSERT_NE(sel, nullptr);
    EXPECT_EQ(sel->Cell, 0);
    EXPECT_EQ(sel->BkColor, 0xFABEB8u);
    const PaintPart* nach = TeilMit(r, L"d");
    ASSERT_NE(nach, nullptr);
    EXPECT_EQ(nach->Cell, 3);
    EXPECT_EQ(nach->BkColor, 0xFFFFFFu);
}

TEST_F(Malen, FullLineSelectionColoursTheWholeLine) {
    Zeilen({L"abcdef", L"x"});
    m.SetCurY(1);
    m.SetSelection(2, 0, 3, 0);
    for (const auto& p : Zeile(0).Parts) EXPECT_EQ(p.BkColor, 0xFABEB8u) << p.Text;
    m.SelectFullLine = false;
    const PaintRow& r = Zeile(0);
    EXPECT_EQ(TeilMit(r, L"ab")->BkColor, 0xFFFFFFu);
    EXPECT_EQ(TeilMit(r, L"c")->BkColor, 0xFABEB8u);
}

// HideSelection hides the selection of a memo without focus, unless its find dialog is open.
TEST_F(Malen, HiddenSelectionWithoutFocus) {
    Zeilen({L"abcdef", L"x"});
    m.SetCurY(1);
    m.SetSelection(0, 0, 3, 0);
    m.SetHideSelection(true);
    struct {
        bool focus, dialog;
        TColor bk;
    } const faelle[] = {{false, false, 0xFFFFFF}, {true, false, 0xFABEB8}, {false, true, 0xFABEB8}};
    for (const auto& f : faelle) {
        port.focused = f.focus;
        m.FindDialogOpen = f.dialog;
        EXPECT_EQ(Zeile(0).Parts.front().BkColor, f.bk) << f.focus << f.dialog;
    }
}

// The debugger's memo: the run that begins with the block's "end" is drawn on the selection
// background, the rest of the active line on the active line colour; both block words underlined.
TEST(MemoMalen, DebuggerBlockEndOnTheActiveLine) {
    TQuellMemo m;
    TQuellPascalMemoStyler st;
    ZaehlPort port;
    m.SetViewPort(&port);
    MakroMemoEinrichten(m, st, true);
    SetzeText(m, kT + L"Var_Wenn_Dann(1)\n" + kT + L"begin\n" + kT + L"  x()\n" + kT + L"end\n" + kT + L"y()");
    m.SetCurY(3);
    ASSERT_EQ(m.ActiveLine(), 3);
    ASSERT_EQ(m.BlockEndHighlight().Line, 3);
    ASSERT_EQ(m.BlockStartHighlight().Line, 1);
    const PaintPlan plan = m.Paint();
    const PaintRow& r = *Reihe(plan, 3);
    EXPECT_EQ(TeilMit(r, L"end")->BkColor, 0xFFFFFFu);
    EXPECT_EQ(TeilMit(r, L"[0000000000]")->BkColor, 0xFABEB8u);
    EXPECT_EQ(r.FillColor, 0xFABEB8u);
    for (const PaintRow* z : {Reihe(plan, 1), Reihe(plan, 3)}) {
        ASSERT_EQ(z->Underlines.size(), 1u);
        EXPECT_EQ(z->Underlines[0].FromCell, 14);
        EXPECT_EQ(z->Underlines[0].Color, 0x0000FFu);
    }
    // With the caret on "begin" that word keeps the active line's colour: only the end is marked.
    m.SetCurY(1);
    const PaintPlan oben = m.Paint();
    for (const auto& p : Reihe(oben, 1)->Parts) EXPECT_EQ(p.BkColor, 0xFABEB8u) << p.Text;
}

// Block highlight: the innermost block around the caret, or the block whose begin or end line holds
// it; nothing while one side is out of view.
struct BlockFall {
    int caret;
    int start, ende;  // lines of the highlighted begin and end, -1 none
};

class BlockHervorhebung : public Malen, public ::testing::WithParamInterface<BlockFall> {};

TEST_P(BlockHervorhebung, InnermostBlock) {
    const auto& f = GetParam();
    std::vector<std::wstring> z = {kT + L"Wiederholungen(2)",
                                   kT + L"begin",
                                   kT + L"  Var_Wenn_Dann(1)",
                                   kT + L"  begin",
                                   kT + L"    x()",
                                   kT + L"  end",
                                   kT + L"  y()",
                                   kT + L"end",
                                   kT + L"Wiederholungen(3)",
                                   kT + L"begin"};
    for (int i = 0; i < 30; ++i) z.push_back(kT + L"  z()");
    z.push_back(kT + L"end");
    Zeilen(z);
    int meldungen = 0;
    m.OnCursorChange = [&] { ++meldungen; };
    m.SetCurY(f.caret);
    EXPECT_EQ(m.BlockStartHighlight().Line, f.start);
    EXPECT_EQ(m.BlockEndHighlight().Line, f.ende);
    EXPECT_GE(meldungen, 1);
}

INSTANTIATE_TEST_SUITE_P(Memo, BlockHervorhebung,
                         ::testing::Values(BlockFall{4, 3, 5}, BlockFall{6, 1, 7}, BlockFall{3, 3, 5},
                                           BlockFall{5, 3, 5}, BlockFall{7, 1, 7}, BlockFall{1, 1, 7},
                                           BlockFall{9, -1, -1}));

TEST_F(Malen, BlockUnderlineFollowsHorizontalScrolling) {
    Zeilen({kT + L"Var_Wenn_Dann(1)", kT + L"begin", kT + L"  x()", kT + L"end"});
    m.SetCurY(2);
    m.SetLeftCol(3);
    const PaintPlan plan = m.Paint();
    EXPECT_EQ(Reihe(plan, 1)->Underlines.at(0).FromCell, 11);
    EXPECT_EQ(Reihe(plan, 3)->Underlines.at(0).ToCell, 14);
    EXPECT_EQ(TeilMit(*Reihe(plan, 3), L"end")->Cell, 11);
}

// A style index that no longer exists colours the run in the memo's font on its background.
TEST_F(Malen, UnknownStyleIndexFallsBackToTheMemoFont) {
    Zeilen({kT + L"\u2039open", L"still open"});
    ASSERT_TRUE(m.GetLineStartState(1).InBracket);
    st.AllStyles.resize(2);  // the bracket style the state names is gone
    const PaintRow& r = Zeile(1);
    for (const auto& p : r.Parts) {
        EXPECT_EQ(p.FontColor, 0x000000u);
        EXPECT_EQ(p.BkColor, 0xFFFFFFu);
    }
}

// "WiedergabeBlock" + U+0081 + "(1)": the state character takes no cell, for the painter, the caret
// and the mouse alike.
TEST_F(Malen, HiddenCharacterTakesNoCell) {
    Zeilen({L"WiedergabeBlock\u0081(1)", L"x"});
    const PaintRow& r = Zeile(0);
    EXPECT_EQ(TeilMit(r, L"(")->Cell, 15);
    m.SetCaretXY(17, 0);
    int x = 0, y = 0;
    m.CaretPoint(x, y);
    const Rect t = m.GetTextRect();
    EXPECT_EQ(x, t.Left + 16 * port.CharWidth());
    m.SetCaretXY(0, 1);
    m.MouseDown(TMouseButton::mbLeft, ssLeft, t.Left + 16 * port.CharWidth() + 2, t.Top + 3);
    EXPECT_EQ(m.CurY(), 0);
    EXPECT_EQ(m.CurX(), 17);
    EXPECT_EQ(m.ColumnToCell(0, 17), 16);
    EXPECT_EQ(m.CellToColumn(0, 15), 16);
}

// ---------------------------------------------------------------- gutter

class Rinne : public Malen {
protected:
    void SetUp() override {
        Malen::SetUp();
        std::wstring t;
        for (int i = 0; i < 1200; ++i) t += L"z\n";
        SetzeText(m, t);
    }
    const GutterCell* Zelle(int line) {
        plan = m.PaintGutter();
        for (const auto& c : plan.Cells)
            if (c.Line == line) return &c;
        return nullptr;
    }
    GutterPlan plan;
};

TEST_F(Rinne, NumbersMoveLeftAsTheyGrow) {
    struct {
        int top, line, x;
        const wchar_t* text;
    } const faelle[] = {{0, 6, 49, L"7"}, {11, 11, 41, L"12"}, {99, 99, 33, L"100"}, {999, 999, 25, L"1000"}};
    for (const auto& f : faelle) {
        m.SetTopLine(f.top);
        const GutterCell* c = Zelle(f.line);
        ASSERT_NE(c, nullptr) << f.line;
        EXPECT_EQ(c->Number, f.text);
        EXPECT_EQ(c->NumberX, f.x);
    }
}

// A marker moves the breakpoint and the arrow right; the number stays whole inside the gutter, right
// of them, also without an image.
TEST_F(Rinne, BesideAMarkerTheNumberStaysWholeRightOfBreakpointAndArrow) {
    struct {
        int top, line, bild, x;
    } const faelle[] = {{0, 6, 0, 49}, {0, 7, -1, 49}, {11, 11, 0, 41}, {99, 99, 0, 40}, {999, 999, 0, 40}};
    for (const auto& f : faelle) {
        m.MarkerList.Markers.AddMarker(f.line, f.bild, L"Marker");
        m.SetTopLine(f.top);
        const GutterCell c = *Zelle(f.line);
        EXPECT_TRUE(c.Marker) << f.line;
        EXPECT_EQ(c.ImageIndex, f.bild) << f.line;
        EXPECT_EQ(c.X, plan.Left + 16) << f.line;
        EXPECT_EQ(c.NumberX, f.x) << f.line;
        // The arrow ends at X + 21.
        EXPECT_GE(c.NumberX, c.X + 22) << f.line;
    }
    m.SetTopLine(0);
    EXPECT_EQ(Zelle(8)->NumberX, 49);
}

TEST_F(Rinne, BarsBreakpointAndArrow) {
    m.SetLineModified(1, true);
    m.SetLineSaved(1, true);
    m.SetLineSaved(2, true);
    m.SetBreakPoint(4, true);
    m.SetCurY(5);
    EXPECT_EQ(Zelle(1)->BarColor, 0x00FFFFu);  // modified beats saved
    EXPECT_EQ(Zelle(2)->BarColor, 0x00EC00u);
    EXPECT_EQ(Zelle(3)->BarColor, clNone);
    EXPECT_TRUE(Zelle(4)->Breakpoint);
    EXPECT_FALSE(Zelle(3)->Breakpoint);
    for (int line = 0; line < 8; ++line) EXPECT_EQ(Zelle(line)->Arrow, line == 5) << line;
}

TEST_F(Rinne, GradientRunsFromNavyToTheActiveLineColourIn48Bands) {
    plan = m.PaintGutter();
    ASSERT_EQ(plan.Bands.size(), 48u);
    EXPECT_EQ(plan.Bands.front().Color, 0x800000u);
    EXPECT_EQ(plan.Bands.back().Color, 0xFABEB8u);
    EXPECT_EQ(plan.Bands.front().Left, plan.Left);
    EXPECT_EQ(plan.Bands.back().Right, plan.Left + plan.Width - 1);
    EXPECT_EQ(plan.Width, 70);
    m.Gutter.GutterColorTo = clNone;
    plan = m.PaintGutter();
    EXPECT_FALSE(plan.Gradient);
    EXPECT_EQ(plan.Color, 0x800000u);
}

struct SchemaFall {
    int index;
    TColor von, bis, rand;
};

class FarbSchema : public ::testing::TestWithParam<SchemaFall> {};

TEST_P(FarbSchema, GutterAndBorder) {
    const auto& f = GetParam();
    TQuellMemo m;
    m.Gutter.GutterColor = 1;
    m.Gutter.GutterColorTo = 2;
    m.SetBorderColor(0x123456);
    m.SetColorScheme(f.index);
    EXPECT_EQ(m.Gutter.GutterColor, f.von);
    EXPECT_EQ(m.Gutter.GutterColorTo, f.bis);
    EXPECT_EQ(m.BorderColor(), f.rand);
    EXPECT_EQ(m.Gutter.BorderColor, f.rand);
}

INSTANTIATE_TEST_SUITE_P(
    Memo, FarbSchema,
    ::testing::Values(SchemaFall{0, 0xFCE1CB, 0xE0A57D, 0x962D00}, SchemaFall{1, 0xECE2E1, 0xB39698, 0x947C7C},
                      SchemaFall{2, 0xCFF0EA, 0x8CC0B1, 0x588060}, SchemaFall{3, 0xFFFFFF, 0xCCD4D8, 0x808080},
                      SchemaFall{4, 0xFFEFE3, 0xFFD2AF, 0xFFD2AF}, SchemaFall{5, 0xF2F1F0, 0xC9C2BD, 0x5C534C},
                      SchemaFall{6, clBtnFace, clBtnFace, 0x000000}, SchemaFall{7, 0xA8C0C0, 0xF5F9FA, 0x962D00},
                      SchemaFall{9, 0xF8F7F6, 0xE8E0DB, 0x74706F}, SchemaFall{8, 1, 2, 0x123456},
                      SchemaFall{10, 1, 2, 0x123456}, SchemaFall{-1, 1, 2, 0x123456}));

TEST(MemoMalen, VersionIsFixed) {
    EXPECT_EQ(TQuellCustomMemo::Version(), L"2.1.7.10");
    EXPECT_EQ(TQuellCustomMemo::GetVersionString(), L"2.1.7.10 Mar, 2009");
}

struct ThemenFall {
    std::wstring name;
    TColor von, bis;
};

class MemoThemenFarben : public ::testing::TestWithParam<ThemenFall> {};

TEST_P(MemoThemenFarben, GutterTakesTheColoursOfTheStyle) {
    TQuellMemo m;
    m.Gutter.GutterColor = m.Gutter.GutterColorTo = 0x123456;
    m.ApplyThemeColors(GetParam().name);
    EXPECT_EQ(m.Gutter.GutterColor, GetParam().von);
    EXPECT_EQ(m.Gutter.GutterColorTo, GetParam().bis);
}

INSTANTIATE_TEST_SUITE_P(Memo, MemoThemenFarben,
                         ::testing::Values(ThemenFall{L"NormalColor", 0xE0A57D, 0xFCE1CB},
                                           ThemenFall{L"HomeStead", 0x8CC0B1, 0xCFF0EA},
                                           ThemenFall{L"Metallic", 0xB39698, 0xECE2E1},
                                           ThemenFall{L"", 0xFFFFFF, clBtnFace},
                                           ThemenFall{L"Blue", 0xFFFFFF, clBtnFace}));

}  // namespace
}  // namespace tx::memo
