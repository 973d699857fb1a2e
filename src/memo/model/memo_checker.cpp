/*
 * Runs a checker over its memo: the loops go through the lines from the top and leave the work to
 * the virtual per-line methods.
 */
#include "memo/model/memo_checker.h"

#include "memo/model/quell_memo.h"

namespace tx::memo {

TQuellMemoChecker::~TQuellMemoChecker() {
    if (memo_) memo_->SetMemoChecker(nullptr);
}

void TQuellMemoChecker::CheckLine(int line) {
    if (memo_) memo_->ClearErrors(line);
}

void TQuellMemoChecker::CheckAllLines() {
    if (!memo_) return;
    for (int i = 0; i < memo_->Lines().Count(); ++i) CheckLine(i);
}

void TQuellMemoChecker::CorrectAllLines() {
    if (!memo_) return;
    // The count is read afresh each round, as CorrectLine may change the lines.
    for (int i = 0; i < memo_->Lines().Count(); ++i) CorrectLine(i);
}

void TQuellMemoChecker::RecordLineCorrection(int line, const std::wstring& newText) {
    if (memo_) memo_->CorrectLineRecorded(line, newText);
}

}  // namespace tx::memo
