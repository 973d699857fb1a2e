// Damaged input for every reader of what the browser sends: frames, the handshake answer, the port
// file, protocol texts (a screencast frame among them), base64 and JPEG; and for what the module takes
// from the main program: requests and start arguments. Nothing may crash, hang or read outside its
// input (the native build runs under the sanitizers).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/anfragen/anfragen_texte.h"
#include "interpreter/werte/bild.h"
#include "support/mutationen.h"
#include "webmodule/engine/base64.h"
#include "webmodule/engine/bildpost.h"
#include "webmodule/engine/portdatei.h"
#include "webmodule/engine/protokoll.h"
#include "webmodule/engine/websocket.h"
#include "webmodule/modulstart.h"
#include "webmodule/web_kontext_fake.h"

namespace tx::webmodule {
namespace {

// Builds one unmasked frame: the first byte exactly as given, then the length, then the payload.
// Up to 125 bytes the length fits in one byte; from 126 on the marker 126 is followed by two
// bytes, high byte first, so 300 becomes 126, 0x01, 0x2C. Payloads must stay within 65,535 bytes,
// as the 64-bit length form is not built.
std::string Rahmen(uint8_t b0, const std::string& d) {
    std::string r(1, static_cast<char>(b0));
    if (d.size() < 126) {
        r.push_back(static_cast<char>(d.size()));
    } else {
        r.push_back(126);
        r.push_back(static_cast<char>(d.size() >> 8));
        r.push_back(static_cast<char>(d.size() & 0xFF));
    }
    return r + d;
}

std::string KleinesJpeg() {
    std::vector<uint32_t> px(24 * 16, 0x00336699u);
    const auto j = interpreter::BildAlsJpeg(interpreter::BildAusPixeln(24, 16, px), 80);
    return std::string(j.begin(), j.end());
}

// The base64 alphabet has nothing JSON must escape, so the picture is pasted in directly. The
// outer sessionId S1 is the one ProtokollTexte registers a handler for; the 7 inside params
// belongs to the frame.
std::string ScreencastText() {
    return R"({"method":"Page.screencastFrame","params":{"data":")" + Base64Kodieren(KleinesJpeg()) +
           R"(","metadata":{"offsetTop":0,"pageScaleFactor":1,"deviceWidth":24,"deviceHeight":16,"scrollOffsetX":0,"scrollOffsetY":0},"sessionId":7},"sessionId":"S1"})";
}

TEST(EingabenFuzz, WebSocketDekodierer) {
    // A text message in two fragments with a ping between them, then a 300-byte message that needs
    // the two-byte length, then a close frame with status 1000 (0x03E8).
    const std::string probe = Rahmen(0x01, "Gr\xC3\xBC") + Rahmen(0x89, "p") + Rahmen(0x80, "sse") +
                              Rahmen(0x81, std::string(300, 'x')) + Rahmen(0x88, "\x03\xE8");
    test::ByteMutierer m(34);
    for (int i = 0; i < 3000; ++i) {
        const std::string b = m.Mutieren(probe);
        WsDekodierer d(1024);
        std::vector<WsEreignis> e;
        // Feeds the input in pieces of 1 to 5 bytes, so headers and lengths get split across
        // calls. With i = 7 the pieces are 3 bytes long, and 10 bytes arrive as 3, 3, 3 and 1; the
        // min keeps the last piece inside the buffer.
        for (size_t k = 0; k < b.size(); k += 1 + (i % 5))
            d.Zufuehren(b.data() + k, std::min<size_t>(1 + (i % 5), b.size() - k), e);
        for (const auto& x : e) EXPECT_LE(x.daten.size(), 1024u);
    }
}

TEST(EingabenFuzz, Handshake) {
    const std::string probe =
        "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=\r\n\r\n" +
        Rahmen(0x81, "x");
    test::ByteMutierer m(6455);
    for (int i = 0; i < 3000; ++i) {
        const std::string b = m.Mutieren(probe);
        // The number source is constant, so nothing drawn from it varies between runs.
        WsVerbindung v("127.0.0.1", 1, "/", [] { return 7u; });
        v.Empfangen(b.data(), b.size());
        std::string t;
        // Ends only once no message is left, so a message handed out without being removed would
        // hang here.
        while (v.NachrichtHolen(t)) {
        }
    }
}

TEST(EingabenFuzz, PortDatei) {
    const std::string probe = "40331\n/devtools/browser/5019b0ee-da0f-4ccf-9407-bd7a20b24251";
    test::ByteMutierer m(9222);
    for (int i = 0; i < 5000; ++i) {
        // A refused text is fine; only an accepted port has to lie in the valid range, which rules
        // out 0 and anything above 16 bits.
        if (auto p = PortDateiLesen(m.Mutieren(probe))) {
            EXPECT_GE(p->port, 1);
            EXPECT_LE(p->port, 65535);
        }
    }
}

