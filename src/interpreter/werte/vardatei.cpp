/*
 * Joins a picture and a text block into one byte sequence and takes it apart again. The picture's
 * size, stored in the last four bytes, is the only mark of where the text begins.
 */
#include "interpreter/werte/vardatei.h"

namespace tx::interpreter {

std::vector<uint8_t> VarDateiZusammensetzen(const std::vector<uint8_t>& bild, const std::vector<uint8_t>& text) {
    std::vector<uint8_t> d;
    d.reserve(bild.size() + text.size() + 4);
    d.insert(d.end(), bild.begin(), bild.end());
    d.insert(d.end(), text.begin(), text.end());
    const auto n = static_cast<uint32_t>(bild.size());
    // Lowest byte first: a picture of 300 bytes ends the file with 2C 01 00 00.
    for (int i = 0; i < 4; ++i) d.push_back(static_cast<uint8_t>(n >> (8 * i)));
    return d;
}

std::optional<VarDateiTeile> VarDateiZerlegen(const std::vector<uint8_t>& d) {
    if (d.size() < 4) return std::nullopt;
    const size_t ende = d.size() - 4;
    const uint32_t n = static_cast<uint32_t>(d[ende]) | (static_cast<uint32_t>(d[ende + 1]) << 8) |
                       (static_cast<uint32_t>(d[ende + 2]) << 16) | (static_cast<uint32_t>(d[ende + 3]) << 24);
    // An offset equal to ende is valid and means an empty text block.
    if (n > ende) return std::nullopt;
    VarDateiTeile t;
    t.bild.assign(d.begin(), d.begin() + n);
    t.text.assign(d.begin() + n, d.begin() + static_cast<long>(ende));
    return t;
}

}  // namespace tx::interpreter
