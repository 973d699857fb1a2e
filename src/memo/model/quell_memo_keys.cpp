// Keyboard, caret movement by keys and the editing primitives with their undo records.
#include <algorithm>

#include "memo/model/quell_memo.h"
#include "common/notation.h"

namespace tx::memo {

namespace {
// Tells whether the first x characters of s are blanks or tabs. Positions beyond the end of s
// count as blank, so x may exceed the length, and x = 0 gives true.
bool NurBlanksBis(const std::wstring& s, int x) {
    for (int i = 0; i < x && i < static_cast<int>(s.size()); ++i)
        if (s[std::size_t(i)] != L' ' && s[std::size_t(i)] != L'\t') return false;
    return true;
}
bool IstTrenner(wchar_t c) { return c == L' ' || c == L'\t'; }
}  // namespace

// First stage of a key press: commands and caret keys act here, while characters arrive later
// through KeyPress. The handler gets the local copy k, and everything below works with k, so a
// zero left there ends the processing.
void TQuellCustomMemo::KeyDown(int key, unsigned shift) {
    int k = key;
    if (OnKeyDown) OnKeyDown(k, shift);
    const bool ctrl = shift & ssCtrl, alt = shift & ssAlt, sh = shift & ssShift;
    // KeyPress reads this flag: while completion is active it drops characters for which the flag
    // is false.
    keyDown_ = true;
    hintFollow_ = !ctrl;
    if (k == 0) return;
    // These keys would edit the line or type into it, so they are refused on a collapsed region
    // line that shows a caption. The count is tested first, which spares the lookup when nothing
    // is collapsed.
    if (k == vk::Back || k == vk::Tab || k == vk::Space || k == vk::Insert || k == vk::Delete) {
        int def = 0;
        std::wstring caption;
        if (collapsedCount_ > 0 && !IsExpanded(curY_) && GetRegionCaption(curY_, def, caption)) return;
    }
    // Undo and redo change the text: only in a writable memo.
    const bool writable = !readOnly_ && CanModify();
    switch (k) {
        case vk::Back:
            if (alt) {
                // Alt+Backspace undoes and Alt+Shift+Backspace redoes. In a memo that is not
                // writable the key is used up without effect.
                if (writable) sh ? Redo() : Undo();
            } else {
                DoKeyCommand(vk::Back, shift);
            }
            break;
        case vk::Tab:
        case vk::Escape:
        case vk::End:
        case vk::Home:
        case vk::Delete:
        case vk::Insert:
        case vk::Prior:
        case vk::Next: DoKeyCommand(k, shift); break;
        case vk::Space:
            // Ctrl+Space with completion open clears the flag, so the blank that follows does not
            // get into the text through KeyPress.
            if (ctrl && !sh && !alt && AutoCompletion.Active) keyDown_ = false;
            if (ctrl && sh && !alt && AutoHintParameters != TAutoHintParameters::hpNone) ShowHintParameter();
            break;
        case vk::Left: MoveCaret(-1, 0, shift); break;
        case vk::Up: MoveCaret(0, -1, shift); break;
        case vk::Right: MoveCaret(1, 0, shift); break;
        case vk::Down: MoveCaret(0, 1, shift); break;
        case 'F':
            if (ctrl && OnFind) OnFind();
            break;
        case 'H':
            if (ctrl && OnReplace) OnReplace();
            break;
        case 'Y':
            if (ctrl && writable) Redo();
            break;
        case 'Z':
            if (ctrl && !alt && writable) Undo();
            break;
        default: break;
    }
}

void TQuellCustomMemo::KeyUp(int key, unsigned shift) {
    int k = key;
    port_->CaretChanged();
    if (OnKeyUp) OnKeyUp(k, shift);
}

void TQuellCustomMemo::FocusChanged(bool focused) {
    focused_ = focused;
    if (!focused) HideHint();
    port_->CaretChanged();
    invalidate();
}

// Second stage, for the character itself. Printable characters are inserted here, control
// characters go on to DoKeyCommand as commands: 1 selects all, 22 pastes, 24 cuts.
void TQuellCustomMemo::KeyPress(wchar_t c) {
    wchar_t ch = c;
    if (OnKeyPress) OnKeyPress(ch);
    // Ctrl+C stands before the read-only test, so that copying works in a memo that can't be
    // changed.
    if (ch == 3) {
        CopyToClipboard();
        return;
    }
    if (readOnly_ || !CanModify()) return;
    if (AutoCompletion.Active && !keyDown_) return;
    // Enter is let through on a collapsed line because NewLine expands the region itself before it
    // splits the line.
    if (ch != 13) {
        int def = 0;
        std::wstring caption;
        if (collapsedCount_ > 0 && !IsExpanded(curY_) && GetRegionCaption(curY_, def, caption)) return;
    }
    // Ctrl+Y redoes at key-down; its control character deletes nothing.
    if (ch == 25) return;
    foldingDirty_ = true;
    if (ch == 13) {
        ensureLine();
        // Enter at column 0 of a blank line merely adds another blank line, so the folding is not
        // marked dirty for it.
        if (curX_ == 0 && common::Trimmen(Lines().Get(curY_)).empty()) foldingDirty_ = false;
    }
    wordEnded(ch);
    if (ch >= 32 && ch != 127) {
        // The selection has to go before the character comes in, since InsertChar collapses the
        // selection to the caret. Without DelErase the selected text stays and the character is
        // inserted at the caret.
        if (DelErase && HasSelection()) DeleteSelection(false);
        InsertChar(ch);
        markModified(curY_);
        invalidate();
        doChange();
    } else if (ch != 8 && ch != 9) {
        // Backspace (8) and Tab (9) were already carried out by KeyDown; passing them on would do
        // them twice.
        DoKeyCommand(ch, 0);
    }
}

// Runs a command given as a key code or a control character. The first switch holds what leaves
// the text alone and works in a read-only memo too; the second comes after the read-only test.
// There, a case that breaks ends in markModified, while one that returns skips it.
void TQuellCustomMemo::DoKeyCommand(int code, unsigned shift) {
    const bool ctrl = shift & ssCtrl, sh = shift & ssShift;
    const bool hasText = Lines().Count() > 0;
    switch (code) {
        case 3: CopyToClipboard(); return;
        case vk::Escape: return;
        case vk::Prior: PageMove(-1, shift); return;
        case vk::Next: PageMove(1, shift); return;
        case vk::End:
        case vk::Home: {
            if (!hasText) {
                SetCurX(0);
                return;
            }
            // The move below may clear or reset the selection. With Ctrl+Shift the old start is
            // put back afterwards, so the fixed end of the selection survives the jump.
            const int sx = selStartX_, sy = selStartY_;
            code == vk::End ? EndKey(shift) : HomeKey(shift);
            if (ctrl && sh) {
                selStartX_ = sx;
                selStartY_ = sy;
                invalidate();
                doSelectionChange();
            }
            return;
        }
        // Ctrl+Insert copies and is therefore handled ahead of the read-only test. The other
        // Insert combinations fall through to the second switch.
        case vk::Insert:
            if (ctrl) {
                CopyToClipboard();
                return;
            }
            break;
        default: break;
    }
    if (readOnly_) return;
    switch (code) {
        case 1: SelectAll(); return;
        case vk::Back:
            if (!CanModify() || !hasText) return;
            // Ctrl is asked first: Ctrl+Backspace removes a word to the left even when there is a
            // selection.
            if (ctrl)
                DeleteWordLeft();
            else if (DelErase && HasSelection())
                DeleteSelection(true);
            else
                Backspace();
            break;
        case vk::Tab: TabKey(shift); break;
        case vk::Return: NewLine(); break;
        case 22: PasteFromClipboard(); return;
        // Ctrl+Y as typed does not get here, because KeyPress returns on 25; the code has to be
        // passed to this method directly.
        case 25: DeleteLine(); break;
        case vk::Insert:
            // Shift+Insert pastes and nothing else.
            if (sh) {
                PasteFromClipboard();
            } else {
                // The mode flips unless the handler sets allow to false.
                bool allow = true;
                if (OnOverwriteToggle) OnOverwriteToggle(allow);
                if (allow) overwrite_ = !overwrite_;
            }
            return;
        case vk::Delete:
            if (!hasText) return;
            if (sh)
                CutToClipboard();
            else if (DelErase && HasSelection())
                DeleteSelection(true);
            else
                DeleteChar(-1, -1);
            break;
        case 24: CutToClipboard(); break;
        default: return;
    }
    // curY_ is read after the edit, so after Enter the line marked is the new one the caret has
    // moved to.
    markModified(curY_);
}

// Brings the selection in line with a caret that has just moved; the keyboard moves and the mouse
// drag both end here. Without extend the selection is cleared. Outside a block the end simply
// follows the caret; inside one the tests below decide whether it may.
void TQuellCustomMemo::selectionStep(bool extend) {
    if (!extend) {
        ClearSelection();
        return;
    }
    int h = 0, c = 0, e = 0;
    FindEnclosingBlock(curY_, h, c, e);
    if (c == 0) {
        UpdateSelectionEnd();
        return;
    }
    const int s = selStartY_, en = selEndY_;
    bool update;
    // Inside a block the end moves outwards but does not shrink back line by line. With start 2
    // and end 8, a caret at 7 leaves the end at 8, and a caret at 9 moves it. The exception is a
    // caret on the block's outer line (h going up, e going down) whose neighbour beyond is in no
    // block.
    if (en < s)
        update = curY_ < en || (curY_ == h && en < curY_ && !IsInBlock(curY_ - 1));
    else if (s < en)
        update = curY_ > en || (curY_ == e && !IsInBlock(curY_ + 1));
    else
        update = true;
    if (update) UpdateSelectionEnd();
}

// Moves by dx columns and dy visible rows, or by words with Ctrl. Whether Shift extends the
// selection must be settled before the move, because the test compares the caret with the anchor
// and the setters below change the caret.
void TQuellCustomMemo::MoveCaret(int dx, int dy, unsigned shift) {
    const bool extend = (shift & ssShift) && (SelectFullLine || (curX_ == anchorX_ && curY_ == anchorY_));
    if ((shift & ssCtrl) && dx != 0) {
        // A word move may set line and column separately. Notifications are held back during that
        // time, and the earlier state is restored rather than simply switched on.
        const bool before = changeNotification_;
        changeNotification_ = false;
        const std::wstring s = Lines().Get(curY_);
        const int len = static_cast<int>(s.size());
        // A column is a stop when a symbol character stands left of it, except between two blanks.
        // If a blank counts as a symbol, "ab  cd" from column 0 passes 3, which lies between the
        // blanks, and stops at 4 before the c. Needs 0 < x < len, as it reads both neighbours.
        auto stop = [&](int x) {
            const wchar_t left = s[std::size_t(x - 1)];
            return IsSymbolChar(left) && !(left == L' ' && s[std::size_t(x)] == L' ');
        };
        if (dx > 0) {
            if (curX_ >= len) {
                // At the line end the move goes on to the start of the next visible line, skipping
                // folded ones. The comparison with curY_ covers the case where the mapping gives
                // back the same line.
                const int next = VisibleToLine(LineToVisible(curY_) + 1);
                if (next < Lines().Count() && next != curY_) {
                    SetCurY(next);
                    SetCurX(0);
                }
            } else {
                int x = curX_ + 1;
                while (x < len && !stop(x)) ++x;
                SetCurX(x);
            }
        } else {
            if (curX_ <= 0) {
                // Column -1 asks SetCurX to step to the line above, hence the test that there is
                // one.
                if (curY_ > 0) SetCurX(-1);
            } else {
                // The caret may stand beyond the line end, so it is first brought back to the
                // text. Subtracting 1 before the search makes sure that the caret moves.
                int x = std::min(curX_, len) - 1;
                while (x > 0 && !stop(x)) --x;
                SetCurX(x);
            }
        }
        changeNotification_ = before;
    } else {
        // The step is counted in visible rows and mapped back to a line, so a collapsed region is
        // crossed in one step.
        if (dy != 0) SetCurY(VisibleToLine(std::max(0, LineToVisible(curY_) + dy)));
        int c = curX_ + dx;
        // While selecting, the column is held to the text of the line. Without Shift no such limit
        // is set here; InsertChar pads the line when typing starts beyond its end.
        if (shift & ssShift) c = std::min(c, static_cast<int>(Lines().Get(curY_).size()));
        SetCurX(c);
    }
    selectionStep(extend);
}

// Moves caret and view by the same number of rows, so the caret tends to keep its place in the
// window. With Ctrl it then goes to the start or end of the text.
void TQuellCustomMemo::PageMove(int direction, unsigned shift) {
    const int lh = port_->LineHeight();
    if (lh <= 0) return;
    const bool extend = (shift & ssShift) && (SelectFullLine || (curX_ == anchorX_ && curY_ == anchorY_));
    const Rect r = GetTextRect();
    // One row less than fits, so that a row of the old page stays in view: a text height of 200
    // with rows of 20 gives 10 - 1 = 9.
    const int n = direction * ((r.Bottom - r.Top) / lh - 1);
    // Read before SetCurY, which may scroll the view; the new top must be counted from where the
    // view was.
    const int oldTop = LineToVisible(topLine_);
    SetCurY(VisibleToLine(std::max(0, LineToVisible(curY_) + n)));
    // The view stops where the scroll bar stops: the last page, not the last line alone.
    const int top = std::clamp(oldTop + n, 0, maxTopVisible());
    topLine_ = VisibleToLine(top);
    vBar_.Pos = top;
    port_->ScrollBarsChanged();
    if (shift & ssCtrl) {
        if (direction < 0) {
            SetCurY(0);
            SetCurX(0);
        } else {
            SetCurY(Lines().Count() - 1);
            SetCurX(static_cast<int>(Lines().Get(curY_).size()));
        }
    }
    ScrollCaretIntoView();
    invalidate();
    selectionStep(extend);
}

void TQuellCustomMemo::HomeKey(unsigned shift) {
    const bool extend = (shift & ssShift) && (SelectFullLine || (curX_ == anchorX_ && curY_ == anchorY_));
    if (shift & ssCtrl) {
        SetCurY(0);
        SetCurX(0);
    }
    if (EnhancedHomeKey) {
        const std::wstring& s = Lines().Get(curY_);
        int x = std::min(curX_, static_cast<int>(s.size()));
        int target = 0;
        // Looks left for a non-blank that follows a blank, the nearest word start before the
        // caret. In "foo bar baz" Home goes from 11 to 8, then to 4, then to 0. Tabs do not count
        // as blanks here.
        for (int i = x - 1; i > 0; --i) {
            if (s[std::size_t(i - 1)] == L' ' && s[std::size_t(i)] != L' ') {
                target = i;
                break;
            }
        }
        SetCurX(target);
        // The view is pulled left just as far as the caret needs; the plain Home below goes back
        // to the first column altogether.
        if (curX_ < leftCol_) leftCol_ = curX_;
    } else {
        SetCurX(0);
        leftCol_ = 0;
    }
    selectionStep(extend);
}

// Goes to the end of the trimmed line, so trailing blanks that GetTrimmedLine removes are not
// reached. An empty memo is caught in DoKeyCommand, because Count() - 1 would be no valid line
// here.
void TQuellCustomMemo::EndKey(unsigned shift) {
    const bool extend = (shift & ssShift) && (SelectFullLine || (curX_ == anchorX_ && curY_ == anchorY_));
    if (shift & ssCtrl) {
        SetCurY(Lines().Count() - 1);
        SetCurX(static_cast<int>(Lines().Get(curY_).size()));
    }
    SetCurX(static_cast<int>(GetTrimmedLine(curY_).size()));
    selectionStep(extend);
}

// Puts one character at the caret and builds the undo record alongside: at StartLine/StartCol,
// Removed was replaced by Inserted. A tab is stored as TabSize blanks. The selection is collapsed
// to the caret, not deleted; that is up to the caller.
void TQuellCustomMemo::InsertChar(wchar_t c) {
    ensureLine();
    TQuellMemoStrings& lines = Lines();
    curY_ = std::clamp(curY_, 0, lines.Count() - 1);
    const std::wstring line = lines.Get(curY_);
    const int len = static_cast<int>(line.size());
    const int x = std::max(curX_, 0);
    TUndo r;
    r.Kind = UndoKind::InsertChar;
    r.ColBefore = curX_;
    r.LineBefore = curY_;
    r.StartLine = curY_;
    std::wstring neu;
    int newX = x;
    if (x > len) {
        // Typing beyond the line end pads the line first; the padding belongs to this change.
        r.StartCol = len;
        // With a line of 3 characters and the caret at 5, typing "a" inserts two blanks and the a
        // at column 3 and leaves the caret at 6. A single undo takes all three away.
        std::wstring pad(std::size_t(x - len), L' ');
        std::wstring ins = c == L'\t' ? std::wstring(std::size_t(TabSize), L' ') : std::wstring(1, c);
        r.Inserted = pad + ins;
        neu = line + r.Inserted;
        newX = x + static_cast<int>(ins.size());
    } else if (c == L'\t') {
        r.StartCol = x;
        if (!overwrite_) {
            r.Inserted = std::wstring(std::size_t(TabSize), L' ');
            neu = line.substr(0, std::size_t(x)) + r.Inserted + line.substr(std::size_t(x));
            newX = x + TabSize;
        } else {
            // In overwrite mode a tab moves over existing text and adds blanks just where the line
            // is too short. With TabSize 4, length 6 and caret 4 the target is 8, so two blanks
            // are appended.
            const int target = x + TabSize;
            if (target <= len) {
                // The text stays as it is. Removed and Inserted are equal, and the record merely
                // carries the caret move.
                r.Removed = r.Inserted = line.substr(std::size_t(x), std::size_t(TabSize));
                neu = line;
            } else {
                r.Removed = line.substr(std::size_t(x));
                r.Inserted = r.Removed + std::wstring(std::size_t(target - len), L' ');
                neu = line + std::wstring(std::size_t(target - len), L' ');
            }
            newX = target;
        }
    } else {
        r.StartCol = x;
        r.Inserted = std::wstring(1, c);
        // At the line end there is nothing to replace, so even in overwrite mode the character is
        // appended by the branch below.
        if (overwrite_ && x < len) {
            // The replaced character is kept, so that undo brings it back.
            r.Removed = line.substr(std::size_t(x), 1);
            neu = line;
            neu[std::size_t(x)] = c;
        } else {
            neu = line.substr(0, std::size_t(x)) + r.Inserted + line.substr(std::size_t(x));
        }
        newX = x + 1;
    }
    // neu is moved away here and is not to be used afterwards. The caret follows once the text is
    // in place, and the record takes its position after that.
    lines.PlainPut(curY_, std::move(neu));
    curX_ = newX;
    selStartX_ = selEndX_ = anchorX_ = curX_;
    selStartY_ = selEndY_ = anchorY_ = curY_;
    r.ColAfter = curX_;
    r.LineAfter = curY_;
    recordUndo(std::move(r));
    ScrollCaretIntoView();
    ReWrap();
    UpdateScrollBars(false);
    doStatusChange();
    port_->CaretChanged();
    refreshHint();
    UpdateBlockHighlight();
    if (OnColumnChange) OnColumnChange(curX_);
}

// Deletes the character at the caret when col is -1 (the Delete key). Backspace and DeleteWordLeft
// have already moved the caret left and pass that position; the record is then marked Backwards.
// At a line end the next line is joined on.
void TQuellCustomMemo::DeleteChar(int col, int line) {
    if (!CanModify()) return;
    if (col != -1) setCaretRaw(col, line);
    ClearSelection();
    ensureLine();
    TQuellMemoStrings& lines = Lines();
    const int y = curY_, x = curX_;
    const std::wstring s = lines.Get(y);
    const int len = static_cast<int>(s.size());
    TUndo r;
    r.Kind = UndoKind::DeleteChar;
    r.Backwards = col != -1;
    // Going backwards, the caret stood one column further right before the deletion, and undo has
    // to know that place.
    r.ColBefore = r.Backwards ? x + 1 : x;
    r.LineBefore = y;
    if (x < len) {
        r.StartCol = x;
        r.StartLine = y;
        r.Removed = rawDelete(x, y, x + 1, y);
    } else if (y + 1 < lines.Count()) {
        r.StartCol = len;
        r.StartLine = y;
        rawDelete(len, y, 0, y + 1);
        // The removed line break is recorded as a single "\r".
        r.Removed = L"\r";
        if (r.Backwards) {
            // A Backspace that joins two lines began at column 0 of the lower one, not at x + 1.
            r.ColBefore = 0;
            r.LineBefore = y + 1;
        }
        // The caret may have stood beyond the line end; it goes to the seam between the two lines.
        curX_ = len;
        foldingStale_ = foldingEnabled_;
    } else {
        // At the end of the last line there is nothing to delete, so no record is made.
        return;
    }
    r.ColAfter = curX_;
    r.LineAfter = curY_;
    recordUndo(std::move(r));
    selStartX_ = selEndX_ = anchorX_ = curX_;
    ReWrap();
    selStartY_ = selEndY_ = anchorY_ = curY_;
    LinesChanged();
}

// Deletes left of the caret. With SmartTabs and blanks alone before the caret it goes back to a
// word start found above; otherwise it steps left and lets DeleteChar do the work.
void TQuellCustomMemo::Backspace() {
    TQuellMemoStrings& lines = Lines();
    if (lines.Count() == 0) return;
    const int oy = curY_, ox = curX_;
    const std::wstring line = lines.Get(oy);
    if (SmartTabs && ox > 0 && NurBlanksBis(line, ox)) {
        int target = -1;
        // Goes up line by line until one has a word start left of the caret. With the caret at 8
        // below "    foo bar", the search begins at 7 and finds the f at 4, so columns 4 to 7 go.
        // Lines without a match are passed over.
        for (int k = oy - 1; k >= 0 && target < 0; --k) {
            const std::wstring& s = lines.Get(k);
            for (int p = std::min(ox, static_cast<int>(s.size())) - 1; p >= 0; --p) {
                if (!IstTrenner(s[std::size_t(p)]) && (p == 0 || IstTrenner(s[std::size_t(p - 1)]))) {
                    target = p;
                    break;
                }
            }
        }
        if (target >= 0 && target < ox) {
            TUndo r;
            r.Kind = UndoKind::DeleteChar;
            r.Backwards = true;
            r.ColBefore = ox;
            r.LineBefore = oy;
            r.StartCol = target;
            r.StartLine = oy;
            // The caret may stand beyond the text, so the deletion ends at the line length at
            // most.
            r.Removed = rawDelete(target, oy, std::min(ox, static_cast<int>(line.size())), oy);
            placeCaret(target, oy);
            r.ColAfter = curX_;
            r.LineAfter = curY_;
            recordUndo(std::move(r));
            selStartX_ = selEndX_ = anchorX_ = curX_;
            selStartY_ = selEndY_ = anchorY_ = curY_;
            LinesChanged();
            return;
        }
    }
    if (ox == 0 && foldingEnabled_ && oy > 0) {
        const int prev = VisibleToLine(LineToVisible(oy) - 1);
        // The visible line above may be a collapsed region. It is expanded first, so that the join
        // takes place with the line that really comes before. Clearing Expanded's opposite state
        // and lowering collapsedCount_ belong together, as other methods test the count alone.
        if (TLineProp* p = lines.Prop(prev); p && p->RegionStart && !p->Expanded) {
            p->Expanded = true;
            --collapsedCount_;
            foldsChanged();
        }
        foldingDirty_ = false;
    }
    MoveCaret(-1, 0, 0);
    // The caret did not move: it stands at the start of the text, and there is nothing to its
    // left.
    if (curX_ == ox && curY_ == oy) return;
    const int nx = curX_, ny = curY_;
    DeleteChar(nx, ny);
    // The record's caret before is where the Backspace started.
    setCaretRaw(nx, ny);
    selStartX_ = selEndX_ = anchorX_ = curX_;
    selStartY_ = selEndY_ = anchorY_ = curY_;
    // The line oy has been joined to the one above, so markers below it move up with their lines.
    if (curY_ != oy && MarkerList.Markers.HasMarkerAfter(oy)) MarkerList.Markers.MoveMarkersUp(oy);
}

// Deletes characters leftwards until a blank stands before the caret or column 0 is reached: "foo
// bar" with the caret at 7 becomes "foo ". Each character goes through DeleteChar and leaves a
// record of its own.
void TQuellCustomMemo::DeleteWordLeft() {
    for (int guard = 0; guard < 100000; ++guard) {
        const int ox = curX_, oy = curY_;
        // A copy from before the deletion. It can still be used for the test below, since that
        // looks left of the caret, where nothing has changed.
        const std::wstring before = Lines().Get(oy);
        MoveCaret(-1, 0, 0);
        if (curX_ == ox && curY_ == oy) break;
        const int nx = curX_, ny = curY_;
        DeleteChar(nx, ny);
        setCaretRaw(nx, ny);
        // After a join with the line above it stops, so at column 0 just the line break is
        // removed.
        if (curY_ != oy || curX_ == ox) break;
        if (curX_ == 0 || (curX_ - 1 < static_cast<int>(before.size()) && before[std::size_t(curX_ - 1)] == L' '))
            break;
    }
    selStartX_ = selEndX_ = anchorX_ = curX_;
    selStartY_ = selEndY_ = anchorY_ = curY_;
}

// Deletes the caret's line together with its errors, region and marker, which are cleared while y
// still names that line. The text is never left without a line.
void TQuellCustomMemo::DeleteLine() {
    if (!CanModify()) return;
    ensureLine();
    TQuellMemoStrings& lines = Lines();
    const int y = std::clamp(curY_, 0, lines.Count() - 1);
    ClearErrors(y);
    // A line that opens or closes a region can't go without dissolving it. With stale folding data
    // the line properties are not relied on.
    if (foldingEnabled_ && !foldingStale_) {
        if (const TLineProp* p = lines.Prop(y)) {
            if (p->RegionStart)
                dissolveRegionStart(y);
            else if (p->InsideRegion && p->RegionEndCount > 0)
                dissolveRegionEnd(y);
        }
    }
    MarkerList.Markers.RemoveMarker(y);
    const std::wstring text = lines.Get(y);
    const int count = lines.Count();
    TUndo r;
    r.Kind = UndoKind::DeleteLine;
    r.Line = y;
    r.ColBefore = 0;
    r.LineBefore = y;
    // A single line is emptied instead of removed, and the record then holds no line break.
    if (count == 1) {
        r.StartCol = 0;
        r.StartLine = 0;
        r.Removed = text;
        lines.PlainPut(0, L"");
        curX_ = 0;
        curY_ = 0;
    } else if (y == count - 1) {
        // The last line: the record starts at the end of the line above, so that undo puts the
        // line back below it.
        r.StartCol = static_cast<int>(lines.Get(y - 1).size());
        r.StartLine = y - 1;
        r.Removed = L"\r\n" + text;
        lines.PlainDelete(y);
        curX_ = 0;
        curY_ = y - 1;
    } else {
        r.StartCol = 0;
        r.StartLine = y;
        r.Removed = text + L"\r\n";
        lines.PlainDelete(y);
        curX_ = 0;
        curY_ = y;
    }
    for (auto& b : bookmarks_)
        if (b >= curY_ && b >= 0) --b;
    placeCaret(curX_, curY_);
    r.ColAfter = curX_;
    r.LineAfter = curY_;
    ClearSelection();
    collapseSelection();
    invalidate();
    recordUndo(std::move(r));
    LinesChanged();
}

// Deletes the lines first to last inclusive as one undo step. The bounds are limited to the text,
// and an empty range changes nothing.
void TQuellCustomMemo::DeleteLines(int first, int last) {
    if (!CanModify()) return;
    ensureLine();
    TQuellMemoStrings& lines = Lines();
    const int count = lines.Count();
    first = std::max(first, 0);
    last = std::min(last, count - 1);
    if (first > last) return;
    const int n = last - first + 1;
    TUndo r;
    r.Kind = UndoKind::DeleteLine;
    r.Line = first;
    r.ColBefore = curX_;
    r.LineBefore = curY_;
    std::wstring text;
    for (int i = first; i <= last; ++i) {
        if (i > first) text += L"\r\n";
        text += lines.Get(i);
    }
    if (n == count) {
        // Nothing stays: one empty line does, as after deleting a single last line.
        r.StartCol = 0;
        r.StartLine = 0;
        r.Removed = text;
    } else if (last == count - 1) {
        // The line above exists here: last is the final line and not all lines go, so first is at
        // least 1.
        r.StartCol = static_cast<int>(lines.Get(first - 1).size());
        r.StartLine = first - 1;
        r.Removed = L"\r\n" + text;
    } else {
        r.StartCol = 0;
        r.StartLine = first;
        r.Removed = text + L"\r\n";
    }
    // From the bottom up, so that the numbers of the lines still to be deleted stay valid.
    for (int i = last; i >= first; --i) lines.PlainDelete(i);
    ensureLine();
    // The regions are found again from the text when next needed.
    if (foldingEnabled_) {
        foldingStale_ = true;
        foldsChanged();
    }
    MarkerList.Markers.RemoveLines(first, last);
    // Deleting 3 to 5 moves a bookmark from 7 to 4, drops one at 4 by setting it to -1 and leaves
    // one at 2 alone.
    for (auto& b : bookmarks_) {
        if (b > last)
            b -= n;
        else if (b >= first)
            b = -1;
    }
    const int rest = lines.Count();
    // A caret below the range moves up by n, one inside goes to first. If the range was at the
    // end, first is one too far: with 10 lines and 7 to 9 deleted, the clamp turns 7 into 6.
    int y = curY_ > last ? curY_ - n : curY_ >= first ? first : curY_;
    y = std::clamp(y, 0, rest - 1);
    curX_ = std::min(curX_, static_cast<int>(lines.Get(y).size()));
    curY_ = y;
    if (activeLine_ >= rest) activeLine_ = rest - 1;
    placeCaret(curX_, curY_);
    r.ColAfter = curX_;
    r.LineAfter = curY_;
    ClearSelection();
    collapseSelection();
    invalidate();
    recordUndo(std::move(r));
    LinesChanged();
}

// Indent for a new line: the leading blanks of the caret's line, at most as many as stand left of
// the caret. With 8 blanks and the caret at 4 it gives 4. Tabs are not counted.
std::wstring TQuellCustomMemo::GetAutoIndent() const {
    if (!AutoIndent) return L"";
    const std::wstring& s = Lines().Get(curY_);
    int n = 0;
    while (n < static_cast<int>(s.size()) && s[std::size_t(n)] == L' ') ++n;
    return std::wstring(std::size_t(std::min(n, std::max(curX_, 0))), L' ');
}

// Splits the line at the caret as one undo record covering the trimmed blanks, the break and the
// indent. "  ab  cd" split at 6 with AutoIndent and trimming gives "  ab" and "  cd"; Removed and
// Inserted start at column 4, and the caret lands at column 2.
void TQuellCustomMemo::NewLine() {
    if (!CanModify()) return;
    // Off while the line is taken apart and put together again; the lines below must reach the
    // point where it is switched on.
    changeNotification_ = false;
    ensureLine();
    TQuellMemoStrings& lines = Lines();
    curY_ = std::clamp(curY_, 0, lines.Count() - 1);
    const int y = curY_;
    if (MarkerList.Markers.HasMarkerAfter(y)) MarkerList.Markers.MoveMarkersDown(y + 1);
    const std::wstring indent = GetAutoIndent();
    const std::wstring line = lines.Get(y);
    const int x = std::clamp(curX_, 0, static_cast<int>(line.size()));
    if (foldingEnabled_) {
        // A collapsed region is opened first, otherwise the new line would come to lie behind the
        // fold.
        if (TLineProp* p = lines.Prop(y); p && p->RegionStart && !p->Expanded) {
            p->Expanded = true;
            --collapsedCount_;
            foldsChanged();
        }
    }
    std::wstring head = line.substr(0, std::size_t(x));
    std::wstring rest = common::RechtsTrimmen(line.substr(std::size_t(x)));
    if (AutoIndent)
        rest.erase(0, rest.find_first_not_of(L' ') == std::wstring::npos ? rest.size() : rest.find_first_not_of(L' '));
    // A trimming memo leaves no trailing blanks on the line the caret leaves; that is part of this change.
    if (trimTrailing_) head = common::RechtsTrimmen(head);
    TUndo r;
    r.Kind = UndoKind::InsertChar;
    r.ColBefore = curX_;
    r.LineBefore = y;
    r.StartCol = static_cast<int>(head.size());
    r.StartLine = y;
    // Taken from the trimmed head onwards, so that undo also brings back the blanks cut off before
    // the caret.
    r.Removed = line.substr(head.size());
    r.Inserted = L"\r" + indent + rest;
    int ec = 0, el = 0;
    rawDelete(r.StartCol, y, static_cast<int>(line.size()), y);
    rawInsert(r.StartCol, y, r.Inserted, ec, el);
    changeNotification_ = true;
    placeCaret(static_cast<int>(indent.size()), y + 1);
    collapseSelection();
    r.ColAfter = curX_;
    r.LineAfter = curY_;
    recordUndo(std::move(r));
    LinesChanged();
}

// With SmartTabs the caret goes to the next word start of a line above, moving the rest of the
// line along. Failing that, a plain tab is inserted. Ctrl and Shift have a meaning just on the
// path without SmartTabs or in an empty memo.
void TQuellCustomMemo::TabKey(unsigned shift) {
    if (!CanModify()) return;
    TQuellMemoStrings& lines = Lines();
    if (SmartTabs && lines.Count() > 0) {
        const int x = curX_, y = curY_;
        int target = -1;
        for (int k = y - 1; k >= 0; --k) {
            const std::wstring& s = lines.Get(k);
            // Lines that end at or before the caret can't give a target. The first longer one
            // decides, even if it has no word start further right.
            if (static_cast<int>(s.size()) <= x) continue;
            for (int p = x + 1; p < static_cast<int>(s.size()); ++p) {
                if (!IstTrenner(s[std::size_t(p)]) && IstTrenner(s[std::size_t(p - 1)])) {
                    target = p;
                    break;
                }
            }
            break;
        }
        if (target > x) {
            const std::wstring line = lines.Get(y);
            const int cx = std::min(x, static_cast<int>(line.size()));
            TUndo r;
            r.Kind = UndoKind::InsertChar;
            r.ColBefore = x;
            r.LineBefore = y;
            r.StartCol = cx;
            r.StartLine = y;
            // The whole rest of the line is recorded because its trailing blanks are trimmed as
            // well. Below "name   value" with "ab" and the caret at 2, the target is 7 and five
            // blanks are inserted.
            r.Removed = line.substr(std::size_t(cx));
            r.Inserted = std::wstring(std::size_t(target - cx), L' ') + common::RechtsTrimmen(r.Removed);
            lines.PlainPut(y, line.substr(0, std::size_t(cx)) + r.Inserted);
            setCaretRaw(target, y);
            selStartX_ = selEndX_ = anchorX_ = curX_;
            selStartY_ = selEndY_ = anchorY_ = curY_;
            r.ColAfter = curX_;
            r.LineAfter = curY_;
            recordUndo(std::move(r));
            LinesChanged();
            return;
        }
        InsertChar(L'\t');
        return;
    }
    if (shift & ssCtrl) return;
    if (shift & ssShift) {
        // Shift+Tab moves the caret back by TabSize, not beyond column 0, and leaves the text
        // alone.
        SetCurX(std::max(0, curX_ - TabSize));
        return;
    }
    InsertChar(L'\t');
}

namespace {
// The run of characters around col that are not limits: column 5 in "foo bar" gives "bar". Empty
// when col is outside the text or on a limit, so callers may pass -1 or the line length.
template <class Limit>
std::wstring WortUm(const std::wstring& s, int col, Limit limit) {
    if (col < 0 || col >= static_cast<int>(s.size())) return L"";
    if (limit(s[std::size_t(col)])) return L"";
    int a = col, b = col;
    while (a > 0 && !limit(s[std::size_t(a - 1)])) --a;
    while (b < static_cast<int>(s.size()) && !limit(s[std::size_t(b)])) ++b;
    return s.substr(std::size_t(a), std::size_t(b - a));
}
}  // namespace

std::wstring TQuellCustomMemo::GetWordAt(int col, int line) const {
    return WortUm(Lines().Get(line), col, [this](wchar_t c) { return IsDelimiter(c); });
}

// Works like GetWordAt but ends at IsWordDelimiter instead of IsDelimiter, so the two can differ
// on the same spot.
std::wstring TQuellCustomMemo::GetTokenAt(int col, int line) const {
    return WortUm(Lines().Get(line), col, [this](wchar_t c) { return IsWordDelimiter(c); });
}

std::wstring TQuellCustomMemo::GetWordAtCaret(int& startCol) const {
    const std::wstring& s = Lines().Get(curY_);
    int col = std::min(curX_, static_cast<int>(s.size()));
    // At the line end or on a delimiter the character to the left counts, so a caret right behind
    // a word still finds it: "foo bar" at 3 gives "foo" with startCol 0. On an empty line col
    // becomes -1; the result is then empty and startCol is -1.
    if (col == static_cast<int>(s.size()) || (col > 0 && IsDelimiter(s[std::size_t(col)]))) --col;
    std::wstring w = WortUm(s, col, [this](wchar_t c) { return IsDelimiter(c); });
    startCol = col;
    while (startCol > 0 && !IsDelimiter(s[std::size_t(startCol - 1)])) --startCol;
    return w;
}

// Just the part left of the caret: "foobar" at 3 gives "foo". Directly behind a word delimiter the
// result is empty.
std::wstring TQuellCustomMemo::GetWordBeforeCaret() const {
    const std::wstring& s = Lines().Get(curY_);
    int b = std::min(curX_, static_cast<int>(s.size()));
    int a = b;
    while (a > 0 && !IsWordDelimiter(s[std::size_t(a - 1)])) --a;
    return s.substr(std::size_t(a), std::size_t(b - a));
}

}  // namespace tx::memo
