// Caret, selection, view, change notification, line flags and the plain edit primitives.
#include <algorithm>

#include "memo/model/memo_source.h"
#include "memo/model/quell_memo.h"
#include "common/deutsch.h"
#include "common/notation.h"

namespace tx::memo {

// Keeps the caret, selection and scroll position in step with the line list, and turns pixels into
// lines and columns and back. Caret moves run through SetCurY and applyColumn, which clamp the
// position, scroll it into view, refresh the bars and then tell the port and the event handlers.
// Text changes end in rawInsert and rawDelete, which alter the current list without an undo record
// or a notification; UndoReplay, for one, calls LinesChanged after them. While changeNotification_
// is false, LinesChanged does nothing. Folding hides lines, so LineToVisible and VisibleToLine
// stand between a line number and its row on screen.
bool IstZustandsZeichen(wchar_t c) { return common::IstStatusZeichen(c); }

namespace {
// Counts a nesting depth up for the length of a scope and down again on each way out, early
// returns included. It holds a reference, so the counter must outlive the guard.
struct DepthGuard {
    int& d;
    explicit DepthGuard(int& depth) : d(depth) { ++d; }
    ~DepthGuard() { --d; }
};
}  // namespace

TQuellCustomMemo::TQuellCustomMemo() {
    ownLines_.Memo = this;
    ownLines_.Undo = &ownUndo_;
    ownUndo_.Memo = this;
    // The list starts with one empty line, so the caret at 0,0 has a line to stand on.
    ownLines_.PlainInsert(0, L"", std::make_unique<TLineProp>());
    // -1 marks an unset bookmark; LinesChanged writes the same value once a mark's line is gone.
    bookmarks_.fill(-1);
    MarkerList.Markers.MeldenAn(&OnMarkerAdded, &OnMarkerRemoved);
}

// Cuts the links in both directions before the members are destroyed, so that neither a source nor
// the memo's own lists still point back at it.
TQuellCustomMemo::~TQuellCustomMemo() {
    port_ = &defaultPort_;  // the window may already be gone
    if (source_) source_->Attach(nullptr);
    ownLines_.Memo = nullptr;
    ownUndo_.Memo = nullptr;
}

void TQuellCustomMemo::SetViewPort(MemoViewPort* port) {
    // A null port falls back to defaultPort_, so the methods here can call port_ without a check.
    // The bars are computed from the port's size and must be worked out anew.
    port_ = port ? port : &defaultPort_;
    UpdateScrollBars(true);
}

// ---------------------------------------------------------------- settings

void TQuellCustomMemo::SetCaseSensitive(bool v) {
    if (v == caseSensitive_) return;
    caseSensitive_ = v;
    // Line states cached under the old setting no longer fit the text and have to be built again.
    Lines().ClearCachedStates();
    invalidate();
}

void TQuellCustomMemo::SetUseStyler(bool v) {
    useStyler_ = v;
    Lines().ClearCachedStates();
    invalidate();
}

void TQuellCustomMemo::SetUrlAware(bool v) {
    if (v == UrlAware) return;
    UrlAware = v;
    Lines().ClearCachedStates();
    invalidate();
}

void TQuellCustomMemo::SetUndoLimit(int v) {
    if (v == undoLimit_) return;
    // The limit is held within 1 to 100: 0 becomes 1 and 500 becomes 100. A new value also drops
    // the memo's own undo history.
    undoLimit_ = std::clamp(v, 1, 100);
    ownUndo_.Clear();
}

// Takes a styler, or null to switch styling off. The keywords are lower-cased inside the styler
// object itself, so whoever shares it sees the changed lists. While a source is attached,
// CurrentStyler answers with the source's styler and not with this one.
void TQuellCustomMemo::SetSyntaxStyles(TQuellCustomMemoStyler* styler) {
    styler_ = styler;
    useStyler_ = styler != nullptr;
    if (styler && !caseSensitive_) {
        for (auto& s : styler->AllStyles) {
            if (s.StyleType != TStyleType::stKeyword) continue;
            for (auto& k : s.KeyWords) k = common::KleinSchreiben(k);
            // Lower-casing can change the order of the words, so the list is sorted after it and
            // not before.
            s.SortKeyWords();
        }
    }
    // IsSymbolChar answers from this cache as long as it is filled, so symbols of the previous
    // styler would live on.
    symbolCache_.clear();
    Lines().ClearCachedStates();
    invalidate();
}

void TQuellCustomMemo::SetColor(int index, TColor value) {
    // An index outside 0 to 2 is ignored without a message.
    if (index < 0 || index > 2 || colors_[index] == value) return;
    colors_[index] = value;
    invalidate();
}

void TQuellCustomMemo::SetBorderColor(TColor v) {
    if (v == borderColor_) return;
    borderColor_ = v;
    invalidate();
}

void TQuellCustomMemo::SetHideSelection(bool v) {
    if (v == hideSelection_) return;
    hideSelection_ = v;
    invalidate();
}

void TQuellCustomMemo::SetHiddenCaret(bool v) {
    hiddenCaret_ = v;
    port_->CaretChanged();
}

void TQuellCustomMemo::SetRightMargin(int v) {
    if (v == rightMargin_) return;
    rightMargin_ = v;
    invalidate();
}

void TQuellCustomMemo::SetRightMarginColor(TColor v) {
    if (v == rightMarginColor_) return;
    rightMarginColor_ = v;
    invalidate();
}

void TQuellCustomMemo::SetShowRightMargin(bool v) {
    if (v == showRightMargin_) return;
    showRightMargin_ = v;
    invalidate();
}

void TQuellCustomMemo::SetAutoHintParameterDelay(int ms) { hintDelay_ = ms; }

void TQuellCustomMemo::SetAutoHintParameters(TAutoHintParameters v) {
    AutoHintParameters = v;
    HideHint();
}

void TQuellCustomMemo::SetFont(const MemoFont& font) {
    font_ = font;
    // The port has to know the new font first, because Relayout works with its CharWidth and
    // LineHeight.
    port_->FontChanged();
    Relayout();
}

void TQuellCustomMemo::SetGutterWidth(int width) {
    // The gutter width shifts the left edge of the text, and with it the number of columns that
    // fit.
    Gutter.GutterWidth = width;
    Relayout();
}

void TQuellCustomMemo::SetGutterVisible(bool visible) {
    Gutter.Visible = visible;
    Relayout();
}

void TQuellCustomMemo::SetColorScheme(int index) {
    struct Schema {
        TColor von, bis, rand;
    };
    static const Schema kSchemata[] = {
        {0xFCE1CB, 0xE0A57D, 0x962D00},   {0xECE2E1, 0xB39698, 0x947C7C}, {0xCFF0EA, 0x8CC0B1, 0x588060},
        {0xFFFFFF, 0xCCD4D8, 0x808080},   {0xFFEFE3, 0xFFD2AF, 0xFFD2AF}, {0xF2F1F0, 0xC9C2BD, 0x5C534C},
        {clBtnFace, clBtnFace, 0x000000}, {0xA8C0C0, 0xF5F9FA, 0x962D00}, {0, 0, 0},
        {0xF8F7F6, 0xE8E0DB, 0x74706F}};
    // Index 8 is an empty row that holds index 9 in its place. For 8 and for an index outside the
    // table the gutter colours and borderColor_ stay as they are; the lines below still copy
    // borderColor_ to the gutter and repaint.
    if (index >= 0 && index <= 9 && index != 8) {
        Gutter.GutterColor = kSchemata[index].von;
        Gutter.GutterColorTo = kSchemata[index].bis;
        borderColor_ = kSchemata[index].rand;
    }
    Gutter.BorderColor = borderColor_;
    port_->InvalidateGutter();
    invalidate();
}

void TQuellCustomMemo::ApplyThemeColors(const std::wstring& themeColorName) {
    struct Farben {
        const wchar_t* name;
        TColor von, bis;
    };
    static const Farben kThemen[] = {
        {L"NormalColor", 0xE0A57D, 0xFCE1CB}, {L"HomeStead", 0x8CC0B1, 0xCFF0EA}, {L"Metallic", 0xB39698, 0xECE2E1}};
    // These two colours remain in force when the name is not in the table. The comparison is
    // exact, so a different case counts as an unknown name.
    TColor von = 0xFFFFFF, bis = clBtnFace;
    for (const Farben& f : kThemen)
        if (themeColorName == f.name) {
            von = f.von;
            bis = f.bis;
        }
    Gutter.GutterColor = von;
    Gutter.GutterColorTo = bis;
    port_->InvalidateGutter();
    invalidate();
}

std::wstring TQuellCustomMemo::Version() {
    std::wstring v;
    for (int shift = 24; shift >= 0; shift -= 8) {
        if (!v.empty()) v += L".";
        v += std::to_wstring((GetVersionNr() >> shift) & 0xFF);
    }
    return v;
}

std::wstring TQuellCustomMemo::GetVersionString() { return Version() + L" Mar, 2009"; }

// An attached source decides alone: if it returns no styler, there is no fall back to styler_.
TQuellCustomMemoStyler* TQuellCustomMemo::CurrentStyler() const { return source_ ? source_->SyntaxStyler() : styler_; }

bool TQuellCustomMemo::IsDelimiter(wchar_t c) const { return c == L' ' || c == L'"' || c == L'\''; }

bool TQuellCustomMemo::IsWordDelimiter(wchar_t c) const {
    return std::wstring_view(L" \"'(),.:;=[]").find(c) != std::wstring_view::npos;
}

// Answers from the symbols of the first stSymbol style, which are copied to symbolCache_ on the
// first call. The cache must be emptied when the styler changes, as SetSyntaxStyles and
// AttachLists do. With no styler in use a blank is the one symbol character.
bool TQuellCustomMemo::IsSymbolChar(wchar_t c) {
    if (!symbolCache_.empty()) return symbolCache_.find(c) != std::wstring::npos;
    TQuellCustomMemoStyler* st = CurrentStyler();
    if (st && useStyler_) {
        for (const auto& s : st->AllStyles) {
            if (s.StyleType == TStyleType::stSymbol) {
                symbolCache_ = s.Symbols;
                break;
            }
        }
        return symbolCache_.find(c) != std::wstring::npos;
    }
    return c == L' ';
}

// Widens the delimiters of the base class by those of the styler, which count only while
// useStyler_ is set.
bool TQuellMemo::IsDelimiter(wchar_t c) const {
    if (TQuellCustomMemo::IsDelimiter(c)) return true;
    TQuellCustomMemoStyler* st = CurrentStyler();
    return st && useStyler_ && st->IsDelimiterChar(c);
}

// ---------------------------------------------------------------- notification helpers

// Inside an update nothing is drawn, and its end redraws the whole view: no repaint is asked for before.
void TQuellCustomMemo::invalidate() {
    if (!PaintSuspended()) port_->Invalidate();
}
void TQuellCustomMemo::doSelectionChange() {
    if (OnSelectionChange) OnSelectionChange();
}
void TQuellCustomMemo::doStatusChange() {
    if (OnStatusChange) OnStatusChange();
}
void TQuellCustomMemo::doChange() {
    if (OnChange) OnChange();
}
void TQuellCustomMemo::DoUndoChange() {
    if (OnUndoChange) OnUndoChange(CanUndo(), CanRedo());
}

void TQuellCustomMemo::EndUpdate() {
    // The flag has to be up first, because UpdateScrollBars stops early while it is down and the
    // bars would keep their old range.
    changeNotification_ = true;
    UpdateScrollBars(false);
    UpdateEnded();
}

// A paint that fell into an update was validated without drawing: the view is drawn once now.
void TQuellCustomMemo::UpdateEnded() {
    if (!PaintSuspended()) {
        port_->InvalidateGutter();
        invalidate();
    }
}

// The common reaction to a changed text. OnChange runs first, so the bars, the caret and the
// bookmarks are adjusted to whatever the handler has left behind. Nothing of this happens while
// notification is off; a method that mutes it must refresh the view itself.
void TQuellCustomMemo::LinesChanged() {
    if (!changeNotification_) return;
    doChange();
    UpdateScrollBars(false);
    ScrollCaretIntoView();
    invalidate();
    const int n = Lines().Count();
    for (auto& b : bookmarks_)
        if (b >= n) b = -1;
}

// Keeps at least one line in the list. Callers that clamp to Count() - 1 need this first, as an
// empty list would make the upper bound -1 and so less than the lower one.
void TQuellCustomMemo::ensureLine() {
    if (Lines().Count() == 0) Lines().PlainInsert(0, L"", std::make_unique<TLineProp>());
}

// ---------------------------------------------------------------- geometry

Rect TQuellCustomMemo::GetTextRect() const {
    // The folding column depends on the regions: stale ones are rebuilt first.
    ensureFolding();
    Rect r;
    // A visible gutter of 30 gives a part of 32 and a left edge of 34; a gutter of 2 or less
    // counts as none. Without a border the edge then moves back by 2 to 32, and a folding column
    // brings it to 48.
    const int gutterPart = (Gutter.GutterWidth > 2 && Gutter.Visible) ? Gutter.GutterWidth + 2 : 2;
    r.Left = gutterPart + 2;
    r.Top = 2;
    r.Right = port_->Width() - 2;
    // A bar takes room only while it is shown. The rectangle thus depends on the bars and the bars
    // on the rectangle, which is why UpdateScrollBars runs again when one of them appears or goes.
    if ((ScrollBars == TScrollBars::ssVertical || ScrollBars == TScrollBars::ssBoth) && vBar_.Visible)
        r.Right -= port_->SystemVScrollWidth();
    r.Bottom = port_->Height() - 2;
    if ((ScrollBars == TScrollBars::ssHorizontal || ScrollBars == TScrollBars::ssBoth) && hBar_.Visible)
        r.Bottom -= port_->SystemHScrollHeight();
    // With no border the text gains 2 pixels on each side, with a flat one 1 pixel, with a 3D one
    // none.
    const int grow = BorderStyle == TBorderStyle::bsNone ? 2 : (Ctl3D ? 0 : 1);
    r.Left -= grow;
    r.Top -= grow;
    r.Right += grow;
    r.Bottom += grow;
    if (foldingEnabled_ && regionCount_ > 0) r.Left += 16;
    return r;
}

// Column and row count from the top left of the view and not of the text: the caller takes off
// leftCol_ and the row of topLine_ beforehand, as CaretPoint does.
Rect TQuellCustomMemo::GetCellRect(int col, int row) const {
    const Rect t = GetTextRect();
    const int cw = port_->CharWidth(), lh = port_->LineHeight();
    Rect r;
    r.Left = t.Left + col * cw;
    r.Top = t.Top + 1 + row * lh;
    r.Right = r.Left + cw;
    r.Bottom = r.Top + lh;
    return r;
}

// Here row is a line number of the text, unlike in GetCellRect. The distance to the top line is
// taken in visible rows, so folded lines in between add no height; a line above the view gets a
// rectangle above the text area.
Rect TQuellCustomMemo::GetLineRect(int row) const {
    const Rect t = GetTextRect();
    const int lh = port_->LineHeight();
    auto* self = const_cast<TQuellCustomMemo*>(this);
    Rect r;
    r.Left = t.Left;
    r.Right = t.Right;
    r.Top = t.Top + (row - self->LineToVisible(topLine_)) * lh;
    r.Bottom = r.Top + lh;
    return r;
}

void TQuellCustomMemo::PointToCell(int x, int y, int& col, int& row) const {
    const int cw = port_->CharWidth(), lh = port_->LineHeight();
    // Without character sizes the divisions below would be by zero.
    if (cw <= 0 || lh <= 0) {
        col = row = 0;
        return;
    }
    const Rect t = GetTextRect();
    // The division cuts toward zero: with a width of 8 a point 5 pixels left of the text still
    // gives column 0, and one 9 pixels left gives -1.
    col = (x - t.Left) / cw;
    row = (y - t.Top) / lh;
}

void TQuellCustomMemo::PointToLineCol(int x, int y, int& line, int& col) const {
    const int cw = port_->CharWidth(), lh = port_->LineHeight();
    if (cw <= 0 || lh <= 0) {
        line = col = 1;
        return;
    }
    const Rect t = GetTextRect();
    // The column is a cell counted from the left edge of the view; leftCol_ and hidden characters
    // are not allowed for here, while the line is a real line number.
    col = (x - t.Left) / cw;
    auto* self = const_cast<TQuellCustomMemo*>(this);
    line = self->VisibleToLine(self->LineToVisible(topLine_) + (y - t.Top) / lh);
}

int TQuellCustomMemo::GetVisibleCount(int kind) const {
    const Rect t = GetTextRect();
    int col = 0, row = 0;
    PointToCell(t.Right, t.Bottom, col, row);
    switch (kind) {
        case 0: return std::max(col, 0);
        case 1: return std::max(row, 0);
        case 2: return col - 1;
        default: {
            auto* self = const_cast<TQuellCustomMemo*>(this);
            return self->VisibleToLine(self->LineToVisible(topLine_) + row) - 1;
        }
    }
}

Rect TQuellCustomMemo::GutterRect() const {
    Rect r;
    const int rand = BorderStyle == TBorderStyle::bsSingle ? (Ctl3D ? 2 : 1) : 0;
    r.Left = rand;
    r.Top = rand;
    r.Right = r.Left + Gutter.GutterWidth + (BorderStyle == TBorderStyle::bsNone ? 2 : 0);
    const Rect t = GetTextRect();
    // The height comes from the text area, so a visible horizontal bar shortens the gutter as
    // well.
    r.Bottom = r.Top + std::max(0, t.Bottom - t.Top);
    return r;
}

// Under Tavolex hidden characters take no cell: column 5 with two hidden characters before it is
// drawn in cell 3. Columns past the end of the line count on as ordinary cells.
int TQuellCustomMemo::ColumnToCell(int line, int col) const {
    if (!Tavolex) return col;
    const std::wstring& s = Lines().Get(line);
    const int n = std::min(col, static_cast<int>(s.size()));
    int cell = col;
    for (int i = 0; i < n; ++i)
        if (IsHiddenChar(s[std::size_t(i)])) --cell;
    return cell;
}

// The reverse of ColumnToCell: finds the drawn character that stands in a cell and passes over
// hidden ones. In a line of 4 characters, one of them hidden, cell 5 lies past the end and gives 4
// + (5 - 3) = 6, which ColumnToCell turns back into 5.
int TQuellCustomMemo::CellToColumn(int line, int cell) const {
    if (!Tavolex || cell < 0) return cell;
    const std::wstring& s = Lines().Get(line);
    int drawn = 0;
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        if (IsHiddenChar(s[std::size_t(i)])) continue;
        if (drawn == cell) return i;
        ++drawn;
    }
    return static_cast<int>(s.size()) + (cell - drawn);
}

