// The macro text control's window, class "TQuellMemo": the memo model shown and driven through
// Win32. It paints the model's plans through one off-screen buffer, mirrors the model's scroll bars
// in two child scroll bars, hands keys, mouse and wheel to the model, takes drops through the drag
// layer and shows the parameter hint.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>

#include "common/drag_win.h"
#include "common/win32/gdi.h"
#include "memo/model/quell_memo.h"
#include "memo/quell_hint_form_win.h"

namespace tx::memo {

class MemoWindow : public TQuellMemo, public MemoViewPort, public common::DragTarget {
public:
    MemoWindow();
    ~MemoWindow() override;
    MemoWindow(const MemoWindow&) = delete;
    MemoWindow& operator=(const MemoWindow&) = delete;

    // Creates the child window (visible, tab stop) with its scroll bars and hint window.
    bool Create(HWND parent, int x, int y, int width, int height, int id = 0);
    HWND Handle() const { return hwnd_; }
    // The memo from its window handle, or nullptr.
    static MemoWindow* FromHandle(HWND hwnd);

    // Takes the input focus; false while the window is hidden (nothing happens then).
    bool SetFocus();

    // Shown on a right click instead of the built-in menu; its commands go to the top-level window.
    HMENU PopupMenu = nullptr;
    // Called on a right click (or the menu key) with the screen point instead of showing any menu.
    std::function<void(POINT screen)> KontextMenue;
    // The marker images of the gutter.
    HIMAGELIST MarkerImageList = nullptr;
    // The folding column's pictures in place of a region start's box: `CollapsedGlyph` beside an
    // expanded region, `ExpandGlyph` beside a collapsed one; a picture wider than the column is drawn
    // stretched to it. The window owns what it is given; none: the box is drawn. Setting one repaints.
    void SetExpandGlyph(HBITMAP glyph);
    void SetCollapsedGlyph(HBITMAP glyph);
    HBITMAP ExpandGlyph() const { return expandGlyph_.Get(); }
    HBITMAP CollapsedGlyph() const { return collapsedGlyph_.Get(); }
    // Opens a web address; replaceable (the default asks the shell to "open" it).
    static std::function<void(HWND owner, const std::wstring& url)>& ShellOeffnen();

    // Paints one gutter cell; the default paints marker, number, modified bar, breakpoint and
    // active-line arrow (GutterZelleMalen). Unassigned, the gutter shows only its background.
    std::function<void(HDC dc, const RECT& cell, const GutterCell& data)> OnGutterDraw;
    void GutterZelleMalen(HDC dc, const RECT& cell, const GutterCell& data);

    // Dropped files from the shell (WM_DROPFILES) while True; the setter registers the window.
    bool AcceptFiles() const { return acceptFiles_; }
    void SetAcceptFiles(bool accept);
    // For each dropped file, in order: allow may be cleared; an allowed file is loaded.
    std::function<void(const std::wstring& file, bool& allow)> OnFileDrop;
    void DropFiles(HDROP drop);

    // The gutter follows the platform's visual style, now and at every theme change.
    bool AutoThemeAdapt() const { return autoThemeAdapt_; }
    void SetAutoThemeAdapt(bool adapt);
    // The colour name of the active visual style, empty without visual styles.
    static std::wstring ThemeColorName();

    HWND ScrollHintHandle() const { return scrollHint_; }
    HWND VScrollBarHandle() const { return vbar_; }
    HWND HScrollBarHandle() const { return hbar_; }
    TQuellHintForm& HintForm() { return hintForm_; }
    // Draws the whole client area into a device context. As WM_PAINT does, through the window's
    // buffer, where only what differs from its last drawing is drawn again; with `afresh`, as
    // WM_PRINTCLIENT does, everything in a buffer of its own, the window's buffer left as it is.
    void DrawTo(HDC dc, bool afresh = false);

