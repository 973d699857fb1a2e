#pragma once
#include <string>

namespace tx::memo {

// What the memo model needs of the window that shows it: its size, the character cell, text
// measuring for the hint window, and requests to repaint. The window layer implements it; the
// default answers for a window that is not shown.
class MemoViewPort {
public:
    virtual ~MemoViewPort() = default;
    virtual int Width() const { return 250; }
    virtual int Height() const { return 350; }
    virtual int CharWidth() const { return 8; }
    virtual int LineHeight() const { return 16; }
    virtual int SystemVScrollWidth() const { return 17; }
    virtual int SystemHScrollHeight() const { return 17; }
    virtual int TextWidth(const std::wstring& text, bool bold) const {
        return CharWidth() * static_cast<int>(text.size()) + (bold ? 1 : 0);
    }
    virtual int TextHeight(const std::wstring& text, bool bold) const { return LineHeight() - 1; }
    virtual void Invalidate() {}
    virtual void InvalidateGutter() {}
    virtual void CaretChanged() {}
    virtual void ScrollBarsChanged() {}
};

}  // namespace tx::memo
