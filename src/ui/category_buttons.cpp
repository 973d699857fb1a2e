/*
 * Keeps categories with their buttons, the selection and the vertical layout, free of any window
 * calls. The changing methods check their indexes and move the selection along with the items, so
 * it keeps naming the same item or falls back to its category or to nothing. The layout is
 * computed afresh from the metrics on each call: CategoryHeight feeds CategoryTop, and the
 * rectangles, the hit test and the scrolling follow the same sums. The owner has to repaint after
 * a change, since nothing is reported from here.
 */
#include "ui/category_buttons.h"

#include <algorithm>

namespace tx::ui {

// Points into the vector: adding or removing a category can make the pointer invalid, so it should
// not be kept.
const Category* CategoryButtonsModel::CategoryAt(int index) const {
    return ValidCategory(index) ? &categories_[index] : nullptr;
}

int CategoryButtonsModel::FindCategory(const std::wstring& caption) const {
    for (int i = 0; i < CategoryCount(); ++i)
        if (categories_[i].caption == caption) return i;
    return -1;
}

int CategoryButtonsModel::FindButton(int category, const std::wstring& caption) const {
    if (!ValidCategory(category)) return -1;
    const auto& buttons = categories_[category].buttons;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].caption == caption) return static_cast<int>(i);
    return -1;
}

int CategoryButtonsModel::AddCategory(const Category& category) {
    categories_.push_back(category);
    return CategoryCount() - 1;
}

int CategoryButtonsModel::AddButton(int category, const CategoryButton& button) {
    if (!ValidCategory(category)) return -1;
    categories_[category].buttons.push_back(button);
    return static_cast<int>(categories_[category].buttons.size()) - 1;
}

// A selection inside the removed category is dropped, and one behind it moves up: with category 3
// selected, removing 1 leaves 2 selected.
void CategoryButtonsModel::RemoveCategory(int category) {
    if (!ValidCategory(category)) return;
    categories_.erase(categories_.begin() + category);
    if (selection_.category == category) {
        selection_ = {};
    } else if (selection_.category > category) {
        --selection_.category;
    }
}

// Removing the selected button leaves its category selected (button -1). With button 4 selected,
// removing 2 makes it 3, which is still the same button.
void CategoryButtonsModel::RemoveButton(int category, int button) {
    if (!ValidButton(category, button)) return;
    auto& buttons = categories_[category].buttons;
    buttons.erase(buttons.begin() + button);
    if (selection_.category == category) {
        if (selection_.button == button) {
            selection_.button = -1;
        } else if (selection_.button > button) {
            --selection_.button;
        }
    }
}

void CategoryButtonsModel::Clear() {
    categories_.clear();
    selection_ = {};
}

void CategoryButtonsModel::SetButtonCaption(int category, int button, const std::wstring& caption) {
    if (ValidButton(category, button)) categories_[category].buttons[button].caption = caption;
}

bool CategoryButtonsModel::MoveButton(int fromCategory, int fromButton, int toCategory, int toIndex) {
    if (!ValidButton(fromCategory, fromButton) || !ValidCategory(toCategory)) return false;
    bool wasSelected = selection_ == HitResult{fromCategory, fromButton};
    // A copy, because RemoveButton destroys the original.
    CategoryButton moved = categories_[fromCategory].buttons[fromButton];
    RemoveButton(fromCategory, fromButton);
    auto& target = categories_[toCategory].buttons;
    // Clamped after the removal, so the index counts without the moved button. In A B C D, moving
    // 0 to 2 first leaves B C D and then gives B C A D.
    toIndex = std::clamp(toIndex, 0, static_cast<int>(target.size()));
    target.insert(target.begin() + toIndex, moved);
    // The insertion pushes a selected button at or behind this place down by one. If the moved
    // button itself was selected, the next line overrides this.
    if (selection_.category == toCategory && selection_.button >= toIndex) ++selection_.button;
    if (wasSelected) selection_ = {toCategory, toIndex};
    return true;
}

void CategoryButtonsModel::SetCollapsed(int category, bool collapsed) {
    if (!ValidCategory(category)) return;
    categories_[category].collapsed = collapsed;
}

void CategoryButtonsModel::CollapseAll(bool collapsed) {
    for (auto& c : categories_) c.collapsed = collapsed;
}

