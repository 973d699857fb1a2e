// The WebSocket client: frames as the browser sends them, and the handshake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "webmodule/engine/websocket.h"

namespace tx::webmodule {
namespace {

// A frame as a server sends it (never masked).
std::string ServerRahmen(uint8_t erstesByte, std::string_view d) {
    // The caller chooses the final bit, the reserved bits and the opcode through this byte: 0x81
    // is a whole text, 0x01 the first part of one, 0x00 a middle part and 0x80 the last.
    std::string r(1, static_cast<char>(erstesByte));
    if (d.size() < 126) {
        // A length below 126 fits the second byte itself and leaves its top bit, the mask bit,
        // clear.
        r.push_back(static_cast<char>(d.size()));
    } else if (d.size() <= 0xFFFF) {
        // 126 announces a 16-bit length, high byte first: 300 bytes give 126, 0x01, 0x2C.
        r.push_back(126);
        r.push_back(static_cast<char>(d.size() >> 8));
        r.push_back(static_cast<char>(d.size() & 0xFF));
    } else {
        r.push_back(127);
        // 127 announces eight length bytes, highest first. The widening to 64 bits keeps the shift
        // by 56 defined where size_t has only 32.
        for (int i = 7; i >= 0; --i) r.push_back(static_cast<char>((uint64_t(d.size()) >> (8 * i)) & 0xFF));
    }
    return r + std::string(d);
}

// With stueck 0 the bytes go in at once, otherwise in pieces of that size. One decoder takes all
// pieces, so whatever a cut leaves unfinished has to survive inside it until the next call.
std::vector<WsEreignis> Dekodieren(const std::string& bytes, size_t stueck = 0, size_t grenze = kWsGroessteNachricht) {
    WsDekodierer d(grenze);
    std::vector<WsEreignis> e;
    if (stueck == 0) {
        d.Zufuehren(bytes.data(), bytes.size(), e);
    } else {
        for (size_t i = 0; i < bytes.size(); i += stueck)
            d.Zufuehren(bytes.data() + i, std::min(stueck, bytes.size() - i), e);
    }
    return e;
}

TEST(WebSocket, LaengenDerDreiFormen) {
    // The sizes lie on both sides of each change of form: 125 and 126, 65535 and 65536, and the
    // empty payload.
    for (size_t n : {size_t{0}, size_t{125}, size_t{126}, size_t{65535}, size_t{65536}}) {
        std::string text(n, 'x');
        // A running alphabet shows lost or shifted bytes, which a single repeated letter would
        // hide.
        for (size_t i = 0; i < n; ++i) text[i] = static_cast<char>('a' + i % 26);
        const auto e = Dekodieren(ServerRahmen(0x81, text));
        ASSERT_EQ(e.size(), 1u) << n;
        EXPECT_EQ(e[0].art, WsEreignis::Art::Text);
        EXPECT_EQ(e[0].daten, text) << n;
    }
}

TEST(WebSocket, ClientRahmenSindMaskiertUndTragenDieLaenge) {
    for (size_t n : {size_t{0}, size_t{125}, size_t{126}, size_t{65535}, size_t{65536}}) {
        const std::string text(n, 'q');
        const std::string r = WsRahmen(1, text, {1, 2, 3, 4});
        // Two fixed bytes and four mask bytes make 6; the 16-bit length adds 2, the 64-bit length
        // 8.
        const size_t kopf = n < 126 ? 6 : n <= 0xFFFF ? 8 : 14;
        ASSERT_EQ(r.size(), kopf + n);
        EXPECT_EQ(static_cast<unsigned char>(r[0]), 0x81);
        EXPECT_TRUE(static_cast<unsigned char>(r[1]) & 0x80);
        // The mask is 1, 2, 3, 4 in turn, so byte i was changed with i % 4 + 1, and the same XOR
        // brings the letter back.
        for (size_t i = 0; i < n; ++i) ASSERT_EQ(static_cast<char>(r[kopf + i] ^ (i % 4 + 1)), 'q');
    }
}

TEST(WebSocket, FragmenteMitPingDazwischenUndPongEchoDesPings) {
    // A fixed source for the mask makes the client's frames predictable, so they can be compared
    // whole.
    WsVerbindung v("127.0.0.1", 9222, "/devtools/browser/x", [] { return 0x01020304u; });
    std::string anfrage = v.AusgangNehmen();
    // 19 is the length of the header name with its colon and blank. The key is drawn by the
    // client, so the matching reply can be built only after reading it from the request.
    const size_t k = anfrage.find("Sec-WebSocket-Key: ") + 19;
    const std::string schluessel = anfrage.substr(k, anfrage.find("\r\n", k) - k);
    EXPECT_EQ(anfrage.find("Origin"), std::string::npos);
    const std::string antwort =
        "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Accept: " +
        WsAcceptWert(schluessel) + "\r\n\r\n";
    // The header and the frames after it in one piece.
    const std::string bytes = antwort + ServerRahmen(0x01, "Grü") + ServerRahmen(0x89, "pi") +
                              ServerRahmen(0x00, "ße ") + ServerRahmen(0x80, "an alle");
    // A control frame may stand between the parts of a message; the ping must be answered without
    // ending or mixing into the text around it.
    v.Empfangen(bytes.data(), bytes.size());
    EXPECT_EQ(v.Status(), WsVerbindung::Zustand::Offen);
    std::string text;
    ASSERT_TRUE(v.NachrichtHolen(text));
    EXPECT_EQ(text, "Grüße an alle");
    // Three parts make one message, so a second fetch finds nothing.
    EXPECT_FALSE(v.NachrichtHolen(text));
    const std::string pong = v.AusgangNehmen();
    EXPECT_EQ(pong, WsRahmen(10, "pi", {4, 3, 2, 1}));  // masked with the bytes of 0x01020304, low byte first

    // The two bytes are the close code 1000, high byte first. The explicit length belongs to the
    // byte string, not to a text.
    const std::string zu = ServerRahmen(0x88, std::string("\x03\xE8", 2));
    v.Empfangen(zu.data(), zu.size());
    EXPECT_EQ(v.Status(), WsVerbindung::Zustand::Geschlossen);
    // The close is answered with the same code, and only once: after it, a text to send is dropped
    // and the output stays empty.
    EXPECT_EQ(v.AusgangNehmen(), WsRahmen(8, std::string("\x03\xE8", 2), {4, 3, 2, 1}));
    v.TextSenden("zu spaet");
    EXPECT_TRUE(v.AusgangLeer());
}

TEST(WebSocket, SchliessenMitUndOhneCode) {
    // Seven bytes: the code 0x03E9, which is 1001, and the five letters of the reason.
    auto e = Dekodieren(ServerRahmen(0x88, std::string("\x03\xE9wieso", 7)));
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].art, WsEreignis::Art::Schliessen);
    EXPECT_EQ(e[0].code, 1001);
    EXPECT_EQ(e[0].daten, "wieso");
    e = Dekodieren(ServerRahmen(0x88, ""));
    ASSERT_EQ(e.size(), 1u);
    // 1005 never travels in a frame; it is the protocol's code for a close that carried none.
    EXPECT_EQ(e[0].code, 1005);
}

