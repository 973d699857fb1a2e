// The category-buttons control: a child window that paints a CategoryButtonsModel (category headers
// with a horizontal gradient, buttons below them) and reports clicks, hovering, collapsing, selection
// and reordering to its owner through callbacks.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "common/drag.h"
#include "ui/category_buttons.h"

namespace tx::ui {

struct ProcMessage;

class CategoryButtonsControl : public common::DragSource, public common::DragTarget {
public:
    struct Options {
        bool allowReorder = false;  // buttons may be dragged to another place
        bool boldCaptions = false;
        bool plusMinus = true;  // "+" / "−" marks on the headers
        Colour buttonColour = 0xF5E8E0;
        Colour buttonGradient = 0xFFFFFF;
        Colour buttonText = 0x000000;
        Colour selectedColour = 0xFABEB8;
        Colour hotColour = 0xFFE6CC;
        Colour background = 0x800000;
    };
    struct Events {
        std::function<void(HitResult)> click;      // a press and release on the same button
        std::function<void(HitResult)> mouseDown;  // any button press, with what lies under it
        std::function<void(HitResult)> mouseMove;  // the item under the mouse (may be none)
        std::function<void()> mouseLeave;
        // Asked before a category collapses or expands; false keeps it as it is.
        std::function<bool(int category, bool collapse)> collapseChanging;
        // After a category collapsed or expanded by a click on its header.
        std::function<void(int category)> collapsed;
        std::function<void(HitResult)> selectionChanged;
        std::function<void(HitResult from, HitResult to)> reordered;
        // Painting a button, after its background and before its caption. Return true when the
        // callback has drawn the caption itself.
        std::function<bool(HDC, HitResult, const RECT&, bool hot)> drawButton;
        // A key came up (the Up and Down arrows have moved the selection on the press).
        std::function<void(UINT key)> keyUp;
        // A mouse button came up over the control, with what lies under it.
        std::function<void(HitResult)> mouseUp;
        // The mouse came over the control.
        std::function<void()> mouseEnter;
        // Set: a button dragged 5 pixels or more goes through the drag layer, and the owner decides
        // what a drop on the control does (the control moves nothing itself). `from` is the dragged
        // button, `to` what lies under the pointer.
        std::function<void(HitResult from, HitResult to, bool& accept)> dragOver;
        std::function<void(HitResult from, HitResult to)> dragDrop;
    };

    CategoryButtonsControl() = default;
    ~CategoryButtonsControl();
    CategoryButtonsControl(const CategoryButtonsControl&) = delete;
    CategoryButtonsControl& operator=(const CategoryButtonsControl&) = delete;

    // Creates the child window; `name` is its designed name, kept as the window's text.
    bool Create(HWND parent, const RECT& bounds, const wchar_t* name, int id = 0);
    HWND Handle() const { return hwnd_; }

    CategoryButtonsModel& Model() { return model_; }
    const CategoryButtonsModel& Model() const { return model_; }
    Options& Style() { return options_; }
    Events& On() { return events_; }

    // Call after changing the model: updates the scroll range and repaints.
    void Changed();
    void SetFont(HFONT font);
    // The item under the mouse as last seen (none when the mouse is outside).
    HitResult HotItem() const { return hot_; }
    // Selects and scrolls the item into view, reporting the change.
    void SelectItem(HitResult item);
    // Selects nothing, without reporting it.
    void ClearSelection();
    int ScrollPos() const { return scrollY_; }
    // The button being dragged through the drag layer (none when no drag runs).
    HitResult DraggedItem() const { return dragged_; }

    void DragOver(common::DragSource* source, int x, int y, bool& accept) override;
    void DragDrop(common::DragSource* source, int x, int y) override;

private:
    static LRESULT Proc(const ProcMessage& m);
    LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);
    // Paints what lies in `clip` (client coordinates); the rest of the DC is left as it is.
    void Paint(HDC dc, const RECT& clip);
    // Queues a repaint of the whole control, or of one header or button only.
    void InvalidateAll(BOOL erase);
    void InvalidateItem(HitResult item);
    void PaintHeader(HDC dc, int category, const RECT& r);
    void PaintButton(HDC dc, HitResult item, const RECT& r);
    int ClientWidth() const;
    int ClientHeight() const;
    void UpdateScroll();
    void ScrollTo(int y);

    HWND hwnd_ = nullptr;
    CategoryButtonsModel model_;
    Options options_;
    Events events_;
    HFONT font_ = nullptr;
    HFONT boldFont_ = nullptr;
    void UpdateHint(HitResult hit);

    HWND tooltip_ = nullptr;
    std::wstring hint_;
    HitResult hot_;
    // The selection as the pixels show it once the queued repaints are done: what a change of the
    // selection must repaint besides the newly selected item.
    HitResult shownSelection_;
    HitResult pressed_;
    bool tracking_ = false;
    bool dragging_ = false;
    int scrollY_ = 0;
    HitResult dragged_;
};

}  // namespace tx::ui
