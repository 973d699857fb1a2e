// When a page counts as completely loaded: the load state of the control events with a clock of the
// test, and the engine's events of recorded loads turned into them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fakeclock.h"
#include "webmodule/ladezustand.h"

namespace tx::webmodule {
namespace {

class LadeZustandTest : public ::testing::Test {
protected:
    test::FakeClock uhr{1000, 0};
    TLadeZustand z{uhr};

    // One tick of the load test; true when it completed the page.
    bool Tick() {
        uhr.AdvanceMs(100);
        const bool fertig = z.Testen();
        z.NachTest();
        return fertig;
    }
    // The ticks until the page completes (at most 100); -1 when it does not.
    int TicksBisFertig() {
        for (int i = 1; i <= 100; ++i)
            if (Tick()) return i;
        return -1;
    }
    // A top navigation up to its document's end of loading, completed by the ticks.
    void GeladeneSeite() {
        z.WebBeforeNavigate2(true);
        z.WebNavigateComplete2();
        z.WebProgressChange(0, 0);
        z.WebDocumentComplete();
        ASSERT_EQ(TicksBisFertig(), 1);
    }
};

TEST_F(LadeZustandTest, EineNeueSeiteIstGeladenBisIhreErsteNavigationBeginnt) {
    z.Zuruecksetzen();
    EXPECT_TRUE(z.AllesGeladen);
    EXPECT_FALSE(z.LadenSichtbar());
    EXPECT_EQ(TicksBisFertig(), -1);  // nothing to complete: no completion runs
    EXPECT_TRUE(z.AllesGeladen);
    z.WebBeforeNavigate2(true);
    EXPECT_FALSE(z.AllesGeladen);
    EXPECT_FALSE(z.DokumentGeladen);
    EXPECT_TRUE(z.LadenSichtbar());
    // Started, nothing navigated yet: no tick completes, however long the progress is silent.
    uhr.AdvanceMs(5000);
    EXPECT_FALSE(Tick());
}

TEST_F(LadeZustandTest, StilleFortschrittsmeldungenUeberEineSekundeSchliessenDasLadenAb) {
    z.WebBeforeNavigate2(true);
    z.WebProgressChange(3, 10);
    EXPECT_FALSE(Tick());  // the tick sees (3, 10)
    z.WebNavigateComplete2();
    z.WebProgressChange(4, 10);
    uhr.AdvanceMs(900);
    EXPECT_FALSE(Tick());  // 1000 ms since the report: not more than one second
    EXPECT_TRUE(Tick());   // 1100 ms: complete, though still busy
    EXPECT_TRUE(z.AllesGeladen);
    EXPECT_EQ(z.NavigationsZaehler, 0);
    EXPECT_FALSE(z.LadenSichtbar());
}

TEST_F(LadeZustandTest, FortschrittNachDemAbschlussMachtDieSeiteNurBeiNeuemLadenUnfertig) {
    struct Fall {
        int vorP, vorM;  // what the tick that completed the page saw
        int p, m;        // the report that follows
        bool bleibtGeladen;
    };
    const Fall faelle[] = {
        {40, 100, 50, 100, true},   // the same load going on
        {90, 100, 10, 100, false},  // a new load under way
        {40, 100, 100, 100, true},  // nothing open
        {40, 100, 0, 0, true},      // nothing open
        {40, 100, 10, 200, false},  // a new maximum
        {0, 0, 0, 5, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.vorP << "/" << f.vorM << " then " << f.p << "/" << f.m);
        TLadeZustand s(uhr);
        s.WebBeforeNavigate2(true);
        s.WebNavigateComplete2();
        s.WebProgressChange(f.vorP, f.vorM);
        uhr.AdvanceMs(1100);  // silent: the tick completes the page and keeps what it saw
        ASSERT_TRUE(s.Testen());
        s.NachTest();
        s.WebProgressChange(f.p, f.m);
        EXPECT_EQ(s.AllesGeladen, f.bleibtGeladen);
        EXPECT_EQ(s.LadenSichtbar(), !f.bleibtGeladen);
    }
}

TEST_F(LadeZustandTest, EinRahmenDerNachDemAbschlussNavigiertSchliesstErneutAb) {
    GeladeneSeite();
    z.WebBeforeNavigate2(false);
    EXPECT_FALSE(z.AllesGeladen);
    EXPECT_TRUE(z.DokumentGeladen);  // the frame does not touch the page's document
    EXPECT_FALSE(z.LadenSichtbar());
    z.WebNavigateComplete2();
    EXPECT_EQ(z.NavigationsZaehler, -1);
    EXPECT_FALSE(z.DokumentGeladen);
    z.WebDocumentComplete();
    EXPECT_EQ(z.NavigationsZaehler, 0);
    EXPECT_TRUE(z.DokumentGeladen);
    EXPECT_TRUE(Tick());
}

TEST_F(LadeZustandTest, EinStoppSchliesstAb) {
    z.WebBeforeNavigate2(true);
    z.WebProgressChange(1, 10);
    EXPECT_FALSE(Tick());
    z.WebNavigateComplete2();
    EXPECT_FALSE(Tick());
    z.WebStop();
    EXPECT_TRUE(z.AllesGeladen);
    EXPECT_FALSE(z.LadenSichtbar());
}

// ---- the engine's events ----------------------------------------------------------------------

struct Ereignis {
    enum Art { Beginn, Navi, Last, Stopp, AnfrageAn, AnfrageAus, Tick } art;
    bool oben = false;
    std::wstring wert;  // url or request type
};

class LadeEreignisseTest : public LadeZustandTest {
protected:
    LadeEreignisse e{z};
    int ticks = 0;

