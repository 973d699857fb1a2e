#include "ui/layout.h"

#include <algorithm>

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

void AlignWithin(const Bounds& area, Aligned* controls, int count) {
    int left = area.x, top = area.y, right = area.x + area.w, bottom = area.y + area.h;
    const auto breit = [&] { return std::max(0, right - left); };
    const auto hoch = [&] { return std::max(0, bottom - top); };
    for (Align a : {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client}) {
        for (int i = 0; i < count; ++i) {
            Aligned& c = controls[i];
            if (c.align != a) continue;
            Bounds& b = c.bounds;
            switch (a) {
                case Align::Top:
                    b = {left, top, breit(), b.h};
                    top += b.h;
                    break;
                case Align::Bottom:
                    b = {left, bottom - b.h, breit(), b.h};
                    bottom -= b.h;
                    break;
                case Align::Left:
                    b = {left, top, b.w, hoch()};
                    left += b.w;
                    break;
                case Align::Right:
                    b = {right - b.w, top, b.w, hoch()};
                    right -= b.w;
                    break;
                case Align::Client: b = {left, top, breit(), hoch()}; break;
                case Align::None: break;
            }
        }
    }
}

Bounds SnappedTo(const Bounds& window, const Bounds& area, int distance) {
    // One direction: the window's start and length on the area's. Past an edge counts as near it for a
    // window that fits; one larger than the area snaps only within the distance.
    const auto achse = [distance](int start, int laenge, int anfang, int ausdehnung) {
        const int ende = anfang + ausdehnung;
        const bool passt = laenge <= ausdehnung;
        if (start - anfang <= distance && (passt || anfang - start <= distance)) return anfang;
        if (ende - (start + laenge) <= distance && (passt || start + laenge - ende <= distance)) return ende - laenge;
        return start;
    };
    Bounds b = window;
    b.x = achse(b.x, b.w, area.x, area.w);
    b.y = achse(b.y, b.h, area.y, area.h);
    return b;
}

}  // namespace tx::ui

namespace tx::ui {

int SplitterPosition(int wanted, int barWidth, int extent, int minBefore, int minAfter) {
    const int highest = extent - barWidth - minAfter;
    int p = wanted < highest ? wanted : highest;
    if (p < minBefore) p = minBefore;
    return p;
}

}  // namespace tx::ui
