// The form layer's looks: fonts, gradients, the form's and its controls' colours, transparent
// captions and the owner-drawn image buttons.
#include "ui/form_win.h"

#include <algorithm>

namespace tx::ui {

// Sizes are worked out for a fixed 96 dpi, not for the screen in use: 8 points give -11. A face
// name longer than 31 characters is cut.
Font::Font(const wchar_t* face, int points, bool bold, bool italic, bool underline) {
    LOGFONTW lf{};
    lf.lfHeight = -MulDiv(points, 96, 72);
    lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(lf.lfFaceName, face, LF_FACESIZE);
    handle_ = CreateFontIndirectW(&lf);
}

Font::~Font() {
    if (handle_) DeleteObject(handle_);
}

// Made at the first call and kept until the program ends; callers share the handle and must not
// delete it.
HFONT DefaultFont() {
    static Font font(L"Tahoma", 8);
    return font.Handle();
}

// Fills at most 128 flat bands, so a large area does not need a brush for every pixel line. Each
// band ends where the next begins because both edges come from the same formula: with a length of
// 300 the first covers 0 to 2, the second 2 to 5, and the last ends exactly at 300.
void PaintGradient(HDC dc, const RECT& rect, COLORREF top, COLORREF bottom, bool horizontal) {
    const int length = horizontal ? rect.right - rect.left : rect.bottom - rect.top;
    if (length <= 0) return;
    const int bands = std::min(length, 128);
    for (int i = 0; i < bands; ++i) {
        RECT band = rect;
        if (horizontal) {
            band.left = rect.left + MulDiv(i, length, bands);
            band.right = rect.left + MulDiv(i + 1, length, bands);
        } else {
            band.top = rect.top + MulDiv(i, length, bands);
            band.bottom = rect.top + MulDiv(i + 1, length, bands);
        }
        HBRUSH brush = CreateSolidBrush(GradientColourAt(top, bottom, i, bands));
        FillRect(dc, &band, brush);
        DeleteObject(brush);
    }
}

// Mixes each channel in whole numbers over length - 1 steps, so the last position gives exactly
// `to`: from 0 to 255, position 64 of 128 is 255 * 64 / 127 = 128. A length of 1 gives `from` and
// divides by 1, not by 0.
COLORREF GradientColourAt(COLORREF from, COLORREF to, int position, int length) {
    const int p = std::clamp(position, 0, std::max(0, length - 1));
    auto mix = [&](int a, int b) { return a + (b - a) * p / std::max(1, length - 1); };
    return RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)),
               mix(GetBValue(from), GetBValue(to)));
}

