// KXBrowser.exe driven by this test as the main program drives it: the test's window plays the macro
// window. Requests are read within their byte count, queue up and are answered one by one in order;
// an operation's wait survives a page closed inside it; the module ends when it has nobody to serve.
#include "webmodule/win/browser_umgebung_win.h"

#include "support/prozess_win.h"
#include "webmodule/win/modul_umgebung_win.h"

namespace tx::webmodule {
namespace {

const std::wstring kAbfrage = Anfrage({L"Web_Anordnung_Abfragen", L"\u00B7a\u00B7"});

std::wstring Antwort(const std::wstring& wert) {
    return L"KXWeb_Ergebnis\r\nWeb_Anordnung_Abfragen\r\n" + wert + L"\r\n\u00B7a\u00B7\r\n";
}
const std::wstring kLeer = L"KXWeb_Ergebnis\r\n";

class KXBrowserProtokoll : public ::testing::Test {
protected:
    void SetUp() override {
        TX_BROWSER_NOETIG();
        ASSERT_TRUE(test::PumpenBis([] { return !ModulFenster(); }, 10000));
        ordner = test::TempDir(L"kxbrowser_protokoll") + L"\\";
        ASSERT_TRUE(ModulBereitstellen(ordner));
    }
    // Starts the module for the test's macro window and waits for its announcement.
    std::unique_ptr<test::Prozess> Starten(const std::wstring& handle) {
        auto p = std::make_unique<test::Prozess>(test::InAnfuehrungszeichen(ordner + L"KXBrowser.exe") + L" \"" +
                                                 ordner + L"test.kx2\" \"" + handle + L"\"");
        return p;
    }
    bool Angekuendigt() {
        return test::PumpenBis([&] { return makro.modul != nullptr; }, 60000);
    }
    void Senden(const std::wstring& text) {
        common::CopyDataSenden(makro.modul, nullptr, common::kProtokollKennung, text);
    }
    // The first reply waits for the browser's start.
    bool Antworten(size_t anzahl, int ms = 60000) {
        return test::PumpenBis([&] { return makro.antworten.size() >= anzahl; }, ms);
    }

    std::wstring ordner;
    MakroFensterAttrappe makro;
};

TEST_F(KXBrowserProtokoll, AnfragenWerdenInnerhalbIhrerLaengeGelesenUndDerReiheNachBeantwortet) {
    auto p = Starten(makro.Handle());
    ASSERT_TRUE(p->ok);
    ASSERT_TRUE(Angekuendigt());

    // A request whose data runs on past its byte count without a terminating zero: read to the zero,
    // the variable's line would go on.
    const std::wstring gezaehlt = L"Web_Anordnung_Abfragen\r\n\u00B7a\u00B7";
    std::wstring daten = gezaehlt + L"XXXXXXXX";
    COPYDATASTRUCT cds{};
    cds.dwData = common::kProtokollKennung;
    cds.cbData = static_cast<DWORD>(gezaehlt.size() * sizeof(wchar_t));
    cds.lpData = daten.data();
    SendMessageW(makro.modul, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds));
    // Another id is not a request.
    cds.dwData = 1;
    SendMessageW(makro.modul, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds));
    ASSERT_TRUE(Antworten(1));
    test::PumpenBis([] { return false; }, 300);
    ASSERT_EQ(makro.antworten.size(), 1u);
    EXPECT_EQ(makro.antworten[0], Antwort(L"Kacheln"));

    // Requests sent at once all run, in order, each after the previous one was answered.
    makro.antworten.clear();
    Senden(Anfrage({L"Web_Anordnung_Anpassen", L"Einzeln"}));
    Senden(kAbfrage);
    Senden(Anfrage({L"Web_Anordnung_Anpassen", L"Untereinander"}));
    Senden(L"\r\nleer");  // an empty command: nothing, not even a reply
    Senden(kAbfrage);
    ASSERT_TRUE(Antworten(4));
    test::PumpenBis([] { return false; }, 300);
    EXPECT_EQ(makro.antworten,
              (std::vector<std::wstring>{kLeer, Antwort(L"Einzeln"), kLeer, Antwort(L"Untereinander")}));

