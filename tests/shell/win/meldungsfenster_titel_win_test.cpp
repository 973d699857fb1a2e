// The caption buttons of a designed message window in the program: they react to the left-button
// press the input hook saw, as the program's other windows do.
#include <windows.h>

#include <gtest/gtest.h>

#include "designer/makromeldung_win.h"
#include "interpreter/kern/makrothread.h"
#include "shell/basis/gedrueckte_tasten.h"
#include "shell/start/shell_platform_win.h"

namespace tx::shell {

namespace {

// A screen point of the window where the system's hit test gives `ziel`.
bool PunktSuchen(HWND h, LRESULT ziel, POINT& p) {
    RECT r;
    GetWindowRect(h, &r);
    for (LONG y = r.top; y < r.top + 40; ++y)
        for (LONG x = r.right - 1; x > r.left; --x)
            if (DefWindowProcW(h, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == ziel) {
                p = {x, y};
                return true;
            }
    return false;
}

TEST(MeldungsfensterTitel, CaptionButtonsReactToTheHooksPressOnly) {
    ShellPlatform plattform;
    interpreter::TMakroDaten daten;
    HWND h = reinterpret_cast<HWND>(plattform.MeldungsfensterErstellen(daten, -1, 0));
    ASSERT_NE(h, nullptr);
    designer::TformMakroMeldung* form = designer::MakroMeldungVon(h);
    ASSERT_NE(form, nullptr);
    ShowWindow(h, SW_SHOWNOACTIVATE);

    POINT schliessen{}, minimieren{};
    ASSERT_TRUE(PunktSuchen(h, HTCLOSE, schliessen));
    ASSERT_TRUE(PunktSuchen(h, HTMINBUTTON, minimieren));
    // Without the hook's press the buttons are no buttons, and nothing happens.
    TasteMerken(1, false);
    EXPECT_EQ(SendMessageW(h, WM_NCHITTEST, 0, MAKELPARAM(schliessen.x, schliessen.y)), HTNOWHERE);
    EXPECT_TRUE(IsWindowVisible(h));
    // With it, minimise minimises and close hides; the window stays.
    TasteMerken(1, true);
    SendMessageW(h, WM_NCHITTEST, 0, MAKELPARAM(minimieren.x, minimieren.y));
    EXPECT_TRUE(IsIconic(h));
    ShowWindow(h, SW_SHOWNOACTIVATE);
    ShowWindow(h, SW_RESTORE);
    ASSERT_TRUE(PunktSuchen(h, HTCLOSE, schliessen));
    TasteMerken(1, true);
    SendMessageW(h, WM_NCHITTEST, 0, MAKELPARAM(schliessen.x, schliessen.y));
    EXPECT_FALSE(IsWindowVisible(h));
    EXPECT_TRUE(IsWindow(h)) << "closing only hides";
    delete form;
}

}  // namespace

}  // namespace tx::shell
