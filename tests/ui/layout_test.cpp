#include "ui/layout.h"

#include <gtest/gtest.h>

namespace tx::ui {

namespace {

TEST(Anchored, ControlsFollowTheEdgesTheyAreAnchoredTo) {
    // Designed in a 300 x 200 parent, which grows to 400 x 260.
    const Bounds d{10, 20, 80, 30};
    struct Case {
        unsigned anchors;
        Bounds expected;
    } cases[] = {
        {AnchorTopLeft, {10, 20, 80, 30}},
        {AnchorBottomRight, {110, 80, 80, 30}},
        {AnchorLeft | AnchorTop | AnchorRight, {10, 20, 180, 30}},
        {AnchorAll, {10, 20, 180, 90}},
        {AnchorTop, {(2 * 10 + 80) * 400 / 300 / 2 - 40, 20, 80, 30}},
    };
    for (const auto& c : cases) {
        Bounds b = Anchored(d, c.anchors, 300, 200, 400, 260);
        EXPECT_EQ(b.x, c.expected.x) << c.anchors;
        EXPECT_EQ(b.y, c.expected.y) << c.anchors;
        EXPECT_EQ(b.w, c.expected.w) << c.anchors;
        EXPECT_EQ(b.h, c.expected.h) << c.anchors;
    }
}

TEST(Anchored, ShrinkingNeverGivesNegativeSizes) {
    Bounds b = Anchored({10, 10, 50, 50}, AnchorAll, 300, 200, 20, 20);
    EXPECT_EQ(b.w, 0);
    EXPECT_EQ(b.h, 0);
    Bounds z = Anchored({10, 10, 50, 50}, 0, 0, 0, 100, 100);  // a parent designed empty
    EXPECT_EQ(z.x, 10);
}

TEST(Placement, CentresRoundingTowardZero) {
    const Bounds mitte = CentredOver({100, 50, 401, 301}, 200, 100);
    EXPECT_EQ(mitte.x, 200);
    EXPECT_EQ(mitte.y, 150);
    const Bounds groesser = CentredOver({0, 0, 100, 100}, 301, 201);  // larger than the reference: −100.5 → −100
    EXPECT_EQ(groesser.x, -100);
    EXPECT_EQ(groesser.y, -50);
    EXPECT_EQ(groesser.w, 301);
    EXPECT_EQ(groesser.h, 201);
}

}  // namespace
}  // namespace tx::ui
