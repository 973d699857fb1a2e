// Mouse, drag and drop, wheel and scroll bars, the gutter click and the built-in context menu. The
// window hands its events in and acts on what comes back (start a drag, open a URL).
#include <algorithm>

#include "memo/model/quell_memo.h"

namespace tx::memo {

// A gutter width of 1 or less counts as no gutter.
bool TQuellCustomMemo::InGutter(int x, int y) const {
    if (!Gutter.Visible || Gutter.GutterWidth <= 1) return false;
    const Rect g = GutterRect();
    return x >= 0 && x < g.Right && y >= 0 && y < port_->Height();
}

// The strip of 16 left of the text; with the text starting at 40 it covers x from 24 to 39. It
// does not exist while there are no regions.
bool TQuellCustomMemo::InFoldColumn(int x, int y) const {
    const Rect t = GetTextRect();
    return foldingEnabled_ && regionCount_ > 0 && x >= t.Left - 16 && x < t.Left && y >= t.Top && y < t.Bottom;
}

// Line at height y, or -1 above the text, below the last line and in an empty memo. x plays no
// part, so the gutter and the fold column can ask too.
int TQuellCustomMemo::LineAtPoint(int x, int y) {
    const Rect t = GetTextRect();
    const int lh = port_->LineHeight();
    const int count = Lines().Count();
    if (lh <= 0 || y < t.Top || count == 0) return -1;
    // Counted in visible rows because folded lines take up no height: top row 10, row height 16
    // and 40 below the text top give row 12.
    const int v = LineToVisible(topLine_) + (y - t.Top) / lh;
    if (v > LineToVisible(count - 1)) return -1;
    (void)x;
    return VisibleToLine(v);
}

// The hand depends on handCursor_, which MouseMove works out; without a move in between the
// earlier answer stands.
TCursor TQuellCustomMemo::CursorAt(int x, int y) const {
    const Rect t = GetTextRect();
    if (x >= t.Left && x < t.Right && y >= t.Top && y < t.Bottom) return handCursor_ ? TCursor::crHandPoint : Cursor;
    return TCursor::crArrow;
}

void TQuellCustomMemo::DoGutterClick(int line) {
    // Without a handler of its own the memo puts the caret on the clicked line.
    if (OnGutterClick)
        OnGutterClick(line);
    else
        SetCurY(line);
}

// Places the caret at a point in the text area and returns false outside it. MouseDown calls it
// with press set, which may arm a drag or begin a selection. MouseUp and DragEnded call it
// without, to make up for a click that was held back.
bool TQuellCustomMemo::setCaretFromMouse(int x, int y, TMouseButton button, unsigned shift, bool press,
                                         std::wstring* url) {
    const Rect t = GetTextRect();
    if (!(x >= t.Left && x < t.Right && y >= t.Top && y < t.Bottom)) return false;
    int cell = 0, row = 0;
    PointToCell(x, y, cell, row);
    cell = std::max(cell, 0);
    row = std::max(row, 0);
    ensureLine();
    const int count = Lines().Count();
    // A click below the last line is taken as a click on the last line.
    const int line = std::clamp(VisibleToLine(LineToVisible(topLine_) + row), 0, count - 1);
    const int column = CellToColumn(line, cell + leftCol_);
    if (press && DragDropAktiv) {
        bool imAuswahl;
        if (SelectFullLine && HasSelection()) {
            // Whole lines are selected: a press anywhere on them arms the drag.
            imAuswahl = line >= std::min(selStartY_, selEndY_) && line <= std::max(selStartY_, selEndY_);
        } else {
            const int i = XYToCharIndex(column, line);
            const int start = GetSelStart();
            imAuswahl = start <= i && i <= start + GetSelLength();
        }
        // The caret stays put for now, as moving it would lose the selection that is to be
        // dragged. MouseUp or DragEnded places it if no drag comes of the press.
        if (imAuswahl) {
            dragArmed_ = true;
            return true;
        }
    }
    // MouseMove drops the next event, so that a move right after the press does not already change
    // the selection.
    skipNextMove_ = true;
    const bool autoExpand = AutoExpand;
    if (AutoExpand && foldingEnabled_ && Lines().Count() > 0) {
        const TLineProp* p = Lines().Prop(line);
        const int len = static_cast<int>(Lines().Get(line).size());
        // A click just behind a collapsed line, at columns 11 to 14 for a length of 10, must not
        // open the region by placing the caret. AutoExpand is therefore off during the two setters
        // and restored after them.
        if (p && p->RegionStart && !p->Expanded && column > len && column < len + 5) AutoExpand = false;
    }
    SetCurY(line);
    SetCurX(column);
    AutoExpand = autoExpand;
    ScrollCaretIntoView();
    if (button == TMouseButton::mbLeft && press) {
        if (shift & ssShift)
            UpdateSelectionEnd();
        else
            ClearSelection();
        mouseSelecting_ = true;
        if (url && Lines().Valid(curY_)) *url = OpenURLAtCaret(Lines().Get(curY_));
    } else {
        port_->CaretChanged();
    }
    return true;
}

// Handles the press and reports back a URL to open. The right button leaves the caret alone and
// serves just the gutter handler; the left one places the caret, then looks at the gutter and the
// fold column.
MausAntwort TQuellCustomMemo::MouseDown(TMouseButton button, unsigned shift, int x, int y) {
    MausAntwort antwort;
    if (OnMouseDown) OnMouseDown(button, shift, x, y);
    dragArmed_ = false;
    // Kept before the caret moves, because that may scroll the view; the fold click below restores
    // it.
    const int oben = topLine_;
    if (!port_->Focused()) port_->TakeFocus();
    if (button == TMouseButton::mbRight) {
        if (InGutter(x, y)) {
            const int line = LineAtPoint(x, y);
            if (line >= 0 && OnGutterRightClick) OnGutterRightClick(line);
        }
        return antwort;
    }
    if (button != TMouseButton::mbLeft) return antwort;
    hintFollow_ = (shift & ssCtrl) != 0;
    setCaretFromMouse(x, y, button, shift, true, &antwort.Url);
    // With a drag armed the caret has not moved yet, so the active line does not follow either.
    if (ActiveLineSettings.ActiveLineAtCursor && !dragArmed_ && activeLine_ != curY_) SetActiveLine(curY_);
    if (InGutter(x, y)) {
        const int line = LineAtPoint(x, y);
        if (line >= 0) DoGutterClick(line);
    }
    // With DragDropAktiv the fold boxes do not react to clicks.
    if (!foldingEnabled_ || DragDropAktiv) return antwort;
    if (InFoldColumn(x, y)) {
        const int line = LineAtPoint(x, y);
        if (line >= 0 && Lines().Prop(line)) {
            SetCurY(line);
            ToggleExpanded(line);
            if (ActiveLineSettings.ActiveLineAtCursor) SetActiveLine(curY_);
            // The view stays where it was.
            topLine_ = std::clamp(oben, 0, std::max(0, Lines().Count() - 1));
            UpdateScrollBars(true);
            invalidate();
            port_->CaretChanged();
        }
    }
    return antwort;
}

// Starts an armed drag, updates the hand cursor and extends the selection while the left button is
// held.
MausAntwort TQuellCustomMemo::MouseMove(unsigned shift, int x, int y) {
    MausAntwort antwort;
    if (OnMouseMove) OnMouseMove(shift, x, y);
    if (skipNextMove_) {
        skipNextMove_ = false;
        return antwort;
    }
    int cell = 0, row = 0;
    PointToCell(x, y, cell, row);
    cell = std::max(cell, 0);
    row = std::max(row, 0);
    if (dragArmed_) {
        // dragStarted_ keeps MouseUp from treating the release as a click. DragEnded resets it.
        dragStarted_ = true;
        dragArmed_ = false;
        antwort.DragBeginnen = true;
        return antwort;
    }
    const int count = Lines().Count();
    const int v = LineToVisible(topLine_) + row;
    const int letzteZeile = count > 0 ? LineToVisible(count - 1) : -1;
    // Below the text the last line is used, so that a drag can go past the end.
    const int line = count > 0 ? VisibleToLine(std::min(v, letzteZeile)) : 0;
    const Rect t = GetTextRect();
    const bool ueberText = x >= t.Left && x < t.Right && y >= t.Top && y < t.Bottom;
    handCursor_ = ueberText && v <= letzteZeile && count > 0 &&
                  IsURLAtColumn(Lines().Get(line), CellToColumn(line, cell + leftCol_));
    if ((shift & ssLeft) && mouseSelecting_ && count > 0) {
        // The four values are compared afterwards, and the memo is repainted just when the
        // selection has really changed.
        const int vorher[4] = {selStartX_, selStartY_, selEndX_, selEndY_};
        int column;
        if (x < t.Left) {
            column = 0;
            leftCol_ = 0;
        } else if (v > letzteZeile) {
            column = CellToColumn(line, cell + leftCol_);
        } else {
            // Beside a line the column ends at its text; below the last row no such limit is set.
            column = std::min(CellToColumn(line, cell + leftCol_), static_cast<int>(Lines().Get(line).size()));
        }
        SetCurY(line);
        SetCurX(column);
        selectionStep(true);
        const int nachher[4] = {selStartX_, selStartY_, selEndX_, selEndY_};
        if (!std::equal(vorher, vorher + 4, nachher)) invalidate();
    }
    return antwort;
}

void TQuellCustomMemo::MouseUp(TMouseButton button, unsigned shift, int x, int y) {
    if (OnMouseUp) OnMouseUp(button, shift, x, y);
    if (button == TMouseButton::mbLeft) port_->CaretChanged();
    mouseSelecting_ = false;
    if (dragArmed_ && !dragStarted_) {
        // Released without moving: the press places the caret after all.
        ClearSelection();
        dragArmed_ = false;
        setCaretFromMouse(x, y, button, shift, false, nullptr);
    }
}

// Ends what MouseMove began. The flags are cleared in both cases, otherwise the next release would
// be taken for part of this drag.
void TQuellCustomMemo::DragEnded(bool begonnen, int x, int y) {
    dragStarted_ = dragArmed_ = false;
    mouseSelecting_ = false;
    if (!begonnen) {
        // The button came up before the pointer moved far enough: a click into the selection.
        ClearSelection();
        setCaretFromMouse(x, y, TMouseButton::mbLeft, 0, false, nullptr);
    }
}

// Double click. The word is looked up at the caret, which the preceding press has placed; x and y
// just decide whether the click was in the gutter or the text.
void TQuellCustomMemo::SelectWordAtCaret(int x, int y) {
    if (InGutter(x, y)) {
        const int line = LineAtPoint(x, y);
        if (line >= 0 && OnGutterDblClick) OnGutterDblClick(line);
        return;
    }
    const Rect t = GetTextRect();
    if (!((x > Gutter.GutterWidth || !Gutter.Visible) && x >= t.Left && x < t.Right && y >= t.Top && y < t.Bottom))
        return;
    if (OnDblClick) OnDblClick();
    // Tested after the handler has run, since that may have emptied the memo.
    if (x >= port_->Width() || Lines().Count() == 0) return;
    const std::wstring& s = Lines().Get(curY_);
    const int len = static_cast<int>(s.size());
    const bool trenner = curX_ >= len || IsDelimiter(s[std::size_t(curX_)]);
    if (!trenner) {
        int def = 0;
        std::wstring caption;
        if (foldingEnabled_ && IsRegionStart(curY_) && !IsExpanded(curY_) && GetRegionCaption(curY_, def, caption))
            SetExpanded(curY_, true);
        int a = curX_, b = curX_;
        while (a > 0 && !IsDelimiter(s[std::size_t(a - 1)])) --a;
        while (b < len && !IsDelimiter(s[std::size_t(b)])) ++b;
        // In "foo bar" with the caret at 5 the selection runs from 4 to 7. The anchor is set to
        // the end of the word, while the caret stays where it was.
        selStartX_ = a;
        selEndX_ = anchorX_ = b;
        selStartY_ = selEndY_ = anchorY_ = curY_;
        doSelectionChange();
        invalidate();
    } else if (foldingEnabled_) {
        if (AutoExpand) {
            // Behind the text the line is trimmed, with a record for undo, and the caret goes to
            // its new end before the region opens.
            putLineRecorded(curY_, GetTrimmedLine(curY_));
            SetCurX(static_cast<int>(Lines().Get(curY_).size()));
        }
        if (IsRegionStart(curY_)) SetExpanded(curY_, true);
    }
}

// Highest top row that still fills the view: 100 rows with 20 visible give 99 - 20 + 1 = 80. Text
// that fits altogether gives 0.
int TQuellCustomMemo::maxTopVisible() {
    const int count = Lines().Count();
    const int letzte = count > 0 ? LineToVisible(count - 1) : 0;
    return std::max(0, letzte - GetVisibleCount(1) + 1);
}

// Moves the view by delta visible rows, negative for up. Its own limit is the last line; stopping
// at a full last page is left to the callers. Without a change nothing is reported.
void TQuellCustomMemo::scrollRows(int delta) {
    const int count = Lines().Count();
    const int letzte = count > 0 ? LineToVisible(count - 1) : 0;
    const int alt = LineToVisible(topLine_);
    const int neu = std::clamp(alt + delta, 0, letzte);
    if (neu == alt) return;
    topLine_ = VisibleToLine(neu);
    vBar_.Pos = neu;
    invalidate();
    port_->InvalidateGutter();
    port_->CaretChanged();
    port_->ScrollBarsChanged();
    if (OnTopLeftChanged) OnTopLeftChanged();
}

void TQuellCustomMemo::MouseWheel(int notches) {
    for (int k = 0; k < std::abs(notches); ++k) {
        // Read anew for each notch, because the one before has moved the view.
        const int oben = LineToVisible(topLine_);
        if (notches < 0) {
            // Down: as far as the text reaches below the view, at most 5 rows; a view that already
            // reaches past the end moves back up by what it overshoots.
            const int count = Lines().Count();
            const int letzte = count > 0 ? LineToVisible(count - 1) : 0;
            const int unten = oben + GetVisibleCount(1) - 1;
            // With last row 49, 20 rows visible and top row 27, the view ends at 46, so the notch
            // moves 3 rows instead of 5.
            scrollRows(std::min(5, letzte - unten));
        } else {
            scrollRows(-std::min(oben, 5));
        }
    }
}

namespace {
// The position a scroll code asks for, from the present one.
int ZielPosition(int code, int alt, int seite, int spur, int ende) {
    switch (code) {
        // The result may lie outside the range, such as -1 from position 0; ScrollBarScroll limits
        // it.
        case sb::LineUp: return alt - 1;
        case sb::LineDown: return alt + 1;
        case sb::PageUp: return alt - seite;
        case sb::PageDown: return alt + seite;
        case sb::ThumbPosition:
        case sb::ThumbTrack: return spur;
        case sb::Top: return 0;
        case sb::Bottom: return ende;
        default: return -1;
    }
}
}  // namespace

void TQuellCustomMemo::ScrollBarScroll(bool vertical, int code, int trackPos) {
    if (!port_->Focused()) port_->TakeFocus();
    if (vertical) {
        // Stands before the return for EndScroll, since that code clears the hint by way of the
        // empty text.
        if (ScrollHint && (code == sb::EndScroll || code == sb::ThumbTrack)) {
            std::wstring text;
            if (code == sb::ThumbTrack) {
                text = L"Row : " + std::to_wstring(trackPos + 1);
                if (OnScrollHint) OnScrollHint(text);
            }
            if (text != scrollHintText_) {
                scrollHintText_ = std::move(text);
                port_->ScrollHintChanged();
            }
        }
        const int alt = LineToVisible(topLine_);
        const int ende = maxTopVisible();
        if (code == sb::EndScroll || code > sb::Bottom) return;
        // scrollRows wants a distance, so the present row is subtracted from the limited target.
        // From row 10 with a page of 20 and an end of 80, page down gives 30 - 10 = 20.
        scrollRows(std::clamp(ZielPosition(code, alt, GetVisibleCount(1), trackPos, ende), 0, ende) - alt);
        return;
    }
    const int alt = leftCol_;
    const int ende = std::max(0, hBar_.Max);
    if (code == sb::EndScroll || code > sb::Bottom) return;
    const int neu = std::clamp(ZielPosition(code, alt, GetVisibleCount(0), trackPos, ende), 0, ende);
    if (neu == alt) return;
    leftCol_ = neu;
    hBar_.Pos = neu;
    invalidate();
    port_->CaretChanged();
    port_->ScrollBarsChanged();
    if (OnTopLeftChanged) OnTopLeftChanged();
}

bool TQuellCustomMemo::DragOver(common::DragSource* source, int x, int y) {
    // Without a handler nothing is accepted.
    if (!OnDragOver) return false;
    // With a handler present the drop is accepted unless the handler sets this to false.
    bool accept = true;
    OnDragOver(source, x, y, accept);
    return accept;
}

// Moves or copies the memo's own selection to the drop point. The handler is called afterwards in
// either case, also for other sources.
void TQuellCustomMemo::DragDrop(common::DragSource* source, int x, int y, bool copy) {
    dragArmed_ = false;
    if (source == this && !Tavolex && HasSelection()) {
        // The drop point is taken before anything changes; a move onto the selection itself moves
        // nothing.
        const Rect t = GetTextRect();
        const int count = Lines().Count();
        if (count > 0 && x >= t.Left && x < t.Right && y >= t.Top && y < t.Bottom) {
            int cell = 0, row = 0;
            PointToCell(x, y, cell, row);
            const int line = std::clamp(VisibleToLine(LineToVisible(topLine_) + std::max(row, 0)), 0, count - 1);
            const int column = CellToColumn(line, std::max(cell, 0) + leftCol_);
            int ziel = XYToCharIndex(column, line);
            int sx = selStartX_, sy = selStartY_, ex = selEndX_, ey = selEndY_;
            // A selection made upwards has its start behind its end; a and b below need them in
            // text order.
            if (sy > ey || (sy == ey && sx > ex)) {
                std::swap(sx, ex);
                std::swap(sy, ey);
            }
            const int a = XYToCharIndex(sx, sy), b = XYToCharIndex(ex, ey);
            const std::wstring text = GetSelText();
            if (!text.empty() && (copy || ziel < a || ziel > b)) {
                if (!copy) {
                    DeleteSelection(false);
                    // Deleting the selection shifts what follows it: with 10 to 15 selected, a
                    // drop at 30 becomes 25. The index is turned into a line and column after
                    // that, as the old ones no longer fit.
                    if (ziel > b) ziel -= b - a;
                }
                int col = 0, zeile = 0;
                CharIndexToXY(ziel, col, zeile);
                SetCaretXY(col, zeile);
                InsertText(text);
            }
        }
    }
    if (OnDragDrop) OnDragDrop(source, x, y);
}

// The number in each entry is the id that DoMenuCommand acts on. Entries with empty text carry 0,
// which it ignores. Paste needs the ClipboardHasText handler to be set and to report text.
std::vector<MenuEintrag> TQuellCustomMemo::ContextMenuItems() {
    const bool auswahl = GetSelLength() >= 1;
    const bool text = ClipboardHasText && ClipboardHasText();
    const bool redo = CanRedo() && !readOnly_;
    return {{L"Undo\tCtrl-Z", 5, CanUndo() && !readOnly_},
            {L"Redo\tCtrl-Y", redo ? 6 : 5, redo},
            {L"", 0, false},
            {L"Copy\tCtrl-C", 1, auswahl},
            {L"Cut\tCtrl-X", 2, auswahl},
            {L"Paste\tCtrl-V", 3, text && !readOnly_},
            {L"Delete", 7, auswahl},
            {L"", 0, false},
            {L"Select All\tCtrl-A", 4, true}};
}

void TQuellCustomMemo::DoMenuCommand(int id) {
    switch (id) {
        case 1: CopyToClipboard(); break;
        case 2: CutToClipboard(); break;
        case 3: PasteFromClipboard(); break;
        case 4: SelectAll(); break;
        case 5: Undo(); break;
        case 6: Redo(); break;
        case 7: DeleteSelection(true); break;
        default: break;
    }
}

}  // namespace tx::memo