TEST(WebSocket, FehlerhafteRahmen) {
    std::string maskiert = ServerRahmen(0x81, "abcd");
    // Only the mask bit is set, no mask bytes are added: the bit alone must lead to the refusal.
    maskiert[1] = static_cast<char>(maskiert[1] | 0x80);
    // The decoder runs with a limit of 1000 bytes. 1001 is too long by one, and the two parts of
    // 600 are each allowed but make 1200 together. The ping of 126 bytes breaks the limit of 125
    // for control frames.
    const std::pair<const char*, std::string> faelle[] = {
        {"maskierter Serverrahmen", maskiert},
        {"reserviertes Bit", ServerRahmen(0xC1, "x")},
        {"unbekannter Opcode", ServerRahmen(0x83, "x")},
        {"Steuerrahmen zu lang", ServerRahmen(0x89, std::string(126, 'p'))},
        {"fragmentierter Ping", ServerRahmen(0x09, "p")},
        {"Fortsetzung ohne Anfang", ServerRahmen(0x80, "x")},
        {"neue Nachricht im Fragment", ServerRahmen(0x01, "a") + ServerRahmen(0x81, "b")},
        {"zu gross", ServerRahmen(0x81, std::string(1001, 'x'))},
        {"zu gross in Teilen", ServerRahmen(0x01, std::string(600, 'x')) + ServerRahmen(0x80, std::string(600, 'x'))},
    };
    for (const auto& [name, bytes] : faelle) {
        // A correct frame follows each faulty one. It must not be delivered, because after an
        // error the position of the next frame can no longer be relied on.
        const auto e = Dekodieren(bytes + ServerRahmen(0x81, "danach"), 0, 1000);
        ASSERT_FALSE(e.empty()) << name;
        EXPECT_EQ(e.back().art, WsEreignis::Art::Fehler) << name;
        for (const auto& x : e) EXPECT_NE(x.daten, "danach") << name;
    }
    // A 64-bit length with the top bit set.
    std::string riesig("\x81\x7F\x80\0\0\0\0\0\0\0", 10);
    // The error has to come from the header alone, since no payload follows. The explicit length
    // above keeps the zero bytes in the string.
    EXPECT_EQ(Dekodieren(riesig).back().art, WsEreignis::Art::Fehler);
}

