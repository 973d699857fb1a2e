/*
 * Drives a real control window inside a host window with mouse messages and checks the model, the
 * callbacks and the painted pixels afterwards. The fixture gives each test a fresh host and a
 * control with one category of two buttons. Tests change the model directly and then call
 * Changed(), or use the control's own selection calls. The host stays hidden except in the pixel
 * test, which has to show it.
 */
#include "ui/category_buttons_win.h"

#include <commctrl.h>
#include <windowsx.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/prozess_win.h"

namespace tx::ui {

namespace {

using tx::test::Pumpen;

class CategoryButtonsWin : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"TxCategoryHost";
        // When several tests run in one process, later calls fail because the class exists
        // already; the result is ignored, as the registered class serves them too.
        RegisterClassW(&wc);
        host_ = CreateWindowExW(0, L"TxCategoryHost", L"host", WS_OVERLAPPEDWINDOW, 0, 0, 300, 400, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
        ASSERT_TRUE(control_.Create(host_, RECT{0, 0, 200, 300}, L"CategoryButtons"));
        int c = control_.Model().AddCategory({L"Tavolex II"});
        control_.Model().AddButton(c, {L"Aufnahme"});
        control_.Model().AddButton(c, {L"Wiedergabe"});
        control_.Changed();
    }
    // Takes the control's window down with the host, while control_ itself still exists.
    void TearDown() override { DestroyWindow(host_); }

    // Takes client coordinates of the control. SendMessageW returns once the message is handled,
    // so press and release arrive in order and the real mouse pointer plays no part.
    void Press(UINT down, UINT up, int x, int y) {
        SendMessageW(control_.Handle(), down, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageW(control_.Handle(), up, 0, MAKELPARAM(x, y));
        Pumpen();
    }

    HWND host_ = nullptr;
    CategoryButtonsControl control_;
};

TEST_F(CategoryButtonsWin, ClickOnAButtonReportsItAndSelectsIt) {
    std::vector<HitResult> clicks;
    control_.On().click = [&](HitResult h) { clicks.push_back(h); };
    // The header covers y 0 to 21 and the first button 22 to 45, so y 51 is five pixels into the
    // second.
    Press(WM_LBUTTONDOWN, WM_LBUTTONUP, 40, 22 + 24 + 5);  // second button
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], (HitResult{0, 1}));
    EXPECT_EQ(control_.Model().Selection(), (HitResult{0, 1}));
    wchar_t name[64] = {};
    GetWindowTextW(control_.Handle(), name, 64);
    EXPECT_STREQ(name, L"CategoryButtons");
}

TEST_F(CategoryButtonsWin, HeaderClickCollapsesUnlessTheOwnerRefuses) {
    Press(WM_LBUTTONDOWN, WM_LBUTTONUP, 40, 5);
    EXPECT_TRUE(control_.Model().CategoryAt(0)->collapsed);
    Press(WM_LBUTTONDOWN, WM_LBUTTONUP, 40, 5);
    EXPECT_FALSE(control_.Model().CategoryAt(0)->collapsed);

    // The callback is given the state the click would lead to: the open category asks with
    // collapse = true, gets false and stays open.
    control_.On().collapseChanging = [](int, bool collapse) { return !collapse; };
    Press(WM_LBUTTONDOWN, WM_LBUTTONUP, 40, 5);
    EXPECT_FALSE(control_.Model().CategoryAt(0)->collapsed);
}

// The owner's window shows the menu: a right-button release over the control is reported first and
// then asks the parent for its context menu, once, at the release's screen point.
TEST_F(CategoryButtonsWin, ARightButtonReleaseReportsItThenAsksTheParentForItsMenu) {
    struct Gefragt {
        std::vector<std::string> folge;
        POINT punkt{};
    } gefragt;
    // A release reported for any other item is logged as "up?" and fails the comparison of the
    // sequence.
    control_.On().mouseUp = [&](HitResult h) { gefragt.folge.push_back(h == HitResult{0, 1} ? "up" : "up?"); };
    // The lambda captures nothing, as a subclass procedure must be a plain function; it reaches
    // gefragt through the reference data.
    SetWindowSubclass(
        host_,
        [](HWND h, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR ref) -> LRESULT {
            if (msg == WM_CONTEXTMENU) {
                auto* g = reinterpret_cast<Gefragt*>(ref);
                g->folge.push_back("menu");
                // These macros keep the sign: screen coordinates can be negative on a monitor left
                // of or above the primary one.
                g->punkt = POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
                return 0;
            }
            return DefSubclassProc(h, msg, wp, lp);
        },
        1, reinterpret_cast<DWORD_PTR>(&gefragt));
    Press(WM_RBUTTONDOWN, WM_RBUTTONUP, 40, 22 + 24 + 5);  // second button
    EXPECT_EQ(gefragt.folge, (std::vector<std::string>{"up", "menu"}));
    POINT erwartet{40, 22 + 24 + 5};
    ClientToScreen(control_.Handle(), &erwartet);
    EXPECT_EQ(gefragt.punkt.x, erwartet.x);
    EXPECT_EQ(gefragt.punkt.y, erwartet.y);
    // The right button selects the item under it as the left one does.
    EXPECT_EQ(control_.Model().Selection(), (HitResult{0, 1}));
}

}  // namespace
}  // namespace tx::ui

