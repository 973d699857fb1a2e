/*
 * Tests the memo's line storage and what hangs on line numbers: bookmarks, markers, breakpoints,
 * caret, top line and attached documents. Many tests change lines and check that these still point
 * at the same text. Batch operations are compared with the same work done one line at a time, as
 * for InsertRuns, LinesInserted and the gap buffer, which is run against a plain vector. Others
 * pin down limits: positions outside the text, an empty memo, a view without metrics.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "memo/model/memo_source.h"
#include "memo_test_util.h"

namespace tx::memo {
namespace {

std::wstring Zeilen(int n) {
    std::wstring t;
    for (int i = 0; i < n; ++i) t += L"line " + std::to_wstring(i) + (i + 1 < n ? L"\n" : L"");
    return t;
}

TEST(MemoZeilen, TabsBecomeBlanksAndAddSplitsAtCarriageReturns) {
    TQuellMemo m;
    m.Lines().Put(0, L"a\tb");
    // The tab stands at column 1 and still becomes four blanks, so it does not fill up to a tab
    // stop.
    EXPECT_EQ(m.Lines().Get(0), L"a    b");
    m.Lines().Clear();
    // Only \r separates lines in Add; \n is dropped, which makes "p\nq" one line. The count of 3
    // also shows that Clear leaves no empty line behind.
    m.Lines().Add(L"x\r\ny");
    m.Lines().Add(L"p\nq");
    ASSERT_EQ(m.Lines().Count(), 3);
    EXPECT_EQ(m.Lines().Get(0), L"x");
    EXPECT_EQ(m.Lines().Get(1), L"y");
    EXPECT_EQ(m.Lines().Get(2), L"pq");
}

TEST(MemoZeilen, TextStampChangesWithEveryTextChangeOnly) {
    TQuellMemo m, n;
    m.Lines().SetText(L"a\r\nb");
    n.Lines().SetText(L"a\r\nb");
    // Equal texts in two memos have different stamps, so a stamp tells apart memos as well as
    // versions of one text.
    EXPECT_NE(m.Lines().TextStamp(), n.Lines().TextStamp());
    auto& z = m.Lines();
    const auto aendert = [&](const char* was, const std::function<void()>& f) {
        const auto vorher = z.TextStamp();
        f();
        EXPECT_NE(z.TextStamp(), vorher) << was;
    };
    aendert("Put", [&] { z.Put(1, L"c"); });
    aendert("Insert", [&] { z.Insert(0, L"d"); });
    aendert("Delete", [&] { z.Delete(0); });
    aendert("PlainPut", [&] { z.PlainPut(0, L"e"); });
    aendert("Clear", [&] { z.Clear(); });
    z.Add(L"f");
    const auto stempel = z.TextStamp();
    z.EnsureProp(0);
    // Column 0 needs no padding. A column past the line's end could add blanks and so change the
    // text.
    m.SetCaretXY(0, 0);
    EXPECT_EQ(z.TextStamp(), stempel);
}

TEST(MemoZeilen, FlagSetterRepaintsOnceAndKeepsChangeHandler) {
    TQuellMemo m;
    ZaehlPort port;
    m.SetViewPort(&port);
    SetzeText(m, Zeilen(8));
    int changes = 0;
    m.OnChange = [&] { ++changes; };
    // Loading the text may have repainted already, so the count starts here. Setting the same flag
    // twice must then repaint once.
    port.invalidates = 0;
    m.SetLineModified(5, true);
    m.SetLineModified(5, true);
    EXPECT_EQ(port.invalidates, 1);
    EXPECT_EQ(changes, 0);
    m.Lines().Put(2, L"neu");
    EXPECT_EQ(changes, 1);
    // The flag belongs to its line and outlasts a Put on another one.
    EXPECT_TRUE(m.GetLineModified(5));
    m.SetLineModified(99, true);  // beyond the text: nothing
    EXPECT_FALSE(m.GetLineModified(99));
}

TEST(MemoZeilen, BreakpointsOutsideTheTextAreIgnored) {
    TQuellMemo m;
    SetzeText(m, Zeilen(5));
    // With five lines the last valid one is 4; 5 is the first outside. These calls must not extend
    // the text either, hence the check of the count.
    for (int line : {-1, 5, 99}) m.SetBreakPoint(line, true);
    m.SetBreakPoint(2, true);
    EXPECT_EQ(m.Lines().Count(), 5);
    EXPECT_TRUE(m.GetBreakPoint(2));
    EXPECT_FALSE(m.GetBreakPoint(5));
    m.ClearBreakPoints();
    EXPECT_FALSE(m.GetBreakPoint(2));
}

struct LoeschFall {
    int lines, caretX, caretY, deleteLine;
    int expX, expY, expCount;
};

class ZeileLoeschen : public ::testing::TestWithParam<LoeschFall> {};

TEST_P(ZeileLoeschen, CaretFollows) {
    const auto& f = GetParam();
    TQuellMemo m;
    // With AutoExpand on, a caret past a line's end would pad the line. Off, the column is cut to
    // the line, which the last check relies on.
    m.AutoExpand = false;
    SetzeText(m, Zeilen(f.lines));
    m.SetCaretXY(f.caretX, f.caretY);
    m.Lines().Delete(f.deleteLine);
    EXPECT_EQ(m.Lines().Count(), f.expCount);
    EXPECT_EQ(m.CurX(), f.expX);
    EXPECT_EQ(m.CurY(), f.expY);
    EXPECT_LE(m.CurX(), static_cast<int>(m.Lines().Get(m.CurY()).size()));
}

INSTANTIATE_TEST_SUITE_P(Memo, ZeileLoeschen,
                         ::testing::Values(LoeschFall{10, 4, 7, 3, 4, 6, 9},    // above the caret
                                           LoeschFall{10, 4, 2, 7, 4, 2, 9},    // below the caret
                                           LoeschFall{1, 3, 0, 0, 0, 0, 1},     // the only line empties
                                           LoeschFall{3, 6, 2, 2, 6, 1, 2},     // the caret's last line
                                           LoeschFall{3, 5, 2, 99, 5, 2, 3}));  // beyond the text

TEST(MemoZeilen, OnlyLineIsEmptiedAndUndoRestoresIt) {
    TQuellMemo m;
    SetzeText(m, L"abc");
    m.Lines().Delete(0);
    EXPECT_EQ(Text(m), L"");
    m.Undo();
    EXPECT_EQ(Text(m), L"abc");
}

TEST(MemoZeilen, InsertMovesBookmarksAtAndBelow) {
    TQuellMemo m;
    SetzeText(m, Zeilen(5));
    m.SetBookmark(0, 1);
    m.SetBookmark(1, 2);
    // A bookmark on the insertion line itself moves with its text from 2 to 3, because the new
    // line goes in before it.
    m.Lines().Insert(2, L"neu");
    EXPECT_EQ(m.Bookmark(0), 1);
    EXPECT_EQ(m.Bookmark(1), 3);
    EXPECT_EQ(m.Lines().Get(2), L"neu");
}

// Lines for several places in one call come out as the same lines inserted one at a time from the
// bottom up: text, bookmarks, widest line and the points from which cached states are suspect; the
// memo hears of the change once.
TEST(MemoZeilen, InsertRunsWieEinzelnVonUnten) {
    using Run = TQuellMemoStrings::LineRun;
    struct Fall {
        const char* name;
        std::vector<Run> runs;
    } faelle[] = {
        {"one place, several lines", {{2, {L"a", L"b", L"c"}}}},
        {"places given bottom-up", {{4, {L"a"}}, {2, {L"b", L"bb"}}, {0, {L"c"}}}},
        {"places given top-down, at both ends", {{0, {L"a"}}, {3, {L"b"}}, {5, {L"c", L"cc"}}}},
        {"one place twice keeps the order", {{1, {L"a"}}, {1, {L"b"}}, {4, {L"d"}}}},
        {"outside the text: clamped", {{-3, {L"a"}}, {99, {L"ein sehr langes Ende"}}}},
        {"a line with a tab", {{3, {L"x\ty"}}}},
        {"an empty run adds nothing", {{1, {}}, {3, {L"a"}}}},
    };
    const auto aufsetzen = [](TQuellMemo& m) {
        SetzeText(m, Zeilen(5));
        m.Lines().PlainPut(3, L"line 3");  // a dirty point below line 3
        m.SetBookmark(0, 0);
        m.SetBookmark(1, 2);
        m.SetBookmark(2, 4);
    };
    // Collects the lines from which cached states are suspect. The walk ends as soon as the next
    // one is no longer below the line count.
    const auto dirty = [](const TQuellMemo& m) {
        std::vector<int> d;
        for (int i = m.Lines().FirstDirty(); i < m.Lines().Count(); i = m.Lines().NextDirtyAfter(i)) d.push_back(i);
        return d;
    };
    for (const Fall& f : faelle) {
        TQuellMemo einzeln, zusammen;
        aufsetzen(einzeln);
        aufsetzen(zusammen);
        std::vector<Run> sortiert = f.runs;
        // InsertRuns gets the runs unsorted and with places like -3 or 99. The comparison memo
        // needs the clamping and sorting done here, which spells out the result expected of it.
        for (Run& r : sortiert) r.Before = std::clamp(r.Before, 0, einzeln.Lines().Count());
        std::stable_sort(sortiert.begin(), sortiert.end(),
                         [](const Run& a, const Run& b) { return a.Before < b.Before; });
        for (std::size_t j = sortiert.size(); j-- > 0;)
            for (std::size_t i = 0; i < sortiert[j].Lines.size(); ++i)
                einzeln.Lines().Insert(sortiert[j].Before + static_cast<int>(i), sortiert[j].Lines[i]);
        int meldungen = 0;
        zusammen.OnChange = [&] { ++meldungen; };
        const auto stempel = zusammen.Lines().TextStamp();
        const auto generation = zusammen.Lines().Generation();
        zusammen.Lines().InsertRuns(f.runs);
        EXPECT_EQ(Text(zusammen), Text(einzeln)) << f.name;
        for (int b = 0; b < 3; ++b) EXPECT_EQ(zusammen.Bookmark(b), einzeln.Bookmark(b)) << f.name;
        EXPECT_EQ(zusammen.Lines().WidestLine(), einzeln.Lines().WidestLine()) << f.name;
        EXPECT_EQ(dirty(zusammen), dirty(einzeln)) << f.name;
        EXPECT_NE(zusammen.Lines().TextStamp(), stempel) << f.name;
        EXPECT_NE(zusammen.Lines().Generation(), generation) << f.name;
        // Also holds for several places in one call; inserting line by line would report more than
        // once.
        EXPECT_EQ(meldungen, 1) << f.name;
    }
}

TEST(MemoZeilen, TextRoundTripAndObjectsStayTransparent) {
    TQuellMemo m;
    SetzeText(m, L"a\r\nb\rc\nd");
    // \r\n, \r and \n each end a line when the text is set, and Text writes them all back as \r\n.
    EXPECT_EQ(Text(m), L"a\r\nb\r\nc\r\nd");
    int obj = 7;
    m.Lines().PutObject(1, &obj);
    m.SetBreakPoint(1, true);
    // The breakpoint on the same line must not disturb the caller's object pointer.
    EXPECT_EQ(m.Lines().GetObject(1), &obj);
    EXPECT_EQ(m.Lines().GetObject(9), nullptr);
    m.Lines().PutObject(9, &obj);  // out of range writes nothing
    EXPECT_EQ(m.Lines().Count(), 4);
}

TEST(MemoQuelle, SwitchingDocumentsKeepsSelectionUndoAndStartsAtTheTop) {
    TQuellMemo m;
    ZaehlPort port;
    port.height = 16 * 20 + 2;
    m.SetViewPort(&port);
    TQuellMemoSource a, b;
    a.SetLines(std::vector<std::wstring>(60, L"text"));
    b.SetLines({L"b"});
    m.SetMemoSource(&a);
    m.SetCaretXY(1, 40);
    m.KeyPress(L'x');
    m.SetTopLine(30);
    m.SetSelection(0, 41, 2, 41);
    m.SetMemoSource(&b);
    EXPECT_EQ(Text(m), L"b");
    // The undo records belong to the document, so the x typed into the first one cannot be undone
    // while the second is shown.
    EXPECT_FALSE(m.CanUndo());
    m.SetMemoSource(&a);
    EXPECT_EQ(m.TopLine(), 0);
    EXPECT_EQ(m.CurX(), 0);
    EXPECT_EQ(m.CurY(), 0);
    EXPECT_EQ(m.SelStartY(), 41);
    EXPECT_EQ(m.SelEndX(), 2);
    EXPECT_TRUE(m.CanUndo());
    EXPECT_EQ(m.Lines().Get(40), L"txext");
    m.Undo();
    EXPECT_EQ(m.Lines().Get(40), L"text");
}

TEST(MemoQuelle, ReadOnlyTravelsWithTheDocument) {
    TQuellMemo m;
    TQuellMemoSource a;
    a.SetReadOnly(true);
    m.SetMemoSource(&a);
    EXPECT_TRUE(m.ReadOnly());
    // Clears the flag of the attached document, not only the memo's own, as the check after
    // detaching shows.
    m.SetReadOnly(false);
    m.SetMemoSource(nullptr);
    EXPECT_FALSE(a.ReadOnly());
    EXPECT_EQ(m.Lines().Count(), 1);  // back on its own lines
}

TEST(MemoMarker, CollectionOperations) {
    TQuellMarkers mk;
    mk.AddMarker(4, 0, L"Marker");
    // A line holds one marker and the first one stays, so this call changes neither the count nor
    // the text.
    mk.AddMarker(4, 1, L"Zweiter");
    ASSERT_EQ(mk.GetMarkerCount(), 1);
    EXPECT_EQ(mk.GetMarker(4)->Text, L"Marker");
    mk.AddMarker(3, 0, L"");
    mk.AddMarker(9, 2, L"");
    mk.MoveMarkersDown(4);
    EXPECT_TRUE(mk.HasMarker(3));
    EXPECT_TRUE(mk.HasMarker(5));
    EXPECT_TRUE(mk.HasMarker(10));
    EXPECT_EQ(mk.GetMarkerImageIndex(10), 2);
    EXPECT_EQ(mk.GetMarkerImageIndex(4), -1);
    mk.RemoveMarker(3);
    mk.MoveMarkersUp(5);
    EXPECT_TRUE(mk.HasMarker(4));
    EXPECT_FALSE(mk.HasMarkerAfter(9));
}

// Markers after lines went in at several places, as one line at a time moves them.
TEST(MemoMarker, LinesInsertedMovesAsOneAtATime) {
    // Line numbers from before the insertion, in rising order, one entry per inserted line. For
    // {3, 3} the marker on 3 ends up on 5, the one on 9 on 11, and those on 0 and 2 stay.
    const std::vector<std::vector<int>> faelle = {{}, {0}, {3, 3}, {0, 2, 5, 9}, {10, 10, 10}};
    for (const auto& vor : faelle) {
        TQuellMarkers einzeln, zusammen;
        for (int z : {0, 2, 3, 5, 9}) {
            einzeln.AddMarker(z, 0, L"Marker");
            zusammen.AddMarker(z, 0, L"Marker");
        }
        for (std::size_t j = vor.size(); j-- > 0;) einzeln.MoveMarkersDown(vor[j]);
        zusammen.LinesInserted(vor);
        for (int i = 0; i < einzeln.GetMarkerCount(); ++i)
            EXPECT_EQ(zusammen.Items(i).LineNumber, einzeln.Items(i).LineNumber) << vor.size() << " " << i;
    }
}

// ---------------------------------------------------------------- caret and view

TEST(MemoCaret, ColumnSetterWrapsToPreviousLine) {
    TQuellMemo m;
    SetzeText(m, Zeilen(10));
    m.SetCaretXY(3, 5);
    m.SetCurX(-1);
    EXPECT_EQ(m.CurY(), 4);
    EXPECT_EQ(m.CurX(), 6);
    m.SetCaretXY(3, 0);
    m.SetCurX(-1);
    EXPECT_EQ(m.CurY(), 0);
    EXPECT_EQ(m.CurX(), 0);
}

TEST(MemoCaret, LineSetterClampsLineAndColumn) {
    TQuellMemo m;
    m.AutoExpand = false;
    m.ActiveLineSettings.ActiveLineAtCursor = true;
    std::vector<int> events;
    m.OnActiveLineChange = [&](int l) { events.push_back(l); };
    SetzeText(m, L"abcdef\nab\n3\n4\n5\n6\n7\n8\n9\n10");
    m.SetCurX(5);
    m.SetCurY(1);
    EXPECT_EQ(m.CurX(), 2);  // not past the shorter line's end
    m.SetCurY(999);
    EXPECT_EQ(m.CurY(), 9);
    EXPECT_EQ(m.ActiveLine(), 9);
    ASSERT_FALSE(events.empty());
    // Only the last event is checked; how many come before it is left open.
    EXPECT_EQ(events.back(), 9);
}

TEST(MemoCaret, CharacterIndexes) {
    TQuellMemo m;
    SetzeText(m, L"ab\ncde\nfghij");
    EXPECT_EQ(m.XYToCharIndex(3, 2), 12);
    EXPECT_EQ(m.XYToCharIndex(99, 1), 7);
    int x = 0, y = 0;
    m.CharIndexToXY(12, x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 2);
    m.CharIndexToXY(999, x, y);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(x, 5);
    m.SetSelStart(5);
    m.SetSelLength(5);
    EXPECT_EQ(m.GetSelText(), L"de\r\nf");
    EXPECT_EQ(m.GetSelStart(), 5);
}

TEST(MemoCaret, TopLineAndActiveLineScrolling) {
    TQuellMemo m;
    ZaehlPort port;
    port.height = 16 * 30 + 2;
    m.SetViewPort(&port);
    SetzeText(m, Zeilen(100));
    ASSERT_EQ(m.GetVisibleCount(1), 30);
    m.SetTopLine(90);
    // The view may scroll past the last line by half a page: 100 lines less half of the 30 visible
    // ones is 85.
    EXPECT_EQ(m.TopLine(), 85);
    m.SetTopLine(10);
    EXPECT_EQ(m.TopLine(), 10);

    TQuellMemo n;
    ZaehlPort port40;
    port40.height = 16 * 40 + 2;
    n.SetViewPort(&port40);
    n.ActiveLineSettings.ShowActiveLine = true;
    SetzeText(n, Zeilen(400));
    n.SetActiveLine(200);
    // The active line is brought to the middle of the view: 200 less half of 40 rows.
    EXPECT_EQ(n.TopLine(), 180);
}

TEST(MemoCaret, LeftoverTopLineOnShortTextEndsWithoutRecursion) {
    TQuellMemo m;
    ZaehlPort port;
    port.height = 16 * 10 + 2;
    m.SetViewPort(&port);
    m.ScrollBars = TScrollBars::ssNone;
    m.ActiveLineSettings.ShowActiveLine = true;
    m.ActiveLineSettings.ActiveLineAtCursor = true;
    SetzeText(m, Zeilen(100));
    m.SetTopLine(50);
    m.SetCurY(60);
    // Makes sure the top line really is far beyond the three lines loaded next; otherwise the rest
    // would test nothing.
    ASSERT_GE(m.TopLine(), 50);
    SetzeText(m, Zeilen(3));
    m.SetCurY(1);
    m.SetCurY(2);
    EXPECT_EQ(m.TopLine(), 0);
    EXPECT_EQ(m.CurY(), 2);
}

TEST(MemoCaret, LeavingALineTrimsBlanksButKeepsStateCharacters) {
    TQuellMemo m;
    m.SetTrimTrailingSpaces(true);
    SetzeText(m, L"[0000000000]  begin  \u0081\n[0000000000]  end   \nx");
    m.SetCaretXY(0, 0);
    m.SetCurY(1);
    m.SetCurY(2);
    EXPECT_EQ(m.Lines().Get(0), L"[0000000000]  begin  \u0081");
    EXPECT_EQ(m.Lines().Get(1), L"[0000000000]  end");
    m.Undo();  // the trimming is a change of its own
    EXPECT_EQ(m.Lines().Get(1), L"[0000000000]  end   ");
}

TEST(MemoCaret, UpdateBracketSuppressesChangeEvents) {
    TQuellMemo m;
    int changes = 0;
    m.OnChange = [&] { ++changes; };
    m.BeginUpdate();
    m.BeginUpdate();
    for (int i = 0; i < 5; ++i) m.Lines().Add(L"x");
    // One EndUpdate ends both brackets, because they are not counted. The five additions are not
    // reported afterwards either; only the next change is.
    m.EndUpdate();
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(m.ChangeNotification());
    m.Lines().Add(L"y");
    EXPECT_EQ(changes, 1);
}

TEST(MemoCaret, PointMappingWithoutMetricsDoesNotDivide) {
    struct NullPort : MemoViewPort {
        int CharWidth() const override { return 0; }
        int LineHeight() const override { return 0; }
    } port;
    TQuellMemo m;
    m.SetViewPort(&port);
    // Start at -1 so that the checks show both outputs were written. PointToCell counts from 0 and
    // PointToLineCol from 1, hence the different results for the same point.
    int a = -1, b = -1;
    m.PointToCell(50, 50, a, b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    m.PointToLineCol(50, 50, a, b);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    m.PageMove(1, 0);  // nothing while the line height is 0
    EXPECT_EQ(m.CurY(), 0);
}

}  // namespace
}  // namespace tx::memo

namespace tx::memo {
namespace {

// The line storage against a plain vector, with the gap empty, small and large.
TEST(MemoZeilenPuffer, FollowsAPlainVector) {
    for (std::size_t vorrat : {std::size_t(0), std::size_t(3), std::size_t(200)}) {
        GapVector<std::wstring> g;
        std::vector<std::wstring> v;
        g.reserve(vorrat);
        unsigned seed = 12345;
        auto zufall = [&](std::size_t n) {
            // The lowest bits of such a generator repeat after a few steps, so they are shifted
            // out before the modulo.
            seed = seed * 1103515245u + 12345u;
            return n == 0 ? 0 : (seed >> 8) % n;
        };
        for (int k = 0; k < 2000; ++k) {
            if (zufall(8) == 0) {
                // A batch: values for a few places at once, as a plain vector takes them from the
                // bottom up.
                std::vector<std::pair<std::size_t, std::wstring>> werte;
                for (std::size_t j = 0, n = 1 + zufall(5); j < n; ++j)
                    werte.emplace_back(zufall(v.size() + 1), L"s" + std::to_wstring(k) + L"." + std::to_wstring(j));
                // Stable, so values for the same place keep the order in which they were drawn,
                // and both containers must end up with that order.
                std::stable_sort(werte.begin(), werte.end(),
                                 [](const auto& a, const auto& b) { return a.first < b.first; });
                for (std::size_t j = werte.size(); j-- > 0;)
                    v.insert(v.begin() + std::ptrdiff_t(werte[j].first), werte[j].second);
                std::vector<std::size_t> stellen;
                for (const auto& [stelle, wert] : werte) stellen.push_back(stelle);
                // Moves the strings out of werte, so this has to come after the plain vector has
                // copied them. The places refer to the contents before the batch.
                g.insertSorted(stellen, [&](std::size_t w) { return std::move(werte[w].second); });
            } else if (v.empty() || zufall(3) != 0) {
                const std::size_t i = zufall(v.size() + 1);
                const std::wstring s = L"z" + std::to_wstring(k);
                g.insert(i, s);
                v.insert(v.begin() + std::ptrdiff_t(i), s);
            } else {
                const std::size_t i = zufall(v.size());
                g.erase(i);
                v.erase(v.begin() + std::ptrdiff_t(i));
            }
            ASSERT_EQ(g.size(), v.size());
        }
        for (std::size_t i = 0; i < v.size(); ++i) ASSERT_EQ(g[i], v[i]) << vorrat;
    }
}

TEST(MemoZeilen, DeletingALineRemovesOnlyItsOwnMarker) {
    TQuellMemo m;
    SetzeText(m, Zeilen(6));
    m.MarkerList.Markers.AddMarker(2, 0, L"a");
    m.MarkerList.Markers.AddMarker(3, 0, L"b");
    m.SetCaretXY(0, 2);
    m.DeleteLine();
    EXPECT_FALSE(m.LineHasMarker(2));
    EXPECT_EQ(m.GetMarkerCount(), 1);
    EXPECT_EQ(m.MarkerList.Markers.GetMarker(3)->Text, L"b");  // the others are the editor's to move
}

TEST(MemoZeilen, CaretBeyondTheLineEndPadsItWithAutoExpand) {
    TQuellMemo m;
    SetzeText(m, L"xy");
    m.SetCaretXY(5, 0);
    EXPECT_EQ(m.Lines().Get(0), L"xy   ");
    Tasten(m, L"a");
    EXPECT_EQ(m.Lines().Get(0), L"xy   a");
    m.AutoExpand = false;
    m.SetCaretXY(9, 0);
    // Without AutoExpand, column 9 is cut to the line's length of 6 and the text stays as it is.
    EXPECT_EQ(m.CurX(), 6);
    EXPECT_EQ(m.Lines().Get(0), L"xy   a");
}

// The first caret placement in an empty memo pads the new line as on any line, and undo takes the
// blanks back: the memo is empty again.
TEST(MemoZeilen, FirstCaretInAnEmptyMemoPadsWithUndo) {
    const struct {
        const char* name;
        std::function<void(TQuellMemo&)> setzen;
        int spalte;
    } faelle[] = {
        {"SetCurX", [](TQuellMemo& m) { m.SetCurX(4); }, 4},
        {"SetCaretXY", [](TQuellMemo& m) { m.SetCaretXY(3, 0); }, 3},
        {"SetCaretXY at 0", [](TQuellMemo& m) { m.SetCaretXY(0, 0); }, 0},
    };
    for (const auto& f : faelle) {
        TQuellMemo m;
        SetzeText(m, L"");  // as a memo is emptied: no line at all
        ASSERT_EQ(m.Lines().Count(), 0) << f.name;
        f.setzen(m);
        EXPECT_EQ(m.CurX(), f.spalte) << f.name;
        EXPECT_EQ(Text(m), std::wstring(static_cast<size_t>(f.spalte), L' ')) << f.name;
        // Column 0 needs no blanks and so leaves no record. The Undo that follows then runs on an
        // empty list and must change nothing.
        EXPECT_EQ(m.CanUndo(), f.spalte > 0) << f.name;
        m.Undo();
        EXPECT_EQ(Text(m), L"") << f.name;
        Tasten(m, L"a");
        EXPECT_EQ(Text(m), L"a") << f.name;
    }
}

// first and last both belong to the range. Either may lie outside the text, as the clipped case
// shows.
struct BereichFall {
    const char* name;
    int lines, caretX, caretY, first, last;
    int expX, expY;
    std::wstring expText;
};

class ZeilenBereichLoeschen : public ::testing::TestWithParam<BereichFall> {};

TEST_P(ZeilenBereichLoeschen, TextCaretAndUndo) {
    const auto& f = GetParam();
    TQuellMemo m;
    m.AutoExpand = false;
    SetzeText(m, Zeilen(f.lines));
    const std::wstring vorher = Text(m);
    m.SetCaretXY(f.caretX, f.caretY);
    m.DeleteLines(f.first, f.last);
    EXPECT_EQ(Text(m), f.expText) << f.name;
    EXPECT_EQ(m.CurX(), f.expX) << f.name;
    EXPECT_EQ(m.CurY(), f.expY) << f.name;
    EXPECT_FALSE(m.HasSelection()) << f.name;
    m.Undo();
    EXPECT_EQ(Text(m), vorher) << f.name;
}

// A caret below the range moves up by the number of lines deleted: 5 - 3 = 2. One inside it goes
// to the line that takes the place of the first deleted one, or to the last remaining line if
// nothing follows, as in the case at the end, where 5 becomes 2. The column stays, and only when
// every line goes does the caret return to 0, 0.
INSTANTIATE_TEST_SUITE_P(
    Memo, ZeilenBereichLoeschen,
    ::testing::Values(BereichFall{"caret below", 6, 4, 5, 1, 3, 4, 2, L"line 0\r\nline 4\r\nline 5"},
                      BereichFall{"caret above", 6, 2, 0, 2, 3, 2, 0, L"line 0\r\nline 1\r\nline 4\r\nline 5"},
                      BereichFall{"caret inside", 6, 6, 2, 1, 3, 6, 1, L"line 0\r\nline 4\r\nline 5"},
                      BereichFall{"range at the end", 6, 6, 5, 3, 5, 6, 2, L"line 0\r\nline 1\r\nline 2"},
                      BereichFall{"range at the start", 4, 1, 1, 0, 1, 1, 0, L"line 2\r\nline 3"},
                      BereichFall{"every line", 3, 2, 1, 0, 2, 0, 0, L""},
                      BereichFall{"clipped to the text", 4, 0, 0, 2, 99, 0, 0, L"line 0\r\nline 1"}),
    [](const auto& info) {
        // googletest takes only letters, digits and underscores in a test name, and names must
        // differ within the suite. A new case name may therefore contain blanks but no other
        // punctuation.
        std::string n = info.param.name;
        for (auto& c : n)
            if (c == ' ') c = '_';
        return n;
    });

}  // namespace
}  // namespace tx::memo
