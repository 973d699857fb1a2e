#include "common/neuzeichnen_win.h"

namespace tx::common {

namespace {

BOOL CALLBACK KindUngueltig(HWND kind, LPARAM) {
    InvalidateRect(kind, nullptr, TRUE);
    return TRUE;
}

}  // namespace

void SteuerelementeNeuZeichnen(HWND fenster) {
    if (fenster == nullptr || !IsWindow(fenster)) return;
    InvalidateRect(fenster, nullptr, TRUE);
    // EnumChildWindows visits the children of the children as well.
    EnumChildWindows(fenster, KindUngueltig, 0);
}

}  // namespace tx::common