    // Feeds the events; the tick after which the page completed, -1 when none did.
    int Abspielen(const std::vector<Ereignis>& folge) {
        int fertig = -1;
        for (const Ereignis& x : folge) {
            switch (x.art) {
                case Ereignis::Beginn: e.LadenBegonnen(x.oben); break;
                case Ereignis::Navi: e.Navigiert(x.oben, x.wert); break;
                case Ereignis::Last: e.Geladen(x.oben); break;
                case Ereignis::Stopp: e.Gestoppt(x.oben); break;
                case Ereignis::AnfrageAn: e.AnfrageBegonnen(x.oben, x.wert); break;
                case Ereignis::AnfrageAus: e.AnfrageFertig(x.wert); break;
                case Ereignis::Tick:
                    ++ticks;
                    if (Tick() && fertig < 0) fertig = ticks;
                    break;
            }
        }
        return fertig;
    }
};

const Ereignis T{Ereignis::Tick};

TEST_F(LadeEreignisseTest, EineSeiteMitEinemRahmenSchliesstImTickNachIhremLetztenLadenAb) {
    // As recorded from the browser: the top document, a style sheet, an image, a frame with a
    // script, fetches that never count, then the loads from the inside out.
    const std::vector<Ereignis> folge = {
        {Ereignis::Beginn, true},
        {Ereignis::AnfrageAn, true, L"Document"},
        T,
        {Ereignis::Navi, true, L"http://127.0.0.1/"},
        {Ereignis::AnfrageAus, false, L"Document"},
        {Ereignis::AnfrageAn, true, L"Stylesheet"},
        {Ereignis::AnfrageAn, true, L"Image"},
        T,
        {Ereignis::Beginn, false},
        {Ereignis::AnfrageAn, false, L"Document"},
        {Ereignis::AnfrageAus, false, L"Stylesheet"},
        T,
        {Ereignis::Navi, false, L"http://127.0.0.1/rahmen"},
        {Ereignis::AnfrageAus, false, L"Document"},
        {Ereignis::AnfrageAn, false, L"Fetch"},
        {Ereignis::AnfrageAn, false, L"Script"},
        T,
        T,
        {Ereignis::AnfrageAus, false, L"Script"},
        {Ereignis::Last, false},
        T,
        {Ereignis::AnfrageAus, false, L"Image"},
        T,
        {Ereignis::Last, true},  // the last load, after tick 7
        T,
        T,
    };
    EXPECT_EQ(Abspielen(folge), 8);
    EXPECT_TRUE(z.AllesGeladen);
}

TEST_F(LadeEreignisseTest, EinZurueckgehaltenesBildHaeltDieSeiteUnterEinerSekunde) {
    std::vector<Ereignis> folge = {{Ereignis::Beginn, true},
                                   {Ereignis::AnfrageAn, true, L"Document"},
                                   {Ereignis::Navi, true, L"http://127.0.0.1/"},
                                   {Ereignis::AnfrageAn, true, L"Image"},
                                   {Ereignis::AnfrageAus, false, L"Document"}};
    for (int i = 0; i < 8; ++i) folge.push_back(T);  // 800 ms without a report
    EXPECT_EQ(Abspielen(folge), -1);
    EXPECT_EQ(z.FortschrittMax, 3);  // two requests and the document's own load
    EXPECT_EQ(Abspielen({{Ereignis::AnfrageAus, false, L"Image"}, {Ereignis::Last, true}, T}), 9);
}

TEST_F(LadeEreignisseTest, AbfragenDerSeiteZaehlenNicht) {
    EXPECT_EQ(Abspielen({{Ereignis::Beginn, true},
                         {Ereignis::Navi, true, L"http://127.0.0.1/"},
                         {Ereignis::Last, true},
                         T}),
              1);
    for (const wchar_t* typ : {L"XHR", L"Fetch", L"WebSocket", L"EventSource", L"Other"}) {
        e.AnfrageBegonnen(true, typ);
        EXPECT_TRUE(z.AllesGeladen) << typ;
    }
    EXPECT_EQ(z.FortschrittMax, 0);
    e.AnfrageBegonnen(true, L"Image");  // a late image: loading again
    EXPECT_FALSE(z.AllesGeladen);
}

TEST_F(LadeEreignisseTest, DasErsteLeereDokumentIstKeineNavigation) {
    // The new page's own about:blank feeds nothing.
    EXPECT_EQ(Abspielen({{Ereignis::Beginn, true}, {Ereignis::Navi, true, L"about:blank"}, {Ereignis::Last, true},
                         {Ereignis::Stopp, true}, T}),
              -1);
    EXPECT_TRUE(z.AllesGeladen);
    EXPECT_FALSE(z.DokumentGeladen);
    // The first real navigation then counts from its start.
    EXPECT_EQ(Abspielen({{Ereignis::Beginn, true}, {Ereignis::AnfrageAn, true, L"Document"}}), -1);
    EXPECT_FALSE(z.AllesGeladen);
    EXPECT_EQ(Abspielen({{Ereignis::Navi, true, L"file:///x.html"}, {Ereignis::Last, true}, T}), 2);
    // A later about:blank is a navigation like any other.
    EXPECT_EQ(Abspielen({{Ereignis::Beginn, true}, {Ereignis::Navi, true, L"about:blank"}, {Ereignis::Last, true},
                         T}),
              3);
}

TEST_F(LadeEreignisseTest, EinLadenOhneNeuesDokumentEndetMitDemStoppDesBrowsers) {
    EXPECT_EQ(Abspielen({{Ereignis::Beginn, true}, {Ereignis::Navi, true, L"http://127.0.0.1/"}, {Ereignis::Last, true},
                         T}),
              1);
    // A download or an answer without content starts loading and replaces nothing.
    EXPECT_EQ(Abspielen({{Ereignis::Beginn, true},
                         {Ereignis::AnfrageAn, true, L"Document"},
                         T,
                         {Ereignis::AnfrageAus, false, L"Document"},
                         {Ereignis::Stopp, true},
                         T}),
              3);
}

}  // namespace
}  // namespace tx::webmodule
