#pragma once
#include <memory>
#include <string>
#include <vector>

namespace tx::memo {

class TQuellCustomMemo;

enum class UndoKind { InsertChar, DeleteChar, DeleteLine, DeleteBuf, Paste, Correct };

// One recorded change. Besides the caret before and after, every record keeps the change itself:
// at (StartCol, StartLine) the text `Removed` was replaced by `Inserted` (line breaks as CR or CRLF).
// Undo and redo replay exactly that replacement, whatever the memo's modes are at replay time.
struct TUndo {
    UndoKind Kind = UndoKind::InsertChar;
    int ColBefore = 0, LineBefore = 0;
    int ColAfter = 0, LineAfter = 0;
    int StartCol = 0, StartLine = 0;
    std::wstring Removed;
    std::wstring Inserted;
    bool Backwards = false;  // a character removed by Backspace
    int Line = -1;           // the line of a line deletion
    // Selection of a deleted selection, start before end.
    int SelStartCol = 0, SelStartLine = 0, SelEndCol = 0, SelEndLine = 0;
    // Recorded in a wrapping memo: the character index of the start, which a re-wrap keeps.
    int StartIndex = -1;

    // The text the change typed or removed.
    const std::wstring& Text() const;
    // Merges `next` into this record when it continues it; true when merged.
    bool Append(const TUndo& next);
};

// Newest record first; `Position` records at the front are undone.
class TQuellUndoList {
public:
    TQuellCustomMemo* Memo = nullptr;
    int Position = 0;
    bool Performing = false;

    int Count() const { return static_cast<int>(items_.size()); }
    const TUndo& Items(int i) const { return items_[i]; }
    int Limit() const { return limit_; }

    int Add(TUndo record);
    void Undo();
    void Redo();
    void Clear();
    void SetLimit(int value);

private:
    void notify();
    std::vector<TUndo> items_;  // index 0 the newest
    int limit_ = 100;
};

// End of a text inserted at (col, line): CRLF, CR and LF each count as one line break.
void TextEnde(const std::wstring& text, int col, int line, int& endCol, int& endLine);

}  // namespace tx::memo
