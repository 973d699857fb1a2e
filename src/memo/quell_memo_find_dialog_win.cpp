/*
 * Runs the platform's modeless find dialog for one memo. Execute opens the dialog or reuses the
 * open one, and Hook finds its object again through a window property. A press of Find Next is
 * posted back to the dialog, so that FindNextClick reads puffer_ and the flags in fr_ after the
 * dialog has filled them. When the window is destroyed, dialogClose saves the text in findText_
 * for the next Execute.
 */
#include "memo/quell_memo_find_dialog_win.h"

#include "memo/quell_memo_win.h"
#include "ui/message_box_win.h"

namespace tx::memo {

namespace {
const wchar_t kEigenschaft[] = L"TxFindDialog";
// Posted by the dialog to itself when Find Next was pressed: the dialog has taken its text and
// options by the time it arrives.
constexpr UINT kWeitersuchen = WM_APP + 0x52;
}  // namespace

TQuellMemoFindDialog::~TQuellMemoFindDialog() { CloseDialog(); }

std::wstring TQuellMemoFindDialog::GetFindText() const { return dialog_ ? std::wstring(puffer_) : findText_; }

void TQuellMemoFindDialog::SetFindText(const std::wstring& text) {
    findText_ = text;
    if (dialog_) SetDlgItemTextW(dialog_, edt1, text.c_str());
}

bool TQuellMemoFindDialog::Execute() {
    // Without a memo there is nothing to search in: nothing happens.
    if (!QuellMemo || !QuellMemo->Handle()) return false;
    QuellMemo->SetSelection(0, 0, 0, 0);
    QuellMemo->FindDialogOpen = true;
    if (!dialog_) {
        fr_ = FINDREPLACEW{};
        fr_.lStructSize = sizeof(fr_);
        fr_.hwndOwner = GetAncestor(QuellMemo->Handle(), GA_ROOT);
        // Cuts a longer text to 255 characters plus the terminator. fr_ and puffer_ must outlive
        // the dialog, which works on them while it is open, hence they are members.
        lstrcpynW(puffer_, findText_.c_str(), static_cast<int>(std::size(puffer_)));
        fr_.lpstrFindWhat = puffer_;
        fr_.wFindWhatLen = static_cast<WORD>(std::size(puffer_));
        fr_.Flags = FR_DOWN | FR_ENABLEHOOK;
        fr_.lpfnHook = &TQuellMemoFindDialog::Hook;
        // Travels through fr_ to the hook's WM_INITDIALOG, where it becomes the window property.
        fr_.lCustData = reinterpret_cast<LPARAM>(this);
        dialog_ = ::FindTextW(&fr_);
        if (!dialog_) return false;
    } else {
        SetDlgItemTextW(dialog_, edt1, findText_.c_str());
    }
    // At the memo's top-left corner, seen from the memo's client area; off the desktop at (0, 0).
    RECT lage{};
    GetWindowRect(QuellMemo->Handle(), &lage);
    // Turns the memo's screen rectangle into its place within the parent; a memo at (20, 30) there
    // puts the dialog 20 right of and 30 below the memo's own client corner.
    MapWindowPoints(nullptr, GetParent(QuellMemo->Handle()), reinterpret_cast<POINT*>(&lage), 2);
    POINT p{lage.left, lage.top};
    ClientToScreen(QuellMemo->Handle(), &p);
    if (p.x < 0 || p.y < 0 || p.x >= GetSystemMetrics(SM_CXSCREEN) || p.y >= GetSystemMetrics(SM_CYSCREEN)) p = {0, 0};
    SetWindowPos(dialog_, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(dialog_, SW_SHOW);
    return true;
}

void TQuellMemoFindDialog::CloseDialog() {
    // dialog_ is not reset here: destroying the window brings WM_DESTROY to Hook, and dialogClose
    // resets it.
    if (dialog_) DestroyWindow(dialog_);
}

void TQuellMemoFindDialog::dialogClose() {
    findText_ = puffer_;
    dialog_ = nullptr;
    if (QuellMemo) {
        QuellMemo->FindDialogOpen = false;
        QuellMemo->Invalidate();
    }
}

void TQuellMemoFindDialog::FindNextClick() {
    if (!QuellMemo) return;
    const FindNextAntwort f =
        QuellMemo->FindNext(puffer_, (fr_.Flags & FR_DOWN) != 0, (fr_.Flags & FR_MATCHCASE) != 0,
                            (fr_.Flags & FR_WHOLEWORD) != 0, NotFoundMessage, DisplayMessage, FocusMemo);
    if (!f.Meldung.empty()) ui::PlatformMessageBox(dialog_, f.Meldung, L"Information", MB_OK | MB_ICONINFORMATION);
    if (f.Fokus) QuellMemo->SetFocus();
    if (f.FindDone && OnFindDone) OnFindDone();
    if (f.FindText && OnFindText) OnFindText();
}

UINT_PTR CALLBACK TQuellMemoFindDialog::Hook(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
    try {
        if (msg == WM_INITDIALOG) {
            const auto* fr = reinterpret_cast<const FINDREPLACEW*>(lp);
            SetPropW(dlg, kEigenschaft, reinterpret_cast<HANDLE>(fr->lCustData));
            return TRUE;
        }
        auto* self = static_cast<TQuellMemoFindDialog*>(GetPropW(dlg, kEigenschaft));
        // Messages that arrive before WM_INITDIALOG find no property yet.
        if (!self) return FALSE;
        switch (msg) {
            case WM_COMMAND:
                // Falls through to FALSE so that the dialog still handles the press itself.
                if (LOWORD(wp) == IDOK) PostMessageW(dlg, kWeitersuchen, 0, 0);
                break;
            case kWeitersuchen: self->FindNextClick(); return TRUE;
            case WM_DESTROY:
                RemovePropW(dlg, kEigenschaft);
                self->dialogClose();
                break;
            default: break;
        }
    } catch (...) {
    }
    return FALSE;
}

}  // namespace tx::memo