TEST(EingabenFuzz, ProtokollTexte) {
    const std::vector<std::string> proben = {
        R"({"id":1,"result":{"result":{"type":"string","value":"Gr\u00fc\u00dfe"}}})",
        R"({"id":2,"error":{"code":-32000,"message":"No target"}})",
        R"({"method":"Target.attachedToTarget","params":{"sessionId":"S1","targetInfo":{"targetId":"T","type":"page","url":"about:blank","openerId":"O"},"waitingForDebugger":true}})",
        ScreencastText()};
    test::ByteMutierer m(1234);
    int ereignisse = 0;
    for (int i = 0; i < 2000; ++i) {
        CdpProtokoll p;
        std::string t;
        // Two commands go out first because the sample answers, and the Nehmen calls below, use
        // the ids 1 and 2.
        p.Befehl("A", {}, "", 0, t);
        p.Befehl("B", {}, "", 0, t);
        p.ZielSetzen("", [&](const CdpEreignis& e) { ereignisse += e.params.IstNull() ? 0 : 1; });
        p.ZielSetzen("S1", [&](const CdpEreignis& e) {
            // What the view does with a frame: base64, then JPEG.
            AuftragDekodieren({1, 1, e.params.FeldText("data")});
            ++ereignisse;
        });
        // The samples take turns, so each of the four is damaged in 500 of the 2,000 runs.
        p.Eingang(m.Mutieren(proben[i % proben.size()]));
        p.Nehmen(1);
        p.Nehmen(2);
    }
    // Without this the test could pass even if no damaged text ever got as far as a handler.
    EXPECT_GT(ereignisse, 0);
}

TEST(EingabenFuzz, Base64UndJpeg) {
    const std::string jpeg = KleinesJpeg();
    test::ByteMutierer m(4648);
    for (int i = 0; i < 2000; ++i) {
        const std::string b = m.Mutieren(jpeg);
        // Damage may change the declared size, but the pixel buffer has to match whatever size is
        // reported. The cast comes first so that the product is computed in size_t.
        if (auto bild = JpegZuBgrx(reinterpret_cast<const uint8_t*>(b.data()), b.size())) {
            EXPECT_EQ(bild->pixel.size(), size_t(bild->breite) * bild->hoehe);
        }
        if (auto d = Base64Dekodieren(m.Mutieren(Base64Kodieren(jpeg)))) {
            EXPECT_EQ(Base64Kodieren(*d).size() % 4, 0u);
        }
    }
}

// Requests as the interpreter builds them, damaged: every run that has a command answers exactly once,
// with a result only where a variable line was given.
TEST(EingabenFuzz, Anfragen) {
    const auto wert = [](const std::wstring& a) { return a; };
    // The variable L is not the literal prefix: L + L"Browser 1" + R gives ‹Browser 1›, with one
    // mark on each side.
    const std::wstring L = L"\u2039", R = L"\u203A";
    const std::vector<std::wstring> proben = {
        interpreter::WebAnfrage(
            L"Web_\u00D6ffnen",
            {L + L"Browser 1" + R, L + L"file:///a.html" + R, L"\u00ABKacheln\u00BB", L"100", L"1000"}, wert),
        interpreter::WebAnfrage(L"Web_URL_Abfragen", {L + L"Browser 1" + R, L"\u00B7u\u00B7"}, wert),
        interpreter::WebAnfrage(L"Web_WarteBisGeladen", {L + L"Browser 1" + R, L"0"}, wert),
        interpreter::WebAnfrage(L"Web_Schlie\u00DFen", {L"\u00ABAlles\u00BB"}, wert),
        interpreter::WebAnfrage(L"Web_Anordnung_Anpassen", {L"\u00ABEinzeln\u00BB"}, wert),
        interpreter::WebAnfrage(L"Web_Anordnung_Abfragen", {L"\u00B7a\u00B7"}, wert),
        interpreter::WebAnfrage(L"Web_Element_Abfragen", std::vector<std::wstring>(30, L"\u00ABleer\u00BB"), wert),
        L"Schlie\u00DFen",
    };
    test::Mutierer m(35);
    for (const std::wstring& text : m.Faelle(proben, 400)) {
        // A fresh context for each text, so the answers counted below come from this one run.
        FakeWebKontext k;
        BefehlAusfuehren(text, k);
        // A text that is empty or starts with a line break has an empty first line and so no
        // command. Anything else counts as one, even a name damaged beyond recognition, and must
        // still be answered.
        const bool befehl = !text.empty() && text[0] != L'\r' && text[0] != L'\n';
        ASSERT_EQ(k.antworten.size(), befehl ? 1u : 0u);
        if (befehl) {
            EXPECT_GE(k.seiten.Anzahl(), 1);
        }
    }
}

TEST(EingabenFuzz, StartArgumente) {
    test::Mutierer m(36);
    for (const std::wstring& a : m.Faelle({L"C:\\Makros\\a.kx2", L"123456", L"-77"}, 200)) {
        // The same damaged text is tried as the only argument, as the second after a good file
        // name, and in all three places.
        for (const auto& argumente : {std::vector<std::wstring>{a}, std::vector<std::wstring>{L"a.kx2", a},
                                      std::vector<std::wstring>{a, a, a}}) {
            const StartArgumente s = StartArgumenteLesen(argumente);
            EXPECT_FALSE(s.beenden);
            EXPECT_EQ(s.makroDatei, argumente[0]);
        }
    }
}

}  // namespace
}  // namespace tx::webmodule
