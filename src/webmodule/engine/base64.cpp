/*
 * Encodes bytes as base64 text and decodes such text strictly. Both directions work through 24-bit
 * groups: three bytes become four alphabet characters, and the decoder reads them back through a
 * reverse table built at compile time from the same alphabet. Neither function keeps state between
 * calls.
 */
#include "webmodule/engine/base64.h"

#include <array>
#include <cstdint>

namespace tx::webmodule {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Has a slot for each of the 256 byte values, so any unsigned char may index it. -1 marks what is
// outside the alphabet, '=' included.
constexpr std::array<int8_t, 256> Werte() {
    std::array<int8_t, 256> w{};
    for (auto& x : w) x = -1;
    for (int i = 0; i < 64; ++i) w[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return w;
}
constexpr auto kWerte = Werte();

}  // namespace

std::string Base64Kodieren(std::string_view b) {
    std::string t;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    t.reserve((b.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= b.size(); i += 3) {
        const uint32_t v = (uint32_t{static_cast<unsigned char>(b[i])} << 16) |
                           (uint32_t{static_cast<unsigned char>(b[i + 1])} << 8) | static_cast<unsigned char>(b[i + 2]);
        t.push_back(kAlphabet[v >> 18]);
        t.push_back(kAlphabet[(v >> 12) & 63]);
        t.push_back(kAlphabet[(v >> 6) & 63]);
        t.push_back(kAlphabet[v & 63]);
    }
    const size_t rest = b.size() - i;
    // A single byte 0x4D gives v = 0x4D0000, so the indexes 19 and 16 and the text "TQ==".
    if (rest > 0) {
        uint32_t v = uint32_t{static_cast<unsigned char>(b[i])} << 16;
        if (rest == 2) v |= uint32_t{static_cast<unsigned char>(b[i + 1])} << 8;
        t.push_back(kAlphabet[v >> 18]);
        t.push_back(kAlphabet[(v >> 12) & 63]);
        t.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
        t.push_back('=');
    }
    return t;
}

std::optional<std::string> Base64Dekodieren(std::string_view t) {
    if (t.size() % 4 != 0) return std::nullopt;
    std::string b;
    b.reserve(t.size() / 4 * 3);
    for (size_t i = 0; i < t.size(); i += 4) {
        const bool letzte = i + 4 == t.size();
        int w[4];
        int fuellung = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = t[i + k];
            // Padding counts only in the last two places of the final group; elsewhere '=' hits
            // its -1 and is refused.
            if (c == '=' && letzte && k >= 2) {
                w[k] = 0;
                ++fuellung;
                continue;
            }
            if (fuellung > 0) return std::nullopt;  // a character after padding
            w[k] = kWerte[static_cast<unsigned char>(c)];
            if (w[k] < 0) return std::nullopt;
        }
        const uint32_t v = (uint32_t(w[0]) << 18) | (uint32_t(w[1]) << 12) | (uint32_t(w[2]) << 6) | uint32_t(w[3]);
        // Bits that belong to no output byte must be zero, so one byte string has one text: "TQ=="
        // passes, while "TR==" leaves 0x1000 and is refused.
        if (fuellung == 2 && (v & 0xFFFF) != 0) return std::nullopt;
        if (fuellung == 1 && (v & 0xFF) != 0) return std::nullopt;
        b.push_back(static_cast<char>(v >> 16));
        if (fuellung < 2) b.push_back(static_cast<char>((v >> 8) & 0xFF));
        if (fuellung < 1) b.push_back(static_cast<char>(v & 0xFF));
    }
    return b;
}

}  // namespace tx::webmodule
