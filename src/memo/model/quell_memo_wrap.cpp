// Word wrap, loading and saving the current lines, the checker and auto-correct at word ends.
#include <algorithm>
#include <iterator>
#include <sstream>

#include "common/textdatei.h"
#include "memo/model/memo_checker.h"
#include "memo/model/quell_memo.h"

namespace tx::memo {

namespace {

// The first part of a line wrapped at `width`: whole words (up to and including a blank) while
// the part and the next word stay below the width; a first word longer than that is cut at it.
std::size_t ErsterTeil(const std::wstring& s, std::size_t width) {
    // Each round takes one more word with its blank. With width 10 and "Hallo liebe Welt", the
    // first word ends at 6, the second at 12, so 6 is returned. The result lies between 1 and the
    // width, so a caller with a line longer than the width always gets a shorter rest and makes
    // progress.
    std::size_t teil = 0;
    for (;;) {
        std::size_t ende = s.find(L' ', teil);
        ende = ende == std::wstring::npos ? s.size() : ende + 1;
        if (ende >= width) break;
        teil = ende;
        if (teil >= s.size()) break;
    }
    return teil > 0 ? teil : width;
}

}  // namespace

// A continuation belongs to the line above it and carries the Wrapped mark set by WrapLines. A
// line without a property record counts as the start of a real line.
bool TQuellCustomMemo::IsWrapContinuation(int line) const {
    const TLineProp* p = Lines().Prop(line);
    return p && p->Wrapped;
}

// A result of 0 or less means no wrapping, which WrapLines tests, so a very narrow client area
// leaves the lines whole.
int TQuellCustomMemo::WrapWidth() const {
    switch (wordWrap_) {
        case TWordWrap::wwClientWidth: return GetVisibleCount(0) - 1;
        case TWordWrap::wwRightMargin: return rightMargin_;
        default: return 0;
    }
}

// Lines came or went: the regions follow the text again, and the view is drawn anew.
void TQuellCustomMemo::wrapChanged() {
    // Wrapping shifts line numbers, so the regions are marked stale when folding is on. Within an
    // update block the repaint is left to whoever opened it.
    foldsChanged();
    foldingStale_ = foldingEnabled_;
    if (Lines().UpdateCount == 0) invalidate();
}

void TQuellCustomMemo::WrapLines() {
    TQuellMemoStrings& lines = Lines();
    const int width = WrapWidth();
    if (wordWrap_ == TWordWrap::wwNone || lines.Count() == 0 || width <= 0) return;
    bool changed = false;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::wstring& s = lines.Get(i);
        if (static_cast<int>(s.size()) <= width) continue;
        const std::size_t teil = ErsterTeil(s, static_cast<std::size_t>(width));
        // The rest is copied before PlainPut overwrites the line that s refers to.
        std::wstring rest = s.substr(teil);
        lines.PlainPut(i, s.substr(0, teil));
        auto prop = std::make_unique<TLineProp>();
        prop->Wrapped = true;
        // The loop meets the inserted rest next and cuts it again if needed: a word of 25
        // characters at width 10 becomes lines of 10, 10 and 5.
        lines.PlainInsert(i + 1, std::move(rest), std::move(prop));
        changed = true;
    }
    if (changed) wrapChanged();
}

void TQuellCustomMemo::UnwrapLines() {
    TQuellMemoStrings& lines = Lines();
    bool changed = false;
    // Running from the end joins chains step by step: with B and C continuing A, C is first added
    // to B, then BC to A. No blank is put between them, because the cut left it at the end of the
    // upper part.
    for (int i = lines.Count() - 1; i > 0; --i) {
        if (!IsWrapContinuation(i)) continue;
        std::wstring joined = lines.Get(i - 1) + lines.Get(i);
        lines.PlainDelete(i);
        lines.PlainPut(i - 1, std::move(joined));
        changed = true;
    }
    if (changed) wrapChanged();
}

void TQuellCustomMemo::ReWrap() {
    // The depth counter stops a nested call, which would otherwise rebuild the lines while the
    // outer call is still working on them.
    if (wordWrap_ == TWordWrap::wwNone || wrapDepth_ > 0) return;
    ++wrapDepth_;
    TQuellMemoStrings& lines = Lines();
    // The caret and the selection keep their character indexes, which wrapping does not change.
    const int caret = XYToCharIndex(curX_, curY_);
    const int selA = XYToCharIndex(selStartX_, selStartY_), selE = XYToCharIndex(selEndX_, selEndY_);
    const int anchor = XYToCharIndex(anchorX_, anchorY_);
    lines.BeginUpdate();
    UnwrapLines();
    WrapLines();
    // More lines may bring the vertical scroll bar, which narrows the client width.
    if (wordWrap_ == TWordWrap::wwClientWidth) {
        const int breite = WrapWidth();
        --lines.UpdateCount;
        UpdateScrollBars(false);
        ++lines.UpdateCount;
        // The second pass runs at most once, so a scroll bar that comes and goes with the wrap
        // cannot make this loop.
        if (WrapWidth() != breite) {
            UnwrapLines();
            WrapLines();
        }
    }
    // Columns and lines are worked out only now, after the last pass, since each pass can move
    // them.
    CharIndexToXY(caret, curX_, curY_);
    CharIndexToXY(selA, selStartX_, selStartY_);
    CharIndexToXY(selE, selEndX_, selEndY_);
    CharIndexToXY(anchor, anchorX_, anchorY_);
    --lines.UpdateCount;  // the repaint follows below, once
    --wrapDepth_;
    UpdateScrollBars(true);
    port_->CaretChanged();
}

