// A container that scrolls its children: its scroll ranges follow the children's extent.
#pragma once

#include <windows.h>

namespace tx::ui {

// Sets the scroll ranges from where the children reach (call after placing or showing them).
void UpdateScrollBox(HWND box);
// Scroll bars, the wheel and resizing of a scroll box; true when handled.
bool ScrollBoxMessage(HWND box, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);

}  // namespace tx::ui
