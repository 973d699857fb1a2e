// SHA-1 and base64 against the examples of their RFCs.
#include <gtest/gtest.h>

#include <string>

#include "common/sha1.h"
#include "webmodule/engine/base64.h"
#include "webmodule/engine/websocket.h"

namespace tx::webmodule {
namespace {

// Checks SHA-1, the WebSocket accept value and base64 against known results, with input given
// whole, in pieces and in malformed form. Hex turns a digest into lowercase text for the
// comparisons, high half of each byte first, so 0xa9 becomes "a9".
std::string Hex(const std::array<uint8_t, 20>& d) {
    static const char* z = "0123456789abcdef";
    std::string h;
    for (uint8_t b : d) {
        h.push_back(z[b >> 4]);
        h.push_back(z[b & 15]);
    }
    return h;
}

TEST(Sha1, Rfc3174Beispiele) {
    EXPECT_EQ(Hex(common::Sha1Pruefsumme("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // These 56 bytes leave no room in the 64-byte block for the end mark and the 8-byte length, so
    // the padding needs a second block.
    EXPECT_EQ(Hex(common::Sha1Pruefsumme("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    EXPECT_EQ(Hex(common::Sha1Pruefsumme("")), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    // A million "a" fed in uneven pieces, and ten times the 64-byte block of RFC 3174.
    common::Sha1 s;
    // 997 is no multiple of 64, so pieces end inside a block and the remainder must carry over;
    // 1003 full pieces are followed by one of 9 bytes.
    const std::string a(997, 'a');
    size_t rest = 1000000;
    while (rest > 0) {
        const size_t n = std::min(rest, a.size());
        s.Hinzufuegen(a.data(), n);
        rest -= n;
    }
    EXPECT_EQ(Hex(s.Ergebnis()), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
    std::string block;
    for (int i = 0; i < 8; ++i) block += "01234567";
    common::Sha1 t;
    for (int i = 0; i < 10; ++i) t.Hinzufuegen(block.data(), block.size());
    EXPECT_EQ(Hex(t.Ergebnis()), "dea356a2cddd90c7a7ecedc5ebb563934f460452");
}

TEST(Sha1, AcceptWertAusRfc6455) {
    // The key goes in as its base64 text, undecoded. The 20-byte digest gives 28 characters with
    // one padding sign.
    EXPECT_EQ(WsAcceptWert("dGhlIHNhbXBsZSBub25jZQ=="), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
}

TEST(Base64, Rfc4648Beispiele) {
    const std::pair<const char*, const char*> faelle[] = {{"", ""},
                                                          {"f", "Zg=="},
                                                          {"fo", "Zm8="},
                                                          {"foo", "Zm9v"},
                                                          {"foob", "Zm9vYg=="},
                                                          {"fooba", "Zm9vYmE="},
                                                          {"foobar", "Zm9vYmFy"}};
    for (const auto& [klar, kodiert] : faelle) {
        EXPECT_EQ(Base64Kodieren(klar), kodiert);
        EXPECT_EQ(Base64Dekodieren(kodiert), std::string(klar));
    }
    // Every byte value, zero included, must survive the round trip; 256 bytes leave one over after
    // groups of three, so the text ends in two padding signs.
    std::string alle;
    for (int i = 0; i < 256; ++i) alle.push_back(static_cast<char>(i));
    EXPECT_EQ(Base64Dekodieren(Base64Kodieren(alle)), alle);
}

TEST(Base64, UngueltigeTexteGebenNichts) {
    // Zh== and Zm9= have the right length and padding, but their last letter sets bits that belong
    // to no byte: h is 33, where g, 32, leaves the low four bits zero.
    for (const char* t : {"Zg=", "Zg", "Z===", "Zm9v!", "Zg==Zg==", "Zh==", "Zm9=", "Zm 9v", "=Zm9", "Zm=v"})
        EXPECT_FALSE(Base64Dekodieren(t)) << t;
}

}  // namespace
}  // namespace tx::webmodule
