#pragma once
// Pure geometry of the window routines: centring, moving by parent-relative coordinates, the runs of a
// colour that a window shape leaves out, transparency amounts and close time-outs.

#include <cstdint>
#include <string_view>
#include <vector>

namespace tx::interpreter {

struct Rechteck {
    std::int32_t links = 0, oben = 0, rechts = 0, unten = 0;
    std::int32_t Breite() const { return rechts - links; }
    std::int32_t Hoehe() const { return unten - oben; }
    bool operator==(const Rechteck&) const = default;
};

struct Punkt {
    std::int32_t x = 0, y = 0;
    bool operator==(const Punkt&) const = default;
};

// The screen position that centres a window of the outer rectangle fenster over the reference rectangle,
// kept on a primary screen of the given size (left and top edges never below 0).
Punkt ZentriertePosition(const Rechteck& fenster, const Rechteck& bezug, std::int32_t bildschirmBreite,
                         std::int32_t bildschirmHoehe);

// Where a window must be moved when a macro gives its X and Y relative to the outer rectangle of its
// parent or owner (the way they are read), as the position that moving the window expects: client
// coordinates of the parent for a child window (the parent's client origin in screen coordinates is
// given), screen coordinates for a top-level window.
Punkt VerschiebeZiel(std::int32_t x, std::int32_t y, const Rechteck& bezugAussen, bool istKind,
                     Punkt parentClientUrsprung);

// The rectangles (one pixel high) that the colour takes up in a 24-bit bitmap: every run of pixels whose
// blue, green and red bytes equal the colour's third, second and low byte, from its first column up to
// the first other pixel or the bitmap's width. zeilen points at the first byte of the top row; a row is
// schrittweite bytes long.
std::vector<Rechteck> FarbLaeufe(const std::uint8_t* zeilen, std::int32_t breite, std::int32_t hoehe,
                                 std::int32_t schrittweite, std::uint32_t farbe);

// Layered-window settings for a transparency request: the amount (0 opaque .. 255 invisible) brought into
// range; a negative amount also clears the alpha flag.
struct Transparenz {
    bool layered = false;
    std::uint8_t alpha = 255;
    bool alphaFlag = false;
    bool farbschluessel = false;
};
Transparenz TransparenzBerechnen(std::int32_t menge, bool alphaFlag, bool farbschluessel);

// The time-out of Fenster_Schließen in milliseconds: the number times 3600000 ("STUNDEN"), 60000
// ("MINUTEN"), 1000 ("SEKUNDEN") or 1 (any other unit, upper-cased by the caller), held within 32 bits.
std::int32_t SchliessenTimeOut(std::int32_t wert, std::wstring_view einheitGross);

}  // namespace tx::interpreter