bool TQuellCustomMemo::caretInView() const {
    auto* self = const_cast<TQuellCustomMemo*>(this);
    const int row = self->LineToVisible(curY_) - self->LineToVisible(topLine_);
    // The row just after the last full one still counts as in view, since part of it can show.
    return row >= 0 && row <= GetVisibleCount(1);
}

// Sets x and y in either case; the result tells whether the point may be used, so it has to be
// looked at before the caret is drawn there.
bool TQuellCustomMemo::CaretPoint(int& x, int& y) const {
    auto* self = const_cast<TQuellCustomMemo*>(this);
    const int row = self->LineToVisible(curY_) - self->LineToVisible(topLine_);
    const Rect cell = GetCellRect(ColumnToCell(curY_, curX_) - leftCol_, row);
    x = cell.Left;
    y = cell.Top + 1;
    const Rect t = GetTextRect();
    return row >= 0 && x >= t.Left && y < t.Bottom;
}

// ---------------------------------------------------------------- caret

void TQuellCustomMemo::SetCurX(int c) { applyColumn(c, false); }

// Moves the caret within its line. A negative column goes to the end of the visible line above, or
// to 0 on the first row. A column past the end pads the line with blanks under AutoExpand and is
// otherwise cut to the line's length.
void TQuellCustomMemo::applyColumn(int c, bool force) {
    // SetCurY forces the call, because an unchanged column can lie past the end of the new line.
    if (!force && c == curX_) return;
    TQuellMemoStrings& lines = Lines();
    if (lines.Count() == 0 && !AutoExpand) return;
    if (c < 0) {
        if (curY_ <= 0 || LineToVisible(curY_) <= 0) {
            c = 0;
        } else {
            // This call runs applyColumn itself for the old column; the column is then replaced by
            // the end of the line reached, so curY_ has to be read after it.
            SetCurY(VisibleToLine(LineToVisible(curY_) - 1));
            c = static_cast<int>(lines.Get(curY_).size());
        }
    }
    // Stored ahead of the padding, as putLineRecorded reads curX_ for the caret column of its undo
    // record. It is set again below when the column is final.
    curX_ = c;
    // AutoExpand on an empty list: the caret's empty line first, then the blanks up to the column
    // as on any line, with an undo step.
    if (lines.Count() == 0) ensureLine();
    if (lines.Valid(curY_)) {
        const bool before = changeNotification_;
        // The padding calls LinesChanged, which would scroll and notify while the caret is only
        // half moved; with the flag down it returns at once.
        changeNotification_ = false;
        // A column beyond the widest line is brought to the right edge: column 120 with 80 columns
        // in view gives a left column of 40.
        if (lines.WidestLine() < c) leftCol_ = std::max(0, c - GetVisibleCount(0));
        const int len = static_cast<int>(lines.Get(curY_).size());
        // For column 10 in a line of 7 characters AutoExpand adds 3 blanks; without it the caret
        // stops at 7.
        if (c > len) {
            if (AutoExpand)
                putLineRecorded(curY_, lines.Get(curY_) + std::wstring(std::size_t(c - len), L' '));
            else
                c = len;
            invalidate();
        }
        changeNotification_ = before;
    }
    curX_ = c;
    ScrollCaretIntoView();
    UpdateScrollBars(false);
    doStatusChange();
    port_->CaretChanged();
    refreshHint();
    UpdateBlockHighlight();
    // The handler gets curX_ and not c, because strict scrolling may have pulled the caret back.
    if (OnColumnChange) OnColumnChange(curX_);
}

