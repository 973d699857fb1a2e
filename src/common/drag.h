// Dragging one control's content onto another window, as the memo control and the command palette
// do it: the source starts a drag once the pointer has moved a few pixels from the press; the
// window under the pointer is asked whether it accepts, and receives the drop on release. Esc or a
// lost mouse capture cancel. The Win32 half is drag_win.h.
#pragma once

#include <cstdlib>

namespace tx::common {

// What is being dragged; targets compare it with the controls they know.
class DragSource {
public:
    virtual ~DragSource() = default;
};

// A window that takes drops. Points are in the target's client coordinates.
class DragTarget {
public:
    virtual ~DragTarget() = default;
    virtual void DragOver(DragSource* source, int x, int y, bool& accept) = 0;
    virtual void DragDrop(DragSource* source, int x, int y) = 0;
};

// How a drag ended: dropped on a target that accepted it, cancelled (Esc, capture lost, released
// over no accepting target), or never started because the button came up before the pointer moved
// far enough.
enum class DragErgebnis { Abgelegt, Abgebrochen, NichtBegonnen };

// A press becomes a drag when the pointer has moved `schwelle` pixels or more along either axis.
inline bool DragSchwelleErreicht(int x0, int y0, int x, int y, int schwelle) {
    return std::abs(x - x0) >= schwelle || std::abs(y - y0) >= schwelle;
}

}  // namespace tx::common
