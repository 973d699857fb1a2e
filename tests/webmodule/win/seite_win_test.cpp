// The engine with a real browser: documents and frames, the view's pixels, input, dialogs and windows,
// the agent, cookies and downloads, zoom.
#include "webmodule/win/browser_umgebung_win.h"

namespace tx::webmodule {
namespace {

class SeiteTest : public ::testing::Test {
protected:
    void SetUp() override {
        TX_BROWSER_NOETIG();
        browser = &GemeinsamerBrowser::Holen();
        ASSERT_EQ(browser->Zustand(), BrowserZustand::Bereit) << common::Utf8Kodieren(browser->Grund());
        seite = browser->NeueSeite(640, 480);
        ASSERT_NE(seite, nullptr);
    }
    void TearDown() override {
        if (seite) browser->SeiteFreigeben(seite);
    }
    // Navigates and waits for the top frame's load event.
    bool Laden(const std::string& url) {
        bool geladen = false;
        seite->beiEreignis = [&](const SeitenEreignis& e) {
            if (e.art == SeitenEreignis::Art::Geladen && e.oben) geladen = true;
        };
        std::wstring fehler;
        if (!seite->Navigieren(common::Utf8Dekodieren(url), &fehler)) return false;
        const bool ok = Warten(10000, [&] { return geladen; });
        seite->beiEreignis = nullptr;
        return ok;
    }
    Browser* browser = nullptr;
    Seite* seite = nullptr;
    test::HttpServer server;
};

TEST_F(SeiteTest, AuswertenImOberstenDokument) {
    server.Seite("/", "<title>Grüße</title><p id=p>Hallo</p>");
    ASSERT_TRUE(Laden(server.Url("/")));
    std::wstring fehler;
    auto w = seite->Auswerten(seite->ObersteDokument(), "1+1", &fehler);
    ASSERT_TRUE(w) << common::Utf8Kodieren(fehler);
    EXPECT_EQ(w->AlsGanzzahl(), 2);
    EXPECT_EQ(seite->Titel(), L"Grüße");
    EXPECT_EQ(seite->Url(), common::Utf8Dekodieren(server.Url("/")));
    // The module's world: kx is there, the page's own scripts do not see it.
    EXPECT_EQ(seite->Auswerten(seite->ObersteDokument(), "typeof kx.melden")->AlsText(), "function");
    EXPECT_FALSE(seite->Auswerten(seite->ObersteDokument(), "throw new Error('kaputt')", &fehler));
    EXPECT_NE(fehler.find(L"kaputt"), std::wstring::npos);
}

}  // namespace
}  // namespace tx::webmodule
