// The parameter hint's window "TQuellHintForm": a topmost popup without border that never takes the
// focus; created once with its memo and hidden between hints.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "common/win32/gdi.h"
#include "memo/model/quell_memo.h"

namespace tx::memo {

class TQuellHintForm {
public:
    TQuellHintForm();
    ~TQuellHintForm();
    TQuellHintForm(const TQuellHintForm&) = delete;
    TQuellHintForm& operator=(const TQuellHintForm&) = delete;

    bool Create(HWND owner);
    HWND Handle() const { return hwnd_; }
    // Shows the hint at a screen position, without activating it; repaints it.
    void Zeigen(const HintZustand& hint, int left, int top, COLORREF bk, COLORREF text);
    void Verbergen();
    bool Sichtbar() const { return hwnd_ && IsWindowVisible(hwnd_); }

    // Text measured in the window's normal or bold font.
    int TextWidth(const std::wstring& text, bool bold) const;
    int TextHeight(const std::wstring& text, bool bold) const;

    // A press on the window: the memo takes the focus back.
    std::function<void()> OnMausDruck;

    // Cuts a parameter text at every "‚" (dropped); each parameter trimmed.
    static std::vector<std::wstring> SplitParameters(const std::wstring& text);

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    void malen(HDC dc);
    void doppeltMalen(HDC dc);
    SIZE messen(const std::wstring& text, bool bold) const;

    HWND hwnd_ = nullptr;
    common::UniqueFont normal_, fett_;
    HintZustand hint_;
    COLORREF bk_ = 0, text_ = 0;
};

}  // namespace tx::memo
