#pragma once
#include <array>
#include <string>
#include <vector>

#include "memo/model/memo_strings.h"
#include "memo/model/memo_styler.h"
#include "memo/model/undo_list.h"

namespace tx::memo {

class TQuellMemo;
class TQuellCustomMemo;

// One document: lines, undo list and the view it had when it was last shown.
class TQuellMemoSource {
public:
    TQuellMemoSource();
    ~TQuellMemoSource();
    TQuellMemoSource(const TQuellMemoSource&) = delete;
    TQuellMemoSource& operator=(const TQuellMemoSource&) = delete;

    TQuellMemoStrings Lines;
    TQuellUndoList UndoList;

    TQuellCustomMemoStyler* SyntaxStyler() const { return styler_; }
    void SetSyntaxStyler(TQuellCustomMemoStyler* styler);
    void SetLines(const std::vector<std::wstring>& lines);
    bool ReadOnly() const;
    void SetReadOnly(bool flag);
    bool Modified() const { return modified_; }
    TQuellCustomMemo* Memo() const { return memo_; }

    // Attaches this document to `memo`, or detaches it with nullptr.
    void Attach(TQuellCustomMemo* memo);

    // Saved view: caret, left column, top line, selection.
    int CurX = 0, CurY = 0, LeftCol = 0, TopLine = 0;
    int SelStartX = 0, SelStartY = 0, SelEndX = 0, SelEndY = 0;
    std::vector<int> Bookmarks;

private:
    TQuellCustomMemoStyler* styler_ = nullptr;
    TQuellCustomMemo* memo_ = nullptr;
    bool modified_ = false;
    bool readOnly_ = false;
};

}  // namespace tx::memo