// Moves the caret to another line and tidies the one it leaves. The column is fitted to the new
// line by applyColumn, so a caller that wants a certain column sets the line first and the column
// after it.
void TQuellCustomMemo::SetCurY(int l) {
    if (l == curY_) return;
    ensureLine();
    TQuellMemoStrings& lines = Lines();
    l = std::clamp(l, 0, lines.Count() - 1);
    if (ActiveLineSettings.ActiveLineAtCursor) SetActiveLine(l);
    const int old = curY_;
    curY_ = l;
    {
        const bool before = changeNotification_;
        changeNotification_ = false;
        // Leaving a line removes its trailing blanks when trimming is on or the text is wrapped. A
        // line with nothing to trim is not written, so it leaves no undo step.
        if (old != l && lines.Valid(old) && (trimTrailing_ || wordWrap_ != TWordWrap::wwNone)) {
            std::wstring t = GetTrimmedLine(old);
            if (t != lines.Get(old)) putLineRecorded(old, t);
        }
        if (old != l) HideHint();
        changeNotification_ = before;
    }
    // The column is clamped to the new line, also when it did not change.
    applyColumn(curX_, true);
    ScrollCaretIntoView();
    UpdateScrollBars(false);
    doStatusChange();
    port_->CaretChanged();
    refreshHint();
    if (old != l) UpdateBlockHighlight();
    if (ActiveLineSettings.ActiveLineAtCursor && OnActiveLineChange) OnActiveLineChange(curY_);
    // Folding changes noted in foldingDirty_ wait until the caret changes its line; only then are
    // the regions marked for a rebuild.
    if (foldingDirty_) {
        foldingStale_ = true;
        foldingDirty_ = false;
    }
}

