#pragma once
// MD5 digests (RFC 1321) as 32 lower-case hexadecimal digits.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tx::common {

class Md5 {
public:
    Md5();
    void Hinzufuegen(const void* daten, size_t laenge);
    // Finishes the digest; the object must not be fed afterwards.
    std::wstring HexErgebnis();

private:
    void Block(const unsigned char* block);
    uint32_t zustand_[4];
    uint64_t laenge_ = 0;  // bytes fed so far
    unsigned char puffer_[64];
    size_t gepuffert_ = 0;
};

// The digest of the text's Windows-1252 bytes (characters the code page lacks count as "?").
std::wstring MD5TextPruefsumme(std::wstring_view text);

// The digest of a file's bytes, read in pieces; nullopt when the file cannot be read.
std::optional<std::wstring> MD5DateiPruefsumme(const std::wstring& pfad);

// With `istDatei` the text names a file; a file that cannot be read gives the digest of empty
// input. Callers that must tell an unreadable file from an empty one use MD5DateiPruefsumme.
std::wstring MD5Pruefsumme(std::wstring_view text, bool istDatei);

}  // namespace tx::common
