/*
 * Converts points and sizes between view, CSS and screen by a factor taken from the limited zoom.
 * The limit also keeps the divisions valid: a zoom of 0 counts as 10.
 */
#include "webmodule/engine/koordinaten.h"

#include <algorithm>
#include <cmath>

namespace tx::webmodule {

int ZoomBegrenzt(int zoom) { return std::clamp(zoom, kKleinsterZoom, kGroessterZoom); }

Punkt AnsichtZuCss(Punkt a, int zoom) {
    const double f = 100.0 / ZoomBegrenzt(zoom);
    return {a.x * f, a.y * f};
}

Punkt CssZuAnsicht(Punkt c, int zoom) {
    const double f = ZoomBegrenzt(zoom) / 100.0;
    return {c.x * f, c.y * f};
}

Geraetemasse GeraetemasseFuer(int b, int h, int zoom) {
    const int z = ZoomBegrenzt(zoom);
    Geraetemasse m;
    // Multiplied in 64 bits against overflow and cut down: 1000 at zoom 150 gives 666. Negative
    // sizes count as 0, and the result is at least 1.
    m.breite = std::max(1, static_cast<int>(int64_t{std::max(b, 0)} * 100 / z));
    m.hoehe = std::max(1, static_cast<int>(int64_t{std::max(h, 0)} * 100 / z));
    m.skalierung = z / 100.0;
    return m;
}

BildschirmPunkt SeiteZuBildschirm(Punkt d, Punkt versatz, bool mitFrames, int ansichtX, int ansichtY, int zoom) {
    Punkt c = d;
    if (mitFrames) {
        c.x += versatz.x;
        c.y += versatz.y;
    }
    const Punkt a = CssZuAnsicht(c, zoom);
    // Rounded only after scaling, so the fractions of point and offset add up first.
    return {ansichtX + static_cast<int>(std::lround(a.x)), ansichtY + static_cast<int>(std::lround(a.y))};
}

}  // namespace tx::webmodule
