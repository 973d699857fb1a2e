// Mouse rules, drag and drop, wheel and scroll bars, parameter hints and the built-in menu.
#include <gtest/gtest.h>

#include "memo/model/makro_memo.h"
#include "memo_test_util.h"

namespace tx::memo {
namespace {

class Maus : public ::testing::Test {
protected:
    void SetUp() override { m.SetViewPort(&port); }
    void Zeilen(const std::vector<std::wstring>& zeilen) {
        std::wstring t;
        for (const auto& z : zeilen) t += z + L"\n";
        SetzeText(m, t.substr(0, t.size() - 1));
    }
    // Client point of a cell (column relative to the view, row from the top line).
    int X(int cell) { return m.GetTextRect().Left + cell * port.CharWidth() + 2; }
    int Y(int row) { return m.GetTextRect().Top + row * port.LineHeight() + 3; }
    MausAntwort Druck(int cell, int row, unsigned shift = 0) {
        return m.MouseDown(TMouseButton::mbLeft, shift | ssLeft, X(cell), Y(row));
    }
    TQuellMemo m;
    TQuellPascalMemoStyler st;
    ZaehlPort port;
};

TEST_F(Maus, ShiftPressSnapsToTheWholeBlockInMacroMode) {
    MakroMemoEinrichten(m, st, false);
    Zeilen({kT + L"a()", kT + L"Var_Wenn_Dann(1)", kT + L"begin", kT + L"  x()", kT + L"end", kT + L"y()"});
    Druck(3, 5);
    m.MouseUp(TMouseButton::mbLeft, 0, X(3), Y(5));
    Druck(3, 3, ssShift);
    EXPECT_EQ(std::min(m.SelStartY(), m.SelEndY()), 1);
    EXPECT_EQ(std::max(m.SelStartY(), m.SelEndY()), 5);
}

// With DragDropAktiv a press inside the selection, both ends included, arms a drag instead of
// moving the caret; with whole-line selections anywhere on the selected lines.
TEST_F(Maus, PressInsideTheSelectionArmsADrag) {
    m.DragDropAktiv = true;
    Zeilen({L"abcdefgh", L"ijklmnop", L"qrstuvwx"});
    struct {
        int cell, row;
        bool armed;
    } const faelle[] = {{2, 0, true}, {5, 0, true}, {6, 0, false}, {1, 0, false}, {3, 1, false}};
    for (const auto& f : faelle) {
        m.SetCaretXY(0, 2);
        m.SetSelection(2, 0, 5, 0);
        Druck(f.cell, f.row);
        EXPECT_EQ(m.DragArmed(), f.armed) << f.cell << "," << f.row;
        if (f.armed) {
            EXPECT_EQ(m.CurY(), 2);
            EXPECT_TRUE(m.HasSelection());
        } else {
            EXPECT_EQ(m.CurY(), f.row);
        }
        m.MouseUp(TMouseButton::mbLeft, 0, X(f.cell), Y(f.row));
    }
    // Whole lines 0 and 1 selected, as Shift+Down leaves them: column 0 of the first one arms too.
    m.SelectFullLine = true;
    m.SetCaretXY(0, 0);
    Tasten(m, L"<S-Down>");
    ASSERT_TRUE(m.HasSelection());
    Druck(0, 0);
    EXPECT_TRUE(m.DragArmed());
}

TEST_F(Maus, ReleaseWithoutMovingPlacesTheCaret) {
    m.DragDropAktiv = true;
    Zeilen({L"abcdefgh", L"x"});
    m.SetSelection(1, 0, 6, 0);
    Druck(3, 0);
    ASSERT_TRUE(m.DragArmed());
    m.MouseUp(TMouseButton::mbLeft, 0, X(3), Y(0));
    EXPECT_FALSE(m.HasSelection());
    EXPECT_EQ(m.CurX(), 3);
    // A move starts the drag; the release does not place the caret then.
    m.SetSelection(1, 0, 6, 0);
    Druck(3, 0);
    EXPECT_FALSE(m.MouseMove(ssLeft, X(3), Y(0)).DragBeginnen);  // the move right after the press
    EXPECT_TRUE(m.MouseMove(ssLeft, X(4), Y(0)).DragBeginnen);
}

TEST_F(Maus, FoldColumnTogglesUnlessDragDropIsOn) {
    MakroMemoEinrichten(m, st, false);
    Zeilen({kT + L"Var_Wenn_Dann(1)", kT + L"begin", kT + L"  x()", kT + L"end", kT + L"y()"});
    const int x = m.GetTextRect().Left - 10;
    m.DragDropAktiv = true;
    m.MouseDown(TMouseButton::mbLeft, ssLeft, x, Y(0));
    EXPECT_EQ(m.LineToVisible(4), 4);
    m.DragDropAktiv = false;
    m.MouseDown(TMouseButton::mbLeft, ssLeft, x, Y(0));
    EXPECT_EQ(m.LineToVisible(4), 1);
    EXPECT_EQ(m.TopLine(), 0);
}

TEST_F(Maus, GutterClickGoesToTheHandlerOrMovesTheCaret) {
    Zeilen({L"a", L"b", L"c", L"d"});
    m.MouseDown(TMouseButton::mbLeft, ssLeft, 5, Y(2));
    EXPECT_EQ(m.CurY(), 2);
    int geklickt = -1, rechts = -1;
    m.OnGutterClick = [&](int line) { geklickt = line; };
    m.OnGutterRightClick = [&](int line) { rechts = line; };
    m.MouseDown(TMouseButton::mbLeft, ssLeft, 5, Y(3));
    m.MouseDown(TMouseButton::mbRight, 0, 5, Y(1));
    EXPECT_EQ(geklickt, 3);
    EXPECT_EQ(rechts, 1);
    EXPECT_EQ(m.CurY(), 2);
    geklickt = -1;
    m.MouseDown(TMouseButton::mbLeft, ssLeft, 5, Y(7));  // below the text
    EXPECT_EQ(geklickt, -1);
}

TEST_F(Maus, DoubleClickSelectsTheWordUnderThePress) {
    Zeilen({L"one two  three"});
    for (int cell : {4, 6}) {
        m.SetCaretXY(0, 0);
        Druck(cell, 0);
        m.SelectWordAtCaret(X(cell), Y(0));
        EXPECT_EQ(m.GetSelText(), L"two") << cell;
    }
    m.SetCaretXY(0, 0);
    Druck(8, 0);
    m.SelectWordAtCaret(X(8), Y(0));
    EXPECT_FALSE(m.HasSelection());
}

TEST_F(Maus, WheelScrollsFiveRowsAndStopsAtTheEnd) {
    std::vector<std::wstring> z;
    for (int i = 0; i < 100; ++i) z.push_back(L"line " + std::to_wstring(i));
    Zeilen(z);
    ASSERT_EQ(m.GetVisibleCount(1), 10);
    m.MouseWheel(-1);
    EXPECT_EQ(m.TopLine(), 5);
    EXPECT_EQ(m.VScroll().Pos, 5);
    m.MouseWheel(1);
    EXPECT_EQ(m.TopLine(), 0);
    m.ScrollBarScroll(true, sb::ThumbTrack, 88);
    m.MouseWheel(-1);
    EXPECT_EQ(m.TopLine(), 90);  // the text ends two rows below the view's last row
    m.SetTopLine(95);
    ASSERT_EQ(m.TopLine(), 95);
    m.MouseWheel(-1);
    EXPECT_EQ(m.TopLine(), 90);  // a view past the end moves back up
}

TEST_F(Maus, ScrollBarPagesAndThumbStopAtTheLastPage) {
    std::vector<std::wstring> z;
    for (int i = 0; i < 100000; ++i) z.push_back(L"z");
    Zeilen(z);
    m.ScrollBarScroll(true, sb::PageDown, 0);
    EXPECT_EQ(m.TopLine(), 10);
    m.ScrollBarScroll(true, sb::ThumbTrack, 99995);
    EXPECT_EQ(m.TopLine(), 99990);
    EXPECT_EQ(m.VScroll().Pos, 99990);
}

TEST_F(Maus, ScrollHintShowsTheRowWhileTheThumbIsTracked) {
    Zeilen(std::vector<std::wstring>(100, L"z"));
    struct Schritt {
        int code, pos;
        std::wstring hint;
    };
    const auto spielen = [&](const std::vector<Schritt>& schritte) {
        for (const Schritt& s : schritte) {
            m.ScrollBarScroll(true, s.code, s.pos);
            EXPECT_EQ(m.ScrollHintText(), s.hint) << s.code << " " << s.pos;
        }
    };
    // Switched off, as in the program's memos: no hint at all.
    spielen({{sb::ThumbTrack, 40, L""}, {sb::EndScroll, 0, L""}});
    m.ScrollHint = true;
    spielen({{sb::ThumbTrack, 0, L"Row : 1"},
             {sb::ThumbTrack, 41, L"Row : 42"},
             {sb::PageDown, 0, L"Row : 42"},
             {sb::EndScroll, 0, L""},
             {sb::LineDown, 0, L""}});
    m.OnScrollHint = [](std::wstring& text) { text = L"Zeile " + text.substr(6); };
    spielen({{sb::ThumbTrack, 9, L"Zeile 10"}, {sb::EndScroll, 0, L""}});
    EXPECT_EQ(m.TopLine(), 9);
}

TEST_F(Maus, PressOnAWebAddressAsksToOpenIt) {
    Zeilen({L"see www.example.de or https://x.de/a now"});
    EXPECT_EQ(Druck(6, 0).Url, L"http://www.example.de");
    EXPECT_EQ(Druck(25, 0).Url, L"https://x.de/a");
    EXPECT_EQ(Druck(1, 0).Url, L"");
    std::wstring gemeldet;
    m.OnURLClick = [&](const std::wstring& url) { gemeldet = url; };
    EXPECT_EQ(Druck(6, 0).Url, L"");
    EXPECT_EQ(gemeldet, L"www.example.de");
    m.MouseMove(0, X(7), Y(0));  // the move right after a press is ignored
    m.MouseMove(0, X(7), Y(0));
    EXPECT_EQ(m.CursorAt(X(7), Y(0)), TCursor::crHandPoint);
    m.MouseMove(0, X(1), Y(0));
    EXPECT_EQ(m.CursorAt(X(1), Y(0)), TCursor::crIBeam);
}

// Dropping its own selection: outside macro mode the memo moves (or with Ctrl copies) the text,
// mapping the drop point first; a move onto the selection itself moves nothing. In macro mode only
// OnDragDrop hears of it.
struct DropFall {
    bool makro, copy;
    int cell;
    std::wstring text;
};

class Ablegen : public Maus, public ::testing::WithParamInterface<DropFall> {};

TEST_P(Ablegen, OwnSelection) {
    const auto& f = GetParam();
    m.Tavolex = f.makro;
    Zeilen({L"abcdefgh"});
    m.SetSelection(1, 0, 3, 0);
    int gemeldet = 0;
    m.OnDragDrop = [&](common::DragSource* s, int, int) { gemeldet += s == &m; };
    m.DragDrop(&m, X(f.cell), Y(0), f.copy);
    EXPECT_EQ(Text(m), f.text);
    EXPECT_EQ(gemeldet, 1);
}

INSTANTIATE_TEST_SUITE_P(Memo, Ablegen,
                         ::testing::Values(DropFall{false, false, 6, L"adefbcgh"},
                                           DropFall{false, true, 6, L"abcdefbcgh"},
                                           DropFall{false, false, 2, L"abcdefgh"},
                                           DropFall{false, false, 0, L"bcadefgh"},
                                           DropFall{true, false, 6, L"abcdefgh"}));

TEST_F(Maus, DragOverAcceptsOnlyThroughItsHandler) {
    EXPECT_FALSE(m.DragOver(&m, 10, 10));
    m.OnDragOver = [](common::DragSource*, int, int y, bool& accept) { accept = y > 20; };
    EXPECT_FALSE(m.DragOver(&m, 10, 10));
    EXPECT_TRUE(m.DragOver(&m, 10, 30));
}

TEST_F(Maus, ContextMenuStates) {
    std::wstring ablage;
    m.ClipboardHasText = [&] { return !ablage.empty(); };
    m.ClipboardSetText = [&](const std::wstring& t) { ablage = t; };
    Zeilen({L"abc"});
    auto an = [&](int id) {
        for (const auto& e : m.ContextMenuItems())
            if (e.Id == id && !e.Text.empty()) return e.Enabled;
        return false;
    };
    EXPECT_FALSE(an(1));
    EXPECT_FALSE(an(3));
    EXPECT_TRUE(an(4));
    m.SetSelection(0, 0, 2, 0);
    EXPECT_TRUE(an(1));
    m.DoMenuCommand(2);
    EXPECT_EQ(ablage, L"ab");
    EXPECT_EQ(Text(m), L"c");
    EXPECT_TRUE(an(5));
    EXPECT_TRUE(an(3));
    m.DoMenuCommand(5);
    EXPECT_EQ(Text(m), L"abc");
    EXPECT_EQ(m.ContextMenuItems()[1].Id, 6);
    m.SetReadOnly(true);
    EXPECT_FALSE(an(3));
    EXPECT_EQ(m.ContextMenuItems()[1].Id, 5);
}

// ---------------------------------------------------------------- parameter hints

class HinweisFenster : public Maus {
protected:
    void SetUp() override {
        Maus::SetUp();
        MakroMemoEinrichten(m, st, false);
        m.SetReadOnly(false);
        st.HintParameter.Parameters = {L"Pause_Intervall(Intervall\u201A Einheit);"};
    }
    // Types a text at the end of line 0, as keys.
    void Tippen(const std::wstring& text) {
        m.SetCaretXY(static_cast<int>(m.Lines().Get(0).size()), 0);
        Tasten(m, text);
    }
};

TEST_F(HinweisFenster, FollowsTheCaretThroughTheArguments) {
    port.width = 1000;
    Zeilen({kT, L"x"});
    Tippen(L"Pause_Intervall(");
    ASSERT_TRUE(m.Hint().Visible);
    EXPECT_EQ(m.Hint().Texte.Current, L"Intervall\u201A");
    EXPECT_EQ(m.Hint().Top, port.LineHeight());  // below the caret row
    EXPECT_EQ(m.Hint().Left, 70 + (14 + 16) * port.CharWidth());
    port.width = 400;  // passing the memo's right edge: it ends 50 pixels before it
    m.ShowHintParameter();
    EXPECT_EQ(m.Hint().Left, 400 - m.Hint().Groesse.Width - 50);
    const int gen = m.Hint().Generation;
    Tasten(m, L"500\u201A ");
    EXPECT_EQ(m.Hint().Texte.Before, L"Intervall\u201A");
    EXPECT_EQ(m.Hint().Texte.Current, L" Einheit");
    EXPECT_GT(m.Hint().Generation, gen);
    Tasten(m, L")");
    EXPECT_FALSE(m.Hint().Visible);
}

TEST_F(HinweisFenster, AboveTheCodeAndHiddenOffView) {
    std::vector<std::wstring> z(30, L"x");
    z[5] = kT + L"Pause_Intervall(";
    Zeilen(z);
    m.AutoHintParameterPosition = HintPosition::hpAboveCode;
    m.SetTopLine(3);
    m.SetCaretXY(static_cast<int>(z[5].size()), 5);
    m.ShowHintParameter();
    ASSERT_TRUE(m.Hint().Visible);
    EXPECT_EQ(m.Hint().Top, port.LineHeight());  // row 2, one row above it
    m.SetTopLine(20);
    m.ShowHintParameter();
    EXPECT_FALSE(m.Hint().Visible);
}

TEST_F(HinweisFenster, LineChangeAndTimerHideIt) {
    Zeilen({kT, L"x"});
    Tippen(L"Pause_Intervall(");
    ASSERT_TRUE(m.Hint().Visible);
    Tasten(m, L"<Down>");
    EXPECT_FALSE(m.Hint().Visible);
    Tippen(L"");
    m.ShowHintParameter();
    ASSERT_TRUE(m.Hint().Visible);
    m.HintTimer();
    EXPECT_FALSE(m.Hint().Visible);
    m.AutoHintParameters = TAutoHintParameters::hpNone;
    Tasten(m, L"<C-S-Space>");
    EXPECT_FALSE(m.Hint().Visible);
}

// Width and height by the bold part; a memo narrower than the text plus 100 pixels gets a
// multi-line window as wide as the memo minus 100.
TEST_F(HinweisFenster, WindowSizeByBoldPartAndMultiLine) {
    HintTexte t{L"Aaaa\u201A", L" Bb\u201A", L" Cc", 0};
    const int cw = port.CharWidth();
    for (int bold = 0; bold <= 3; ++bold) {
        t.BoldPart = bold;
        const HintGroesse g = m.HintWindowSize(t);
        EXPECT_EQ(g.Width, (12 + 2) * cw + 2 * cw + 1 + 7) << bold;  // both measured with their "‚ "
        EXPECT_FALSE(g.MultiLine);
    }
    port.width = 250;
    t = HintTexte{L"", L"Fenster_Suchen_Standard\u201A", L" Titel\u201A Klasse\u201A Index\u201A Variable", 2};
    const HintGroesse g = m.HintWindowSize(t);
    EXPECT_TRUE(g.MultiLine);
    EXPECT_EQ(g.Width, 150);
    EXPECT_EQ(g.Height, (port.LineHeight() - 1 + 5) * 4);  // 480 pixels in rows of 150
}

}  // namespace
}  // namespace tx::memo
