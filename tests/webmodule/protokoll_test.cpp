// The protocol layer, the port file and the browser's life cycle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/utf8.h"
#include "support/fakeclock.h"
#include "webmodule/engine/lebenszyklus.h"
#include "webmodule/engine/portdatei.h"
#include "webmodule/engine/protokoll.h"

namespace tx::webmodule {
namespace {

// These tests drive the protocol layer, the port file reader and the browser's life cycle without
// a browser or a socket. Befehl writes a command's text and returns its id, Eingang takes a
// received message as a string, and Nehmen hands out the answer kept under that id, while events
// go to the handler set for their session. Time comes in as plain numbers or from a FakeClock, so
// deadlines are checked to the exact step. The life cycle blocks each use a new Lebenszyklus,
// because an ended one refuses to start again.
TEST(Protokoll, BefehlstextUndAntwortZumAufruf) {
    CdpProtokoll p;
    std::string text;
    const int64_t a = p.Befehl("Runtime.evaluate", JsonWert::Objekt({{"expression", "1+1"}}), "S1", 0, text);
    const auto gesendet = JsonWert::Lesen(text);
    ASSERT_TRUE(gesendet);
    EXPECT_EQ(gesendet->FeldZahl("id"), a);
    EXPECT_EQ(gesendet->FeldText("method"), "Runtime.evaluate");
    EXPECT_EQ(gesendet->FeldText("sessionId"), "S1");
    EXPECT_EQ(gesendet->Feld("params").FeldText("expression"), "1+1");
    // Empty params and an empty session id leave their fields out of the text altogether. This
    // command is sent second but answered first below, so answers have to be matched by id and not
    // by order.
    const int64_t b = p.Befehl("Browser.getVersion", {}, "", 0, text);
    EXPECT_EQ(text.find("sessionId"), std::string::npos);
    EXPECT_EQ(text.find("params"), std::string::npos);

    // Answers in any order; one with an error; one for an id nobody waits for.
    p.Eingang(R"({"id":)" + std::to_string(b) + R"(,"error":{"code":-32000,"message":"kaputt"}})");
    p.Eingang(R"({"id":999,"result":{}})");
    p.Eingang(R"({"id":)" + std::to_string(a) +
              R"(,"result":{"result":{"type":"number","value":2}},"sessionId":"S1"})");
    const auto antwortA = p.Nehmen(a);
    ASSERT_TRUE(antwortA);
    EXPECT_TRUE(antwortA->ok);
    EXPECT_EQ(antwortA->ergebnis.Feld("result").FeldZahl("value"), 2);
    const auto antwortB = p.Nehmen(b);
    ASSERT_TRUE(antwortB);
    EXPECT_FALSE(antwortB->ok);
    EXPECT_EQ(antwortB->fehler, "kaputt");
    EXPECT_FALSE(p.Nehmen(999));
    // Both calls are answered and taken, and the answer for 999 left no entry behind.
    EXPECT_EQ(p.Offen(), 0u);
}

TEST(Protokoll, EreignisseZuIhremZielUnbekannteUndKaputteVerworfen) {
    CdpProtokoll p;
    std::vector<std::string> browser, seite;
    // The key is the session id of the event; the empty key receives events that carry no
    // sessionId. S9 below has no handler, so its event is dropped.
    p.ZielSetzen("", [&](const CdpEreignis& e) { browser.push_back(e.methode); });
    p.ZielSetzen("S1", [&](const CdpEreignis& e) { seite.push_back(e.methode + ":" + e.params.FeldText("name")); });
    p.Eingang(R"({"method":"Target.targetCreated","params":{}})");
    p.Eingang(R"({"method":"Runtime.bindingCalled","params":{"name":"Grüße"},"sessionId":"S1"})");
    p.Eingang(R"({"method":"Page.loadEventFired","params":{},"sessionId":"S9"})");
    // Broken JSON, values that are no object, an id that is no number, a message with neither id
    // nor method, and invalid UTF-8: none may throw or reach a handler, so both lists keep their
    // single entry.
    for (const char* kaputt :
         {"", "{", "[1,2]", "null", R"({"id":"x","result":{}})", R"({"params":{}})", "{\"method\":\"A\"", "\xff\xfe"})
        p.Eingang(kaputt);
    EXPECT_EQ(browser, std::vector<std::string>{"Target.targetCreated"});
    EXPECT_EQ(seite, std::vector<std::string>{"Runtime.bindingCalled:Grüße"});
}

TEST(Protokoll, ZeitueberschreitungUndAbbruch) {
    CdpProtokoll p;
    std::string text;
    const int64_t a = p.Befehl("A", {}, "", 1000, text);
    CdpAntwort rueckruf;
    bool gerufen = false;
    // B starts at the same time as A, but its last argument, 50000, keeps it open when A times
    // out.
    p.Befehl(
        "B", {}, "", 1000, text,
        [&](const CdpAntwort& x) {
            rueckruf = x;
            gerufen = true;
        },
        50000);
    // The limit itself already counts as too late: one step before 1000 + kAufrufFrist the call is
    // still open, exactly there it is answered with an error.
    p.FristenPruefen(1000 + kAufrufFrist - 1);
    EXPECT_FALSE(p.Beantwortet(a));
    p.FristenPruefen(1000 + kAufrufFrist);
    ASSERT_TRUE(p.Beantwortet(a));
    EXPECT_EQ(p.Nehmen(a)->fehler, "Zeitüberschreitung");
    EXPECT_FALSE(gerufen);
    // Aborting answers the calls still open, so B's callback runs here with ok false and the given
    // reason.
    p.AllesAbbrechen("Verbindung verloren");
    EXPECT_TRUE(gerufen);
    EXPECT_FALSE(rueckruf.ok);
    EXPECT_EQ(rueckruf.fehler, "Verbindung verloren");
    // A late answer of a call that timed out goes nowhere.
    p.Eingang(R"({"id":)" + std::to_string(a) + R"(,"result":{}})");
    EXPECT_FALSE(p.Beantwortet(a));
}

TEST(Protokoll, Utf8Text) {
    JsonWert w = JsonWert::Objekt({{"t", std::wstring(L"Grüße")}});
    EXPECT_EQ(w.Text(), "{\"t\":\"Gr\xC3\xBC\xC3\x9F\x65\"}");
    EXPECT_EQ(JsonWert::Lesen(w.Text())->Feld("t").AlsWText(), L"Grüße");
    EXPECT_EQ(JsonWert::Lesen(R"({"t":"Gr\u00fc\u00dfe"})")->Feld("t").AlsWText(), L"Grüße");
}

// A surrogate without its partner, as a page's text may hold it, becomes U+FFFD; the rest stays.
TEST(Protokoll, EinzelneSurrogate) {
    const std::pair<const char*, std::wstring> faelle[] = {
        {R"(["x\ud800y"])", L"x\uFFFDy"},
        {R"(["\udc00"])", L"\uFFFD"},
        {R"(["a\ud800\ud800\udc00"])", L"a\uFFFD" + common::Utf8Dekodieren("\xF0\x90\x80\x80")},
        {R"(["\\ud800\ud800"])", L"\\ud800\uFFFD"},
        {R"(["\"\ud800\u0041"])", L"\"\uFFFDA"},
    };
    for (const auto& [json, text] : faelle) {
        const auto w = JsonWert::Lesen(json);
        ASSERT_TRUE(w) << json;
        EXPECT_EQ(w->Element(0).AlsWText(), text) << json;
    }
    // Replacing surrogates must not make broken JSON readable: here the string is never closed,
    // below the escape has only three hex digits.
    EXPECT_FALSE(JsonWert::Lesen(R"(["\ud800)"));
    EXPECT_FALSE(JsonWert::Lesen(R"(["\ud80"])"));
}

TEST(PortDatei, NurVollstaendigGueltig) {
    const std::string pfad = "/devtools/browser/5019b0ee-da0f-4ccf-9407-bd7a20b24251";
    auto p = PortDateiLesen("40331\n" + pfad);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->port, 40331);
    EXPECT_EQ(p->pfad, pfad);
    EXPECT_TRUE(PortDateiLesen("1\n" + pfad + "\n"));
    // A prefix of a valid file, as a read during writing may see it, gives nothing, even if just
    // the last character of the path is absent. Ports outside 1 to 65535 and paths of another form
    // or length are refused too.
    const std::string faelle[] = {"",
                                  "40331",
                                  "40331\n",
                                  "40331\n" + pfad.substr(0, pfad.size() - 1),
                                  "0\n" + pfad,
                                  "70000\n" + pfad,
                                  "-1\n" + pfad,
                                  "4o331\n" + pfad,
                                  "40331\n/devtools/page/5019b0ee-da0f-4ccf-9407-bd7a20b24251",
                                  "40331\n" + pfad + "x"};
    for (const auto& f : faelle) EXPECT_FALSE(PortDateiLesen(f)) << f;
}

