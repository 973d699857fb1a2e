/*
 * Keeps the undo history of a memo, newest record first, and replays it through the memo. Position
 * counts the undone records at the front: Undo replays the record at Position, Redo the one before
 * it. Add drops the undone records, then tries to merge the change into the newest one. Performing
 * is set during a replay, so that changes the replay causes are not recorded.
 */
#include "memo/model/undo_list.h"

#include "memo/model/quell_memo.h"

namespace tx::memo {

void TextEnde(const std::wstring& text, int col, int line, int& endCol, int& endLine) {
    endCol = col;
    endLine = line;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const wchar_t c = text[i];
        if (c == L'\r' || c == L'\n') {
            if (c == L'\r' && i + 1 < n && text[i + 1] == L'\n') ++i;
            ++endLine;
            endCol = 0;
        } else {
            ++endCol;
        }
    }
}

const std::wstring& TUndo::Text() const {
    switch (Kind) {
        case UndoKind::InsertChar:
        case UndoKind::Paste: return Inserted;
        default: return Removed;
    }
}

bool TUndo::Append(const TUndo& next) {
    if (next.Kind != Kind) return false;
    // A caret moved between two changes keeps them separate steps.
    if (next.ColBefore != ColAfter || next.LineBefore != LineAfter) return false;
    if (Kind == UndoKind::InsertChar) {
        // The next change must start where this one's inserted text ends.
        int ec = 0, el = 0;
        TextEnde(Inserted, StartCol, StartLine, ec, el);
        if (next.StartCol != ec || next.StartLine != el) return false;
        Inserted += next.Inserted;
        Removed += next.Removed;
    } else if (Kind == UndoKind::DeleteChar) {
        if (next.Backwards != Backwards || !Inserted.empty() || !next.Inserted.empty()) return false;
        if (Backwards) {
            // Backspace: the next removed text lies directly before this one.
            int ec = 0, el = 0;
            TextEnde(next.Removed, next.StartCol, next.StartLine, ec, el);
            // Backspacing "c" at column 2, then "b" at column 1: "b" ends at 2, so they merge to
            // "bc" starting at 1.
            if (ec != StartCol || el != StartLine) return false;
            Removed = next.Removed + Removed;
            StartCol = next.StartCol;
            StartLine = next.StartLine;
        } else {
            // Forward deletion pulls the text up, so each further removal starts at the same
            // place.
            if (next.StartCol != StartCol || next.StartLine != StartLine) return false;
            Removed += next.Removed;
        }
    } else {
        return false;
    }
    ColAfter = next.ColAfter;
    LineAfter = next.LineAfter;
    return true;
}

void TQuellUndoList::notify() {
    if (Memo) Memo->DoUndoChange();
}

int TQuellUndoList::Add(TUndo record) {
    // Returns 0, the index of a new record, or -1 if nothing was added or it was merged.
    if (Performing) return -1;
    // Changes after an undo start a new history: the undone records go first, so that a change
    // can never merge into a record that is no longer in the text.
    while (Position > 0 && !items_.empty()) {
        items_.erase(items_.begin());
        --Position;
    }
    Position = 0;
    if (!items_.empty() && items_.front().Append(record)) {
        notify();
        return -1;
    }
    items_.insert(items_.begin(), std::move(record));
    while (static_cast<int>(items_.size()) > limit_) items_.pop_back();
    notify();
    return 0;
}

void TQuellUndoList::Undo() {
    if (Position >= Count() || !Memo) return;
    Performing = true;
    const TUndo record = items_[Position];
    const bool ok = Memo->UndoReplay(record, true);
    Performing = false;
    if (!ok) {
        // After a refused replay the records no longer fit the text, so all are dropped.
        Clear();
        return;
    }
    ++Position;
    notify();
}

void TQuellUndoList::Redo() {
    if (Position <= 0 || !Memo) return;
    Performing = true;
    const TUndo record = items_[Position - 1];
    const bool ok = Memo->UndoReplay(record, false);
    Performing = false;
    if (!ok) {
        Clear();
        return;
    }
    --Position;
    notify();
}

void TQuellUndoList::Clear() {
    items_.clear();
    Position = 0;
    notify();
}

void TQuellUndoList::SetLimit(int value) {
    if (value == limit_) return;
    Clear();
    limit_ = 100;
}

}  // namespace tx::memo
