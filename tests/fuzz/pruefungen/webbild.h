#pragma once
// A screencast frame as the web module's decoding thread gets it: a frame is decoded only when it fits
// the view it was asked for, and then into exactly its pixels.

#include "fuzz/pruefungen/pruefung.h"
#include "webmodule/engine/bildpost.h"

namespace tx::fuzz {

inline constexpr int kAnsichtBreite = 1024, kAnsichtHoehe = 768;

inline std::string WebBildPruefen(std::string_view bytes) {
    const auto* d = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const auto bild = webmodule::JpegZuBgrx(d, bytes.size(), kAnsichtBreite, kAnsichtHoehe);
    if (!bild) return {};
    if (bild->breite <= 0 || bild->hoehe <= 0 || bild->breite > kAnsichtBreite || bild->hoehe > kAnsichtHoehe)
        return "frame of " + std::to_string(bild->breite) + " x " + std::to_string(bild->hoehe) + " decoded";
    if (bild->pixel.size() != std::size_t(bild->breite) * std::size_t(bild->hoehe)) return "pixel count";
    return {};
}

}  // namespace tx::fuzz
