#pragma once
// View pixels, CSS pixels and screen points. The view shows the page at its zoom: one CSS pixel is
// zoom / 100 view pixels.

#include <cstdint>

namespace tx::webmodule {

struct Punkt {
    double x = 0, y = 0;
};

inline constexpr int kKleinsterZoom = 10, kGroessterZoom = 1000;
int ZoomBegrenzt(int zoom);

Punkt AnsichtZuCss(Punkt ansicht, int zoom);
Punkt CssZuAnsicht(Punkt css, int zoom);

// The page's layout viewport for a view of this size: width and height × 100 / zoom, and the
// device scale zoom / 100 that makes the browser draw it at the view's size.
struct Geraetemasse {
    int breite = 0, hoehe = 0;
    double skalierung = 1;
};
Geraetemasse GeraetemasseFuer(int ansichtBreite, int ansichtHoehe, int zoom);

// A point of a document (CSS pixels of its own viewport) on the screen: the view's client origin on the
// screen, plus the document's offset within the top viewport when `mitFrames`, scaled by the zoom.
struct BildschirmPunkt {
    int x = 0, y = 0;
};
BildschirmPunkt SeiteZuBildschirm(Punkt dokument, Punkt frameVersatz, bool mitFrames, int ansichtX, int ansichtY,
                                  int zoom);

}  // namespace tx::webmodule
