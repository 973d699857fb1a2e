// A checker that a memo may reference: it checks and corrects lines and words as they are typed.
// The base checks nothing but clears a line's error runs; a derived checker does the work.
#pragma once
#include <string>

namespace tx::memo {

class TQuellCustomMemo;

class TQuellMemoChecker {
public:
    // What typing asks of the checker at the end of a word or line.
    enum Art { LineCorrection = 1, LineCheck = 2, WordCorrection = 3, WordCheck = 4 };

    TQuellMemoChecker() = default;
    virtual ~TQuellMemoChecker();
    TQuellMemoChecker(const TQuellMemoChecker&) = delete;
    TQuellMemoChecker& operator=(const TQuellMemoChecker&) = delete;

    int AutoCorrectKind = LineCorrection;
    TQuellCustomMemo* Memo() const { return memo_; }

    virtual void CheckLine(int line);
    virtual void CheckWord(int line, int col, const std::wstring& word) {}
    virtual void CorrectLine(int line) {}
    virtual void CorrectWord(int line, int col, std::wstring& word) {}
    virtual void CheckAllLines();
    virtual void CorrectAllLines();
    // Puts a corrected line into the memo as one undo step that exchanges it with its old text.
    void RecordLineCorrection(int line, const std::wstring& newText);

private:
    friend class TQuellCustomMemo;
    TQuellCustomMemo* memo_ = nullptr;
};

}  // namespace tx::memo
