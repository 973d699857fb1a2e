/*
 * Converts between Windows-1252 bytes and wide characters, using one small table for 0x80 to 0x9F
 * and equal values elsewhere. Decoding expands it to 256 entries, while encoding searches it
 * backwards. Decoded bytes therefore encode back unchanged.
 */
#include "common/cp1252.h"

#include <array>

namespace tx::common {

namespace {

// 0x80 ... 0x9F; the unassigned bytes stand for themselves.
constexpr char16_t kOberesC1[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

}  // namespace

wchar_t Cp1252Zeichen(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return static_cast<wchar_t>(kOberesC1[byte - 0x80]);
    return static_cast<wchar_t>(byte);
}

int Cp1252Byte(wchar_t zeichen) {
    const auto c = static_cast<unsigned long>(zeichen);
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    // U+20AC is found at index 0 and gives 0x80; U+0080 itself is not in the table and gives -1.
    for (int i = 0; i < 32; ++i) {
        if (kOberesC1[i] == c) return 0x80 + i;
    }
    return -1;
}

void Cp1252DecodeAppend(std::string_view bytes, std::wstring& text) {
    // A whole macro file passes through here before its first line runs: one
    // table look-up per byte into a buffer grown once.
    static const auto tabelle = [] {
        std::array<wchar_t, 256> t{};
        for (int b = 0; b < 256; ++b) t[static_cast<size_t>(b)] = Cp1252Zeichen(static_cast<unsigned char>(b));
        return t;
    }();
    const size_t alt = text.size();
    text.resize(alt + bytes.size());
    // Taken only after the resize, which may move the buffer; alt keeps the existing text in
    // front.
    wchar_t* ziel = text.data() + alt;
    // Read as unsigned, since a signed char from 0x80 up would be a negative index.
    const auto* quelle = reinterpret_cast<const unsigned char*>(bytes.data());
    for (size_t i = 0, n = bytes.size(); i < n; ++i) ziel[i] = tabelle[quelle[i]];
}

std::wstring Cp1252Decode(std::string_view bytes) {
    std::wstring text;
    Cp1252DecodeAppend(bytes, text);
    return text;
}

std::string Cp1252Encode(std::wstring_view text, char ersatz) {
    std::string bytes;
    bytes.reserve(text.size());
    for (wchar_t c : text) {
        const int b = Cp1252Byte(c);
        // Where wchar_t has 16 bits, a surrogate pair becomes two replacement characters.
        bytes.push_back(b < 0 ? ersatz : static_cast<char>(b));
    }
    return bytes;
}

}  // namespace tx::common
