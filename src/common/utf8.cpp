/*
 * Converts between UTF-8 bytes and wide text, replacing what is malformed with U+FFFD instead of
 * failing. Decoding picks a sequence length from the lead byte, checks the continuation bytes and
 * then the resulting value. Encoding joins surrogate pairs and passes each code point to
 * Utf8Zeichen, which also replaces invalid ones.
 */
#include "common/utf8.h"

#include <cstddef>
#include <cstdint>

namespace tx::common {

std::wstring Utf8Dekodieren(std::string_view bytes) {
    std::wstring text;
    // Enough for any input, since no sequence yields more wide characters than it has bytes: four
    // bytes give two.
    text.reserve(bytes.size());
    size_t i = 0;
    const size_t n = bytes.size();
    // The bounds test comes first, so a sequence cut off at the end counts as malformed and is not
    // read past the end.
    auto fortsetzung = [&](size_t k) { return k < n && (static_cast<unsigned char>(bytes[k]) & 0xC0) == 0x80; };
    while (i < n) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            // Runs of ASCII, most of any text, go over as they stand.
            size_t ende = i + 1;
            while (ende < n && static_cast<unsigned char>(bytes[ende]) < 0x80) ++ende;
            text.append(bytes.begin() + static_cast<std::ptrdiff_t>(i), bytes.begin() + static_cast<std::ptrdiff_t>(ende));
            i = ende;
            continue;
        }
        // These defaults stand when no branch below matches: one U+FFFD, and decoding resumes at
        // the very next byte. E2 41 thus gives U+FFFD and then "A".
        unsigned long cp = 0xFFFD;
        size_t laenge = 1;
        // C0 and C1 are left out because they could only encode values below 0x80, which need a
        // single byte.
        if (c >= 0xC2 && c <= 0xDF && fortsetzung(i + 1)) {
            cp = ((c & 0x1Ful) << 6) | (static_cast<unsigned char>(bytes[i + 1]) & 0x3F);
            laenge = 2;
        } else if (c >= 0xE0 && c <= 0xEF && fortsetzung(i + 1) && fortsetzung(i + 2)) {
            // E2 82 AC gives 0x2000 | 0x80 | 0x2C = U+20AC.
            cp = ((c & 0x0Ful) << 12) | ((static_cast<unsigned char>(bytes[i + 1]) & 0x3Ful) << 6) |
                 (static_cast<unsigned char>(bytes[i + 2]) & 0x3F);
            laenge = 3;
            // Overlong forms and encoded surrogates are well-formed by their bits alone, so the
            // value decides. ED A0 80 gives D800 and becomes one U+FFFD for all three bytes.
            if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        } else if (c >= 0xF0 && c <= 0xF4 && fortsetzung(i + 1) && fortsetzung(i + 2) && fortsetzung(i + 3)) {
            cp = ((c & 0x07ul) << 18) | ((static_cast<unsigned char>(bytes[i + 1]) & 0x3Ful) << 12) |
                 ((static_cast<unsigned char>(bytes[i + 2]) & 0x3Ful) << 6) |
                 (static_cast<unsigned char>(bytes[i + 3]) & 0x3F);
            laenge = 4;
            // F4 90 80 80 gives 0x110000, just past the last code point, and is replaced.
            if (cp < 0x10000 || cp > 0x10FFFF) cp = 0xFFFD;
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, which splits into D83D and DE00.
            cp -= 0x10000;
            text.push_back(static_cast<wchar_t>(0xD800 + (cp >> 10)));
            text.push_back(static_cast<wchar_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            text.push_back(static_cast<wchar_t>(cp));
        }
        i += laenge;
    }
    return text;
}

std::string Utf8Zeichen(uint32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
    std::string s;
    if (c < 0x80) {
        s.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // U+00E9 becomes C3 A9.
        s.push_back(static_cast<char>(0xC0 | (c >> 6)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        s.push_back(static_cast<char>(0xE0 | (c >> 12)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xF0 | (c >> 18)));
        s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return s;
}

std::string Utf8Kodieren(std::wstring_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned long c = static_cast<unsigned long>(text[i]) & 0x1FFFFF;
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) {
            const auto tief = static_cast<unsigned long>(text[i + 1]);
            if (tief >= 0xDC00 && tief <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The extra increment below
                // skips the low half; an unpaired surrogate stays as it is and is replaced in
                // Utf8Zeichen.
                c = 0x10000 + ((c - 0xD800) << 10) + (tief - 0xDC00);
                ++i;
            }
        }
        utf8 += Utf8Zeichen(static_cast<uint32_t>(c));
    }
    return utf8;
}

}  // namespace tx::common
