#pragma once
// SHA-1 digests (RFC 3174), beside MD5; the WebSocket handshake needs them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tx::common {

class Sha1 {
public:
    Sha1();
    void Hinzufuegen(const void* daten, size_t laenge);
    // Finishes the digest; the object must not be fed afterwards.
    std::array<uint8_t, 20> Ergebnis();

private:
    void Block(const unsigned char* block);
    uint32_t zustand_[5];
    uint64_t laenge_ = 0;  // bytes fed so far
    unsigned char puffer_[64];
    size_t gepuffert_ = 0;
};

std::array<uint8_t, 20> Sha1Pruefsumme(std::string_view bytes);

}  // namespace tx::common
