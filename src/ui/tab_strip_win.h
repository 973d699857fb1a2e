// A strip of owner-drawn tabs below a view: one caption per tab, the active one in its own colour. It
// reports presses and releases of any mouse button on a tab to its owner, shows a drag cursor while the
// left button is held after a press on a tab, and scrolls so that the active tab stays in view.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/tab_strip.h"

namespace tx::ui {

struct ProcMessage;

enum class TabButton { Left, Right, Middle };

class TabStrip {
public:
    TabStrip() = default;
    ~TabStrip();
    TabStrip(const TabStrip&) = delete;
    TabStrip& operator=(const TabStrip&) = delete;

    bool Create(HWND parent, int x, int y, int width, int height, int id = 0);
    HWND Handle() const { return hwnd_; }

    // Sets the captions and the active tab (-1: none) and repaints.
    void SetTabs(std::vector<std::wstring> captions, int active);
    const std::vector<std::wstring>& Tabs() const { return captions_; }
    int Active() const { return active_; }
    // The tab under a point of the strip's client area, or -1.
    int TabAt(POINT client) const;
    // A tab's rectangle in the strip's client area (empty when scrolled out).
    RECT TabRect(int tab) const;
    void SetFont(HFONT font);

    COLORREF SelectedColour = RGB(184, 190, 250);
    COLORREF UnselectedColour = RGB(255, 255, 255);
    COLORREF TextColour = RGB(0, 0, 0);
    int TextLeft = 2;  // the text's distance to the tab's left edge
    int TextTop = 3;   // and to its top
    // The text a tab shows for its caption; unset: the caption.
    std::function<std::wstring(const std::wstring& caption)> DisplayText;
    std::function<void(int tab, TabButton button)> OnMouseDown;
    // Also released outside every tab (tab -1); `screen` is the mouse position.
    std::function<void(int tab, TabButton button, POINT screen)> OnMouseUp;

private:
    static LRESULT WindowProc(const ProcMessage& m);
    LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);
    std::wstring Shown(int tab) const;
    void Measure();
    void Paint(HDC dc);
    void Press(TabButton button, LPARAM lp);
    void Release(TabButton button, LPARAM lp);

    HWND hwnd_ = nullptr;
    HFONT font_ = nullptr;
    std::vector<std::wstring> captions_;
    std::vector<int> widths_;
    std::vector<TabSpan> spans_;
    int active_ = -1;
    int first_ = 0;
    bool dragging_ = false;
};

}  // namespace tx::ui
