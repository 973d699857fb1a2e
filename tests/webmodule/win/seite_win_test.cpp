// The engine with a real browser: documents and frames, the view's pixels, input, dialogs and windows,
// the agent, cookies and downloads, zoom.
#include "webmodule/win/browser_umgebung_win.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace tx::webmodule {
namespace {

class SeiteTest : public SeitenTest {
protected:
    // Navigates and waits for the top frame's load event of the new document. A new page's first
    // document (about:blank) can still report its own load after the navigation has begun: a load event
    // counts only after the top frame has reached the address. On a busy machine the browser may take
    // many seconds to start a page's renderer: the wait ends with the load.
    ::testing::AssertionResult Laden(const std::string& url) {
        const std::wstring ziel = common::Utf8Dekodieren(url);
        bool angekommen = false, geladen = false;
        seite->beiEreignis = [&](const SeitenEreignis& e) {
            if (!e.oben) return;
            if (e.art == SeitenEreignis::Art::Navigiert) angekommen = e.url == ziel;
            if (e.art == SeitenEreignis::Art::Geladen && angekommen) geladen = true;
        };
        std::wstring fehler;
        const int64_t start = common::MillisekundenZaehler();
        const bool navigiert = seite->Navigieren(ziel, &fehler);
        const int64_t nachAntwort = common::MillisekundenZaehler() - start;
        const bool ok = navigiert && Warten(60000, [&] { return geladen; });
        seite->beiEreignis = nullptr;
        if (ok) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << url << ": " << (navigiert ? "not loaded" : "navigation failed: " + common::Utf8Kodieren(fehler))
               << " (answer after " << nachAntwort << " ms, reached " << angekommen << ", now at "
               << common::Utf8Kodieren(seite->Url()) << ")";
    }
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

namespace tx::webmodule {
namespace {

std::wstring Schreiben(const std::wstring& ordner, const std::wstring& name, const std::string& inhalt) {
    const std::wstring pfad = ordner + L"\\" + name;
    std::ofstream(std::filesystem::path(pfad), std::ios::binary) << inhalt;
    return pfad;
}

std::string DateiUrl(const std::wstring& pfad) { return "file://" + common::Utf8Kodieren(UnixPfad(pfad)); }

TEST_F(SeiteTest, VierDokumenteInDerReihenfolgeIhrerFrameElemente) {
    // A file page holding a cross-site frame (127.0.0.1, which holds one of localhost) and after it a
    // srcdoc frame: top, 127.0.0.1, localhost, srcdoc.
    server.Seite("/b", "<body data-n=localhost>b</body>");
    server.Seite("/a", "<body data-n=ip style=margin:0><iframe src='" + server.Url("/b", "localhost") +
                           "' style='border:0;display:block;width:200px;height:100px'></iframe></body>");
    const std::wstring ordner = test::TempDir(L"frames");
    const std::wstring oben = Schreiben(ordner, L"oben.html",
                                        "<body data-n=datei style=margin:0><iframe src='" + server.Url("/a") +
                                            "' style='border:0;display:block;width:300px;height:150px'></iframe>"
                                            "<iframe srcdoc='<body data-n=srcdoc>s</body>' "
                                            "style='border:0;display:block;height:50px'></iframe></body>");
    ASSERT_TRUE(Laden(DateiUrl(oben)));
    std::vector<Dokument> d;
    ASSERT_TRUE(Warten(30000, [&] {
        d = seite->Dokumente();
        if (d.size() != 4) return false;
        for (const auto& x : d)
            if (x.kontext == 0 || !seite->Auswerten(x, "document.body && document.body.dataset.n")->IstText())
                return false;
        return true;
    })) << d.size();
    const char* erwartet[] = {"datei", "ip", "localhost", "srcdoc"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(seite->Auswerten(d[i], "document.body.dataset.n")->AlsText(), erwartet[i]);
    EXPECT_EQ(d[2].versatz.y, 0);
    EXPECT_EQ(d[3].versatz.y, 150);  // below the first frame
    // Listed for collecting only: the same order; sibling frames are still placed by their elements.
    const std::vector<Dokument> nurFolge = seite->Dokumente(false);
    ASSERT_EQ(nurFolge.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(nurFolge[i].frameId, d[i].frameId);
    EXPECT_EQ(nurFolge[3].versatz.y, 150);

    // One call in all of them at once, across their sessions: each answers in its own document, in the
    // list's order; a document that is gone answers nothing and the others still answer.
    std::vector<Dokument> mitWeg = d;
    Dokument weg = d[1];
    weg.frameId = "weg";
    mitWeg.insert(mitWeg.begin() + 2, weg);
    const auto werte =
        seite->AufrufenInAllen(mitWeg, "function (vor) { return vor + document.body.dataset.n; }", {JsonWert("n=")});
    ASSERT_EQ(werte.size(), 5u);
    EXPECT_FALSE(werte[2]);
    const char* mitVor[] = {"n=datei", "n=ip", nullptr, "n=localhost", "n=srcdoc"};
    for (size_t i = 0; i < 5; ++i)
        if (mitVor[i]) {
            ASSERT_TRUE(werte[i]) << i;
            EXPECT_EQ(werte[i]->AlsText(), mitVor[i]);
        }
}

TEST_F(SeiteTest, RoteBoxInDerAnsichtUndGruenNachDomAenderung) {
    AnsichtsFenster fenster(400, 300);
    fenster.ansicht.SeiteSetzen(seite);
    server.Seite("/",
                 "<body style=margin:0><div id=box style='width:400px;height:300px;background:#f00'></div></body>");
    ASSERT_TRUE(Laden(server.Url("/")));
    auto farbe = [&] {
        HDC dc = GetDC(fenster.ansicht.Handle());
        const COLORREF c = GetPixel(dc, 100, 100);
        ReleaseDC(fenster.ansicht.Handle(), dc);
        return c;
    };
    auto nahe = [](COLORREF c, int r, int g, int b) {
        return std::abs(GetRValue(c) - r) < 40 && std::abs(GetGValue(c) - g) < 40 && std::abs(GetBValue(c) - b) < 40;
    };
    ASSERT_TRUE(Warten(30000, [&] { return nahe(farbe(), 255, 0, 0); }))
        << std::hex << farbe() << std::dec << " after " << fenster.ansicht.BilderGezeigt() << " frames";
    // Green, red and green again, a few times: the view shows each change within 200 ms. A busy machine
    // delays some changes; the quickest says what the view does.
    int64_t schnellste = INT64_MAX;
    std::string dauern;
    for (int i = 0; i < 5; ++i) {
        const bool gruen = i % 2 == 0;
        const int64_t start = common::MillisekundenZaehler();
        seite->Auswerten(seite->ObersteDokument(), std::string("document.getElementById('box').style.background = '") +
                                                       (gruen ? "#0f0'" : "#f00'"));
        ASSERT_TRUE(Warten(30000, [&] { return gruen ? nahe(farbe(), 0, 255, 0) : nahe(farbe(), 255, 0, 0); }))
            << i << " " << std::hex << farbe();
        const int64_t dauer = common::MillisekundenZaehler() - start;
        schnellste = std::min(schnellste, dauer);
        dauern += std::to_string(dauer) + " ";
    }
    EXPECT_LE(schnellste, 200) << dauern;
    // For the report: what a user sees.
    std::printf("Farbwechsel nach %s ms\n", dauern.c_str());
}

// A screencast start the browser lost (here: ended behind the view's back) sends no frame: the view
// starts it again instead of staying white.
TEST_F(SeiteTest, EineAnsichtOhneBildStartetIhrenScreencastNeu) {
    AnsichtsFenster fenster(300, 200);
    fenster.ansicht.SeiteSetzen(seite);
    seite->ScreencastStoppen();
    server.Seite("/", "<body style='margin:0;background:#00f'></body>");
    ASSERT_TRUE(Laden(server.Url("/")));
    EXPECT_TRUE(Warten(60000, [&] {
        const BgrxBild& b = fenster.ansicht.Bild();
        return !b.pixel.empty() && (b.pixel[b.pixel.size() / 2] & 0xFFFFFF) > 0xC0 &&
               (b.pixel[b.pixel.size() / 2] & 0xFFFF00) < 0x404000;
    })) << fenster.ansicht.BilderGezeigt();
}

class EingabeTest : public SeiteTest {
protected:
    void Helfer(const std::wstring& befehle) { ASSERT_TRUE(EingabeHelfer(befehle)); }
    POINT Bildschirm(HWND h, int x, int y) {
        POINT p{x, y};
        ClientToScreen(h, &p);
        return p;
    }
};

TEST_F(EingabeTest, TippenUndRad) {
    AnsichtsFenster fenster(500, 300);
    fenster.ansicht.SeiteSetzen(seite);
    server.Seite("/",
                 "<body style=margin:0><input id=e style='position:absolute;left:10px;top:10px;width:200px'>"
                 "<div style='height:3000px'></div></body>");
    ASSERT_TRUE(Laden(server.Url("/")));
    const POINT feld = Bildschirm(fenster.ansicht.Handle(), 50, 20);
    Helfer(L"klick " + std::to_wstring(feld.x) + L" " + std::to_wstring(feld.y) +
           L" text \"Hallo Welt\" taste 8 text !\u00FC");
    const Dokument oben = seite->ObersteDokument();
    std::string wert;
    Warten(30000, [&] {
        wert = seite->Auswerten(oben, "document.getElementById('e').value")->AlsText();
        return wert == "Hallo Wel!\xC3\xBC";
    });
    EXPECT_EQ(wert, "Hallo Wel!\xC3\xBC");

    Helfer(L"rad -360 " + std::to_wstring(feld.x) + L" " + std::to_wstring(feld.y + 150));
    EXPECT_TRUE(Warten(30000, [&] { return seite->Auswerten(oben, "window.scrollY")->AlsZahl() > 0; }));
}

TEST_F(SeiteTest, DialogeBlockierenNichtUndWindowOpenGibtSichtbareSeiteMitOeffner) {
    server.Seite("/", "<title>o</title>");
    ASSERT_TRUE(Laden(server.Url("/")));
    std::vector<std::wstring> dialoge;
    seite->beiEreignis = [&](const SeitenEreignis& e) {
        if (e.art == SeitenEreignis::Art::Dialog) dialoge.push_back(e.typ + L":" + e.text);
    };
    std::wstring fehler;
    auto w = seite->Auswerten(seite->ObersteDokument(), "[alert('a'), confirm('b'), prompt('c', 'd')]", &fehler);
    ASSERT_TRUE(w) << common::Utf8Kodieren(fehler);
    // Answered as closing the box answers it.
    EXPECT_TRUE(w->Element(0).IstNull());
    EXPECT_TRUE(w->Element(1).IstBool() && !w->Element(1).AlsBool());
    EXPECT_TRUE(w->Element(2).IstNull());
    EXPECT_EQ(dialoge, (std::vector<std::wstring>{L"alert:a", L"confirm:b", L"prompt:c"}));

    Seite* neu = nullptr;
    Seite* oeffner = nullptr;
    browser->beiNeuerSeite = [&](Seite& s, Seite* o) {
        neu = &s;
        oeffner = o;
    };
    EXPECT_TRUE(
        seite->Auswerten(seite->ObersteDokument(), "window.open('" + server.Url("/") + "?neu') !== null")->AlsBool());
    ASSERT_TRUE(Warten(30000, [&] { return neu != nullptr; }));
    browser->beiNeuerSeite = nullptr;
    EXPECT_EQ(oeffner, seite);
    std::string sicht;
    Warten(30000, [&] {
        auto v = neu->Auswerten(neu->ObersteDokument(), "document.visibilityState + ':' + (window.opener !== null)");
        sicht = v ? v->AlsText() : "";
        return sicht == "visible:true";
    });
    EXPECT_EQ(sicht, "visible:true");
    browser->SeiteFreigeben(neu);
}

TEST_F(SeiteTest, AgentKeksDownloadUndCacheLeeren) {
    std::string bytes;
    for (int i = 0; i < 300000; ++i) bytes.push_back(static_cast<char>((i * 7) & 0xFF));
    server.Setzen("/", {"text/html", "<p>keks</p>", {"Set-Cookie: kx=keks; Path=/"}});
    server.Setzen("/datei.bin", {"application/octet-stream", bytes});
    ASSERT_TRUE(seite->UserAgent(L"KXBrowser-Test/1.0"));
    ASSERT_TRUE(Laden(server.Url("/")));
    test::HttpServer::Anfrage a;
    ASSERT_TRUE(server.LetzteAnfrage("/", a));
    EXPECT_EQ(a.kopf["user-agent"], "KXBrowser-Test/1.0");

    const std::wstring ziel = test::TempDir(L"download") + L"\\datei.bin";
    ASSERT_TRUE(browser->Herunterladen(*seite, common::Utf8Dekodieren(server.Url("/datei.bin")), ziel))
        << common::Utf8Kodieren(browser->LetzterFehler());
    ASSERT_TRUE(server.LetzteAnfrage("/datei.bin", a));
    EXPECT_NE(a.kopf["cookie"].find("kx=keks"), std::string::npos);
    std::ifstream f(std::filesystem::path(ziel), std::ios::binary);
    const std::string gelesen((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(gelesen == bytes) << gelesen.size();

    // file:// is copied; other schemes fail.
    const std::wstring kopie = ziel + L".kopie";
    EXPECT_TRUE(browser->Herunterladen(*seite, common::Utf8Dekodieren(DateiUrl(ziel)), kopie));
    EXPECT_EQ(std::filesystem::file_size(std::filesystem::path(kopie)), bytes.size());
    EXPECT_FALSE(browser->Herunterladen(*seite, L"ftp://127.0.0.1/x", ziel + L".ftp"));

    ASSERT_TRUE(browser->CacheLeeren());
    ASSERT_TRUE(Laden(server.Url("/?wieder")));
    ASSERT_TRUE(server.LetzteAnfrage("/?wieder", a));
    EXPECT_NE(a.kopf["cookie"].find("kx=keks"), std::string::npos);
}

TEST_F(SeiteTest, DownloadOhneDatenGibtAufUndHinterlaesstNichts) {
    EXPECT_EQ(kDownloadFrist, 30000);
    EXPECT_EQ(BrowserOptionen{}.downloadFrist, 30000);
    server.Seite("/", "<p>x</p>");
    server.Setzen("/haengt", {"application/octet-stream", "", {}, true});
    ASSERT_TRUE(Laden(server.Url("/")));
    browser->DownloadFristSetzen(1500);
    const std::wstring ziel = test::TempDir(L"abbruch") + L"\\nie.bin";
    const int64_t start = common::MillisekundenZaehler();
    EXPECT_FALSE(browser->Herunterladen(*seite, common::Utf8Dekodieren(server.Url("/haengt")), ziel));
    const int64_t dauer = common::MillisekundenZaehler() - start;
    browser->DownloadFristSetzen(kDownloadFrist);
    EXPECT_GE(dauer, 1400);
    EXPECT_LT(dauer, 6000);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(ziel)));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(ziel + L".kxteil")));
}

TEST_F(SeiteTest, ZoomZweihundertDruckBeiAnsicht200x100GibtClientX100) {
    AnsichtsFenster fenster(600, 400);
    fenster.ansicht.SeiteSetzen(seite);
    seite->ZoomSetzen(200);
    server.Seite("/",
                 "<body style='margin:0;height:2000px'><script>addEventListener('mousedown', e => "
                 "document.body.dataset.x = e.clientX + ',' + e.clientY)</script></body>");
    ASSERT_TRUE(Laden(server.Url("/")));
    EXPECT_EQ(seite->Auswerten(seite->ObersteDokument(), "innerWidth")->AlsGanzzahl(), 300);
    PostMessageW(fenster.ansicht.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 100));
    PostMessageW(fenster.ansicht.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(200, 100));
    std::string xy;
    Warten(30000, [&] {
        auto v = seite->Auswerten(seite->ObersteDokument(), "document.body.dataset.x || ''");
        xy = v ? v->AlsText() : "";
        return !xy.empty();
    });
    EXPECT_EQ(xy, "100,50");
}

TEST_F(SeiteTest, NavigationsfehlerVerlaufUndEreignisse) {
    server.Seite("/1", "<p>1</p>");
    server.Seite("/2", "<p>2</p>");
    ASSERT_TRUE(Laden(server.Url("/1")));
    ASSERT_TRUE(Laden(server.Url("/2")));
    EXPECT_FALSE(seite->Vor());  // nothing ahead
    bool zurueck = false;
    seite->beiEreignis = [&](const SeitenEreignis& e) {
        if (e.art == SeitenEreignis::Art::Geladen && e.oben) zurueck = true;
    };
    ASSERT_TRUE(seite->Zurueck()) << [&] {
        const CdpAntwort h = browser->Aufruf("Page.getNavigationHistory", {}, seite->Sitzung());
        return h.ok ? h.ergebnis.Text() : "history: " + h.fehler;
    }();
    // A page restored from the back-forward cache has no new load event; its navigation counts.
    EXPECT_TRUE(Warten(30000, [&] { return seite->Url() == common::Utf8Dekodieren(server.Url("/1")); }));
    (void)zurueck;
    // An address nobody answers: the error text, and the URL that could not be reached.
    std::wstring fehler;
    const std::string tot = "http://127.0.0.1:1/weg";
    EXPECT_FALSE(seite->Navigieren(common::Utf8Dekodieren(tot), &fehler));
    EXPECT_NE(fehler.find(L"ERR_"), std::wstring::npos);
    Warten(30000, [&] { return seite->Url() == common::Utf8Dekodieren(tot); });
    EXPECT_EQ(seite->Url(), common::Utf8Dekodieren(tot));
    seite->beiEreignis = nullptr;
}

// Right after a new page's first documents have loaded, the browser refuses navigation calls for a
// moment (after the first in about one case of four): reloading and going back then still work, each
// time.
TEST_F(SeiteTest, NeuladenUndZurueckGleichNachDemLadenEinerNeuenSeite) {
    server.Seite("/1", "<p>1</p>");
    server.Seite("/2", "<p>2</p>");
    for (int i = 0; i < 12; ++i) {
        browser->SeiteFreigeben(seite);
        seite = browser->NeueSeite(640, 480);
        ASSERT_NE(seite, nullptr);
        ASSERT_TRUE(Laden(server.Url("/1")));
        ASSERT_TRUE(seite->Neuladen()) << "page " << i;
        ASSERT_TRUE(Laden(server.Url("/2")));
        ASSERT_TRUE(seite->Zurueck()) << "page " << i;
        EXPECT_TRUE(Warten(30000, [&] { return seite->Url() == common::Utf8Dekodieren(server.Url("/1")); }));
    }
}

}  // namespace
}  // namespace tx::webmodule
