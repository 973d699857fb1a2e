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

bool operator==(const Bounds& a, const Bounds& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

TEST(Align, TopBottomLeftRightThenClientShareTheArea) {
    // Listed out of the order they are placed in: the client control comes first.
    Aligned c[] = {
        {Align::Client, {1, 1, 1, 1}}, {Align::Left, {0, 0, 30, 5}},    {Align::Top, {9, 9, 5, 20}},
        {Align::Right, {0, 0, 40, 5}}, {Align::Bottom, {0, 0, 5, 10}},  {Align::None, {7, 8, 9, 10}},
        {Align::Top, {0, 0, 5, 15}},
    };
    AlignWithin({2, 3, 200, 100}, c, 7);
    EXPECT_TRUE(c[2].bounds == (Bounds{2, 3, 200, 20}));
    EXPECT_TRUE(c[6].bounds == (Bounds{2, 23, 200, 15}));
    EXPECT_TRUE(c[4].bounds == (Bounds{2, 93, 200, 10}));
    EXPECT_TRUE(c[1].bounds == (Bounds{2, 38, 30, 55}));
    EXPECT_TRUE(c[3].bounds == (Bounds{162, 38, 40, 55}));
    EXPECT_TRUE(c[0].bounds == (Bounds{32, 38, 130, 55}));
    EXPECT_TRUE(c[5].bounds == (Bounds{7, 8, 9, 10}));

    // More than fits: what is left never goes below zero.
    Aligned voll[] = {{Align::Top, {0, 0, 5, 80}}, {Align::Top, {0, 0, 5, 80}}, {Align::Client, {}}};
    AlignWithin({0, 0, 50, 100}, voll, 3);
    EXPECT_TRUE(voll[2].bounds == (Bounds{0, 160, 50, 0}));
}

TEST(Snap, WithinTheDistanceOfAnEdge) {
    const Bounds area{0, 0, 1000, 700};
    struct Fall {
        Bounds window, expected;
    };
    const Fall faelle[] = {
        {{10, 10, 100, 100}, {0, 0, 100, 100}},        // both near edges
        {{11, -10, 100, 100}, {11, 0, 100, 100}},      // 11 away stays, 10 outside snaps
        {{895, 605, 100, 100}, {900, 600, 100, 100}},  // right and bottom edges
        {{400, 300, 100, 100}, {400, 300, 100, 100}},  // far from every edge
        {{-13, -13, 100, 100}, {0, 0, 100, 100}},      // moved past the edges: back on the area
        {{-500, 300, 100, 100}, {0, 300, 100, 100}},  {{1400, 900, 100, 100}, {900, 600, 100, 100}},
        {{-50, -11, 1200, 100}, {-50, 0, 1200, 100}},  // wider than the area: only within the distance
        {{-5, 50, 1200, 100}, {0, 50, 1200, 100}},    {{-195, 50, 1200, 100}, {-200, 50, 1200, 100}},
    };
    for (const Fall& f : faelle) EXPECT_TRUE(SnappedTo(f.window, area, 10) == f.expected) << f.window.x;
}

// A move loop that adds each step of the mouse to the rectangle snapped before: however large the
// steps towards a corner, the window ends on the area, as it does in small steps.
TEST(Snap, StepsOfAnyLengthPastACornerStayOnTheArea) {
    const Bounds area{0, 0, 1000, 700};
    for (const int schritt : {1, 5, 13, 40, 300}) {
        Bounds b{60, 60, 100, 100};
        for (int i = 0; i < 100; ++i) b = SnappedTo({b.x - schritt, b.y - schritt, b.w, b.h}, area, 10);
        EXPECT_TRUE(b == (Bounds{0, 0, 100, 100})) << schritt << ": " << b.x << "," << b.y;
    }
}

TEST(SplitterPosition, HaeltDenPlatzVorUndHinterDemBalken) {
    struct Case {
        int wanted, expected;
    } cases[] = {
        {185, 185},  // free
        {10, 60},    // room before
        {700, 597},  // 800 - 3 - 200 left after
        {-50, 60},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitterPosition(c.wanted, 3, 800, 60, 200), c.expected) << c.wanted;
    // A parent too small for both keeps the room before.
    EXPECT_EQ(SplitterPosition(100, 3, 150, 60, 200), 60);
}

}  // namespace
}  // namespace tx::ui
