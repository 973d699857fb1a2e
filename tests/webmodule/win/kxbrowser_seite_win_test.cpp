// A page of KXBrowser.exe as the macro sees it, with this test in the main program's place and the
// pages served by the test: when a reply finds the page loaded, the windows and message boxes of a
// site, the collected HTML and links of all documents, the reload that keeps scroll positions, the
// selection replaced, and the title and status bars under a user's input.
#include "webmodule/win/browser_umgebung_win.h"

#include <chrono>

#include "common/textdatei.h"
#include "support/prozess_win.h"
#include "webmodule/win/modul_umgebung_win.h"

namespace tx::webmodule {
namespace {

class KXBrowserSeite : public ::testing::Test {
protected:
    void SetUp() override {
        TX_BROWSER_NOETIG();
        ASSERT_TRUE(test::PumpenBis([] { return !ModulFenster(); }, 10000));
        ordner = test::TempDir(L"kxbrowser_seite") + L"\\";
        ASSERT_TRUE(ModulBereitstellen(ordner));
        modul = std::make_unique<test::Prozess>(test::InAnfuehrungszeichen(ordner + L"KXBrowser.exe") + L" \"" +
                                                ordner + L"test.kx2\" \"" + makro.Handle() + L"\"");
        ASSERT_TRUE(modul->ok);
        ASSERT_TRUE(test::PumpenBis([&] { return makro.modul != nullptr; }, 60000));
        // The first request runs once the browser is there.
        ASSERT_TRUE(Frage({L"Web_Anordnung_Abfragen", L"\u00B7a\u00B7"}, 60000).has_value());
        // Shown, so that the pages paint.
        ShowWindow(makro.modul, SW_RESTORE);
    }
    void TearDown() override {
        if (makro.modul) PostMessageW(makro.modul, WM_CLOSE, 0, 0);
        // The user's close tells the macro window to stop, with a message this thread serves.
        if (modul && modul->ok) test::PumpenBis([&] { return modul->WaitExit(0) != STILL_ACTIVE; }, 30000);
        modul.reset();
    }

