/*
 * Turns plain numbers into window positions, colour rectangles, transparency settings and close
 * time-outs, without calling the window manager. The functions share no state and may be called in
 * any order. Sums for positions and products for time-outs are formed in 64 bits and only then
 * brought back to 32.
 */
#include "interpreter/fenster/fenster_geometrie.h"

#include <algorithm>
#include <limits>

namespace tx::interpreter {

namespace {
// Integer division rounding toward zero, as the centring asks for (C++ division already does).
std::int32_t Mitte(std::int32_t start, std::int32_t bezugGroesse, std::int32_t groesse, std::int32_t grenze) {
    // Half the size difference is added to the reference's start: start 100, reference 800 and
    // window 300 give 100 + 250 = 350. A window larger than the reference makes the half negative,
    // so 100 with 300 and 800 gives -150, which becomes 0.
    const std::int64_t v = std::int64_t{start} + (std::int64_t{bezugGroesse} - groesse) / 2;
    if (v < 0) return 0;
    if (v + groesse > grenze) return grenze - groesse;
    return static_cast<std::int32_t>(v);
}
}  // namespace

Punkt ZentriertePosition(const Rechteck& fenster, const Rechteck& bezug, std::int32_t bildschirmBreite,
                         std::int32_t bildschirmHoehe) {
    return {Mitte(bezug.links, bezug.Breite(), fenster.Breite(), bildschirmBreite),
            Mitte(bezug.oben, bezug.Hoehe(), fenster.Hoehe(), bildschirmHoehe)};
}

Punkt VerschiebeZiel(std::int32_t x, std::int32_t y, const Rechteck& bezugAussen, bool istKind,
                     Punkt parentClientUrsprung) {
    // In 64 bits and held to the 32-bit range: a position far off the screen
    // stays far off instead of wrapping around.
    const auto begrenzt = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max()));
    };
    std::int64_t px = std::int64_t{bezugAussen.links} + x, py = std::int64_t{bezugAussen.oben} + y;
    // With the reference's left edge at 100 and x = 20 the screen position is 120; a child whose
    // parent's client area starts at 108 needs 12 instead.
    if (istKind) {
        px -= parentClientUrsprung.x;
        py -= parentClientUrsprung.y;
    }
    return {begrenzt(px), begrenzt(py)};
}

std::vector<Rechteck> FarbLaeufe(const std::uint8_t* zeilen, std::int32_t breite, std::int32_t hoehe,
                                 std::int32_t schrittweite, std::uint32_t farbe) {
    std::vector<Rechteck> laeufe;
    // A row shorter than three bytes per pixel would let the last columns read into the next row.
    // Longer, padded rows are fine, since each row is reached through schrittweite.
    if (!zeilen || breite <= 0 || hoehe <= 0 || schrittweite < breite * 3) return laeufe;
    const std::uint8_t r = farbe & 0xFF, g = (farbe >> 8) & 0xFF, b = (farbe >> 16) & 0xFF;
    for (std::int32_t y = 0; y < hoehe; ++y) {
        const std::uint8_t* z = zeilen + static_cast<std::ptrdiff_t>(y) * schrittweite;
        std::int32_t x = 0;
        while (x < breite) {
            auto passt = [&](std::int32_t i) { return z[i * 3] == b && z[i * 3 + 1] == g && z[i * 3 + 2] == r; };
            if (!passt(x)) {
                ++x;
                continue;
            }
            const std::int32_t a = x;
            while (x < breite && passt(x)) ++x;
            // The right and bottom edges are exclusive: matching columns 2 to 4 in row 7 give {2,
            // 7, 5, 8}, which is 3 wide and 1 high.
            laeufe.push_back({a, y, x, y + 1});
        }
    }
    return laeufe;
}

Transparenz TransparenzBerechnen(std::int32_t menge, bool alphaFlag, bool farbschluessel) {
    if (menge > 255) menge = 255;
    // Must come before layered is worked out: a negative amount then leaves the window layered
    // only for a colour key. Amount 55 gives alpha 200, 300 gives 0 and -1 gives 255.
    if (menge < 0) {
        menge = 0;
        alphaFlag = false;
    }
    Transparenz t;
    t.layered = alphaFlag || farbschluessel;
    t.alpha = static_cast<std::uint8_t>(255 - menge);
    t.alphaFlag = alphaFlag;
    t.farbschluessel = farbschluessel;
    return t;
}

std::int32_t SchliessenTimeOut(std::int32_t wert, std::wstring_view einheitGross) {
    std::int64_t faktor = 1;
    if (einheitGross == L"STUNDEN")
        faktor = 3600000;
    else if (einheitGross == L"MINUTEN")
        faktor = 60000;
    else if (einheitGross == L"SEKUNDEN")
        faktor = 1000;
    // 1000 hours make 3600000000, more than 2147483647, and so become that limit.
    const std::int64_t ms = std::int64_t{wert} * faktor;
    // A product beyond 32 bits is held at the limit rather than wrapping into a short or negative wait.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(ms, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace tx::interpreter
