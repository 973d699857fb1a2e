// A container that scrolls its children: its scroll ranges follow the children's extent.
#pragma once

#include <windows.h>

#include <vector>

namespace tx::ui {

// Sets the scroll ranges from where the children reach (call after placing or showing them).
void UpdateScrollBox(HWND box);
// The same with the box's children given (all of them, as their maker keeps them): walking the
// children one by one asks the window server once per child under Wine.
void UpdateScrollBox(HWND box, const std::vector<HWND>& children);
// Scrolled back to where the children begin (a box shown anew).
void ScrollBoxAnfang(HWND box);
// Scroll bars, the wheel and resizing of a scroll box; true when handled.
bool ScrollBoxMessage(HWND box, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);

}  // namespace tx::ui