void TQuellCustomMemo::SetCaretXY(int x, int y) {
    ClearSelection();
    // The line comes before the column, because SetCurX measures the column against the line in
    // curY_.
    SetCurY(y);
    SetCurX(x);
    // The cleared selection and its anchor stand at the new caret, so that Shift extends from here.
    selStartX_ = selEndX_ = anchorX_ = curX_;
    selStartY_ = selEndY_ = anchorY_ = curY_;
}

// Places the caret within the text with no events, no padding and no trimming of the line left
// behind. Undo and view restoring depend on this, as SetCurY could itself change the text and add
// an undo record.
void TQuellCustomMemo::setCaretRaw(int x, int y) {
    ensureLine();
    const TQuellMemoStrings& lines = Lines();
    curY_ = std::clamp(y, 0, lines.Count() - 1);
    curX_ = std::clamp(x, 0, static_cast<int>(lines.Get(curY_).size()));
    ScrollCaretIntoView();
}

void TQuellCustomMemo::placeCaret(int x, int y) {
    setCaretRaw(x, y);
    const int alt = activeLine_;
    const int n = Lines().Count();
    // The text may have become shorter: with 5 lines left an active line of 8 becomes 4. The test
    // below uses the value from before this step.
    if (activeLine_ >= n) activeLine_ = n - 1;
    if (ActiveLineSettings.ActiveLineAtCursor && alt != curY_) {
        SetActiveLine(curY_);
        if (OnActiveLineChange) OnActiveLineChange(curY_);
    }
    port_->CaretChanged();
}

// Does what ClearSelection does to the fields, but without event or repaint; the caller reports
// the change, as UndoReplay does at its end.
void TQuellCustomMemo::collapseSelection() {
    selStartX_ = selEndX_ = anchorX_ = curX_;
    selStartY_ = selEndY_ = anchorY_ = curY_;
}

void TQuellCustomMemo::SetTopLine(int t) {
    if (topLineDepth_ > 0) return;  // a caret or active-line change inside asks again: ignore
    DepthGuard guard(topLineDepth_);
    const int old = topLine_;
    const int rows = GetVisibleCount(1);
    const int count = Lines().Count();
    if (count < rows) {
        topLine_ = 0;
        SetCurY(0);
        SetCurX(0);
        if (old != topLine_ && OnTopLeftChanged) OnTopLeftChanged();
        return;
    }
    // A full page still follows from t on, so t can be taken as it is.
    if (t >= 0 && t + rows < count) {
        topLine_ = t;
        vBar_.Pos = LineToVisible(t);
        invalidate();
    } else if (t >= 0) {
        // Too near the end for a full page. With folding the last visible row lands at the bottom:
        // 100 unfolded lines and 30 rows give 99 - 30 + 1 = 70. Without folding half a page of
        // text stays in view: 100 - 15 = 85. A negative t leaves the view where it is.
        if (foldingEnabled_)
            topLine_ = std::max(0, VisibleToLine(LineToVisible(count - 1) - rows + 1));
        else
            topLine_ = std::max(0, count - rows / 2);
        vBar_.Pos = LineToVisible(topLine_);
        invalidate();
    }
    port_->CaretChanged();
    port_->ScrollBarsChanged();
    if (t != old && OnTopLeftChanged) OnTopLeftChanged();
}

void TQuellCustomMemo::SetLeftCol(int c) {
    // A negative column is ignored. There is no upper limit here; UpdateScrollBars applies it
    // later while the horizontal bar is shown.
    if (leftCol_ < 0 || c < 0 || c == leftCol_) return;
    leftCol_ = c;
    hBar_.Pos = c;
    invalidate();
    port_->ScrollBarsChanged();
    if (OnTopLeftChanged) OnTopLeftChanged();
}

void TQuellCustomMemo::SetActiveLine(int a) {
    activeLine_ = a;
    // With the indicator alone nothing changes in the text area, so repainting the gutter is
    // enough.
    if (ActiveLineSettings.ShowActiveLineIndicator && !ActiveLineSettings.ShowActiveLine && Gutter.Visible)
        port_->InvalidateGutter();
    if (ActiveLineSettings.ShowActiveLine) {
        const int rows = GetVisibleCount(1);
        if (a < topLine_ || a > topLine_ + rows) SetTopLine(std::max(0, a - rows / 2));
        invalidate();
    }
}

