// The whole-variable file: the picture file, the text block, and the offset of the text block as
// a 32-bit little-endian number at the very end.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tx::interpreter {

std::vector<uint8_t> VarDateiZusammensetzen(const std::vector<uint8_t>& bild, const std::vector<uint8_t>& text);

struct VarDateiTeile {
    std::vector<uint8_t> bild;
    std::vector<uint8_t> text;
};

// Nothing when the file is shorter than its offset field or the stored offset points outside it.
std::optional<VarDateiTeile> VarDateiZerlegen(const std::vector<uint8_t>& datei);

}  // namespace tx::interpreter
