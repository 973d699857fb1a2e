// The mouse through the system, with a low-level mouse hook held by another process: caret,
// folds, gutter, double click, wheel, block selection, web addresses, drag and drop, scroll bars.
#include "drei_memos.h"
#include "support/maushaken_win.h"

namespace tx::memo {
namespace {

// The memo tests move the mouse as users do: with a low-level mouse hook in place.
const auto* const kHaken = ::testing::AddGlobalTestEnvironment(new test::MausHakenUmgebung);

struct Beobachter {
    int gefragt = 0;
    std::vector<POINT> abgelegt;
    void An(MemoWindow& m) {
        m.OnDragOver = [this, &m](common::DragSource* s, int, int, bool& accept) {
            ++gefragt;
            accept = s == &m;
        };
        m.OnDragDrop = [this](common::DragSource*, int x, int y) { abgelegt.push_back(POINT{x, y}); };
    }
};

class Maus : public DreiMemos {
protected:
    // A press-and-release at a cell of a memo.
    void Klick(const MemoWindow& m, POINT client) { Eingabe({Bewegen(m, client), L"ld", L"lu"}); }
    // The inspector's "bc" of "abcdefgh" selected and watched; the steps that press inside it, move
    // 10 pixels and go over the second line's second cell.
    std::vector<std::wstring> InspektorZiehenBis(Beobachter& b) {
        Zeilen(inspektor, {L"abcdefgh", L"xyz"});
        inspektor.DragDropAktiv = true;
        inspektor.SetSelection(1, 0, 3, 0);
        b.An(inspektor);
        const POINT start = Zelle(inspektor, 2, 0);
        return {Bewegen(inspektor, start), L"ld", Bewegen(inspektor, POINT{start.x + 10, start.y}),
                Bewegen(inspektor, Zelle(inspektor, 1, 1))};
    }
};

TEST_F(Maus, ClickPlacesTheCaret) {
    Zeilen(inspektor, {L"abcdef", L"ghijkl", L"mnopqr"});
    Klick(inspektor, Zelle(inspektor, 3, 1));
    EXPECT_EQ(inspektor.CurY(), 1);
    EXPECT_EQ(inspektor.CurX(), 3);
    EXPECT_EQ(GetFocus(), inspektor.Handle());
}

TEST_F(Maus, FoldClickUnlessDragAndDrop) {
    Zeilen(editor, {kT + L"Var_Wenn_Dann(1)", kT + L"begin", kT + L"  x()", kT + L"end", kT + L"y()"});
    const Rect t = editor.GetTextRect();
    const POINT box{t.Left - 10, t.Top + editor.LineHeight() / 2};
    editor.DragDropAktiv = true;
    Klick(editor, box);
    EXPECT_EQ(editor.LineToVisible(4), 4);
    editor.DragDropAktiv = false;
    Klick(editor, box);
    EXPECT_EQ(editor.LineToVisible(4), 1);
}

TEST_F(Maus, GutterClickReportsItsLine) {
    Zeilen(editor, {kT + L"a()", kT + L"b()", kT + L"c()", kT + L"d()"});
    int geklickt = -1;
    editor.OnGutterClick = [&](int line) { geklickt = line; };
    Klick(editor, POINT{20, editor.GetTextRect().Top + 2 * editor.LineHeight() + 4});
    EXPECT_EQ(geklickt, 2);
}

TEST_F(Maus, DoubleClickSelectsTheWord) {
    Zeilen(inspektor, {L"one two three"});
    Eingabe({Bewegen(inspektor, Zelle(inspektor, 4, 0)), L"2x"});
    EXPECT_EQ(inspektor.GetSelText(), L"two");
}

TEST_F(Maus, WheelNotchScrollsFiveLines) {
    std::vector<std::wstring> z;
    for (int i = 0; i < 100; ++i) z.push_back(L"line " + std::to_wstring(i));
    Zeilen(inspektor, z);
    ASSERT_TRUE(inspektor.SetFocus());
    Eingabe({Bewegen(inspektor, Zelle(inspektor, 2, 2)), L"w:-120"});
    EXPECT_EQ(inspektor.TopLine(), 5);
    Eingabe({L"w:-60", L"w:-60"});  // half notches add up
    EXPECT_EQ(inspektor.TopLine(), 10);
}

// Dragging down from a block header: the whole block at once, then nothing more inside it, then
// the line below once the pointer has left it.
TEST_F(Maus, DraggingSelectsWholeBlocksAndLeavesThemOnlyBelowTheirEnd) {
    Zeilen(editor, {kT + L"a()", kT + L"Var_Wenn_Dann(1)", kT + L"begin", kT + L"  x()", kT + L"  y()", kT + L"end",
                    kT + L"b()", kT + L"c()"});
    auto zeilen = [&] {
        return std::make_pair(std::min(editor.SelStartY(), editor.SelEndY()),
                              std::max(editor.SelStartY(), editor.SelEndY()));
    };
    // The first move after the press is not taken for selecting: a small one comes first, as a hand
    // makes it.
    const POINT druck = Zelle(editor, 3, 1);
    Eingabe({Bewegen(editor, druck), L"ld", Bewegen(editor, POINT{druck.x + 1, druck.y}),
             Bewegen(editor, Zelle(editor, 3, 2))});
    EXPECT_EQ(zeilen(), std::make_pair(1, 5));
    Eingabe({Bewegen(editor, Zelle(editor, 3, 4))});
    EXPECT_EQ(zeilen(), std::make_pair(1, 5));
    Eingabe({Bewegen(editor, Zelle(editor, 3, 6)), L"lu"});
    EXPECT_EQ(zeilen(), std::make_pair(1, 6));
}

TEST_F(Maus, PressOnAWebAddressOpensItOnce) {
    std::vector<std::wstring> geoeffnet;
    auto alt = MemoWindow::ShellOeffnen();
    MemoWindow::ShellOeffnen() = [&](HWND, const std::wstring& url) { geoeffnet.push_back(url); };
    Zeilen(inspektor, {L"see www.example.de now"});
    Klick(inspektor, Zelle(inspektor, 8, 0));
    MemoWindow::ShellOeffnen() = alt;
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_EQ(geoeffnet[0], L"http://www.example.de");
}

// ---------------------------------------------------------------- drag and drop

TEST_F(Maus, EditorDragAsksAndDropsWithoutChangingTheText) {
    Zeilen(editor, {kT + L"a()", kT + L"b()", kT + L"c()", kT + L"d()", kT + L"e()", kT + L"f()", kT + L"g()"});
    const std::wstring vorher = editor.Lines().GetText();
    editor.DragDropAktiv = true;
    editor.SetSelection(0, 1, 17, 2);
    Beobachter b;
    b.An(editor);
    POINT start = Zelle(editor, 16, 1);
    POINT weiter = start;
    weiter.y += 10;
    Eingabe({Bewegen(editor, start), L"ld", Bewegen(editor, weiter), Bewegen(editor, Zelle(editor, 16, 5)), L"lu"});
    EXPECT_GT(b.gefragt, 0);
    ASSERT_EQ(b.abgelegt.size(), 1u);
    EXPECT_EQ((b.abgelegt[0].y - editor.GetTextRect().Top) / editor.LineHeight(), 5);
    EXPECT_EQ(editor.Lines().GetText(), vorher);
}

struct InspektorDrop {
    bool strg;
    const wchar_t* text;
};

class InspektorZiehen : public Maus, public ::testing::WithParamInterface<InspektorDrop> {};

TEST_P(InspektorZiehen, MovesOrCopiesTheSelection) {
    const auto& f = GetParam();
    Beobachter b;
    std::vector<std::wstring> s = InspektorZiehenBis(b);
    if (f.strg) s.push_back(L"d:CONTROL");
    s.push_back(L"lu");
    if (f.strg) s.push_back(L"u:CONTROL");
    Eingabe(s);
    // The helper's last events may still be on their way through the display when it has ended.
    EXPECT_TRUE(PumpenBis([&] { return !b.abgelegt.empty(); }, 30000));
    EXPECT_EQ(inspektor.Lines().GetText(), f.text);
    EXPECT_EQ(b.abgelegt.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Memo, InspektorZiehen,
                         ::testing::Values(InspektorDrop{false, L"adefgh\r\nxbcyz"},
                                           InspektorDrop{true, L"abcdefgh\r\nxbcyz"}));

TEST_F(Maus, EscapeCancelsTheDrag) {
    Beobachter b;
    std::vector<std::wstring> s = InspektorZiehenBis(b);
    s.push_back(L"k:ESC");
    s.push_back(L"lu");
    Eingabe(s);
    EXPECT_GT(b.gefragt, 0);
    EXPECT_TRUE(b.abgelegt.empty());
    EXPECT_EQ(inspektor.Lines().GetText(), L"abcdefgh\r\nxyz");
}

// ---------------------------------------------------------------- scroll bars

TEST_F(Maus, PageDownMovesByTheVisibleRows) {
    std::vector<std::wstring> z(100, L"z");
    Zeilen(inspektor, z);
    const int rows = inspektor.GetVisibleCount(1);
    ASSERT_TRUE(IsWindowVisible(inspektor.VScrollBarHandle()));
    SendMessageW(inspektor.Handle(), WM_VSCROLL, SB_PAGEDOWN, reinterpret_cast<LPARAM>(inspektor.VScrollBarHandle()));
    EXPECT_EQ(inspektor.TopLine(), rows);
}

// The thumb dragged to the end of 100,000 lines shows the last page: the track position is read
// in full, not from the message's 16-bit word.
TEST_F(Maus, ThumbAtTheEndOfALongTextShowsTheLastPage) {
    std::wstring t;
    for (int i = 0; i < 100000; ++i) t += L"z\r\n";
    inspektor.Lines().SetText(t);
    const int rows = inspektor.GetVisibleCount(1);
    RECT bar{};
    GetWindowRect(inspektor.VScrollBarHandle(), &bar);
    const int x = (bar.left + bar.right) / 2;
    const int y = bar.top + GetSystemMetrics(SM_CYVSCROLL) + 3;
    Eingabe({L"m:" + std::to_wstring(x) + L"," + std::to_wstring(y), L"ld",
             L"m:" + std::to_wstring(x) + L"," + std::to_wstring((bar.top + bar.bottom) / 2),
             L"m:" + std::to_wstring(x) + L"," + std::to_wstring(bar.bottom - 3), L"lu"});
    EXPECT_EQ(inspektor.TopLine(), 100000 - rows);
}

}  // namespace
}  // namespace tx::memo
