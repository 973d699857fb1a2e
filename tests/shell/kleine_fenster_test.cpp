/*
 * Checks the decision logic behind the small windows and the tray icon: plain functions and two
 * small state structs, called without creating a window. Most tests run a table of inputs through
 * one function. The toast and the tray icon are stateful instead: their Tick is called repeatedly
 * on one object, and each call builds on what the previous one left.
 */
#include "shell/kleine_fenster.h"

#include <gtest/gtest.h>

#include <vector>

namespace tx::shell {

namespace {

TEST(Meldung, AnswerByButtonAndChoiceList) {
    // A choice from the list replaces only the agreeing answers Ja and Ok; Nein and Abbrechen keep
    // their own word even when a list is shown.
    struct Case {
        MeldungKnopf knopf;
        bool mitAuswahl;
        const wchar_t* expected;
    } cases[] = {
        {MeldungKnopf::Ja, false, L"Ja"},
        {MeldungKnopf::Ja, true, L"Zweite Wahl"},
        {MeldungKnopf::OK, false, L"Ok"},
        {MeldungKnopf::OK, true, L"Zweite Wahl"},
        {MeldungKnopf::Nein, true, L"Nein"},
        {MeldungKnopf::Abbrechen, true, L"Abbrechen"},
        {MeldungKnopf::Keiner, false, L"Abbrechen"},  // closed by the caption button or Esc
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MeldungAntwort(c.knopf, c.mitAuswahl, L"Zweite Wahl"), c.expected);
    }
}

TEST(Meldung, FocusGoesOnlyToAShownButton) {
    // Read together, the rows give the flags as Abbrechen, OK, Nein, Ja and the order of
    // preference as Ja, OK, Abbrechen, Nein.
    EXPECT_EQ(MeldungFokusKnopf(true, true, true, true), MeldungKnopf::Ja);
    EXPECT_EQ(MeldungFokusKnopf(true, true, false, false), MeldungKnopf::OK);
    EXPECT_EQ(MeldungFokusKnopf(true, false, true, false), MeldungKnopf::Abbrechen);
    EXPECT_EQ(MeldungFokusKnopf(false, false, true, false), MeldungKnopf::Nein);
    EXPECT_EQ(MeldungFokusKnopf(false, false, false, false), MeldungKnopf::Keiner);
}

TEST(Hinweis, VisibilityFollowsTheHintSettings) {
    // A recording hint shows when either of the first two flags is set but not through the third
    // alone. The second flag does nothing for a playback hint, and an error shows with all three
    // off.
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
    // The limit of 1000 ends the loop if Tick never reports hiding. The interval is added before
    // Tick because Tick may set a new one for the next wait.
    while (!hidden && steps < 1000) {
        elapsed += v.Intervall;
        hidden = v.Tick();
        ++steps;
    }
    ASSERT_TRUE(hidden);
    // 41 fading ticks (255 → 50), the first after 2000 ms and the rest 100 ms apart, then the tick
    // that hides it.
    EXPECT_EQ(steps, 41 + 1);
    // Of the 42 ticks the first waited 2000 ms and the other 41 waited 100 ms each, 6100 ms in
    // all.
    EXPECT_EQ(elapsed, 2000 + 41 * 100);
    EXPECT_FALSE(v.Aktiv);
    // A new toast starts over at full opacity.
    v.Start();
    EXPECT_EQ(v.Alpha, 255);
    EXPECT_TRUE(v.Aktiv);
}

TEST(Tray, IconCyclesThroughTheStatePictures) {
    using S = TraySymbol;
    // The state holds recording, number of playbacks and how many of them are paused. Pictures
    // that do not apply are skipped: with {false, 2, 2} no playback is running, so the cycle is
    // Pause, Normal, Pause.
    struct Case {
        TrayZustand z;
        std::vector<S> expected;  // pictures after each tick, starting at rest
    } cases[] = {
        {{false, 2, 1}, {S::Wiedergabe, S::Pause, S::Normal, S::Wiedergabe}},
        {{false, 2, 2}, {S::Pause, S::Normal, S::Pause}},
        {{true, 0, 0}, {S::Aufnahme, S::Normal, S::Aufnahme}},
        {{true, 1, 0}, {S::Aufnahme, S::Wiedergabe, S::Normal, S::Aufnahme}},
        {{true, 1, 1}, {S::Aufnahme, S::Pause, S::Normal}},
    };
    for (const Case& c : cases) {
        // One object serves the whole row, since the next picture depends on the current one.
        TrayIconLauf lauf;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            lauf.Tick(false, c.z);
            EXPECT_EQ(lauf.symbol, c.expected[i]) << "tick " << i;
            EXPECT_TRUE(lauf.blinkt);
        }
    }
}

