/*
 * Checks the tray icon's decisions as plain values, without a window or a running program. The
 * picture sequence is the one part with state: a TrayIconLauf carries its picture from one Tick to
 * the next, so the order of ticks matters. Hint text, click action and the step after a stopped
 * recording are computed from their arguments alone.
 */
#include "shell/basis/trayicon.h"

#include <gtest/gtest.h>

#include <vector>

namespace tx::shell {

namespace {

TEST(Tray, IconCyclesThroughTheStatePictures) {
    using S = TraySymbol;
    struct Case {
        TrayZustand z;
        // The play picture needs at least one unpaused playback: with 2 playbacks and 1 paused
        // both pictures appear, with 2 of 2 paused only the pause picture does.
        std::vector<S> expected;  // pictures after each tick, starting at rest
    } cases[] = {
        {{false, 2, 1}, {S::Wiedergabe, S::Pause, S::Normal, S::Wiedergabe}},
        {{false, 2, 2}, {S::Pause, S::Normal, S::Pause}},
        {{true, 0, 0}, {S::Aufnahme, S::Normal, S::Aufnahme}},
        {{true, 1, 0}, {S::Aufnahme, S::Wiedergabe, S::Normal, S::Aufnahme}},
        {{true, 1, 1}, {S::Aufnahme, S::Pause, S::Normal}},
    };
    for (const Case& c : cases) {
        // A fresh object for each case, since the next picture depends on the one before.
        TrayIconLauf lauf;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            lauf.Tick(false, c.z);
            EXPECT_EQ(lauf.symbol, c.expected[i]) << "tick " << i;
            // Holds on the Normal ticks too: Normal is a step of the cycle here, not the end of
            // it.
            EXPECT_TRUE(lauf.blinkt);
        }
    }
}

TEST(Tray, RestsOnIdleAfterActivityAndNotWhileClosing) {
    TrayIconLauf lauf;
    lauf.Tick(false, {false, 1, 0});
    ASSERT_EQ(lauf.symbol, TraySymbol::Wiedergabe);
    // With closing false this tick would move on from Wiedergabe to Normal.
    EXPECT_FALSE(lauf.Tick(true, {false, 1, 0})) << "closing: nothing changes";
    EXPECT_EQ(lauf.symbol, TraySymbol::Wiedergabe);
    EXPECT_TRUE(lauf.Tick(false, {}));
    EXPECT_EQ(lauf.symbol, TraySymbol::Normal);
    EXPECT_FALSE(lauf.blinkt);
    // Already at rest, so the second idle tick reports no change.
    EXPECT_FALSE(lauf.Tick(false, {}));
}

TEST(Tray, HintAndClick) {
    EXPECT_EQ(TrayHinweisText({true, 2, 1}),
              L"Tavolex II\r\n\r\nAufnahme aktiv\r\nWiedergaben (2)\r\ndavon pausiert (1)");
    // Without a recording its line is left out, while zero counts are still shown.
    EXPECT_EQ(TrayHinweisText({}), L"Tavolex II\r\n\r\nWiedergaben (0)\r\ndavon pausiert (0)");

    struct Case {
        int programm, aufnahme;
        bool klicks, druckZuletzt;
        TrayKlickAktion aktion;
        // Is 1 only when the recording runs unpaused and both flags are true.
        int verwerfen;
    } cases[] = {
        {1, 0, true, true, TrayKlickAktion::AufnahmeBeenden, 1},   // the click itself was recorded last
        {1, 0, true, false, TrayKlickAktion::AufnahmeBeenden, 0},  // its press is not recorded yet
        {1, 1, true, true, TrayKlickAktion::AufnahmeBeenden, 0},   // paused: nothing recorded
        {1, 0, false, true, TrayKlickAktion::AufnahmeBeenden, 0}, {1, 2, true, true, TrayKlickAktion::MenueZeigen, 0},
        {0, 0, true, true, TrayKlickAktion::MenueZeigen, 0},  // start-up not yet done
    };
    for (const Case& c : cases) {
        TrayKlick k = TrayIconKlick(c.programm, c.aufnahme, c.klicks, c.druckZuletzt);
        EXPECT_EQ(k.aktion, c.aktion);
        EXPECT_EQ(k.letzteZeilenVerwerfen, c.verwerfen);
    }
}

TEST(Tray, AfterAStoppedRecordingFollowsTheStopHotkeyRule) {
    // target given, written, quick
    EXPECT_EQ(NachAufnahmeStopp(true, true, false), NachAufnahme::GespeichertMelden);
    EXPECT_EQ(NachAufnahmeStopp(true, false, false), NachAufnahme::Nichts) << "a failed save is not reported as saved";
    EXPECT_EQ(NachAufnahmeStopp(false, true, false), NachAufnahme::LetzteAufnahmeLaden);
    // Without a target the written flag makes no difference.
    EXPECT_EQ(NachAufnahmeStopp(false, false, false), NachAufnahme::LetzteAufnahmeLaden);
    EXPECT_EQ(NachAufnahmeStopp(false, true, true), NachAufnahme::Nichts);
}

}  // namespace
}  // namespace tx::shell