void TQuellCustomMemo::SetWordWrap(TWordWrap v) {
    if (v == wordWrap_) return;
    // The index has to be taken before the lines are joined, as the old column and line no longer
    // fit afterwards.
    const int caret = XYToCharIndex(curX_, curY_);
    UnwrapLines();
    wordWrap_ = v;
    CharIndexToXY(caret, curX_, curY_);
    collapseSelection();
    // ReWrap returns at once for wwNone, so joining the lines, restoring the caret and updating
    // the scroll bars must also be done here.
    ReWrap();
    UpdateScrollBars(true);
    port_->CaretChanged();
}

// A record of a wrapping memo is replayed by character indexes: the wrap may have moved its lines
// since. The caret goes to the start, or behind the text that the step leaves there.
bool TQuellCustomMemo::undoReplayWrapped(const TUndo& r, bool undo) {
    // alt is the text that should stand in the memo now, neu the text that replaces it; undo and
    // redo merely swap the two. Line breaks are brought to one form so that lengths match
    // character indexes.
    const std::wstring alt = ZeilenumbruecheCrLf(undo ? r.Inserted : r.Removed);
    const std::wstring neu = ZeilenumbruecheCrLf(undo ? r.Removed : r.Inserted);
    int sc = 0, sl = 0, ec = 0, el = 0;
    CharIndexToXY(r.StartIndex, sc, sl);
    CharIndexToXY(r.StartIndex + static_cast<int>(alt.size()), ec, el);
    // The index must map back to itself and the range must hold exactly the expected text.
    // Otherwise the step is refused before anything is changed.
    if (XYToCharIndex(sc, sl) != r.StartIndex || rangeText(sc, sl, ec, el) != alt) return false;
    rawDelete(sc, sl, ec, el);
    rawInsert(sc, sl, neu, ec, el);
    ReWrap();
    // Undoing a backspace that removed "ab" at index 5 puts the caret at 7, undoing a forward
    // delete leaves it at 5. Redo puts it behind inserted text only.
    const bool dahinter = undo ? (r.Kind != UndoKind::InsertChar && r.Kind != UndoKind::Paste &&
                                  !(r.Kind == UndoKind::DeleteChar && !r.Backwards))
                               : r.Kind == UndoKind::InsertChar || r.Kind == UndoKind::Paste;
    int x = 0, y = 0;
    CharIndexToXY(r.StartIndex + (dahinter ? static_cast<int>(neu.size()) : 0), x, y);
    placeCaret(x, y);
    collapseSelection();
    doSelectionChange();
    LinesChanged();
    return true;
}

// ---------------------------------------------------------------- files

void TQuellCustomMemo::loaded() {
    TQuellMemoStrings& lines = Lines();
    lines.ClearCachedStates();
    curX_ = curY_ = leftCol_ = topLine_ = 0;
    // Ends the silence that LoadFromStream began, so the change is reported once for the whole
    // load.
    changeNotification_ = true;
    LinesChanged();
    ReWrap();
    curX_ = curY_ = 0;
    collapseSelection();
    UpdateCodeFolding();
    UpdateScrollBars(true);
    port_->CaretChanged();
}

bool TQuellCustomMemo::LoadFromFile(const std::wstring& path) {
    const auto bytes = common::DateiBytesLesen(path);
    if (!bytes) return false;
    std::istringstream stream(*bytes);
    return LoadFromStream(stream);
}

// The stream is read to its end before the memo is touched, so a read error returns false with
// text and undo history intact.
bool TQuellCustomMemo::LoadFromStream(std::istream& stream) {
    const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) return false;
    ClearSelection();
    GetUndoList().Clear();
    curX_ = curY_ = 0;
    changeNotification_ = false;
    TQuellMemoStrings& lines = Lines();
    // The handler's former state is put back after SetText, whether it was attached or not.
    const bool attached = lines.ChangeHandlerAttached;
    lines.ChangeHandlerAttached = false;
    // SetText turns tabs into blanks line by line and resets selection, caret and regions.
    lines.SetText(common::TextDekodieren(bytes));
    lines.ChangeHandlerAttached = attached;
    loaded();
    return true;
}