TEST(Tray, RestsOnIdleAfterActivityAndNotWhileClosing) {
    TrayIconLauf lauf;
    lauf.Tick(false, {false, 1, 0});
    ASSERT_EQ(lauf.symbol, TraySymbol::Wiedergabe);
    EXPECT_FALSE(lauf.Tick(true, {false, 1, 0})) << "closing: nothing changes";
    EXPECT_EQ(lauf.symbol, TraySymbol::Wiedergabe);
    // The first idle tick reports a change because the picture goes back to Normal; the second
    // finds it there and returns false.
    EXPECT_TRUE(lauf.Tick(false, {}));
    EXPECT_EQ(lauf.symbol, TraySymbol::Normal);
    EXPECT_FALSE(lauf.blinkt);
    EXPECT_FALSE(lauf.Tick(false, {}));
}

TEST(Tray, HintAndClick) {
    EXPECT_EQ(TrayHinweisText({true, 2, 1}),
              L"Tavolex II\r\n\r\nAufnahme aktiv\r\nWiedergaben (2)\r\ndavon pausiert (1)");
    // The recording line is left out when idle, but both counts are written even at zero.
    EXPECT_EQ(TrayHinweisText({}), L"Tavolex II\r\n\r\nWiedergaben (0)\r\ndavon pausiert (0)");

    struct Case {
        int programm, aufnahme;
        bool klicks;
        TrayKlickAktion aktion;
        int verwerfen;
    } cases[] = {
        {1, 0, true, TrayKlickAktion::AufnahmeBeenden, 1},  // the click itself was recorded
        {1, 1, true, TrayKlickAktion::AufnahmeBeenden, 0},  // paused: nothing recorded
        {1, 0, false, TrayKlickAktion::AufnahmeBeenden, 0}, {1, 2, true, TrayKlickAktion::MenueZeigen, 0},
        {0, 0, true, TrayKlickAktion::MenueZeigen, 0},  // start-up not yet done
    };
    for (const Case& c : cases) {
        TrayKlick k = TrayIconKlick(c.programm, c.aufnahme, c.klicks);
        EXPECT_EQ(k.aktion, c.aktion);
        EXPECT_EQ(k.letzteZeilenVerwerfen, c.verwerfen);
    }
}

TEST(Tray, AfterAStoppedRecordingFollowsTheStopHotkeyRule) {
    EXPECT_EQ(NachAufnahmeStopp(true, false), NachAufnahme::GespeichertMelden);
    EXPECT_EQ(NachAufnahmeStopp(true, true), NachAufnahme::GespeichertMelden);
    // With the first flag false the second one decides; with it true the second has no effect.
    EXPECT_EQ(NachAufnahmeStopp(false, false), NachAufnahme::LetzteAufnahmeLaden);
    EXPECT_EQ(NachAufnahmeStopp(false, true), NachAufnahme::Nichts);
}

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
        // Both flags start true so that a rule which forgets to clear them fails the rows
        // expecting false.
        bool verbergen = true, schliessen = true;
        NCHitTestRegeln(zustand, ergebnis, c.gesehen, verbergen, schliessen);
        EXPECT_EQ(zustand, c.zustandNachher);
        EXPECT_EQ(ergebnis, c.ergebnisNachher);
        EXPECT_EQ(verbergen, c.verbergen);
        EXPECT_EQ(schliessen, c.verbergen);
    }
}

TEST(Placement, CentresRoundingTowardZero) {
    int l = 0, t = 0;
    // The reference is left, top, width, height: 100 + (401 - 200) / 2 = 100 + 100.5, cut to 200,
    // and 50 + (301 - 100) / 2 gives 150.
    ZentriertUeber({100, 50, 401, 301}, 200, 100, l, t);
    EXPECT_EQ(l, 200);
    EXPECT_EQ(t, 150);
    ZentriertUeber({0, 0, 100, 100}, 301, 201, l, t);  // larger than the reference: −100.5 → −100
    EXPECT_EQ(l, -100);
    EXPECT_EQ(t, -50);
}

}  // namespace
}  // namespace tx::shell
