/*
 * Computes MD5 digests of memory, text or files and returns them as hexadecimal text. Input of any
 * length collects in a 64-byte buffer; each time it fills, the block is mixed into four 32-bit
 * state words. Finishing feeds the padding and the length through the same path, so the state is
 * complete before it is printed. The text and file functions each use a fresh object, since
 * finishing changes the state.
 */
#include "common/md5.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "common/cp1252.h"
#include "common/textdatei.h"

namespace tx::common {

namespace {

constexpr uint32_t kK[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

constexpr int kS[64] = {
    7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
    14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
    4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21,
};

// `n` must stay within 1 to 31, as a shift by 32 would be undefined; the counts in `kS` run from 4
// to 23.
uint32_t Rotieren(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

}  // namespace

Md5::Md5() : zustand_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, puffer_{} {}

void Md5::Block(const unsigned char* b) {
    uint32_t m[16];
    for (int i = 0; i < 16; ++i) {
        // Assembled low byte first, so the result doesn't depend on the machine's byte order. The
        // casts keep a high top byte from being shifted into the sign of an int.
        m[i] = static_cast<uint32_t>(b[i * 4]) | (static_cast<uint32_t>(b[i * 4 + 1]) << 8) |
               (static_cast<uint32_t>(b[i * 4 + 2]) << 16) | (static_cast<uint32_t>(b[i * 4 + 3]) << 24);
    }
    uint32_t a = zustand_[0], bb = zustand_[1], c = zustand_[2], d = zustand_[3];
    for (int i = 0; i < 64; ++i) {
        uint32_t f;
        int g;
        if (i < 16) {
            f = (bb & c) | (~bb & d);
            g = i;
        } else if (i < 32) {
            f = (d & bb) | (~d & c);
            // Each round visits all 16 words in another order: i = 16, 17, 18 picks words 1, 6,
            // 11.
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = bb ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (bb | ~d);
            g = (7 * i) % 16;
        }
        const uint32_t neu = bb + Rotieren(a + f + kK[i] + m[g], kS[i]);
        a = d;
        d = c;
        c = bb;
        bb = neu;
    }
    // Added to the old state rather than replacing it, so each block's result depends on all
    // blocks before it.
    zustand_[0] += a;
    zustand_[1] += bb;
    zustand_[2] += c;
    zustand_[3] += d;
}

void Md5::Hinzufuegen(const void* daten, size_t laenge) {
    const auto* p = static_cast<const unsigned char*>(daten);
    laenge_ += laenge;
    while (laenge > 0) {
        // Never 0 here: a full buffer is emptied at once, so there is always room and the loop
        // advances.
        const size_t n = std::min(laenge, sizeof puffer_ - gepuffert_);
        std::memcpy(puffer_ + gepuffert_, p, n);
        gepuffert_ += n;
        p += n;
        laenge -= n;
        if (gepuffert_ == sizeof puffer_) {
            Block(puffer_);
            gepuffert_ = 0;
        }
    }
}

std::wstring Md5::HexErgebnis() {
    // Taken before the padding, which also passes through `Hinzufuegen` and raises `laenge_`.
    const uint64_t bits = laenge_ * 8;
    const unsigned char eins = 0x80;
    Hinzufuegen(&eins, 1);
    const unsigned char null[64] = {};
    // Zeros up to 56 bytes leave room for the 8 length bytes. After 3 input bytes and the marker
    // 52 zeros follow; after 60 there are 59, of which 3 close the block and 56 start another.
    Hinzufuegen(null, (gepuffert_ <= 56 ? 56 : 120) - gepuffert_);
    unsigned char laengeBytes[8];
    for (int i = 0; i < 8; ++i) laengeBytes[i] = static_cast<unsigned char>(bits >> (8 * i));
    Hinzufuegen(laengeBytes, 8);
    static constexpr wchar_t kHex[] = L"0123456789abcdef";
    std::wstring hex;
    for (uint32_t wort : zustand_) {
        // Low byte first: a word 0x67452301 prints as "01234567".
        for (int i = 0; i < 4; ++i) {
            const auto byte = static_cast<unsigned>((wort >> (8 * i)) & 0xFF);
            hex.push_back(kHex[byte >> 4]);
            hex.push_back(kHex[byte & 15]);
        }
    }
    return hex;
}

std::wstring MD5TextPruefsumme(std::wstring_view text) {
    const std::string bytes = Cp1252Encode(text);
    Md5 md5;
    md5.Hinzufuegen(bytes.data(), bytes.size());
    return md5.HexErgebnis();
}

std::optional<std::wstring> MD5DateiPruefsumme(const std::wstring& pfad) {
    std::ifstream datei;
    if (!DateiZumLesenOeffnen(pfad, datei)) return std::nullopt;
    Md5 md5;
    char puffer[65536];
    while (datei) {
        datei.read(puffer, sizeof puffer);
        // The last read usually comes up short and ends the loop, but `gcount` still gives the
        // bytes it delivered.
        md5.Hinzufuegen(puffer, static_cast<size_t>(datei.gcount()));
    }
    // Reaching the end of the file doesn't set `bad`; a read error does, and then no digest of
    // partial data is returned.
    if (datei.bad()) return std::nullopt;
    return md5.HexErgebnis();
}

std::wstring MD5Pruefsumme(std::wstring_view text, bool istDatei) {
    if (!istDatei) return MD5TextPruefsumme(text);
    if (auto summe = MD5DateiPruefsumme(std::wstring(text))) return *summe;
    return MD5TextPruefsumme(L"");
}

}  // namespace tx::common