// Moves the view to the caret by writing leftCol_ and topLine_ directly, without OnTopLeftChanged.
// In strict mode without a bar for the direction it is the other way round: the caret is pulled
// back to the right or lower edge of the view.
void TQuellCustomMemo::ScrollCaretIntoView() {
    bool changed = false;
    if (curX_ < leftCol_) {
        // Two columns of text stay visible left of the caret: column 10 gives a left column of 8.
        leftCol_ = std::max(0, curX_ - 2);
        changed = true;
    }
    const int r = GetVisibleCount(2);
    if (curX_ - leftCol_ > r) {
        const bool hBars = ScrollBars == TScrollBars::ssHorizontal || ScrollBars == TScrollBars::ssBoth;
        if (!hBars && ScrollMode == TScrollMode::smStrict) {
            curX_ = std::max(0, leftCol_ + r);
        } else {
            // The caret ends two columns short of the right edge: with r = 79 and column 100 the
            // left column becomes 100 - 77 = 23.
            leftCol_ = std::max(0, curX_ - std::max(0, r - 2));
        }
        changed = true;
    }
    if (curY_ < topLine_) {
        topLine_ = std::max(0, curY_);
        changed = true;
    }
    const int b = GetVisibleCount(3);
    if (curY_ > b) {
        const bool vBars = ScrollBars == TScrollBars::ssVertical || ScrollBars == TScrollBars::ssBoth;
        if (!vBars && ScrollMode == TScrollMode::smStrict) {
            curY_ = std::max(0, b);
        } else {
            topLine_ = VisibleToLine(LineToVisible(topLine_) + LineToVisible(curY_) - LineToVisible(b));
        }
        changed = true;
    }
    if (changed) invalidate();
}

void TQuellCustomMemo::UpdateScrollBars(bool repaint) {
    // Each bar that appears takes room from the text and can make the other one necessary. The
    // limit ends the repetition even if the two do not settle.
    if (scrollUpdateDepth_ > 3) return;
    DepthGuard guard(scrollUpdateDepth_);
    const bool vAllowed = ScrollBars == TScrollBars::ssVertical || ScrollBars == TScrollBars::ssBoth;
    // Wrapped text needs no horizontal bar.
    const bool hAllowed = (ScrollBars == TScrollBars::ssHorizontal || ScrollBars == TScrollBars::ssBoth) &&
                          wordWrap_ == TWordWrap::wwNone;
    const bool wasV = vBar_.Visible, wasH = hBar_.Visible;
    // A bar that is not allowed disappears even while notification is off; ranges and positions
    // wait until it is on again.
    if (!vAllowed) vBar_.Visible = false;
    if (!hAllowed) hBar_.Visible = false;
    if (!changeNotification_) return;
    const int count = Lines().Count();
    if (vAllowed) {
        const int lastVisible = count > 0 ? LineToVisible(count - 1) : 0;
        const int range = foldingEnabled_ ? lastVisible : count;
        const int rows = GetVisibleCount(1);
        // Everything fits, so the view has to start at the first line.
        if (rows <= 0 || rows >= range) {
            vBar_.Page = -1;
            topLine_ = 0;
            vBar_.Visible = false;
        } else {
            vBar_.Pos = LineToVisible(topLine_);
            vBar_.Max = lastVisible;
            vBar_.Page = rows;
            vBar_.Visible = true;
        }
    }
    if (hAllowed) {
        const int cols = GetVisibleCount(0);
        const int widest = Lines().WidestLine();
        if (cols > 0 && cols < widest) {
            hBar_.Max = widest;
            hBar_.Page = cols + 1;
            hBar_.Pos = leftCol_;
            hBar_.Visible = true;
        } else if (curX_ < cols) {
            hBar_.Visible = false;
            hBar_.Page = -1;
            leftCol_ = 0;
        }
    }
    // The size of the text area has just changed, so rows and columns are counted again before the
    // positions are limited.
    if (wasV != vBar_.Visible || wasH != hBar_.Visible) UpdateScrollBars(repaint);
    if (repaint) {
        port_->InvalidateGutter();
        invalidate();
    }
    bool moved = false;
    if (vBar_.Visible) {
        int pos = vBar_.Pos;
        // The last page should fill the view: with Max 99 and Page 30 the position goes up to 70.
        // It is a visible row and is turned back into a line below.
        if (vBar_.Page > 0) pos = std::min(pos, vBar_.Max - vBar_.Page + 1);
        const int t = VisibleToLine(std::max(0, pos));
        if (t != topLine_) {
            topLine_ = t;
            moved = true;
        }
    }
    if (hBar_.Visible) {
        int pos = hBar_.Pos;
        // The limit leaves one spare column for a caret behind the longest line: a width of 120
        // with 80 columns gives a page of 81 and at most 41.
        if (hBar_.Page > 0) pos = std::min(pos, hBar_.Max - hBar_.Page + 2);
        pos = std::max(0, pos);
        if (pos != leftCol_) {
            leftCol_ = pos;
            moved = true;
        }
    }
    port_->ScrollBarsChanged();
    if (moved && OnTopLeftChanged) OnTopLeftChanged();
}

void TQuellCustomMemo::Relayout() {
    const int top = topLine_;
    const int zeilen = Lines().Count();
    ReWrap();
    // The way through the character index and back turns the caret into a position that exists in
    // the newly wrapped lines; one past the end becomes the end of the text.
    const int index = XYToCharIndex(curX_, curY_);
    int x = 0, y = 0;
    CharIndexToXY(index, x, y);
    // The caret goes back to its place; the selection stays as it is.
    const int ssx = selStartX_, ssy = selStartY_, sex = selEndX_, sey = selEndY_, ax = anchorX_, ay = anchorY_;
    SetCurY(y);
    SetCurX(x);
    selStartX_ = ssx;
    selStartY_ = ssy;
    selEndX_ = sex;
    selEndY_ = sey;
    anchorX_ = ax;
    anchorY_ = ay;
    UpdateScrollBars(false);
    ScrollCaretIntoView();
    // The old top line is valid again only if the lines kept their numbers, that is without
    // wrapping or with an unchanged line count.
    if (wordWrap_ == TWordWrap::wwNone || zeilen == Lines().Count()) topLine_ = top;
    port_->InvalidateGutter();
    invalidate();
}

// Empties the text together with its undo history, so this step cannot be undone. Notification is
// off until caret, view and selection are back at 0; LinesChanged then reports the finished state
// once.
void TQuellCustomMemo::Clear() {
    curX_ = curY_ = leftCol_ = topLine_ = 0;
    const bool before = changeNotification_;
    changeNotification_ = false;
    Lines().PlainClear();
    GetUndoList().Clear();
    StringsReset(Lines());
    invalidate();
    changeNotification_ = before;
    selStartX_ = selStartY_ = selEndX_ = selEndY_ = 0;
    changeNotification_ = true;
    LinesChanged();
    Lines().ClearCachedStates();
}

void TQuellCustomMemo::StringsReset(TQuellMemoStrings& list) {
    // A list that is not the current one has no caret, selection or folding here to reset.
    if (&list != &Lines()) return;
    selStartX_ = selStartY_ = selEndX_ = selEndY_ = anchorX_ = anchorY_ = 0;
    curX_ = curY_ = 0;
    if (activeLine_ >= list.Count()) activeLine_ = list.Count() - 1;
    // The region counts belong to the old text. They start at 0 and the regions are marked stale,
    // so the next rebuild counts them anew.
    regionCount_ = 0;
    collapsedCount_ = 0;
    foldsChanged();
    foldingStale_ = foldingEnabled_;
    HideHint();
    invalidate();
}

