/*
 * Runs a table through NCHitTestRegeln, which may change the window state and the hit-test result
 * in place and sets two flags.
 */
#include "shell/basis/nchittest.h"

#include <gtest/gtest.h>

namespace tx::shell {

namespace {

TEST(CaptionButtons, ReactOnlyToAPressTheHookSaw) {
    struct Case {
        int zustand;
        long ergebnis;
        bool gesehen;
        int zustandNachher;
        long ergebnisNachher;
        bool verbergen;
    } cases[] = {
        {wsNormal, 8, true, wsMinimized, 0, false},
        {wsMinimized, 8, true, wsNormal, 0, false},
        {wsNormal, 8, false, wsNormal, 0, false},
        {wsNormal, 9, true, wsMaximized, 0, false},
        {wsMaximized, 9, true, wsNormal, 0, false},
        {wsNormal, 20, true, wsNormal, 0, true},
        {wsNormal, 20, false, wsNormal, 0, false},
        {wsNormal, 2, true, wsNormal, 2, false},  // the caption itself is left alone
    };
    for (const Case& c : cases) {
        int zustand = c.zustand;
        long ergebnis = c.ergebnis;
        // Starting from true shows that the function clears both flags itself.
        bool verbergen = true, schliessen = true;
        NCHitTestRegeln(zustand, ergebnis, c.gesehen, verbergen, schliessen);
        EXPECT_EQ(zustand, c.zustandNachher);
        EXPECT_EQ(ergebnis, c.ergebnisNachher);
        EXPECT_EQ(verbergen, c.verbergen);
        EXPECT_EQ(schliessen, c.verbergen);
    }
}

}  // namespace
}  // namespace tx::shell
