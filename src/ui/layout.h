// Placement of controls that follow the edges of their parent.
#pragma once

namespace tx::ui {

struct Bounds {
    int x = 0, y = 0, w = 0, h = 0;
};

// Edges a control keeps its distance to when its parent is resized.
enum Anchor : unsigned {
    AnchorLeft = 1,
    AnchorTop = 2,
    AnchorRight = 4,
    AnchorBottom = 8,
    AnchorTopLeft = AnchorLeft | AnchorTop,
    AnchorTopRight = AnchorRight | AnchorTop,
    AnchorBottomLeft = AnchorLeft | AnchorBottom,
    AnchorBottomRight = AnchorRight | AnchorBottom,
    AnchorAll = AnchorLeft | AnchorTop | AnchorRight | AnchorBottom,
};

// The bounds of a control designed at `designed` inside a parent of designed
// client size (designedW, designedH), once the parent measures (w, h). A
// control anchored to both opposite edges stretches; to neither, it keeps its
// centre proportionally. Sizes never go below zero.
Bounds Anchored(const Bounds& designed, unsigned anchors, int designedW, int designedH, int w, int h);

// The bounds of a window of size (w, h) centred over `reference`; the divisions round toward zero.
Bounds CentredOver(const Bounds& reference, int w, int h);

// Where a control sits in its parent's client area.
enum class Align { None, Top, Bottom, Left, Right, Client };

struct Aligned {
    Align align = Align::None;
    Bounds bounds;
};

// Lays out the aligned controls inside `area` (the parent's client area less its bevels), in the order
// top, bottom, left, right, client; within one alignment in list order. A top or bottom control keeps
// its height and takes the width left; a left or right one keeps its width and takes the height left;
// a client control takes what is left. Controls without alignment keep their bounds.
void AlignWithin(const Bounds& area, Aligned* controls, int count);

// A window moved to `window` snaps to the edges of `area` it comes within `distance` pixels of, and,
// where it fits into the area, to an edge it was moved past: however far one step of a drag takes it
// (a move loop may add each step to the rectangle snapped before), it stays on the area.
Bounds SnappedTo(const Bounds& window, const Bounds& area, int distance);

}  // namespace tx::ui

namespace tx::ui {

// Where a splitter bar of `barWidth` goes when dragged to `wanted` within a parent `extent` wide (or
// high): at least `minBefore` from the start and `minAfter` from the end; when both cannot be kept,
// the part before wins.
int SplitterPosition(int wanted, int barWidth, int extent, int minBefore, int minAfter);

}  // namespace tx::ui
