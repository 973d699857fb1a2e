#include "ui/tab_strip.h"

#include <gtest/gtest.h>

namespace tx::ui {

TEST(TabStrip, SpansLieSideBySideFromTheFirstShownTab) {
    const auto spans = TabSpans({10, 20, 30}, 3, 1);
    EXPECT_EQ(spans[0].right, spans[0].left);  // scrolled out
    EXPECT_EQ(spans[1].left, 0);
    EXPECT_EQ(spans[1].right, 26);
    EXPECT_EQ(spans[2].left, 26);
    EXPECT_EQ(spans[2].right, 62);
    EXPECT_EQ(TabAt(spans, 0), 1);
    EXPECT_EQ(TabAt(spans, 25), 1);
    EXPECT_EQ(TabAt(spans, 26), 2);
    EXPECT_EQ(TabAt(spans, 62), -1);
    EXPECT_EQ(TabAt(spans, -1), -1);
}

TEST(TabStrip, ScrollsOnlyAsFarAsTheActiveTabNeeds) {
    const std::vector<int> w{40, 40, 40, 40};  // 50 pixels each with a margin of 5
    struct Fall {
        int width, active, first, erwartet;
    } faelle[] = {
        {200, 3, 0, 0},  // everything fits
        {120, 3, 0, 2},  // tabs 2 and 3 fill 100 of 120
        {120, 1, 2, 1},  // active left of the shown ones
        {120, 2, 1, 1},  // already in view
        {30, 2, 0, 2},   // wider than the strip: it stands first
        {120, -1, 2, 2}, {120, 0, 9, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FirstVisibleTab(w, 5, f.width, f.active, f.first), f.erwartet)
            << f.width << " " << f.active << " " << f.first;
    EXPECT_EQ(FirstVisibleTab({}, 5, 100, 0, 0), 0);
}

}  // namespace tx::ui
