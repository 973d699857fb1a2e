// A splitter: a thin coloured bar between two parts of a window that the user drags to move the
// border between them. The owner lays the parts out from the bar's position.
#pragma once

#include <windows.h>

#include <functional>

namespace tx::ui {

struct ProcMessage;

class Splitter {
public:
    Splitter() = default;
    ~Splitter();
    Splitter(const Splitter&) = delete;
    Splitter& operator=(const Splitter&) = delete;

    // A vertical bar (dragged left and right) or a horizontal one (dragged up and down).
    bool Create(HWND parent, int x, int y, int width, int height, COLORREF colour, bool vertical = true);
    HWND Handle() const { return hwnd_; }

    // Smallest room kept before and after the bar while it is dragged.
    int MinBefore = 30;
    int MinAfter = 30;
    // The bar moved to this position (its left or top edge in the parent's client area).
    std::function<void(int position)> OnMoved;

    // The bar's left (vertical) or top edge in the parent's client area.
    int Position() const;
    // Places the bar; its length follows the caller.
    void Place(int x, int y, int width, int height);

private:
    static LRESULT WindowProc(const ProcMessage& m);
    LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);

    HWND hwnd_ = nullptr;
    HBRUSH brush_ = nullptr;
    bool vertical_ = true;
    bool dragging_ = false;
    int grab_ = 0;  // where in the bar the press was
};

}  // namespace tx::ui