    // Sends a request and waits for its reply: its fields, nothing when none came within `ms`.
    std::optional<std::vector<std::wstring>> Frage(const std::vector<std::wstring>& zeilen, int ms = 20000,
                                                   int64_t* dauer = nullptr) {
        makro.antworten.clear();
        const auto start = std::chrono::steady_clock::now();
        common::CopyDataSenden(makro.modul, nullptr, common::kProtokollKennung, Anfrage(zeilen));
        if (!test::PumpenBis([&] { return !makro.antworten.empty(); }, ms)) return std::nullopt;
        if (dauer)
            *dauer =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        return common::ProtokollTextZerlegen(makro.antworten.front());
    }
    // The value a query command answers (its third field), "(keine Antwort)" without a reply.
    std::wstring Wert(const std::vector<std::wstring>& zeilen) {
        const auto a = Frage(zeilen);
        if (!a) return L"(keine Antwort)";
        if (a->size() < 3) return L"";
        std::wstring w = (*a)[2];
        for (size_t i; (i = w.find(L"\u00AC\u00A4")) != std::wstring::npos;) w.replace(i, 2, L"\r\n");
        return w;
    }
    std::wstring Titel(const std::wstring& seite = L"Browser 1") {
        return Wert({L"Web_Titel_Abfragen", seite, L"\u00B7t\u00B7"});
    }
    // Opens a page and waits for its load: the command's own wait is long enough for a busy machine.
    bool Oeffnen(const std::wstring& url, const std::wstring& seite = L"Browser 1", int64_t* dauer = nullptr) {
        return Frage({L"Web_\u00D6ffnen", seite, url, L"Kacheln", L"100", L"30000"}, 60000, dauer).has_value();
    }
    std::vector<std::wstring> Namen() {
        std::vector<std::wstring> n;
        for (HWND s : Seiten(makro.modul)) n.push_back(SeitenName(s));
        std::sort(n.begin(), n.end());
        return n;
    }
    HWND SeiteNamens(const std::wstring& name) {
        for (HWND s : Seiten(makro.modul))
            if (SeitenName(s) == name) return s;
        return nullptr;
    }
    static HWND Ansicht(HWND seite) { return FindWindowExW(seite, nullptr, kSeitenAnsichtKlasse, nullptr); }
    // The colour on the screen in the middle of a window.
    static bool Aehnlich(COLORREF a, COLORREF b) {
        return std::abs(GetRValue(a) - GetRValue(b)) < 16 && std::abs(GetGValue(a) - GetGValue(b)) < 16 &&
               std::abs(GetBValue(a) - GetBValue(b)) < 16;
    }
    static COLORREF Mitte(HWND h) {
        RECT r{};
        GetWindowRect(h, &r);
        HDC dc = GetDC(nullptr);
        const COLORREF c = GetPixel(dc, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        ReleaseDC(nullptr, dc);
        return c;
    }
    std::wstring Url(const std::string& pfad) { return common::Utf8Dekodieren(server.Url(pfad)); }

    std::wstring ordner;
    MakroFensterAttrappe makro;
    std::unique_ptr<test::Prozess> modul;
    test::HttpServer server;
};

TEST_F(KXBrowserSeite, DieAntwortWartetAufDieBilderNichtAufAbfragenUndNichtAufMeldungen) {
    // An image the server holds back 800 ms after a document that comes after 300 ms: the page is
    // loaded when the image is, after the second the command waits anyway. The time-out is 30 s; a
    // reply well before it came with the load, however busy the machine.
    server.Setzen("/bild", {"text/html", "<title>b</title><img src=/langsam.png>", {}, false, 300});
    server.Setzen("/langsam.png", {"image/png", "x", {}, false, 800});
    int64_t dauer = 0;
    ASSERT_TRUE(Oeffnen(Url("/bild"), L"Browser 1", &dauer));
    EXPECT_GE(dauer, 1100);
    EXPECT_LT(dauer, 20000);

    // A page that fetches every 200 ms is loaded after its load, not at the time-out.
    server.Seite("/abfragen", "<title>a</title><script>setInterval(() => fetch('/x?' + Date.now()), 200)</script>");
    server.Seite("/x", "{}");
    ASSERT_TRUE(Oeffnen(Url("/abfragen"), L"Browser 1", &dauer));
    EXPECT_LT(dauer, 20000);

    // The site's message boxes neither show nor hold the reply; they answer as closing them does.
    server.Seite("/dialoge",
                 "<script>onload = () => { alert('a'); document.title = 'c=' + confirm('b') + ' p=' + "
                 "prompt('c', 'd'); };</script>");
    ASSERT_TRUE(Oeffnen(Url("/dialoge"), L"Browser 1", &dauer));
    EXPECT_LT(dauer, 20000);
    HWND seite = SeiteNamens(L"Browser 1");
    ASSERT_TRUE(seite);
    EXPECT_TRUE(test::PumpenBis([&] { return FensterText(SeitenSteuerelement(seite, L"editTitel")) == L"c=false p=null"; }, 30000))
        << common::Utf8Kodieren(FensterText(SeitenSteuerelement(seite, L"editTitel")));
    EXPECT_EQ(FensterText(SeitenSteuerelement(seite, L"editURL")), Url("/dialoge"));
    // No window of the module's process besides its own.
    DWORD pid = 0;
    GetWindowThreadProcessId(makro.modul, &pid);
    EXPECT_EQ(test::FensterVon(pid, L"#32770", nullptr), nullptr);
}

TEST_F(KXBrowserSeite, FensterDerSeiteWerdenBenannteSeitenUndGehenMitIhrem) {
    server.Seite("/oeffner",
                 "<title>o</title><script>onload = () => { window.open('/kind?1'); window.open('/kind?2'); };</script>");
    server.Seite("/kind",
                 "<title>k</title><style>html,body{margin:0;height:100%}</style><body><script>"
                 "document.body.style.background = location.search == '?1' ? 'rgb(255,0,0)' : 'rgb(0,0,255)';"
                 "if (location.search == '?2') setInterval(() => fetch('/zu', {cache: 'no-store'}).then(a => a.text())"
                 ".then(t => { if (t == 'ja') window.close(); }), 200);</script>");
    // The second window closes itself once the test has seen both (the server tells it so).
    server.Seite("/zu", "nein");
    ASSERT_TRUE(Oeffnen(Url("/oeffner")));
    ASSERT_TRUE(test::PumpenBis([&] { return Namen().size() == 3; }, 30000)) << Namen().size();
    EXPECT_EQ(Namen(), (std::vector<std::wstring>{L"Browser 1", L"Browser 1.1", L"Browser 1.2"}));
    // Tiled once the last page is taken on: three places side by side, none over another.
    const auto ueberdeckt = [&] {
        std::vector<Rechteck> plaetze;
        for (HWND s : Seiten(makro.modul)) plaetze.push_back(Platz(s));
        for (size_t i = 0; i < plaetze.size(); ++i)
            for (size_t j = i + 1; j < plaetze.size(); ++j)
                if (plaetze[i].x < plaetze[j].x + plaetze[j].breite && plaetze[j].x < plaetze[i].x + plaetze[i].breite &&
                    plaetze[i].y < plaetze[j].y + plaetze[j].hoehe && plaetze[j].y < plaetze[i].y + plaetze[i].hoehe)
                    return true;
        return false;
    };
    EXPECT_TRUE(test::PumpenBis([&] { return !ueberdeckt(); }, 30000));
    // Both windows paint, side by side.
    HWND rot = SeiteNamens(L"Browser 1.1"), blau = SeiteNamens(L"Browser 1.2");
    ASSERT_TRUE(rot && blau);
    EXPECT_TRUE(test::PumpenBis([&] { return Aehnlich(Mitte(Ansicht(rot)), RGB(255, 0, 0)); }, 30000)) << std::hex << Mitte(Ansicht(rot));
    EXPECT_TRUE(test::PumpenBis([&] { return Aehnlich(Mitte(Ansicht(blau)), RGB(0, 0, 255)); }, 30000)) << std::hex << Mitte(Ansicht(blau));
    // window.close in the second: its page goes.
    server.Seite("/zu", "ja");
    EXPECT_TRUE(test::PumpenBis([&] { return Namen().size() == 2; }, 30000));
    EXPECT_EQ(Namen(), (std::vector<std::wstring>{L"Browser 1", L"Browser 1.1"}));
}

TEST_F(KXBrowserSeite, AboutBlankSchliesstNurEineSchonGeladeneSeite) {
    // A fresh page sent to about:blank stays.
    ASSERT_TRUE(Oeffnen(L"about:blank"));
    test::PumpenBis([] { return false; }, 1000);
    EXPECT_EQ(Namen(), std::vector<std::wstring>{L"Browser 1"});
    // Loaded once, then the site goes to about:blank (once the server tells it, after the test has
    // seen the page): the page closes itself; the only page is followed by a new one.
    server.Seite("/weg", "<title>w</title><script>setInterval(() => fetch('/los', {cache: 'no-store'}).then(a => "
                         "a.text()).then(t => { if (t == 'ja') location.href = 'about:blank'; }), 200);</script>");
    server.Seite("/los", "nein");
    ASSERT_TRUE(Oeffnen(Url("/weg")));
    EXPECT_EQ(Titel(), L"w");
    server.Seite("/los", "ja");
    EXPECT_TRUE(test::PumpenBis([&] { return Namen() == std::vector<std::wstring>{L"Browser 2"}; }, 30000));
}

TEST_F(KXBrowserSeite, HtmlUndLinksAllerDokumenteObenZuerstDannDieRahmenInDerTiefe) {
    const std::wstring rahmen = ordner + L"rahmen.html";
    ASSERT_TRUE(common::AnsiDateiSchreiben(rahmen, L"<body id=r><a href=\"r.html\">R</a></body>"));
    const std::wstring oben = ordner + L"oben.html";
    ASSERT_TRUE(common::AnsiDateiSchreiben(
        oben, L"<body id=o><img src=\"x.png\"><a href=\"a.html\">Start</a>"
              L"<iframe srcdoc=\"<body id=s><img src=y.png><a href='b.html'>Kontakt</a></body>\"></iframe>"
              L"<iframe src=\"rahmen.html\"></iframe></body>"));
    ASSERT_TRUE(Oeffnen(L"file://" + UnixPfad(oben)));
    const std::wstring basis = L"file://" + UnixPfad(ordner);
    // Each link's text and address; images add nothing; the srcdoc document resolves against its
    // parent. (The reply's field ends without the last line break.)
    EXPECT_EQ(Wert({L"Web_Links_Abfragen", L"Browser 1", L"\u00B7l\u00B7"}),
              L"Start\r\n" + basis + L"a.html\r\nKontakt\r\n" + basis + L"b.html\r\nR\r\n" + basis + L"r.html");
    const std::wstring html = Wert({L"Web_HTMLCode_Abfragen", L"Browser 1", L"\u00B7h\u00B7"});
    const size_t o = html.find(L"<body id=\"o\">"), s = html.find(L"<body id=\"s\">"), r = html.find(L"<body id=\"r\">");
    EXPECT_EQ(o, 0u) << common::Utf8Kodieren(html);
    EXPECT_TRUE(o < s && s < r && r != std::wstring::npos) << common::Utf8Kodieren(html);
    EXPECT_EQ(html.substr(html.size() - 7), L"</body>");
}

TEST_F(KXBrowserSeite, F5LaedtNeuUndScrolltDasTextfeldImRahmenZurueck) {
    server.Seite("/f5", "<title>-</title><iframe src=/rahmen width=300 height=200></iframe>");
    std::string zeilen;
    for (int i = 0; i < 100; ++i) zeilen += "Zeile " + std::to_string(i) + "\n";
    server.Seite("/rahmen", "<textarea id=ta rows=5>" + zeilen +
                                "</textarea><script>sessionStorage.n = (+sessionStorage.n || 0) + 1;"
                                "if (sessionStorage.n == 1) ta.scrollTop = 300;"
                                "setInterval(() => parent.document.title = 'st=' + ta.scrollTop + ' n=' + "
                                "sessionStorage.n, 50);</script>");
    ASSERT_TRUE(Oeffnen(Url("/f5")));
    ASSERT_TRUE(test::PumpenBis([&] { return Titel() == L"st=300 n=1"; }, 30000)) << common::Utf8Kodieren(Titel());
    HWND seite = SeiteNamens(L"Browser 1");
    ASSERT_TRUE(seite);
    PostMessageW(Ansicht(seite), WM_KEYDOWN, VK_F5, 0);
    // Reloaded (the frame counts its loads), and the text area is where it was.
    EXPECT_TRUE(test::PumpenBis([&] { return Titel() == L"st=300 n=2"; }, 30000)) << common::Utf8Kodieren(Titel());
}

TEST_F(KXBrowserSeite, AuswahlErsetzenImTextfeldUndImEditierbarenElement) {
    server.Seite("/auswahl",
                 "<title>-</title><textarea id=ta>eins zwei drei</textarea><div id=ed contenteditable>alpha beta "
                 "gamma</div><script>setInterval(() => document.title = ta.value + '|' + ed.innerHTML, 50);"
                 "onhashchange = () => eval(decodeURIComponent(location.hash.slice(1)));"
                 "function feld(a, b) { ta.focus(); ta.setSelectionRange(a, b); }"
                 "function element(a, b) { ed.focus(); const r = document.createRange();"
                 " r.setStart(ed.firstChild, a); r.setEnd(ed.firstChild, b);"
                 " getSelection().removeAllRanges(); getSelection().addRange(r); }</script>");
    ASSERT_TRUE(Oeffnen(Url("/auswahl")));
    ASSERT_TRUE(test::PumpenBis([&] { return Titel() == L"eins zwei drei|alpha beta gamma"; }, 30000));
    auto ausfuehren = [&](const std::wstring& skript) {
        // The page runs what its address's fragment names.
        Oeffnen(Url("/auswahl") + L"#" + skript);
    };
    auto ersetzen = [&](const wchar_t* art, const wchar_t* text) {
        return Frage({L"Web_Auswahl_Anpassen", L"Browser 1", art, text}).has_value();
    };
    // With nothing selected nothing changes.
    ausfuehren(L"feld(4,4)");
    ASSERT_TRUE(ersetzen(L"Text", L"X"));
    EXPECT_TRUE(test::PumpenBis([&] { return Titel() == L"eins zwei drei|alpha beta gamma"; }, 1000)) << common::Utf8Kodieren(Titel());
    // A word in the text area, as text and as HTML (which a text area takes as its text).
    ausfuehren(L"feld(5,9)");
    ASSERT_TRUE(ersetzen(L"Text", L"<b>2</b>"));
    ausfuehren(L"feld(0,4)");
    ASSERT_TRUE(ersetzen(L"HTML", L"1"));
    // A word of the editable element, as HTML and as text.
    ausfuehren(L"element(6,10)");
    ASSERT_TRUE(ersetzen(L"HTML", L"<i>b</i>"));
    ausfuehren(L"element(0,5)");
    ASSERT_TRUE(ersetzen(L"Text", L"<a>"));
    EXPECT_TRUE(test::PumpenBis([&] { return Titel() == L"1 <b>2</b> drei|&lt;a&gt; <i>b</i> gamma"; }, 30000))
        << common::Utf8Kodieren(Titel());
}

// The title and status bars under a user's input, from a helper process.
TEST_F(KXBrowserSeite, StatusAdresseSchliessenUndAktivierenMitDerMaus) {
    server.Seite("/status", "<title>s</title><body style='margin:0'><a href=/ziel style='position:absolute;"
                            "left:20px;top:20px;font-size:40px'>Ziel</a></body>");
    server.Seite("/ziel", "<title>angekommen</title>z");
    server.Seite("/zwei", "<title>zwei</title>2");
    ASSERT_TRUE(Oeffnen(Url("/status")));
    ASSERT_TRUE(Oeffnen(Url("/zwei"), L"Browser 2"));
    HWND eins = SeiteNamens(L"Browser 1"), zwei = SeiteNamens(L"Browser 2");
    ASSERT_TRUE(eins && zwei);
    auto punkt = [](HWND h, int x, int y) {
        POINT p{x, y};
        ClientToScreen(h, &p);
        return std::to_wstring(p.x) + L" " + std::to_wstring(p.y);
    };
    auto hin = [](HWND h, int x, int y) {
        POINT p{x, y};
        ClientToScreen(h, &p);
        return L"m:" + std::to_wstring(p.x) + L"," + std::to_wstring(p.y) + L" s:200";
    };
    auto titelleiste = [](HWND seite) {
        HWND leiste = SeitenSteuerelement(seite, L"panlInfo");
        RECT r{};
        GetWindowRect(leiste, &r);
        HDC dc = GetDC(nullptr);
        const COLORREF c = GetPixel(dc, r.left + 1, (r.top + r.bottom) / 2);
        ReleaseDC(nullptr, dc);
        return c;
    };
    RECT sicht{};
    GetClientRect(Ansicht(eins), &sicht);
    const int leerX = sicht.right / 2, leerY = sicht.bottom - 10;  // below the link
    // The page opened last is the active one; a press into the other's view makes that one active.
    ASSERT_TRUE(EingabeHelfer(L"klick " + punkt(Ansicht(eins), leerX, leerY)));
    EXPECT_TRUE(test::PumpenBis([&] { return Aehnlich(titelleiste(eins), RGB(0, 0, 128)); }, 30000))
        << std::hex << titelleiste(eins);
    EXPECT_TRUE(Aehnlich(titelleiste(zwei), GetSysColor(COLOR_BTNFACE))) << std::hex << titelleiste(zwei);

    // The link under the mouse shows its address in the status bar; off the link the bar is empty.
    HWND status = SeitenSteuerelement(eins, L"lablStatus");
    ASSERT_TRUE(EingabeHelfer(hin(Ansicht(eins), leerX, leerY) + L" " + hin(Ansicht(eins), 40, 40)));
    EXPECT_TRUE(test::PumpenBis([&] { return FensterText(status) == Url("/ziel"); }, 30000))
        << common::Utf8Kodieren(FensterText(status));
    ASSERT_TRUE(EingabeHelfer(hin(Ansicht(eins), leerX, leerY)));
    EXPECT_TRUE(test::PumpenBis([&] { return FensterText(status).empty(); }, 30000))
        << common::Utf8Kodieren(FensterText(status));

    // The close picture closes its page.
    ASSERT_TRUE(EingabeHelfer(L"klick " + punkt(SeitenSteuerelement(zwei, L"imgeClose"), 8, 8)));
    EXPECT_TRUE(test::PumpenBis([&] { return Namen() == std::vector<std::wstring>{L"Browser 1"}; }, 30000));

    // An address typed into the address field and Enter: the page goes there.
    HWND adresse = SeitenSteuerelement(eins, L"editURL");
    // Keys go to the active window; a click alone does not make it so here.
    SetForegroundWindow(makro.modul);
    ASSERT_TRUE(test::PumpenBis([&] { return GetForegroundWindow() == makro.modul; }, 15000));
    ASSERT_TRUE(EingabeHelfer(L"klick " + punkt(adresse, 5, 5) + L" k:HOME d:SHIFT k:END u:SHIFT t:" + Url("/ziel") +
                              L" k:ENTER"));
    EXPECT_TRUE(test::PumpenBis([&] { return Titel() == L"angekommen"; }, 30000))
        << common::Utf8Kodieren(Titel()) << " " << common::Utf8Kodieren(FensterText(adresse));
}

}  // namespace
}  // namespace tx::webmodule
