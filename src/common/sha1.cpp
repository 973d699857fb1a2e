/*
 * Computes SHA-1 digests piece by piece. Hinzufuegen collects input in a 64-byte buffer and hands
 * each full buffer to Block, which folds it into the five state words. Ergebnis sends its padding
 * down the same path before it reads those words out, so it changes the object. Sha1Pruefsumme
 * runs the whole sequence for one byte string.
 */
#include "common/sha1.h"

#include <algorithm>
#include <cstring>

namespace tx::common {

namespace {
// Needs n from 1 to 31: with 0 the right shift would be by 32, which is undefined for a 32-bit
// value.
uint32_t Drehen(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }
}  // namespace

Sha1::Sha1() : zustand_{0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u}, puffer_{} {}

void Sha1::Block(const unsigned char* b) {
    uint32_t w[80];
    // Words are put together high byte first by shifts, so the host's byte order does not matter.
    for (int i = 0; i < 16; ++i)
        w[i] = (uint32_t{b[4 * i]} << 24) | (uint32_t{b[4 * i + 1]} << 16) | (uint32_t{b[4 * i + 2]} << 8) |
               uint32_t{b[4 * i + 3]};
    for (int i = 16; i < 80; ++i) w[i] = Drehen(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    uint32_t a = zustand_[0], bb = zustand_[1], c = zustand_[2], d = zustand_[3], e = zustand_[4];
    for (int i = 0; i < 80; ++i) {
        uint32_t f, k;
        if (i < 20) {
            f = (bb & c) | (~bb & d);
            k = 0x5A827999u;
        } else if (i < 40) {
            f = bb ^ c ^ d;
            k = 0x6ED9EBA1u;
        } else if (i < 60) {
            f = (bb & c) | (bb & d) | (c & d);
            k = 0x8F1BBCDCu;
        } else {
            f = bb ^ c ^ d;
            k = 0xCA62C1D6u;
        }
        const uint32_t t = Drehen(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = Drehen(bb, 30);
        bb = a;
        a = t;
    }
    zustand_[0] += a;
    zustand_[1] += bb;
    zustand_[2] += c;
    zustand_[3] += d;
    zustand_[4] += e;
}

void Sha1::Hinzufuegen(const void* daten, size_t laenge) {
    const auto* p = static_cast<const unsigned char*>(daten);
    laenge_ += laenge;
    while (laenge > 0) {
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

std::array<uint8_t, 20> Sha1::Ergebnis() {
    // Taken before the padding, because Hinzufuegen counts the padding bytes into laenge_ too.
    const uint64_t bits = laenge_ * 8;
    const unsigned char eins = 0x80;
    Hinzufuegen(&eins, 1);
    // Zeros up to offset 56 leave exactly 8 bytes for the length. After 60 message bytes, 0x80 and
    // three zeros complete that block and 56 more zeros start the next.
    const unsigned char null = 0;
    while (gepuffert_ != 56) Hinzufuegen(&null, 1);
    unsigned char laengeBytes[8];
    for (int i = 0; i < 8; ++i) laengeBytes[i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
    Hinzufuegen(laengeBytes, 8);
    std::array<uint8_t, 20> ergebnis{};
    for (int i = 0; i < 20; ++i) ergebnis[i] = static_cast<uint8_t>(zustand_[i / 4] >> (24 - 8 * (i % 4)));
    return ergebnis;
}

std::array<uint8_t, 20> Sha1Pruefsumme(std::string_view bytes) {
    Sha1 s;
    s.Hinzufuegen(bytes.data(), bytes.size());
    return s.Ergebnis();
}

}  // namespace tx::common
