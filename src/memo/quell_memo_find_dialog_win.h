// The memo's find dialog: the platform's modeless find dialog bound to one memo. Find Next searches
// from the caret line and selects the hit; with nothing found it says so and fires OnFindDone.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include <functional>
#include <string>

namespace tx::memo {

class MemoWindow;

class TQuellMemoFindDialog {
public:
    TQuellMemoFindDialog() = default;
    ~TQuellMemoFindDialog();
    TQuellMemoFindDialog(const TQuellMemoFindDialog&) = delete;
    TQuellMemoFindDialog& operator=(const TQuellMemoFindDialog&) = delete;

    std::wstring NotFoundMessage = L"Finished searching the document. The search item was not found.";
    bool DisplayMessage = true;
    bool FocusMemo = true;
    MemoWindow* QuellMemo = nullptr;
    std::function<void()> OnFindDone, OnFindText;

    // The dialog's search text while it is open, else the text the next Execute hands it.
    std::wstring GetFindText() const;
    void SetFindText(const std::wstring& text);

    // Shows the dialog at the memo; false (and nothing shown) without a memo.
    bool Execute();
    void CloseDialog();
    HWND DialogHandle() const { return dialog_; }

    // The dialog's Find Next: searches with its text and options.
    void FindNextClick();

private:
    static UINT_PTR CALLBACK Hook(HWND dlg, UINT msg, WPARAM wp, LPARAM lp);
    void dialogClose();

    FINDREPLACEW fr_{};
    wchar_t puffer_[256] = {};
    std::wstring findText_;
    HWND dialog_ = nullptr;
};

}  // namespace tx::memo