bool TQuellCustomMemo::SaveToFile(const std::wstring& path) {
    // The file holds whole lines: wrapped lines are joined for writing and wrapped again after.
    const bool wrapped = wordWrap_ != TWordWrap::wwNone;
    // Joining the lines moves the caret's line and column, so it is kept as an index until they
    // are wrapped again.
    const int caret = XYToCharIndex(curX_, curY_);
    if (wrapped) UnwrapLines();
    std::vector<std::wstring> zeilen;
    zeilen.reserve(static_cast<std::size_t>(Lines().Count()));
    for (int i = 0; i < Lines().Count(); ++i) zeilen.push_back(Lines().Get(i));
    const bool ok = common::TextDateiSchreiben(path, common::ZeilenVerbinden(zeilen));
    // This also runs after a failed write, so the memo is wrapped again in either case. The
    // selection is not kept.
    if (wrapped) {
        WrapLines();
        CharIndexToXY(caret, curX_, curY_);
        collapseSelection();
    }
    return ok;
}

// ---------------------------------------------------------------- checker and auto-correct

void TQuellCustomMemo::SetMemoChecker(TQuellMemoChecker* checker) {
    if (checker == checker_) return;
    // Checker and memo point at each other, and both ends are changed together. A checker serves
    // one memo at a time: if another still holds it, that memo lets go first, which clears memo_
    // before it is set here.
    if (checker_) checker_->memo_ = nullptr;
    checker_ = checker;
    if (checker_) {
        if (checker_->memo_ && checker_->memo_ != this) checker_->memo_->SetMemoChecker(nullptr);
        checker_->memo_ = this;
    }
}

void TQuellCustomMemo::CorrectLineRecorded(int line, const std::wstring& text) { putLineRecorded(line, text); }

// A word ended with `c` (typed, not yet inserted): the checker and auto-correct look at it.
void TQuellCustomMemo::wordEnded(wchar_t c) {
    static const std::wstring kWortEnde = L"\t\r ( ,.=[";
    // Other characters do not end a word. The checker reacts only to Enter, tab and blank; the
    // remaining ones reach just the auto-correct part below.
    if (kWortEnde.find(c) == std::wstring::npos) return;
    TQuellMemoStrings& lines = Lines();
    if (checker_) {
        const int kind = checker_->AutoCorrectKind;
        int start = 0;
        if (c == L'\r') {
            if (lines.Valid(curY_)) {
                if (kind == TQuellMemoChecker::LineCorrection) {
                    checker_->CorrectLine(curY_);
                    // The corrected line may have a new length, so the caret is set to its end,
                    // where the line break will go.
                    SetCurX(static_cast<int>(lines.Get(curY_).size()));
                } else if (kind == TQuellMemoChecker::LineCheck) {
                    checker_->CheckLine(curY_);
                } else if (kind == TQuellMemoChecker::WordCheck) {
                    checker_->CheckWord(curY_, curX_, GetWordAtCaret(start));
                }
            }
        } else if (c == L'\t' || c == L' ') {
            const std::wstring wort = GetWordAtCaret(start);
            if (kind == TQuellMemoChecker::WordCorrection && !wort.empty()) {
                std::wstring neu = wort;
                checker_->CorrectWord(curY_, curX_, neu);
                if (neu != wort) {
                    std::wstring zeile = lines.Get(curY_);
                    zeile.replace(std::size_t(start), wort.size(), neu);
                    // The caret keeps its distance to the text behind the word: at column 8,
                    // replacing "zb" by "zum Beispiel" gives 8 + 12 - 2 = 18.
                    const int x = curX_ + static_cast<int>(neu.size()) - static_cast<int>(wort.size());
                    putLineRecorded(curY_, zeile);
                    SetCurX(x);
                }
            } else if (kind == TQuellMemoChecker::WordCheck) {
                checker_->CheckWord(curY_, curX_, wort);
            }
        }
    }
    if (c == L'\r' && lines.Count() == 0) lines.PlainInsert(0, L"");
    const bool korrektur = AutoCorrect.Active && !AutoCorrect.OldValue.empty();
    if (!OnWordComplete && !korrektur) return;
    int start = 0;
    // The word is fetched again because the checker may have just changed the line or the caret.
    const std::wstring wort = GetWordAtCaret(start);
    std::wstring ersatz = wort;
    if (korrektur) {
        const auto& alt = AutoCorrect.OldValue;
        // The first exact match counts, including upper and lower case. An old value without a
        // partner in NewValue leaves the word as it is.
        const auto it = std::find(alt.begin(), alt.end(), wort);
        if (it != alt.end()) {
            const std::size_t i = static_cast<std::size_t>(it - alt.begin());
            if (i < AutoCorrect.NewValue.size()) ersatz = AutoCorrect.NewValue[i];
        }
    }
    if (OnWordComplete) OnWordComplete(wort, ersatz);
    // An empty word would otherwise insert the replacement at start, and an unchanged one needs no
    // repaint.
    if (ersatz == wort || wort.empty() || !lines.Valid(curY_)) return;
    std::wstring zeile = lines.Get(curY_);
    zeile.replace(std::size_t(start), wort.size(), ersatz);
    const int x = curX_ + static_cast<int>(ersatz.size()) - static_cast<int>(wort.size());
    lines.PlainPut(curY_, zeile);
    SetCurX(x);
    invalidate();
}

}  // namespace tx::memo