    // Web_Schließen «Alles»: the reply first, then the module ends without stopping the macro.
    makro.antworten.clear();
    Senden(Anfrage({L"Web_Schlie\u00DFen", L"Alles"}));
    ASSERT_TRUE(Antworten(1));
    EXPECT_EQ(p->WaitExit(30000), 0u);
    test::PumpenBis([] { return false; }, 200);
    EXPECT_EQ(makro.antworten, std::vector<std::wstring>{kLeer});
    EXPECT_TRUE(test::PumpenBis([&] { return ModulBrowserProzesse(ordner) == 0; }, 20000));
}

TEST_F(KXBrowserProtokoll, EineSeiteSchliesstWaehrendDesWartensEinesLaufs) {
    auto p = Starten(makro.Handle());
    ASSERT_TRUE(p->ok);
    ASSERT_TRUE(Angekuendigt());
    // Requests wait for the module's start-up; the menu does not.
    Senden(kAbfrage);
    ASSERT_TRUE(Antworten(1));
    makro.antworten.clear();
    test::HttpServer server;
    server.Seite("/", "<title>T</title>x");
    // Web_Öffnen waits a second inside its run; meanwhile the menu closes that page and a second
    // request arrives. The run ends, answers, and the next one runs after it.
    Senden(Anfrage(
        {L"Web_\u00D6ffnen", L"Browser 1", common::Utf8Dekodieren(server.Url("/")), L"Kacheln", L"100", L"3000"}));
    test::PumpenBis([] { return false; }, 300);
    PostMessageW(makro.modul, WM_COMMAND, kMenueSchliessen, 0);
    Senden(kAbfrage);
    ASSERT_TRUE(Antworten(2));
    EXPECT_EQ(makro.antworten, (std::vector<std::wstring>{kLeer, Antwort(L"Kacheln")}));
    const std::vector<HWND> seiten = Seiten(makro.modul);
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_EQ(SeitenName(seiten[0]), L"Browser 2");
    EXPECT_EQ(p->WaitExit(0), static_cast<DWORD>(STILL_ACTIVE));
}

TEST_F(KXBrowserProtokoll, OhneMakrofensterEndetDasModul) {
    // Without arguments: at once, without a window.
    test::Prozess ohne(test::InAnfuehrungszeichen(ordner + L"KXBrowser.exe"));
    ASSERT_TRUE(ohne.ok);
    EXPECT_EQ(ohne.WaitExit(20000), 0u);
    EXPECT_FALSE(ModulFenster());

    // A handle that is no number: the module closes within about a second of its start-up, which
    // starts the browser first.
    auto keinHandle = Starten(L"abc");
    ASSERT_TRUE(keinHandle->ok);
    EXPECT_EQ(keinHandle->WaitExit(45000), 0u);
    EXPECT_TRUE(test::PumpenBis([&] { return ModulBrowserProzesse(ordner) == 0; }, 20000));

    // The macro window goes (its program crashed): the module follows, and its browser with it. The
    // module looks for the window once a second; a browser still starting finishes its start first (it
    // has its own limits), which on a busy machine takes many seconds.
    auto p = Starten(makro.Handle());
    ASSERT_TRUE(Angekuendigt());
    ASSERT_TRUE(test::PumpenBis([&] { return ModulBrowserProzesse(ordner) > 0; }, 30000));
    makro.Schliessen();
    EXPECT_EQ(p->WaitExit(45000), 0u);
    EXPECT_TRUE(test::PumpenBis([&] { return ModulBrowserProzesse(ordner) == 0; }, 20000));
}

}  // namespace
}  // namespace tx::webmodule
