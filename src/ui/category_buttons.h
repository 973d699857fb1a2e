// The model of the category-buttons control: named categories, each with its colours, a collapsed
// state and a list of buttons, plus the selection, the vertical layout and the hit test. The Win32
// control in category_buttons_win.h paints it and turns mouse input into the calls below.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tx::ui {

using Colour = std::uint32_t;  // 0x00BBGGRR

struct CategoryButton {
    std::wstring caption;
    std::wstring data;  // what the owner keeps with the button (a file path, a command name ...)
    std::wstring hint;  // shown as a tooltip while the mouse rests on the button; empty: none
};

struct Category {
    std::wstring caption;
    Colour colour = 0x800000;  // navy
    Colour gradientColour = 0xFABEB8;
    Colour textColour = 0xFFFFFF;
    bool collapsed = false;
    std::vector<CategoryButton> buttons;
};

struct ItemRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// What lies at a point: a category header (button -1), a button, or nothing (category -1).
struct HitResult {
    int category = -1;
    int button = -1;
    bool operator==(const HitResult&) const = default;
    bool IsHeader() const { return category >= 0 && button < 0; }
    bool IsButton() const { return category >= 0 && button >= 0; }
};

struct CategoryMetrics {
    int headerHeight = 22;
    int buttonHeight = 24;
    int categoryGap = 2;   // space below each category
    int buttonIndent = 4;  // buttons sit this far inside the category's left and right edge
};

class CategoryButtonsModel {
public:
    CategoryMetrics metrics;

    const std::vector<Category>& Categories() const { return categories_; }
    int CategoryCount() const { return static_cast<int>(categories_.size()); }
    const Category* CategoryAt(int index) const;
    // Index of the first category with this caption (exact), or -1.
    int FindCategory(const std::wstring& caption) const;
    // Index of the first button with this caption in the category, or -1.
    int FindButton(int category, const std::wstring& caption) const;

    int AddCategory(const Category& category);
    int AddButton(int category, const CategoryButton& button);
    void RemoveCategory(int category);
    void RemoveButton(int category, int button);
    void Clear();
    void SetButtonCaption(int category, int button, const std::wstring& caption);
    // Moves a button, also into another category; `toIndex` is its index after the move (clamped).
    bool MoveButton(int fromCategory, int fromButton, int toCategory, int toIndex);

    void SetCollapsed(int category, bool collapsed);
    void CollapseAll(bool collapsed);

    // The selection: a button (category and button index) or a category alone (button -1).
    HitResult Selection() const { return selection_; }
    // Selects; an index out of range clears that part. Returns true when the selection changed.
    bool Select(int category, int button);
    void ClearSelection() { selection_ = {}; }

    // Layout for a control `width` pixels wide whose content is scrolled up by `scrollY` pixels.
    ItemRect HeaderRect(int category, int width, int scrollY = 0) const;
    // Buttons of a collapsed category have no place: an empty rectangle.
    ItemRect ButtonRect(int category, int button, int width, int scrollY = 0) const;
    int CategoryHeight(int category) const;
    int ContentHeight() const;
    HitResult HitTest(int x, int y, int width, int scrollY = 0) const;
    // The item shown above (up) or below the given one: headings and the buttons of open categories
    // in their order; the item itself at either end, the first heading from no item.
    HitResult NeighbourItem(HitResult item, bool up) const;
    // The scroll position that brings an item fully into a view `viewHeight` high, starting from
    // `scrollY`; unchanged when the item is already visible.
    int ScrollIntoView(HitResult item, int width, int viewHeight, int scrollY) const;

private:
    int CategoryTop(int category) const;
    bool ValidCategory(int c) const { return c >= 0 && c < CategoryCount(); }
    bool ValidButton(int c, int b) const {
        return ValidCategory(c) && b >= 0 && b < static_cast<int>(categories_[c].buttons.size());
    }

    std::vector<Category> categories_;
    HitResult selection_;
};

}  // namespace tx::ui