void Form::SetFont(const std::wstring& name, HFONT font) {
    if (HWND h = Control(name)) SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void Form::SetGradient(const std::wstring& name, COLORREF top, COLORREF bottom, bool horizontal) {
    for (auto& item : items_)
        if (item.row.name && name == item.row.name) {
            item.gradientTop = top;
            item.gradientBottom = bottom;
            item.gradientHorizontal = horizontal;
            if (item.hwnd) InvalidateRect(item.hwnd, nullptr, TRUE);
        }
}

// Both gradient ends get the same colour, so a form with a gradient turns flat, and the colour
// messages read gradientTop as the background. The brush those messages hand out is replaced
// before the redraw, which includes the children because they paint with it.
void Form::SetColours(COLORREF background, COLORREF text) {
    style_.gradientTop = style_.gradientBottom = background;
    style_.textColour = text;
    if (style_.ownColours && hwnd_) {
        if (backgroundBrush_) DeleteObject(backgroundBrush_);
        backgroundBrush_ = CreateSolidBrush(background);
    }
    if (hwnd_) RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

// An unchanged state causes no redraw. The children are redrawn too, since transparent captions
// paint a piece of this gradient themselves.
void Form::ShowGradient(const std::wstring& name, bool visible) {
    for (auto& item : items_)
        if (item.row.name && name == item.row.name && item.gradientShown != visible) {
            item.gradientShown = visible;
            if (item.hwnd) RedrawWindow(item.hwnd, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
        }
}

bool Form::GradientShown(const std::wstring& name) const {
    const Item* item = FindItem(name);
    return item && item->row.kind == Kind::Gradient && item->gradientShown;
}

void Form::SetTransparentCaption(const std::wstring& name, COLORREF colour) {
    for (auto& item : items_)
        if (item.row.name && name == item.row.name) {
            item.transparent = true;
            item.captionColour = colour;
            if (item.hwnd) InvalidateRect(item.hwnd, nullptr, TRUE);
        }
}

void Form::DrawImageButton(const Item& item, const DRAWITEMSTRUCT& draw) {
    RECT rc = draw.rcItem;
    const bool pressed = (draw.itemState & ODS_SELECTED) != 0;
    DrawFrameControl(draw.hDC, &rc, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    InflateRect(&rc, -3, -3);
    if (pressed) OffsetRect(&rc, 1, 1);
    const std::wstring caption = item.hwnd ? Text(item.row.name ? item.row.name : L"") : L"";
    RECT glyph = rc;
    // Beside a caption the glyph gets a square at the left, as wide as the button's inner height:
    // 20 pixels high means 20 for the glyph and text from 22 on.
    if (!caption.empty() && item.glyph) glyph.right = glyph.left + (glyph.bottom - glyph.top);
    if (item.glyph) item.glyph(draw.hDC, glyph);
    if (!caption.empty()) {
        RECT text = rc;
        if (item.glyph) text.left = glyph.right + 2;
        SetBkMode(draw.hDC, TRANSPARENT);
        SetTextColor(draw.hDC, (draw.itemState & ODS_DISABLED) ? GetSysColor(COLOR_GRAYTEXT)
                               : item.textColour != kNoColour  ? item.textColour
                                                               : GetSysColor(COLOR_BTNTEXT));
        HGDIOBJ old = SelectObject(draw.hDC, reinterpret_cast<HFONT>(SendMessageW(item.hwnd, WM_GETFONT, 0, 0)));
        DrawTextW(draw.hDC, caption.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        SelectObject(draw.hDC, old);
    }
    if (draw.itemState & ODS_FOCUS) {
        RECT focus = draw.rcItem;
        InflateRect(&focus, -2, -2);
        DrawFocusRect(draw.hDC, &focus);
    }
}

void Form::SetControlColours(const std::wstring& name, COLORREF text, COLORREF background) {
    for (Item& item : items_) {
        if (!item.row.name || name != item.row.name) continue;
        item.textColour = text;
        // Compared before backColour is overwritten: the old brush goes only when the colour
        // really changes, and kNoColour leaves the item without one.
        if (item.backBrush && item.backColour != background) {
            DeleteObject(item.backBrush);
            item.backBrush = nullptr;
        }
        item.backColour = background;
        if (background != kNoColour && !item.backBrush) item.backBrush = CreateSolidBrush(background);
        // A push button ignores the text colour its parent hands it: one with a colour of its own is drawn
        // here, as the image buttons are.
        if (item.row.kind == Kind::Button && text != kNoColour && item.hwnd) {
            // The button type is a number within BS_TYPEMASK, not a set of flags, so the old type
            // has to be cleared first. From then on WM_DRAWITEM brings the button to
            // DrawImageButton.
            const LONG_PTR style = GetWindowLongPtrW(item.hwnd, GWL_STYLE);
            SetWindowLongPtrW(item.hwnd, GWL_STYLE, (style & ~static_cast<LONG_PTR>(BS_TYPEMASK)) | BS_OWNERDRAW);
        }
        if (item.hwnd) InvalidateRect(item.hwnd, nullptr, TRUE);
        return;
    }
}

// The painter is kept and run at each drawing, so whatever it refers to must live as long as the
// item uses it.
void Form::SetGlyph(const std::wstring& name, std::function<void(HDC, const RECT&)> paint) {
    for (Item& item : items_) {
        if (!item.row.name || name != item.row.name) continue;
        item.glyph = std::move(paint);
        if (item.hwnd) InvalidateRect(item.hwnd, nullptr, TRUE);
        return;
    }
}

}  // namespace tx::ui