    // ---- MemoViewPort
    int Width() const override;
    int Height() const override;
    int CharWidth() const override { return cw_; }
    int LineHeight() const override { return lh_; }
    int SystemVScrollWidth() const override { return GetSystemMetrics(SM_CXVSCROLL); }
    int SystemHScrollHeight() const override { return GetSystemMetrics(SM_CYHSCROLL); }
    int TextWidth(const std::wstring& text, bool bold) const override { return hintForm_.TextWidth(text, bold); }
    int TextHeight(const std::wstring& text, bool bold) const override { return hintForm_.TextHeight(text, bold); }
    std::uint32_t ResolveColor(std::uint32_t c) const override;
    bool Focused() const override;
    void TakeFocus() override { SetFocus(); }
    void Invalidate() override;
    void InvalidateGutter() override;
    void CaretChanged() override;
    void ScrollBarsChanged() override;
    void FontChanged() override;
    void HintChanged() override;
    void ScrollHintChanged() override;

    // ---- DragTarget
    void DragOver(common::DragSource* source, int x, int y, bool& accept) override;
    void DragDrop(common::DragSource* source, int x, int y) override;

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    static LRESULT CALLBACK ScrollHintProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp);
    HFONT font(unsigned style);
    void freeFonts();
    void measure();
    void updateCaret();
    void applyScrollBars();
    void balkenNachziehen();
    void mausDruck(TMouseButton button, WPARAM wp, LPARAM lp, bool doppelt);
    void kontextMenue(LPARAM lp);
    // What a drawing depends on beside the plans' rows and cells.
    struct Umfeld {
        int w = 0, h = 0;
        bool faltSpalte = false;
        RECT balken[2]{};  // the visible scroll bars in client coordinates (empty: hidden)
        MemoFont gutterFont;
        HIMAGELIST bilder = nullptr;
        int bildZahl = 0, bildBreite = 0, bildHoehe = 0;
        HBITMAP faltBilder[2]{};  // the expanded and the collapsed region's picture
        int zellHoehe = 0;  // how far a gutter cell's image or number may reach down from its top
        COLORREF systemFarben[31]{};
        bool operator==(const Umfeld& o) const;
    };
    Umfeld umfeld(int w, int h);
    void zeichnen(HDC dc, const Umfeld& u, const PaintPlan& plan, const GutterPlan& gutter);
    bool nurGeaendertes(HDC dc, const Umfeld& u, const PaintPlan& plan, const GutterPlan& gutter);
    HFONT gutterFont();
    void drawGutter(HDC dc, const GutterPlan& g, int zellHoehe);
    void drawRows(HDC dc, const PaintPlan& plan);
    void faltBildMalen(HDC dc, HBITMAP bild, int spalte, int oben, int unten);

    HWND hwnd_ = nullptr, vbar_ = nullptr, hbar_ = nullptr, scrollHint_ = nullptr;
    bool acceptFiles_ = false, autoThemeAdapt_ = false;
    TQuellHintForm hintForm_;
    common::UniqueFont fonts_[16];
    common::UniqueFont gutterFont_;
    common::UniqueBitmap expandGlyph_, collapsedGlyph_;
    MemoFont gutterFontFuer_;
    int cw_ = 8, lh_ = 16;
    // The off-screen buffer: a DC with its bitmap selected, the DC's own bitmap put back before
    // the buffer's goes.
    common::UniqueDC puffer_;
    common::UniqueBitmap pufferBild_;
    HGDIOBJ pufferAlt_ = nullptr;
    SIZE pufferGroesse_{};
    std::uint32_t* pufferBits_ = nullptr;
    // What the buffer was last drawn from; valid only while nothing else changed its pixels.
    struct PufferStand {
        bool gueltig = false;
        Umfeld umfeld;
        PaintPlan plan;
        GutterPlan gutter;
    } stand_;
    bool caretErzeugt_ = false, caretSichtbar_ = false;
    POINT caretPos_{-1, -1};
    int radRest_ = 0;
    POINT druck_{};
    std::wstring offeneUrl_;
    int hintGeneration_ = -1;
    // Inside a message the caret and the scroll bars follow the model once, when it is handled.
    int imHandeln_ = 0;
    bool caretOffen_ = false, balkenOffen_ = false;
    bool balkenTimer_ = false;
    // What the scroll bars were last given, so that unchanged state costs no calls.
    struct BalkenStand {
        bool sichtbar = false;
        ScrollBarState s;
        RECT lage{};
    } vStand_, hStand_;
};

}  // namespace tx::memo