// With two categories of three buttons, (1, 7) selects category 1 alone and (5, 0) selects
// nothing. The comparison is made after this correction, so false means the effective selection
// stayed the same.
bool CategoryButtonsModel::Select(int category, int button) {
    HitResult next;
    if (ValidCategory(category)) {
        next.category = category;
        next.button = ValidButton(category, button) ? button : -1;
    }
    if (next == selection_) return false;
    selection_ = next;
    return true;
}

int CategoryButtonsModel::CategoryHeight(int category) const {
    if (!ValidCategory(category)) return 0;
    const Category& c = categories_[category];
    int h = metrics.headerHeight;
    if (!c.collapsed) h += static_cast<int>(c.buttons.size()) * metrics.buttonHeight;
    return h;
}

// Each category above adds its height and one gap. With the default metrics an open category of
// three buttons takes 22 + 72 + 2, so the next one starts at 96. Passing the category count gives
// the whole height, including the last gap.
int CategoryButtonsModel::CategoryTop(int category) const {
    int top = 0;
    for (int i = 0; i < category && i < CategoryCount(); ++i) top += CategoryHeight(i) + metrics.categoryGap;
    return top;
}

int CategoryButtonsModel::ContentHeight() const { return CategoryTop(CategoryCount()); }

ItemRect CategoryButtonsModel::HeaderRect(int category, int width, int scrollY) const {
    if (!ValidCategory(category)) return {};
    int top = CategoryTop(category) - scrollY;
    return {0, top, width, top + metrics.headerHeight};
}

ItemRect CategoryButtonsModel::ButtonRect(int category, int button, int width, int scrollY) const {
    if (!ValidButton(category, button) || categories_[category].collapsed) return {};
    int top = CategoryTop(category) + metrics.headerHeight + button * metrics.buttonHeight - scrollY;
    // In a control narrower than both indents the right edge stops at the left one, so the width
    // is zero and not negative.
    return {metrics.buttonIndent, top, std::max(metrics.buttonIndent, width - metrics.buttonIndent),
            top + metrics.buttonHeight};
}

// Walks down the categories in content order. With default metrics and no scrolling, y = 50 in the
// first open category is 28 below its header, and 28 / 24 gives button 1. The side strips next to
// a button count as its category's header, the gaps between categories as nothing.
HitResult CategoryButtonsModel::HitTest(int x, int y, int width, int scrollY) const {
    if (x < 0 || x >= width) return {};
    int top = -scrollY;
    for (int c = 0; c < CategoryCount(); ++c) {
        int height = CategoryHeight(c);
        if (y >= top && y < top + height) {
            int inside = y - top;
            if (inside < metrics.headerHeight) return {c, -1};
            int b = (inside - metrics.headerHeight) / metrics.buttonHeight;
            if (x < metrics.buttonIndent || x >= width - metrics.buttonIndent) return {c, -1};
            return {c, b};
        }
        top += height + metrics.categoryGap;
    }
    return {};
}

// Scrolls no further than needed. Button 5 of the first category spans 142 to 166; in a view of
// 100 from position 0 the result is 66. An invalid or collapsed item has an empty rectangle and
// leaves the position alone.
int CategoryButtonsModel::ScrollIntoView(HitResult item, int width, int viewHeight, int scrollY) const {
    ItemRect r =
        item.IsButton() ? ButtonRect(item.category, item.button, width, 0) : HeaderRect(item.category, width, 0);
    if (r.bottom <= r.top) return scrollY;
    if (r.top < scrollY) return r.top;
    if (r.bottom > scrollY + viewHeight) return std::max(0, r.bottom - viewHeight);
    return scrollY;
}

// Lists the visible items in a flat row and steps by one in it. An item missing from the row, such
// as a button in a collapsed category, leads to the first header.
HitResult CategoryButtonsModel::NeighbourItem(HitResult item, bool up) const {
    std::vector<HitResult> order;
    for (int c = 0; c < CategoryCount(); ++c) {
        order.push_back({c, -1});
        if (categories_[c].collapsed) continue;
        for (int b = 0; b < static_cast<int>(categories_[c].buttons.size()); ++b) order.push_back({c, b});
    }
    if (order.empty()) return {};
    for (size_t i = 0; i < order.size(); ++i) {
        if (!(order[i] == item)) continue;
        if (up) return i > 0 ? order[i - 1] : order[i];
        return i + 1 < order.size() ? order[i + 1] : order[i];
    }
    return order.front();
}

}  // namespace tx::ui