void TQuellCustomMemo::StringsAssigned(TQuellMemoStrings& list) {
    StringsReset(list);
    // StringsReset leaves by itself for a foreign list, but that does not stop this method, so the
    // test is repeated.
    if (&list != &Lines()) return;
    leftCol_ = topLine_ = 0;
    doSelectionChange();
    UpdateScrollBars(true);
    ensureFolding();
}

// ---------------------------------------------------------------- selection

void TQuellCustomMemo::SetSelection(int startX, int startY, int endX, int endY) {
    // The positions are stored unchecked, and the start may lie after the end. Readers such as
    // GetSelText and GetSelStart put them in order; the anchor stays where it was.
    selStartX_ = startX;
    selStartY_ = startY;
    selEndX_ = endX;
    selEndY_ = endY;
    invalidate();
    doSelectionChange();
}

void TQuellCustomMemo::ClearSelection() {
    // Has to be read before the fields are overwritten, so that the event is raised only if
    // something was selected.
    const bool had = HasSelection();
    selStartX_ = selEndX_ = anchorX_ = curX_;
    selStartY_ = selEndY_ = anchorY_ = curY_;
    if (had) {
        doSelectionChange();
        invalidate();
    }
}

void TQuellCustomMemo::SelectAll() {
    selStartX_ = selStartY_ = 0;
    const int n = Lines().Count();
    if (n > 0) {
        // Caret and anchor keep their place; only the selection spans the text.
        selEndY_ = n - 1;
        selEndX_ = static_cast<int>(Lines().Get(n - 1).size());
    }
    invalidate();
    doSelectionChange();
}

std::wstring TQuellCustomMemo::GetSelText() const {
    const TQuellMemoStrings& lines = Lines();
    if (lines.Count() == 0 || !HasSelection()) return L"";
    int sx = selStartX_, sy = selStartY_, ex = selEndX_, ey = selEndY_;
    // A selection made upwards has its start after its end. The local copies are swapped, while
    // the fields keep the direction.
    if (sy > ey || (sy == ey && sx > ex)) {
        std::swap(sx, ex);
        std::swap(sy, ey);
    }
    // In full line mode the selected lines are taken from column 0 to the end of the last one,
    // whatever the selected columns are.
    if (SelectFullLine) {
        sx = 0;
        ex = static_cast<int>(lines.Get(ey).size());
    }
    return rangeText(sx, sy, ex, ey);
}

// Returns the text between two positions that are already in order. Columns are clamped to their
// line, line numbers are not, so the caller must pass valid ones. From column 2 of "abc" over "de"
// to column 1 of "fgh" the result is "c", "de" and "f", joined by CR LF.
std::wstring TQuellCustomMemo::rangeText(int sx, int sy, int ex, int ey) const {
    const TQuellMemoStrings& lines = Lines();
    auto part = [&](int line, int from, int to) {
        const std::wstring& s = lines.Get(line);
        const int len = static_cast<int>(s.size());
        from = std::clamp(from, 0, len);
        to = std::clamp(to, from, len);
        return s.substr(std::size_t(from), std::size_t(to - from));
    };
    if (sy == ey) return part(sy, sx, ex);
    // A wrap continuation follows its line without a line break.
    const auto umbruch = [&](int i) { return IsWrapContinuation(i) ? L"" : L"\r\n"; };
    // The large column stands for the end of the line, since part() cuts it to the length.
    std::wstring out = part(sy, sx, 1 << 30);
    for (int i = sy + 1; i < ey; ++i) {
        out += umbruch(i);
        out += lines.Get(i);
    }
    out += umbruch(ey);
    out += part(ey, 0, ex);
    return out;
}

// Counts the characters before a position, line breaks included. With breaks of two characters,
// column 1 in the second of the lines "abc" and "de" is 3 + 2 + 1 = 6. A column past the end
// counts as the end, a line past the last as the end of the text.
int TQuellCustomMemo::XYToCharIndex(int col, int line) const {
    const TQuellMemoStrings& lines = Lines();
    int index = 0;
    const int upto = std::min(line, lines.Count());
    for (int i = 0; i < upto; ++i) index += static_cast<int>(lines.Get(i).size()) + umbruchLaenge(i);
    if (lines.Valid(line)) index += std::min(col, static_cast<int>(lines.Get(line).size()));
    return index;
}

void TQuellCustomMemo::CharIndexToXY(int index, int& col, int& line) const {
    const TQuellMemoStrings& lines = Lines();
    const int n = lines.Count();
    col = line = 0;
    if (index < 0) index = 0;
    for (int i = 0; i < n; ++i) {
        const int len = static_cast<int>(lines.Get(i).size());
        const int umbruch = umbruchLaenge(i);
        // The index just behind a wrapped part is the start of its continuation.
        if (index < len + umbruch || i == n - 1) {
            line = i;
            // An index inside the line break belongs to the end of the line: for "abc" with a
            // break of two characters, index 4 gives column 3. The last line takes whatever is
            // left, so too large an index ends at the end of the text.
            col = std::min(index, len);
            return;
        }
        index -= len + umbruch;
    }
}

int TQuellCustomMemo::GetSelStart() const {
    int x = selStartX_, y = selStartY_;
    // The result is the earlier of the two ends, also for a selection made upwards.
    if (HasSelection() && (selEndY_ < y || (selEndY_ == y && selEndX_ < x))) {
        x = selEndX_;
        y = selEndY_;
    }
    int index = 0;
    for (int i = 0; i < y && i < Lines().Count(); ++i)
        index += static_cast<int>(Lines().Get(i).size()) + umbruchLaenge(i);
    return index + x;
}

void TQuellCustomMemo::SetSelStart(int index) {
    // The length is read before the start moves, because it depends on both ends; the selection
    // keeps its length and only shifts.
    const int len = GetSelLength();
    CharIndexToXY(index, selStartX_, selStartY_);
    CharIndexToXY(index + len, selEndX_, selEndY_);
    invalidate();
}

void TQuellCustomMemo::SetSelLength(int length) {
    // The start is worked out before either end is overwritten. Afterwards it stands in the start
    // fields, even if the selection had been made upwards.
    const int start = GetSelStart();
    CharIndexToXY(start, selStartX_, selStartY_);
    CharIndexToXY(start + length, selEndX_, selEndY_);
    invalidate();
}

std::wstring TQuellCustomMemo::GetTrimmedLine(int line) const {
    const TQuellMemoStrings& lines = Lines();
    const TLineProp* next = lines.Prop(line + 1);
    // Blanks at the end of a wrapped part lie in the middle of the whole line; trimming them would
    // join two words.
    if (next && next->Wrapped) return lines.Get(line);
    return common::RechtsTrimmen(lines.Get(line));
}

// ---------------------------------------------------------------- line flags

bool TQuellCustomMemo::GetBreakPoint(int line) const {
    const TLineProp* p = Lines().Prop(line);
    // A line without a property record has no flag set; the other flag readers work the same way.
    return p && p->Breakpoint;
}

