// The grid control: a child window that paints a GridModel (fixed cells in the button face colour,
// the current cell highlighted, grid lines), scrolls it with its scroll bars, the wheel and the
// arrow keys, lets the user choose the current cell and drag column and row borders, and shows a
// tooltip with the text its owner gives. The owner may draw cells itself and follow the mouse.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "ui/grid.h"

namespace tx::ui {

struct ProcMessage;

class Grid {
public:
    Grid() = default;
    // A grid that paints a model its owner keeps (which outlives the grid).
    explicit Grid(GridModel& model) : model_(model) {}
    ~Grid();
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    // Creates the child window (visible, tab stop, client edge) and its tooltip. A control built on
    // the grid gives its own window class name, extended style and tab stop.
    bool Create(HWND parent, int x, int y, int width, int height, int id = 0, const wchar_t* className = nullptr,
                DWORD exStyle = WS_EX_CLIENTEDGE, bool tabStop = true);
    HWND Handle() const { return hwnd_; }
    static Grid* FromHandle(HWND hwnd);

    GridModel& Model() { return model_; }
    const GridModel& Model() const { return model_; }
    // Call after changing the model: scroll bars follow and the window repaints.
    void Refresh();
    void SetFont(HFONT font);

    // Draws a cell in place of the grid; true when it drew it. `rect` is the cell's client rectangle.
    std::function<bool(HDC dc, int col, int row, const RECT& rect)> OnDrawCell;
    // The cells OnDrawCell may draw; without it, every cell is offered. The other cells are drawn
    // without clipping each to itself, which costs more than the text.
    std::function<bool(int col, int row)> DrawsCell;
    // The mouse moved over the client area (client coordinates).
    std::function<void(int x, int y)> OnMouseMove;
    // The current cell changed by mouse or keys.
    std::function<void()> OnSelectCell;
    // A right click (after the cell under the mouse became current), at this screen point: the owner
    // shows its pop-up menu.
    std::function<void(POINT screen)> OnContextMenu;

    // Sees every message first; true when it handled the message (`result` is returned).
    std::function<bool(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result)> OnMessage;
    // Scrolling, the size or column widths changed (after the scroll bars followed).
    std::function<void()> OnViewChanged;

    // Background of the non-fixed cells; CLR_INVALID: the window colour.
    COLORREF Color = CLR_INVALID;
    // The current cell is drawn highlighted.
    bool HighlightCurrent = true;

    // The tooltip's text; empty hides it.
    void SetHint(const std::wstring& text);
    const std::wstring& Hint() const { return hint_; }

    // Draws a cell as the grid does (background, text 2 pixels in), for owners that draw only some.
    void DrawCellDefault(HDC dc, int col, int row, const RECT& rect);

private:
    static LRESULT WindowProc(const ProcMessage& m);
    LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);
    void Paint(HDC dc);
    void UpdateScrollBars();
    void Scroll(bool vertical, int code);
    void ClickAt(int x, int y);

    HWND hwnd_ = nullptr;
    HWND tooltip_ = nullptr;
    HFONT font_ = nullptr;
    GridModel own_;
    GridModel& model_ = own_;
    std::wstring hint_;
};

}  // namespace tx::ui
