// Browser search and command lines, the input table, the coordinate mapping and the document order.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "webmodule/engine/browsersuche.h"
#include "webmodule/engine/dokumente.h"
#include "webmodule/engine/eingabe.h"
#include "webmodule/engine/koordinaten.h"

namespace tx::webmodule {
namespace {

// Runs fixed examples through the browser search, the command line, the input mapping, the
// coordinates and the frame order; the tests themselves start no browser and open no window. The
// search first lists candidates and then asks a callback which path exists. Arguments stay raw in
// their list and are quoted when the command line is joined. Input mapping takes a message, the
// zoom and an EingabeZustand that it also changes, so messages sharing a state must come in their
// real order.
TEST(BrowserSuche, ReihenfolgeUnterWineUndWindows) {
    SuchOrte wine;
    wine.wine = true;
    EXPECT_EQ(BrowserKandidaten(wine), (std::vector<std::wstring>{L"/usr/lib/chromium/chromium", L"/usr/bin/chromium",
                                                                  L"/usr/bin/google-chrome"}));
    SuchOrte win;
    win.appPaths = {L"D:\\Edge\\msedge.exe", L"", L"D:\\Chrome\\chrome.exe"};
    win.programme = L"C:\\PF";
    win.programmeX86 = L"C:\\PF86";
    win.lokaleDaten = L"C:\\U\\L";
    const auto k = BrowserKandidaten(win);
    // Edge is tried under the x86 folder first, Chrome under the other one first, and the per-user
    // folder serves Chrome alone, at the end. The empty registered path yields nothing: 2
    // registered + 2 Edge + 3 Chrome = 7.
    const std::vector<std::wstring> erwartet = {L"D:\\Edge\\msedge.exe",
                                                L"D:\\Chrome\\chrome.exe",
                                                L"C:\\PF86\\Microsoft\\Edge\\Application\\msedge.exe",
                                                L"C:\\PF\\Microsoft\\Edge\\Application\\msedge.exe",
                                                L"C:\\PF\\Google\\Chrome\\Application\\chrome.exe",
                                                L"C:\\PF86\\Google\\Chrome\\Application\\chrome.exe",
                                                L"C:\\U\\L\\Google\\Chrome\\Application\\chrome.exe"};
    EXPECT_EQ(k, erwartet);
    // Two of the seven exist, the fifth and the seventh; the earlier one must win.
    const std::set<std::wstring> da = {L"C:\\PF\\Google\\Chrome\\Application\\chrome.exe",
                                       L"C:\\U\\L\\Google\\Chrome\\Application\\chrome.exe"};
    EXPECT_EQ(BrowserWaehlen(k, [&](const std::wstring& p) { return da.count(p) > 0; }),
              L"C:\\PF\\Google\\Chrome\\Application\\chrome.exe");
    EXPECT_FALSE(BrowserWaehlen(k, [](const std::wstring&) { return false; }));
}

TEST(BrowserSuche, QuotenNachDenRegelnDerBefehlszeile) {
    // Backslashes are plain characters unless a quotation mark follows. A trailing one is
    // therefore doubled only when a closing quote comes after it: the path with a blank ends in
    // two, the one without stays as it is. In the row with a backslash before a quotation mark,
    // the backslash is doubled and the mark gets its own, which makes three.
    const std::pair<const wchar_t*, const wchar_t*> faelle[] = {
        {L"einfach", L"einfach"},
        {L"", L"\"\""},
        {L"mit Leerzeichen", L"\"mit Leerzeichen\""},
        {L"C:\\Pfad mit\\", L"\"C:\\Pfad mit\\\\\""},
        {L"C:\\ohne\\", L"C:\\ohne\\"},
        {L"sag \"hallo\"", L"\"sag \\\"hallo\\\"\""},
        {L"a\\\"b", L"\"a\\\\\\\"b\""},
        {L"--user-data-dir=/tmp/x y", L"\"--user-data-dir=/tmp/x y\""},
        {L"tab\there", L"\"tab\there\""},
    };
    for (const auto& [roh, gequotet] : faelle) EXPECT_EQ(ArgumentQuoten(roh), gequotet) << roh;
    // Without its pair of quotes the empty last argument would vanish from the line, and the
    // script's $0 would not receive it.
    EXPECT_EQ(BefehlszeileBauen({L"/bin/bash", L"-c", L"echo $0", L""}), L"/bin/bash -c \"echo $0\" \"\"");
}

TEST(BrowserSuche, FlagsUndWachhund) {
    const auto a = BrowserArgumente(L"/home/u/Profil 1", false);
    EXPECT_EQ(a.front(), L"--headless");
    EXPECT_EQ(a.back(), L"about:blank");
    // The blank in the path is still unquoted here; joining puts the quotes around the whole
    // argument, as in the table above.
    EXPECT_NE(std::find(a.begin(), a.end(), L"--user-data-dir=/home/u/Profil 1"), a.end());
    EXPECT_NE(std::find(a.begin(), a.end(), L"--disable-popup-blocking"), a.end());
    EXPECT_NE(std::find(a.begin(), a.end(), L"--remote-debugging-port=0"), a.end());
    EXPECT_EQ(std::find(a.begin(), a.end(), L"--no-sandbox"), a.end());
    const auto r = BrowserArgumente(L"p", true);
    EXPECT_NE(std::find(r.begin(), r.end(), L"--no-sandbox"), r.end());
    const std::wstring s = WachhundSkript(4711);
    EXPECT_NE(s.find(L"/dev/tcp/127.0.0.1/4711"), std::wstring::npos);
    // Equal positions mean that the first redirection already takes stderr along. If both were
    // missing, both would be npos and equal too, but then the next check fails.
    EXPECT_EQ(s.find(L">/dev/null 2>&1"), s.find(L">/dev/null"));  // output silenced before anything else
    EXPECT_LT(s.find(L"/dev/null"), s.find(L"\"$b\""));
    EXPECT_NE(s.find(L"kill -KILL"), std::wstring::npos);
}

FensterNachricht N(unsigned msg, int x = 0, int y = 0) {
    FensterNachricht n;
    n.msg = msg;
    n.x = x;
    n.y = y;
    return n;
}

TEST(Eingabe, MausTabelle) {
    struct Fall {
        unsigned msg;
        const char* typ;
        const char* knopf;
        int klicks;
        // Buttons held after the message, as a sum: left 1, right 2, middle 4.
        int knoepfe;
    };
    // One sequence: the state carries the held buttons and the click count from press to release.
    const Fall folge[] = {
        {nachricht::kMausBewegung, "mouseMoved", "none", 0, 0},
        {nachricht::kLinksAb, "mousePressed", "left", 1, 1},
        {nachricht::kMausBewegung, "mouseMoved", "left", 0, 1},
        {nachricht::kLinksAuf, "mouseReleased", "left", 1, 0},
        {nachricht::kLinksDoppel, "mousePressed", "left", 2, 1},
        {nachricht::kLinksAuf, "mouseReleased", "left", 2, 0},
        {nachricht::kRechtsAb, "mousePressed", "right", 1, 2},
        {nachricht::kMitteAb, "mousePressed", "middle", 1, 6},
        {nachricht::kRechtsAuf, "mouseReleased", "right", 1, 4},
        {nachricht::kMitteAuf, "mouseReleased", "middle", 1, 0},
    };
    // One state for the whole sequence: the release after the double click takes its count of 2
    // from here.
    EingabeZustand z;
    for (const auto& f : folge) {
        auto e = EingabeAbbilden(N(f.msg, 30, 40), 100, z);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->typ, f.typ);
        EXPECT_EQ(e->knopf, f.knopf) << f.typ;
        EXPECT_EQ(e->klicks, f.klicks) << f.typ;
        EXPECT_EQ(e->knoepfe, f.knoepfe) << f.typ;
        EXPECT_EQ(e->x, 30);
        EXPECT_EQ(e->y, 40);
    }
}

TEST(Eingabe, RadTastenUndZeichen) {
    EingabeZustand z;
    auto n = N(nachricht::kRad, 10, 10);
    n.radDelta = 120;  // away from the user: the page scrolls up
    // The sign turns around because the page counts scrolling down as positive. Sideways, both
    // count to the right as positive, so 120 stays 120 below.
    EXPECT_EQ(EingabeAbbilden(n, 100, z)->deltaY, -120);
    n.radDelta = -240;
    EXPECT_EQ(EingabeAbbilden(n, 100, z)->deltaY, 240);
    n.msg = nachricht::kRadQuer;
    n.radDelta = 120;
    EXPECT_EQ(EingabeAbbilden(n, 100, z)->deltaX, 120);

    struct TastenFall {
        unsigned vk;
        bool umschalt;
        const char* key;
        // Names the place on the keyboard: Shift turns key from a to A, while code stays KeyA.
        const char* code;
    };
    const TastenFall tasten[] = {{0x08, false, "Backspace", "Backspace"},
                                 {0x0D, false, "Enter", "Enter"},
                                 {'A', false, "a", "KeyA"},
                                 {'A', true, "A", "KeyA"},
                                 {'7', false, "7", "Digit7"},
                                 {0x25, false, "ArrowLeft", "ArrowLeft"},
                                 {0x74, false, "F5", "F5"},
                                 {0x2E, false, "Delete", "Delete"}};
    for (const auto& t : tasten) {
        auto k = N(nachricht::kTasteAb);
        k.taste = t.vk;
        k.umschalt = t.umschalt;
        auto e = EingabeAbbilden(k, 100, z);
        ASSERT_TRUE(e);
        // A raw key press carries no text; the character comes with its own kZeichen message, so
        // typing it here too would double it.
        EXPECT_EQ(e->typ, "rawKeyDown");
        EXPECT_EQ(e->key, t.key);
        EXPECT_EQ(e->code, t.code);
        EXPECT_EQ(e->virtuelleTaste, static_cast<int>(t.vk));
        EXPECT_EQ(e->modifikatoren, t.umschalt ? kModUmschalt : 0);
        k.msg = nachricht::kTasteAuf;
        EXPECT_EQ(EingabeAbbilden(k, 100, z)->typ, "keyUp");
    }

    // Takes one UTF-16 unit per call and shares z, so half a surrogate pair lasts until the next
    // call; the checks below depend on their order.
    auto zeichen = [&](unsigned c) {
        auto k = N(nachricht::kZeichen);
        k.taste = c;
        return EingabeAbbilden(k, 100, z);
    };
    EXPECT_EQ(zeichen(L'H')->text, "H");
    EXPECT_EQ(zeichen(0xFC)->text, "\xC3\xBC");  // ü
    EXPECT_EQ(zeichen('\r')->text, "\r");
    EXPECT_FALSE(zeichen(0x08));                           // Backspace is a key, not text
    EXPECT_FALSE(zeichen(0x01));                           // Ctrl+A
    EXPECT_FALSE(zeichen(0xD83D));                         // half a pair waits for the other half
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The pair uses up the stored half, so the same unit
    // alone gives nothing next.
    EXPECT_EQ(zeichen(0xDE00)->text, "\xF0\x9F\x98\x80");  // U+1F600
    EXPECT_FALSE(zeichen(0xDE00));                         // a lone low half
    EXPECT_FALSE(EingabeAbbilden(N(0x0010), 100, z));      // WM_CLOSE is no input
}

TEST(Koordinaten, ZoomFuenfzigHundertZweihundert) {
    struct Fall {
        int zoom;
        double cssX, cssY;
        int breite, hoehe;
        double skala;
    };
    // Going to CSS divides by the zoom: at 50 percent, view x 200 is CSS 400. The device size
    // grows alike, 1000 / 0.5 = 2000, and the scale 0.5 brings it back to the view's 1000.
    const Fall faelle[] = {{50, 400, 200, 2000, 1400, 0.5}, {100, 200, 100, 1000, 700, 1}, {200, 100, 50, 500, 350, 2}};
    for (const auto& f : faelle) {
        const Punkt c = AnsichtZuCss({200, 100}, f.zoom);
        EXPECT_DOUBLE_EQ(c.x, f.cssX) << f.zoom;
        EXPECT_DOUBLE_EQ(c.y, f.cssY) << f.zoom;
        const Punkt a = CssZuAnsicht(c, f.zoom);
        EXPECT_DOUBLE_EQ(a.x, 200);
        EXPECT_DOUBLE_EQ(a.y, 100);
        const auto m = GeraetemasseFuer(1000, 700, f.zoom);
        EXPECT_EQ(m.breite, f.breite);
        EXPECT_EQ(m.hoehe, f.hoehe);
        EXPECT_DOUBLE_EQ(m.skalierung, f.skala);
        // The press at view (200, 100) reaches the page at the CSS point of the table.
        EingabeZustand z;
        auto e = EingabeAbbilden(N(nachricht::kLinksAb, 200, 100), f.zoom, z);
        EXPECT_DOUBLE_EQ(e->x, f.cssX);
        // A document point of a frame at (10, 20): with the frames' offsets and without.
        const auto mit = SeiteZuBildschirm({100, 50}, {10, 20}, true, 1000, 500, f.zoom);
        const auto ohne = SeiteZuBildschirm({100, 50}, {10, 20}, false, 1000, 500, f.zoom);
        // The frame offset is added before zooming, the screen origin after it: at 50 percent x is
        // 1000 + (100 + 10) * 0.5 = 1055, without the offset 1050.
        EXPECT_EQ(mit.x, 1000 + static_cast<int>(110 * f.zoom / 100));
        EXPECT_EQ(mit.y, 500 + static_cast<int>(70 * f.zoom / 100));
        EXPECT_EQ(ohne.x, 1000 + static_cast<int>(100 * f.zoom / 100));
        EXPECT_EQ(ohne.y, 500 + static_cast<int>(50 * f.zoom / 100));
    }
    EXPECT_EQ(ZoomBegrenzt(5), 10);
    EXPECT_EQ(ZoomBegrenzt(5000), 1000);
    EXPECT_EQ(GeraetemasseFuer(0, 0, 100).breite, 1);
}

TEST(Dokumente, TiefeZuerstInDerReihenfolgeDerFrameElemente) {
    // Top T with frames A (position 1) and B (position 0); B holds C; an out-of-process frame D of A
    // arrives last but stands first in A.
    const std::vector<FrameEintrag> frames = {{"T", "", 0},  {"A", "T", 1}, {"B", "T", 0},    {"C", "B", 0},
                                              {"E", "A", 1}, {"D", "A", 0}, {"X", "fremd", 0}};
    // B precedes A by position although it is listed later, and its child C comes before A. D and
    // E are sorted the same way under A. X names a parent that is not in the list and is left out.
    EXPECT_EQ(DokumentReihenfolge(frames), (std::vector<std::string>{"T", "B", "C", "A", "D", "E"}));
    // A loop in damaged data ends.
    EXPECT_EQ(DokumentReihenfolge({{"T", "", 0}, {"A", "B", 0}, {"B", "A", 0}}), std::vector<std::string>{"T"});
}

}  // namespace
}  // namespace tx::webmodule