TEST(Lebenszyklus, RegulaererWeg) {
    test::FakeClock uhr(0, 0);
    Lebenszyklus z(uhr);
    EXPECT_EQ(z.Zustand(), BrowserZustand::Aus);
    // A step out of order returns false and changes nothing, so Starten still works afterwards.
    EXPECT_FALSE(z.PortGelesen());
    EXPECT_TRUE(z.Starten());
    EXPECT_FALSE(z.Starten());
    EXPECT_TRUE(z.PortGelesen());
    uhr.AdvanceMs(9999);
    z.FristenPruefen();
    EXPECT_TRUE(z.Geantwortet());
    EXPECT_TRUE(z.Laeuft());
    // Once the browser has answered, the start deadline no longer applies.
    uhr.AdvanceMs(100000);
    z.FristenPruefen();
    EXPECT_TRUE(z.Laeuft());
    EXPECT_TRUE(z.Schliessen());
    z.Geschlossen();
    EXPECT_EQ(z.Zustand(), BrowserZustand::Beendet);
    EXPECT_FALSE(z.Starten());  // no restart
}

TEST(Lebenszyklus, FristenUndVerlust) {
    test::FakeClock uhr(0, 0);
    {
        Lebenszyklus z(uhr);
        z.Starten();
        uhr.AdvanceMs(kStartFrist);
        z.FristenPruefen();
        EXPECT_EQ(z.Zustand(), BrowserZustand::Fehlgeschlagen);
        EXPECT_EQ(z.Grund(), L"der Browser meldet keinen Port");
    }
    {
        Lebenszyklus z(uhr);
        z.Starten();
        z.PortGelesen();
        // The clock runs on from the block before, so the deadline counts from this object's own
        // Starten.
        uhr.AdvanceMs(kStartFrist);
        z.FristenPruefen();
        EXPECT_EQ(z.Grund(), L"der Browser antwortet nicht");
        // An answer after the failure does not revive it.
        EXPECT_FALSE(z.Geantwortet());
    }
    {
        Lebenszyklus z(uhr);
        z.Starten();
        z.PortGelesen();
        z.Geantwortet();
        // An error while running gives Verloren; the same call before the first answer gives
        // Fehlgeschlagen, as in the last block.
        z.Fehler(L"Verbindung verloren");
        EXPECT_EQ(z.Zustand(), BrowserZustand::Verloren);
        EXPECT_EQ(z.Grund(), L"Verbindung verloren");
        EXPECT_FALSE(z.Schliessen());
    }
    {
        Lebenszyklus z(uhr);
        z.Starten();
        z.PortGelesen();
        z.Geantwortet();
        z.Schliessen();
        uhr.AdvanceMs(kSchliessFrist - 1);
        EXPECT_FALSE(z.FristenPruefen());
        EXPECT_EQ(z.Restzeit(), 1);
        uhr.AdvanceMs(1);
        EXPECT_TRUE(z.FristenPruefen());  // the caller must end the process itself
        EXPECT_EQ(z.Zustand(), BrowserZustand::Beendet);
        // The expiry is reported once, so the caller ends the process only once.
        EXPECT_FALSE(z.FristenPruefen());
    }
    {
        Lebenszyklus z(uhr);  // the program is missing
        z.Starten();
        z.Fehler(L"kein Browser gefunden");
        EXPECT_EQ(z.Zustand(), BrowserZustand::Fehlgeschlagen);
    }
}

}  // namespace
}  // namespace tx::webmodule