TEST(WebSocket, ByteFuerByteGleichEinemStueck) {
    const std::string bytes = ServerRahmen(0x81, "eins") + ServerRahmen(0x02, std::string(300, 'b')) +
                              ServerRahmen(0x89, "") + ServerRahmen(0x80, "!") +
                              ServerRahmen(0x81, std::string(70000, 'g')) + ServerRahmen(0x8A, "po") +
                              ServerRahmen(0x88, std::string("\x03\xE8", 2));
    const auto ganz = Dekodieren(bytes);
    // Seven frames give six events, as the binary message comes in two parts with a ping between
    // them.
    ASSERT_EQ(ganz.size(), 6u);
    // Pieces of 1, 2 and 7 bytes cut through headers and length fields, 4096 through the long
    // payload.
    for (size_t stueck : {size_t{1}, size_t{2}, size_t{7}, size_t{4096}}) {
        const auto teile = Dekodieren(bytes, stueck);
        ASSERT_EQ(teile.size(), ganz.size()) << stueck;
        for (size_t i = 0; i < ganz.size(); ++i) {
            EXPECT_EQ(teile[i].art, ganz[i].art);
            EXPECT_EQ(teile[i].daten, ganz[i].daten);
            EXPECT_EQ(teile[i].code, ganz[i].code);
        }
    }
}

// One reply of a server with the decision it must lead to once it has been read to the end.
struct HandshakeFall {
    const char* name;
    std::string antwort;
    WsHandshakeAntwort::Stand erwartet;
};

TEST(WebSocket, HandshakeAntworten) {
    // The key and its accept value are the example pair of RFC 6455, so the expected result does
    // not depend on the module's own calculation.
    const std::string schluessel = "dGhlIHNhbXBsZSBub25jZQ==";
    // The upgrade name is in mixed case and the connection header is a list, both of which a
    // server may send.
    const std::string gut =
        "HTTP/1.1 101 Switching Protocols\r\nUpgrade: WebSocket\r\nConnection: keep-alive, Upgrade\r\n"
        "Sec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=\r\n\r\n";
    // The third reply is wrong in its accept value only; the fourth has the right value but lacks
    // the upgrade headers. Either fault alone must be enough for a refusal.
    const HandshakeFall faelle[] = {
        {"101", gut, WsHandshakeAntwort::Stand::Angenommen},
        {"403", "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n", WsHandshakeAntwort::Stand::Abgelehnt},
        {"falscher Accept",
         "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
         "Sec-WebSocket-Accept: AAAAAAAAAAAAAAAAAAAAAAAAAAA=\r\n\r\n",
         WsHandshakeAntwort::Stand::Abgelehnt},
        {"ohne Upgrade", "HTTP/1.1 101 OK\r\nSec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=\r\n\r\n",
         WsHandshakeAntwort::Stand::Abgelehnt},
    };
    for (const auto& f : faelle) {
        WsHandshakeAntwort h(schluessel);
        EXPECT_EQ(h.Zufuehren(f.antwort.data(), f.antwort.size()), f.erwartet) << f.name;
        // Cut at every position: nothing is decided before the header is complete.
        for (size_t n = 0; n < f.antwort.size(); ++n) {
            // A fresh parser for each cut, including the empty first piece. Even the 403 stays
            // undecided until its blank line is complete.
            WsHandshakeAntwort teil(schluessel);
            EXPECT_EQ(teil.Zufuehren(f.antwort.data(), n), WsHandshakeAntwort::Stand::Unvollstaendig) << f.name << n;
            EXPECT_EQ(teil.Zufuehren(f.antwort.data() + n, f.antwort.size() - n), f.erwartet) << f.name << n;
        }
    }
    // The first frame in the same piece as the header stays for the decoder.
    WsHandshakeAntwort h(schluessel);
    const std::string mitRahmen = gut + ServerRahmen(0x81, "hallo");
    ASSERT_EQ(h.Zufuehren(mitRahmen.data(), mitRahmen.size()), WsHandshakeAntwort::Stand::Angenommen);
    // Had the parser kept these bytes, the browser's first message after the handshake would be
    // lost.
    EXPECT_EQ(h.RestNehmen(), ServerRahmen(0x81, "hallo"));
    // An endless header is refused instead of being collected for ever.
    WsHandshakeAntwort endlos(schluessel);
    // 20000 bytes without a line end, so the end of the header never comes.
    const std::string viel(20000, 'x');
    EXPECT_EQ(endlos.Zufuehren(viel.data(), viel.size()), WsHandshakeAntwort::Stand::Abgelehnt);
}

}  // namespace
}  // namespace tx::webmodule