void TQuellCustomMemo::SetBreakPoint(int line, bool flag) {
    // Breakpoint lines come from macro files: lines outside the text are ignored.
    if (!Lines().Valid(line)) return;
    // The record is created here if the line has none yet.
    Lines().EnsureProp(line).Breakpoint = flag;
    invalidate();
}

void TQuellCustomMemo::ClearBreakPoints() {
    TQuellMemoStrings& lines = Lines();
    for (int i = 0; i < lines.Count(); ++i)
        if (TLineProp* p = lines.Prop(i)) p->Breakpoint = false;
    invalidate();
}

bool TQuellCustomMemo::GetLineModified(int line) const {
    const TLineProp* p = Lines().Prop(line);
    return p && p->Modified;
}

void TQuellCustomMemo::SetLineModified(int line, bool flag) {
    if (!Lines().Valid(line)) return;
    TLineProp& p = Lines().EnsureProp(line);
    // An unchanged flag needs no repaint.
    if (p.Modified == flag) return;
    p.Modified = flag;
    invalidate();
}

bool TQuellCustomMemo::GetLineSaved(int line) const {
    const TLineProp* p = Lines().Prop(line);
    return p && p->Saved;
}

void TQuellCustomMemo::SetLineSaved(int line, bool flag) {
    if (!Lines().Valid(line)) return;
    TLineProp& p = Lines().EnsureProp(line);
    if (p.Saved == flag) return;
    p.Saved = flag;
    invalidate();
}

void TQuellCustomMemo::ClearModifiedLines() {
    TQuellMemoStrings& lines = Lines();
    for (int i = 0; i < lines.Count(); ++i)
        if (TLineProp* p = lines.Prop(i)) p->Modified = false;
    invalidate();
}

void TQuellCustomMemo::ClearErrors(int line) {
    if (TLineProp* p = Lines().Prop(line)) {
        // Both lists are emptied together, so neither keeps entries without a counterpart in the
        // other.
        p->ErrorStarts.clear();
        p->ErrorLengths.clear();
    }
}

void TQuellCustomMemo::markModified(int line) {
    // Unlike SetLineModified this asks for no repaint.
    if (Lines().Valid(line)) Lines().EnsureProp(line).Modified = true;
}

// Only false has an effect: it drops the undo history and the marks of the changed lines. A memo
// cannot be declared modified through here.
void TQuellCustomMemo::SetModified(bool flag) {
    if (flag) return;
    GetUndoList().Clear();
    doStatusChange();
    ClearModifiedLines();
}

// ---------------------------------------------------------------- line list hooks

void TQuellCustomMemo::StringsPut(TQuellMemoStrings& list, int i, std::wstring text) {
    // The line is replaced without an undo record; UndoReplay compares the text before it uses an
    // older record on it.
    list.PlainPut(i, std::move(text));
    list.Changed();
}

void TQuellCustomMemo::StringsInsert(TQuellMemoStrings& list, int i, std::wstring text) {
    // The selection refers to line numbers that are about to shift.
    ClearSelection();
    if (i < 0) i = 0;
    if (i > list.Count()) i = list.Count();
    for (auto& b : bookmarks_)
        if (b >= i) ++b;
    list.PlainInsert(i, std::move(text));
    invalidate();
    list.Changed();
}

void TQuellCustomMemo::StringsInsertRuns(TQuellMemoStrings& list, std::vector<TQuellMemoStrings::LineRun> runs) {
    ClearSelection();
    // A bookmark moves down by the lines that go in at or above it.
    for (auto& b : bookmarks_) {
        // Counted against the mark's old line, so Before must refer to the list as it is before
        // the insert. A mark on 5, with two lines before 3 and one before 5, goes to 8. Moving the
        // mark inside the loop would let it catch later runs as well.
        int davor = 0;
        for (const auto& r : runs)
            if (r.Before <= b) davor += static_cast<int>(r.Lines.size());
        b += davor;
    }
    list.PlainInsertRuns(std::move(runs));
    invalidate();
    list.Changed();
}

void TQuellCustomMemo::StringsDelete(TQuellMemoStrings& list, int i) {
    if (!list.Valid(i)) return;
    list.Deleting = true;
    const int rememberX = curX_, rememberY = curY_, count = list.Count();
    // DeleteLine works on the line of the caret, so the caret is lent to line i and given back
    // afterwards.
    curY_ = i;
    // The active line follows the caret once, where it ends up, not where the deletion passed.
    const bool folgen = ActiveLineSettings.ActiveLineAtCursor;
    const int aktiv = activeLine_;
    ActiveLineSettings.ActiveLineAtCursor = false;
    DeleteLine();
    ActiveLineSettings.ActiveLineAtCursor = folgen;
    activeLine_ = aktiv;
    const int n = list.Count();
    curY_ = i < rememberY ? rememberY - 1 : rememberY;
    // The caret never stays below the last line or past its line's end.
    curY_ = std::clamp(curY_, 0, std::max(0, n - 1));
    curX_ = count == 1 ? 0 : std::min(rememberX, static_cast<int>(list.Get(curY_).size()));
    // Follows the restoring of the setting and of the old active line, so that placeCaret sees the
    // real change and reports it once.
    placeCaret(curX_, curY_);
    list.Deleting = false;
}

void TQuellCustomMemo::NewLineProp(TQuellMemoStrings& list, int i, TLineProp& prop) {
    if (!foldingEnabled_ || &list != &Lines()) return;
    const TLineProp* above = list.Prop(i - 1);
    const TLineProp* below = list.Prop(i + 1);
    // A new line belongs to a region if the line above lies in one that does not end there, if the
    // line above opens an expanded one, or if the line below lies in one.
    prop.InsideRegion = (above && above->InsideRegion && above->RegionEndCount == 0) ||
                        (above && above->RegionStart && above->Expanded) || (below && below->InsideRegion);
}

void TQuellCustomMemo::AttachLists(TQuellMemoStrings* lines, TQuellUndoList* undo, TQuellMemoSource* source) {
    // The old lists let go of the memo before the new ones are linked. The order also holds when
    // the same list is passed again, as the link is set last.
    currentLines_->Memo = nullptr;
    currentUndo_->Memo = nullptr;
    currentLines_ = lines ? lines : &ownLines_;
    currentUndo_ = undo ? undo : &ownUndo_;
    source_ = source;
    currentLines_->Memo = this;
    currentLines_->ChangeHandlerAttached = true;
    currentUndo_->Memo = this;
    // The symbols may come from the styler of the previous source.
    symbolCache_.clear();
    foldsChanged();
    foldingStale_ = foldingEnabled_;
}

void TQuellCustomMemo::RestoreView(int cx, int cy, int lc, int tl, int ssx, int ssy, int sex, int sey) {
    // The caret goes first, because placing it scrolls the view; the stored left column and top
    // line then replace that result.
    setCaretRaw(cx, cy);
    leftCol_ = std::max(0, lc);
    topLine_ = std::max(0, tl);
    selStartX_ = ssx;
    selStartY_ = ssy;
    selEndX_ = sex;
    selEndY_ = sey;
    // The anchor is put at the end of the selection. The bars are updated last and fit the stored
    // view to the present text.
    anchorX_ = sex;
    anchorY_ = sey;
    UpdateScrollBars(true);
}

// ---------------------------------------------------------------- plain edit primitives

