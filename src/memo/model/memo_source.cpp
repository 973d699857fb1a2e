/*
 * Hands one document's lines and undo list to a memo and takes them back. Attach does both: it
 * first stores the old memo's caret, scroll position, selection, bookmarks and read-only flag here
 * and unhooks the lists, then gives them to the new memo and restores that view. While attached,
 * the memo's own read-only flag is the valid one.
 */
#include "memo/model/memo_source.h"

#include "memo/model/quell_memo.h"

namespace tx::memo {

TQuellMemoSource::TQuellMemoSource() {
    Bookmarks.assign(10, -1);
    // Links the two members, so that Clear, Assign and SetText on the lines also empty this
    // document's history.
    Lines.Undo = &UndoList;
}

TQuellMemoSource::~TQuellMemoSource() {
    // Detaching here, while the members still exist, keeps the memo from pointing at destroyed
    // lists.
    if (memo_) {
        if (auto* m = dynamic_cast<TQuellMemo*>(memo_))
            m->SetMemoSource(nullptr);
        else
            Attach(nullptr);
    }
}

void TQuellMemoSource::SetSyntaxStyler(TQuellCustomMemoStyler* styler) {
    styler_ = styler;
    if (memo_) memo_->SetUseStyler(memo_->UseStyler());
}

void TQuellMemoSource::SetLines(const std::vector<std::wstring>& lines) {
    Lines.Clear();
    for (const auto& l : lines) Lines.Add(l);
}

bool TQuellMemoSource::ReadOnly() const { return memo_ ? memo_->ReadOnly() : readOnly_; }

void TQuellMemoSource::SetReadOnly(bool flag) {
    if (memo_)
        memo_->SetReadOnly(flag);
    else
        readOnly_ = flag;
}

void TQuellMemoSource::Attach(TQuellCustomMemo* memo) {
    if (memo == memo_) return;
    if (TQuellCustomMemo* n = memo_) {
        modified_ = n->HasUndo();
        readOnly_ = n->ReadOnly();
        CurX = n->CurX();
        CurY = n->CurY();
        LeftCol = n->LeftCol();
        TopLine = n->TopLine();
        SelStartX = n->SelStartX();
        SelStartY = n->SelStartY();
        SelEndX = n->SelEndX();
        SelEndY = n->SelEndY();
        for (int i = 0; i < 10; ++i) Bookmarks[std::size_t(i)] = n->Bookmark(i);
        n->AttachLists(nullptr, nullptr, nullptr);
        Lines.Memo = nullptr;
        UndoList.Memo = nullptr;
        n->invalidate();
    }
    memo_ = memo;
    if (!memo) return;
    memo->AttachLists(&Lines, &UndoList, this);
    memo->RestoreView(CurX, CurY, LeftCol, TopLine, SelStartX, SelStartY, SelEndX, SelEndY);
    if (Bookmarks.size() == 10)
        for (int i = 0; i < 10; ++i) memo->SetBookmark(i, Bookmarks[std::size_t(i)]);
    memo->SetReadOnly(readOnly_);
    memo->invalidate();
}

void TQuellMemo::SetMemoSource(TQuellMemoSource* source) {
    if (source == source_) return;
    if (source_) source_->Attach(nullptr);
    if (source) {
        // Attach restores the saved view; the calls after it then move the top line and caret to
        // the start.
        source->Attach(this);
        SetTopLine(0);
        SetCurX(0);
        SetCurY(0);
    }
    UpdateScrollBars(true);
}

}  // namespace tx::memo
