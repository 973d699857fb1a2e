#include "ui/category_buttons.h"

#include <gtest/gtest.h>

namespace tx::ui {

namespace {

// Two categories: "Pause" with three buttons, "Fenster" with two. Header 22, button 24, gap 2.
CategoryButtonsModel TwoCategories() {
    CategoryButtonsModel m;
    int p = m.AddCategory({L"Pause"});
    m.AddButton(p, {L"Pause_Intervall"});
    m.AddButton(p, {L"Pause_Fenster"});
    m.AddButton(p, {L"Pause_Tastatur"});
    int f = m.AddCategory({L"Fenster"});
    m.AddButton(f, {L"Fenster_Suchen"});
    m.AddButton(f, {L"Fenster_Anpassen"});
    return m;
}

TEST(CategoryButtons, HitTestFindsHeadersButtonsAndGaps) {
    CategoryButtonsModel m = TwoCategories();
    struct Case {
        int x, y, scroll;
        HitResult expected;
    } cases[] = {
        {10, 0, 0, {0, -1}},                     // first header
        {10, 21, 0, {0, -1}},                    // last row of the header
        {10, 22, 0, {0, 0}},                     // first button
        {10, 93, 0, {0, 2}},                     // last row of the third button (22 + 72 - 1)
        {10, 94, 0, {}},                         // the gap below the category
        {10, 96, 0, {1, -1}},                    // second header
        {10, 118, 0, {1, 0}}, {10, 170, 0, {}},  // below everything
        {2, 30, 0, {0, -1}},                     // left of the button indent: the category, not the button
        {-1, 30, 0, {}},                         // outside the control
        {10, 0, 96, {1, -1}},                    // scrolled: the second header at the top
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m.HitTest(c.x, c.y, 180, c.scroll), c.expected) << c.x << "," << c.y << " scroll " << c.scroll;
    }
}

TEST(CategoryButtons, CollapsedCategoryHidesItsButtonsAndMovesTheNextUp) {
    CategoryButtonsModel m = TwoCategories();
    m.SetCollapsed(0, true);
    EXPECT_EQ(m.CategoryHeight(0), 22);
    EXPECT_EQ(m.HitTest(10, 24, 180), (HitResult{1, -1}));
    ItemRect hidden = m.ButtonRect(0, 1, 180);
    EXPECT_EQ(hidden.bottom, hidden.top);
    EXPECT_EQ(m.ContentHeight(), 22 + 2 + 22 + 48 + 2);
}

TEST(CategoryButtons, SelectionFollowsRemovalsAndMoves) {
    CategoryButtonsModel m = TwoCategories();
    ASSERT_TRUE(m.Select(0, 2));
    m.RemoveButton(0, 0);
    EXPECT_EQ(m.Selection(), (HitResult{0, 1}));
    m.RemoveButton(0, 1);
    EXPECT_EQ(m.Selection(), (HitResult{0, -1})) << "removing the selected button leaves its category selected";

    ASSERT_TRUE(m.Select(1, 1));
    m.RemoveCategory(0);
    EXPECT_EQ(m.Selection(), (HitResult{0, 1})) << "the category index shifts with the removal";
    m.RemoveCategory(0);
    EXPECT_EQ(m.Selection(), HitResult{});

    EXPECT_FALSE(m.Select(5, 0)) << "selecting nothing when nothing is selected changes nothing";
}

TEST(CategoryButtons, MoveButtonAcrossCategoriesKeepsTheSelectionOnIt) {
    CategoryButtonsModel m = TwoCategories();
    m.Select(0, 1);  // Pause_Fenster
    ASSERT_TRUE(m.MoveButton(0, 1, 1, 0));
    EXPECT_EQ(m.Selection(), (HitResult{1, 0}));
    EXPECT_EQ(m.CategoryAt(1)->buttons[0].caption, L"Pause_Fenster");
    EXPECT_EQ(m.CategoryAt(0)->buttons.size(), 2u);
    // Within one category, to the end (index clamped).
    ASSERT_TRUE(m.MoveButton(1, 0, 1, 99));
    EXPECT_EQ(m.CategoryAt(1)->buttons.back().caption, L"Pause_Fenster");
    EXPECT_EQ(m.Selection(), (HitResult{1, 2}));
    EXPECT_FALSE(m.MoveButton(0, 7, 1, 0));
}

TEST(CategoryButtons, NeighbourItemWalksHeadersAndOpenButtons) {
    CategoryButtonsModel m = TwoCategories();
    m.SetCollapsed(1, true);
    struct Case {
        HitResult from;
        bool up;
        HitResult expected;
    } cases[] = {
        {{0, -1}, false, {0, 0}}, {{0, 2}, false, {1, -1}},
        {{1, -1}, true, {0, 2}},  {{1, -1}, false, {1, -1}},  // the last item stays; the collapsed buttons are skipped
        {{0, -1}, true, {0, -1}}, {{-1, -1}, false, {0, -1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m.NeighbourItem(c.from, c.up), c.expected) << c.from.category << c.from.button;
}

TEST(CategoryButtons, ScrollIntoViewMovesOnlyWhenNeeded) {
    CategoryButtonsModel m = TwoCategories();
    // A view 60 px high: the second category's last button (y 142..166) needs scrolling.
    EXPECT_EQ(m.ScrollIntoView({1, 1}, 180, 60, 0), 166 - 60);
    EXPECT_EQ(m.ScrollIntoView({0, 0}, 180, 60, 0), 0);
    EXPECT_EQ(m.ScrollIntoView({0, -1}, 180, 60, 50), 0);
}

}  // namespace
}  // namespace tx::ui
