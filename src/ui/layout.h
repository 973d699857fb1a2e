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

}  // namespace tx::ui
