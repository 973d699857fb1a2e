/*
 * Checks that one call marks a window, its child and its grandchild for repainting.
 */
#include "common/neuzeichnen_win.h"

#include <gtest/gtest.h>

namespace tx::common {

namespace {

TEST(SteuerelementeNeuZeichnen, InvalidatesTheWindowAndEveryWindowBelowIt) {
    const HINSTANCE instanz = GetModuleHandleW(nullptr);
    HWND oben = CreateWindowW(L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr,
                              instanz, nullptr);
    ASSERT_NE(oben, nullptr);
    HWND kind = CreateWindowW(L"STATIC", L"k", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, oben, nullptr, instanz, nullptr);
    HWND enkel = CreateWindowW(L"STATIC", L"e", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, kind, nullptr, instanz, nullptr);
    ASSERT_NE(enkel, nullptr);
    for (HWND h : {oben, kind, enkel}) {
        // A newly shown window may already have an update region; unless it is emptied first, the
        // check after the call could pass without the call having done anything.
        ValidateRect(h, nullptr);
        EXPECT_FALSE(GetUpdateRect(h, nullptr, FALSE));
    }
    SteuerelementeNeuZeichnen(oben);
    for (HWND h : {oben, kind, enkel}) EXPECT_TRUE(GetUpdateRect(h, nullptr, FALSE));
    // Destroys kind and enkel too, since child windows go with their parent.
    DestroyWindow(oben);
    SteuerelementeNeuZeichnen(oben);  // a window that no longer exists is passed over
}

}  // namespace

}  // namespace tx::common
