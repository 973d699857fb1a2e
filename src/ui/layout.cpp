#include "ui/layout.h"

namespace tx::ui {

namespace {

// One axis: position and size for a control at (pos, size) in a parent that
// went from `designed` to `now`.
void Axis(int pos, int size, bool nearEdge, bool farEdge, int designed, int now, int& outPos, int& outSize) {
    const int delta = now - designed;
    outPos = pos;
    outSize = size;
    if (nearEdge && farEdge) {
        outSize = size + delta;
    } else if (farEdge) {
        outPos = pos + delta;
    } else if (!nearEdge) {
        // Neither edge: keep the centre at the same share of the parent.
        if (designed > 0) {
            long long centre2 = 2LL * pos + size;  // twice the centre, to stay in integers
            long long moved = centre2 * now / designed;
            outPos = static_cast<int>((moved - size) / 2);
        }
    }
    if (outSize < 0) outSize = 0;
}

}  // namespace

Bounds Anchored(const Bounds& d, unsigned anchors, int designedW, int designedH, int w, int h) {
    Bounds b;
    Axis(d.x, d.w, anchors & AnchorLeft, anchors & AnchorRight, designedW, w, b.x, b.w);
    Axis(d.y, d.h, anchors & AnchorTop, anchors & AnchorBottom, designedH, h, b.y, b.h);
    return b;
}

Bounds CentredOver(const Bounds& reference, int w, int h) {
    // C++ integer division truncates toward zero, as the placement rule asks.
    return {reference.x + (reference.w - w) / 2, reference.y + (reference.h - h) / 2, w, h};
}

}  // namespace tx::ui