namespace tx::ui {
namespace {

TEST_F(CategoryButtonsWin, DraggingAButtonReordersOnlyWhenAllowed) {
    int reorders = 0;
    control_.On().reordered = [&](HitResult, HitResult) { ++reorders; };
    // From y 30 on the first button (22 to 45) to y 55 on the second (46 to 69), with the left
    // button held.
    auto drag = [&] {
        SendMessageW(control_.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 30));
        SendMessageW(control_.Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(40, 55));
        SendMessageW(control_.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(40, 55));
        Pumpen();
    };
    drag();
    EXPECT_EQ(reorders, 0);
    EXPECT_EQ(control_.Model().CategoryAt(0)->buttons[0].caption, L"Aufnahme");

    control_.Style().allowReorder = true;
    drag();
    EXPECT_EQ(reorders, 1);
    EXPECT_EQ(control_.Model().CategoryAt(0)->buttons[1].caption, L"Aufnahme");
    // The dragged button went from index 0 to 1 and the selection went with it.
    EXPECT_EQ(control_.Model().Selection(), (HitResult{0, 1}));
}

// A change of the selection repaints only the buttons whose look changed. What the screen shows after
// each change must be what a repaint of the whole control shows, also when the control is scrolled,
// when the change scrolls it, and when the owner changed the model itself and said so.
TEST_F(CategoryButtonsWin, ASelectionChangeLeavesThePixelsOfAWholeRepaint) {
    // With the second category there are two headers of 22 and seven buttons of 24, at least 212
    // pixels, so a height of 130 forces scrolling.
    SetWindowPos(control_.Handle(), nullptr, 0, 0, 200, 130, SWP_NOZORDER);
    int zweite = control_.Model().AddCategory({L"Zweite"});
    for (const wchar_t* b : {L"Eins", L"Zwei", L"Drei", L"Vier", L"F\u00fcnf"}) control_.Model().AddButton(zweite, {b});
    control_.Changed();
    ShowWindow(host_, SW_SHOWNOACTIVATE);
    UpdateWindow(host_);
    Pumpen();
    // Samples every fourth column of every third row, at most 50 x 44 = 2200 slow GetPixel calls
    // instead of 26000.
    auto bild = [&] {
        RECT r{};
        GetClientRect(control_.Handle(), &r);
        std::vector<COLORREF> pixel;
        HDC dc = GetDC(control_.Handle());
        for (int y = 0; y < r.bottom; y += 3)
            for (int x = 0; x < r.right; x += 4) pixel.push_back(GetPixel(dc, x, y));
        ReleaseDC(control_.Handle(), dc);
        return pixel;
    };
    // Comparing two pictures alone would also pass if neither showed the selection; this looks for
    // the selection colour at the button's left edge, with the scroll position taken into account.
    const auto ausgewaehltGezeigt = [&](HitResult b) {
        RECT client{};
        GetClientRect(control_.Handle(), &client);
        const ItemRect r = control_.Model().ButtonRect(b.category, b.button, client.right, control_.ScrollPos());
        HDC dc = GetDC(control_.Handle());
        const COLORREF c = GetPixel(dc, r.left, r.top + 3);
        ReleaseDC(control_.Handle(), dc);
        return c == control_.Style().selectedColour;
    };
    // Each step starts from the selection and scroll position the one before left, so the order
    // matters: {1, 4} lies below the first view, {1, 3} is its neighbour, {1, -1} is a header.
    const struct {
        HitResult auswahl;  // none: ClearSelection()
        bool selbstImModell;  // the owner changes the model and calls Changed()
    } schritte[] = {{{0, 1}, false}, {{0, 0}, false}, {{1, 4}, false}, {{1, 3}, false}, {{}, false},
                    {{1, -1}, false}, {{1, 2}, true},  {{1, 4}, false}, {{}, false},     {{0, 1}, false}};
    for (const auto& s : schritte) {
        if (s.auswahl.category < 0) {
            control_.ClearSelection();
            EXPECT_EQ(control_.Model().Selection(), HitResult{});
        } else if (s.selbstImModell) {
            control_.Model().Select(s.auswahl.category, s.auswahl.button);
            control_.Changed();
        } else {
            control_.SelectItem(s.auswahl);
        }
        // Paints only what the control itself has invalidated. The picture must be taken before
        // RedrawWindow invalidates everything, or a button left out would go unnoticed.
        UpdateWindow(control_.Handle());
        const std::vector<COLORREF> gezeigt = bild();
        if (s.auswahl.IsButton()) EXPECT_TRUE(ausgewaehltGezeigt(s.auswahl)) << s.auswahl.category << s.auswahl.button;
        RedrawWindow(control_.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_TRUE(gezeigt == bild()) << s.auswahl.category << "/" << s.auswahl.button << " scrolled "
                                       << control_.ScrollPos();
    }
}

}  // namespace
}  // namespace tx::ui
