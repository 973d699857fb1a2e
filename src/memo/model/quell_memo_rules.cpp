// Macro line rules: block words, enclosing blocks, block-aware selections, indentation and the
// deletion of the selection.
#include <algorithm>

#include "memo/model/quell_memo.h"
#include "common/befehlszeile.h"

namespace tx::memo {

namespace {
// Only the length and the two brackets are tested. Fifteen characters guarantee that index 14
// exists, which IndentLines reads and splits at without a further check.
bool HatZeitcode(const std::wstring& s) { return s.size() >= 15 && s[0] == L'[' && s[11] == L']'; }
}  // namespace

bool TQuellCustomMemo::LineStartsWithWord(const std::wstring& word, int line) const {
    if (line < 0 || line > Lines().Count() - 1) return false;
    return common::BeginntMitBefehl(word, Lines().Get(line));
}

void TQuellCustomMemo::FindEnclosingBlock(int line, int& h, int& c, int& e) const {
    const int count = Lines().Count();
    // One look at each line's command text tells opener ("begin", "„") from closer ("end", "“").
    auto art = [&](int l) {
        if (l < 0 || l >= count) return 0;
        const std::wstring_view b = common::BefehlsText(Lines().Get(l));
        if (b.empty()) return 0;
        if (b[0] == L'e' || b[0] == L'\u201C') return b.starts_with(L"end") || b[0] == L'\u201C' ? -1 : 0;
        if (b[0] == L'b' || b[0] == L'\u201E') return b.starts_with(L"begin") || b[0] == L'\u201E' ? 1 : 0;
        return 0;
    };
    auto opener = [&](int l) { return art(l) > 0; };
    auto closer = [&](int l) { return art(l) < 0; };
    int L = std::max(line, 0);
    if (L >= count) L = count - 1;
    h = e = L;
    c = 0;
    if (L < 0) {
        h = e = 0;
        return;
    }
    int closers = 0, openers = 0;
    int k0 = -1;
    for (int d = L;; --d) {
        if (d <= 0) {
            h = e = L;
            c = 0;
            return;
        }
        if (closer(d)) {
            // A closer on the starting line is not counted, so that line belongs to the block it
            // ends.
            if (d < L) ++closers;
            continue;
        }
        if (opener(d)) {
            ++openers;
            if (openers > closers) {
                h = d - 1;
                e = d;
                k0 = d + 1;
                break;
            }
            continue;
        }
        if (d == L && opener(L + 1)) {
            ++openers;
            h = L;
            e = L + 1;
            k0 = L + 2;
            break;
        }
    }
    // The opener already found is the 1 in opens. A nested pair raises both counters, so they
    // first become equal at the closer of the outer block.
    int opens = 1, closes = 0;
    for (int k = k0; k < count; ++k) {
        if (opener(k)) {
            ++opens;
        } else if (closer(k)) {
            ++closes;
            if (closes == opens) {
                e = k;
                c = e - h + 1;
                return;
            }
        }
    }
    c = 0;
}

bool TQuellCustomMemo::IsInBlock(int line) const {
    int h = 0, c = 0, e = 0;
    FindEnclosingBlock(line, h, c, e);
    return c > 0;
}

// Until it is overwritten, selEndY_ holds the end from before the caret moved; comparing it with
// curY_ gives the direction of the move.
void TQuellCustomMemo::UpdateSelectionEnd() {
    const TQuellMemoStrings& lines = Lines();
    if (SelectFullLine) {
        if (selEndY_ > curY_) {
            selStartX_ = static_cast<int>(lines.Get(selStartY_).size());
            selEndX_ = 0;
        } else if (selEndY_ < curY_) {
            selStartX_ = 1;
            selEndX_ = static_cast<int>(lines.Get(curY_).size());
        }
    } else {
        selEndX_ = curX_;
    }
    if (Tavolex) {
        int h = 0, c = 0, e = 0;
        FindEnclosingBlock(curY_, h, c, e);
        int& s = selStartY_;
        int& n = selEndY_;
        if (c > 0) {
            if (n > curY_) {
                if (curY_ > h) {
                    if (e <= s)
                        n = h;
                    else if (curY_ == h + 1) {
                        // In a block from 4 to 9 with the start on 7, moving up to the opener on 5
                        // gives n = 4 and s = 9, so the whole block is selected.
                        n = h;
                        s = e;
                    } else
                        n = curY_;
                } else {
                    if (e > s) s = e;
                    n = curY_;
                }
            } else if (n < curY_) {
                if (curY_ < e) {
                    if (s == h + 1) s = h;
                    // Coming from above takes the block whole: start 2, caret moving from 3 to 4
                    // and a block from 4 to 9 give n = 9.
                    n = (h >= s) ? e : curY_;
                } else {
                    if (h < s) s = h;
                    n = curY_;
                }
            }
            anchorX_ = selEndX_;
            anchorY_ = n;
        } else {
            FindEnclosingBlock(s, h, c, e);
            if (s == n) {
                if (curY_ < anchorY_ && s == h)
                    s = e;
                else if (curY_ > anchorY_ && s == e)
                    s = h;
            }
            // The caret has left the block of the start line, so the start changes to its other
            // end. With a block from 4 to 9, start 4 and caret 3, s becomes 9 and the block stays
            // covered.
            if (curY_ < s && s == h)
                s = e;
            else if (curY_ > s && s == e)
                s = h;
            n = curY_;
            anchorX_ = curX_;
            anchorY_ = curY_;
        }
    } else {
        selEndY_ = curY_;
        anchorX_ = curX_;
        anchorY_ = curY_;
    }
    doSelectionChange();
    invalidate();
}

void TQuellCustomMemo::IndentLines(int first, int last, int delta) {
    if (first > last) std::swap(first, last);
    changeNotification_ = false;
    TQuellMemoStrings& lines = Lines();
    for (int i = std::max(first, 0); i <= last && i < lines.Count(); ++i) {
        std::wstring s = lines.Get(i);
        if (delta >= 1) {
            if (Tavolex && HatZeitcode(s))
                s = s.substr(0, 14) + std::wstring(std::size_t(delta), L' ') + s.substr(14);
            else
                s = std::wstring(std::size_t(delta), L' ') + s;
        } else {
            for (int k = 0; k < -delta && !s.empty(); ++k) {
                if (s.find(kKommentarBlock) != std::wstring::npos) {
                    if (s[0] == L' ') s.erase(0, 1);
                } else if (Tavolex && HatZeitcode(s)) {
                    // The time code is tested again for each blank, because a line of 15
                    // characters has no index 14 once one is erased.
                    if (s[14] == L' ') s.erase(14, 1);
                } else if (s[0] == L' ') {
                    s.erase(0, 1);
                }
            }
        }
        lines.Put(i, s);
    }
    changeNotification_ = true;
    invalidate();
}

void TQuellCustomMemo::DeleteSelection(bool repaint) {
    // A macro memo passes here even when it is read-only, so a caller that must respect that has
    // to check it first.
    if (!(Tavolex || (CanModify() && !readOnly_))) return;
    if (!HasSelection()) return;
    TQuellMemoStrings& lines = Lines();
    int sx = selStartX_, sy = selStartY_, ex = selEndX_, ey = selEndY_;
    if (sy > ey || (sy == ey && sx > ex)) {
        std::swap(sx, ex);
        std::swap(sy, ey);
    }
    if (lines.Count() == 0 || sy < 0 || ey >= lines.Count()) {
        selStartX_ = selStartY_ = selEndX_ = selEndY_ = 0;
        return;
    }
    sx = std::clamp(sx, 0, static_cast<int>(lines.Get(sy).size()));
    ex = std::clamp(ex, 0, static_cast<int>(lines.Get(ey).size()));
    if (sy == ey && ex < sx) ex = sx;
    TUndo r;
    r.Kind = UndoKind::DeleteBuf;
    r.ColBefore = curX_;
    r.LineBefore = curY_;
    r.SelStartCol = sx;
    r.SelStartLine = sy;
    r.SelEndCol = ex;
    r.SelEndLine = ey;
    r.StartCol = sx;
    r.StartLine = sy;
    // The record takes the caret before the deletion and is complete before ReWrap, so its
    // positions fit the text as it stands between the two.
    r.Removed = rawDelete(sx, sy, ex, ey);
    placeCaret(sx, sy);
    collapseSelection();
    r.ColAfter = sx;
    r.LineAfter = sy;
    recordUndo(std::move(r));
    ReWrap();
    doSelectionChange();
    if (repaint) invalidate();
    changeNotification_ = true;
    LinesChanged();
    ClearErrors(curY_);
}

}  // namespace tx::memo
