#pragma once
#include <cstdint>
#include <string>

namespace tx::memo {

// What the memo model needs of the window that shows it: its size, the character cell, text
// measuring for the hint window, the focus, and requests to repaint. The window layer implements
// it; the default answers for a window that is not shown.
class MemoViewPort {
public:
    virtual ~MemoViewPort() = default;
    virtual int Width() const { return 250; }
    virtual int Height() const { return 350; }
    virtual int CharWidth() const { return 8; }
    virtual int LineHeight() const { return 16; }
    virtual int SystemVScrollWidth() const { return 17; }
    virtual int SystemHScrollHeight() const { return 17; }
    // Text measured in the parameter hint's font.
    virtual int TextWidth(const std::wstring& text, bool bold) const {
        return CharWidth() * static_cast<int>(text.size()) + (bold ? 1 : 0);
    }
    virtual int TextHeight(const std::wstring& text, bool bold) const { return LineHeight() - 1; }
    // A colour as drawn: system colours (flag byte 0xFF, index below) as the platform has them.
    virtual std::uint32_t ResolveColor(std::uint32_t c) const {
        if ((c & 0xFF000000u) != 0xFF000000u) return c;
        return (c & 0xFF) == 24 ? 0xE1FFFFu : 0xF0F0F0u;  // info background, button face
    }
    virtual bool Focused() const { return false; }
    virtual void TakeFocus() {}
    virtual void Invalidate() {}
    virtual void InvalidateGutter() {}
    virtual void CaretChanged() {}
    virtual void ScrollBarsChanged() {}
    virtual void FontChanged() {}
    // The parameter hint was shown, moved or hidden (HintZustand of the memo).
    virtual void HintChanged() {}
    // The scroll hint's text changed (empty: hidden).
    virtual void ScrollHintChanged() {}
};

}  // namespace tx::memo
