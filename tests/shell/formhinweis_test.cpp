#include "shell/fenster/formhinweis.h"

#include <gtest/gtest.h>

namespace tx::shell {

namespace {

TEST(Hinweis, VisibilityFollowsTheHintSettings) {
    EXPECT_FALSE(HinweisSichtbar(L"Tavolex - Aufnahme", false, false, true));
    EXPECT_TRUE(HinweisSichtbar(L"Tavolex - Aufnahme", true, false, true));
    EXPECT_TRUE(HinweisSichtbar(L"Tavolex - Aufnahme", false, true, false));
    EXPECT_FALSE(HinweisSichtbar(L"Tavolex - Wiedergabe", false, true, false));
    EXPECT_TRUE(HinweisSichtbar(L"Tavolex - Fehler", false, false, false));
    EXPECT_EQ(HinweisProtokollText(L"T", L"x"), L"T\n\rx");
}

TEST(Hinweis, FadesAfterTwoSecondsInFortyOneStepsThenHides) {
    HinweisVerlauf v;
    v.Start();
    EXPECT_EQ(v.Intervall, 2000);
    int elapsed = 0, steps = 0;
    bool hidden = false;
    while (!hidden && steps < 1000) {
        elapsed += v.Intervall;
        hidden = v.Tick();
        ++steps;
    }
    ASSERT_TRUE(hidden);
    // 41 fading ticks (255 → 50), the first after 2000 ms and the rest 100 ms apart, then the tick
    // that hides it.
    EXPECT_EQ(steps, 41 + 1);
    EXPECT_EQ(elapsed, 2000 + 41 * 100);
    EXPECT_FALSE(v.Aktiv);
    // A new toast starts over at full opacity.
    v.Start();
    EXPECT_EQ(v.Alpha, 255);
    EXPECT_TRUE(v.Aktiv);
}

}  // namespace
}  // namespace tx::shell