void TQuellCustomMemo::rawInsert(int col, int line, const std::wstring& text, int& endCol, int& endLine) {
    ensureLine();
    TQuellMemoStrings& lines = Lines();
    line = std::clamp(line, 0, lines.Count() - 1);
    const std::wstring& s = lines.Get(line);
    col = std::clamp(col, 0, static_cast<int>(s.size()));
    // Both parts are copied now, as s refers to the stored line that is replaced below.
    const std::wstring head = s.substr(0, std::size_t(col));
    const std::wstring tail = s.substr(std::size_t(col));
    // There is at least one segment, also for an empty text. CR LF counts as one break, a single
    // CR or LF as one each.
    std::vector<std::wstring> segs(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'\r' || c == L'\n') {
            if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
            segs.emplace_back();
        } else {
            segs.back().push_back(c);
        }
    }
    if (segs.size() == 1) {
        lines.PlainPut(line, head + segs[0] + tail);
        endCol = col + static_cast<int>(segs[0].size());
        endLine = line;
        return;
    }
    // Inserting "x", a break and "y" at column 2 of "abcd" gives "abx" and "ycd". Middle segments
    // go in at rising line numbers and so keep their order.
    lines.PlainPut(line, head + segs[0]);
    for (std::size_t k = 1; k + 1 < segs.size(); ++k) lines.PlainInsert(line + int(k), segs[k]);
    endLine = line + static_cast<int>(segs.size()) - 1;
    // Measured without the tail, so the end position stands right behind the inserted text; in the
    // example that is column 1.
    endCol = static_cast<int>(segs.back().size());
    lines.PlainInsert(endLine, segs.back() + tail);
    foldingStale_ = foldingEnabled_;
}

// Removes the text between two positions, given in either order, and returns it. The rest of the
// last line is joined to the first. Positions outside the text are clamped, and an empty list
// gives an empty result.
std::wstring TQuellCustomMemo::rawDelete(int c1, int l1, int c2, int l2) {
    TQuellMemoStrings& lines = Lines();
    if (lines.Count() == 0) return L"";
    if (l1 > l2 || (l1 == l2 && c1 > c2)) {
        std::swap(c1, c2);
        std::swap(l1, l2);
    }
    l1 = std::clamp(l1, 0, lines.Count() - 1);
    l2 = std::clamp(l2, 0, lines.Count() - 1);
    c1 = std::clamp(c1, 0, static_cast<int>(lines.Get(l1).size()));
    c2 = std::clamp(c2, 0, static_cast<int>(lines.Get(l2).size()));
    // Clamping can bring both positions to the same line with their columns reversed. The range is
    // then taken as empty, so rangeText and the joined line agree.
    if (l1 == l2 && c2 < c1) c2 = c1;
    // Removed text and joined line are both read before the first line is deleted.
    std::wstring removed = rangeText(c1, l1, c2, l2);
    std::wstring joined = lines.Get(l1).substr(0, std::size_t(c1)) + lines.Get(l2).substr(std::size_t(c2));
    bool regionTouched = false;
    // From the bottom up, so that the numbers of the lines still to be deleted do not shift.
    for (int i = l2; i > l1; --i) {
        auto prop = lines.PlainDelete(i);
        if (prop && (prop->RegionStart || prop->RegionEndCount > 0)) regionTouched = true;
    }
    lines.PlainPut(l1, std::move(joined));
    // A deletion within one line takes no lines away and leaves the regions alone.
    if (l2 > l1) foldingStale_ = foldingEnabled_ || regionTouched;
    return removed;
}

void TQuellCustomMemo::recordUndo(TUndo record) {
    // Line numbers change when the text is wrapped anew, while the character index does not depend
    // on them. UndoReplay uses it to choose the wrapped replay.
    if (wordWrap_ != TWordWrap::wwNone) record.StartIndex = XYToCharIndex(record.StartCol, record.StartLine);
    GetUndoList().Add(std::move(record));
}

void TQuellCustomMemo::putLineRecorded(int line, const std::wstring& text) {
    TQuellMemoStrings& lines = Lines();
    // An unchanged line would only add an empty undo step.
    if (!lines.Valid(line) || lines.Get(line) == text) return;
    if (readOnly_ || !CanModify()) {
        // A read-only memo trims without an undo step: its list serves only its own edits.
        lines.PlainPut(line, text);
        LinesChanged();
        return;
    }
    TUndo r;
    r.Kind = UndoKind::Correct;
    r.Line = line;
    r.StartCol = 0;
    r.StartLine = line;
    // The old text is saved before PlainPut replaces it; the record covers the whole line from
    // column 0.
    r.Removed = lines.Get(line);
    r.Inserted = text;
    // The caret may have stood in the trimmed blanks: column 12 in a text cut to 9 characters is
    // recorded as 9.
    r.ColBefore = r.ColAfter = std::min(curX_, static_cast<int>(text.size()));
    r.LineBefore = r.LineAfter = line;
    lines.PlainPut(line, text);
    recordUndo(std::move(r));
    LinesChanged();
}

// Undo swaps Inserted for Removed and redo the reverse, both at the recorded start. If the
// expected text is not there, false is returned before anything has been changed.
bool TQuellCustomMemo::UndoReplay(const TUndo& r, bool undo) {
    // The record replaces text by position: it is replayed only while that text still stands where
    // the record left it. A change made without a record (the line list's own operations) ends the
    // history instead of mangling the text.
    const std::wstring& vorhanden = undo ? r.Inserted : r.Removed;
    if (r.StartIndex >= 0 && wordWrap_ != TWordWrap::wwNone) return undoReplayWrapped(r, undo);
    const TQuellMemoStrings& lines = Lines();
    int ec = 0, el = 0;
    TextEnde(vorhanden, r.StartCol, r.StartLine, ec, el);
    // The lines are checked before their lengths are read. The expected text is brought to CR LF,
    // because rangeText joins lines that way and other breaks would never compare equal.
    if (!lines.Valid(r.StartLine) || !lines.Valid(el) || r.StartCol > static_cast<int>(lines.Get(r.StartLine).size()) ||
        ec > static_cast<int>(lines.Get(el).size()) ||
        rangeText(r.StartCol, r.StartLine, ec, el) != ZeilenumbruecheCrLf(vorhanden))
        return false;
    rawDelete(r.StartCol, r.StartLine, ec, el);
    rawInsert(r.StartCol, r.StartLine, undo ? r.Removed : r.Inserted, ec, el);
    if (undo) {
        placeCaret(r.ColBefore, r.LineBefore);
        collapseSelection();
        // Undoing this kind selects the range from the record again, so it has to come after
        // collapseSelection.
        if (r.Kind == UndoKind::DeleteBuf) {
            selStartX_ = r.SelStartCol;
            selStartY_ = r.SelStartLine;
            selEndX_ = r.SelEndCol;
            selEndY_ = r.SelEndLine;
        }
    } else {
        placeCaret(r.ColAfter, r.LineAfter);
        collapseSelection();
    }
    doSelectionChange();
    LinesChanged();
    return true;
}

void TQuellCustomMemo::Undo() { GetUndoList().Undo(); }

void TQuellCustomMemo::Redo() {
    GetUndoList().Redo();
    invalidate();
}

}  // namespace tx::memo
