// The drag layer's loop: a release before the threshold, Esc and a lost capture, each without a drop;
// a release past it drops even when no move came before it.
#include "common/drag_win.h"

#include <gtest/gtest.h>

#include "support/prozess_win.h"

namespace tx::common {
namespace {

class Ziel : public DragTarget {
public:
    int gefragt = 0, abgelegt = 0;
    void DragOver(DragSource*, int, int, bool& accept) override {
        ++gefragt;
        accept = true;
    }
    void DragDrop(DragSource*, int, int) override { ++abgelegt; }
};

class Quelle : public DragSource {};

HCURSOR gZeigerWaehrend = nullptr;

class DragSchleife : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"DragSchleifeFenster";
        RegisterClassW(&wc);
        fenster = CreateWindowExW(WS_EX_TOPMOST, wc.lpszClassName, L"", WS_POPUP, 100, 100, 200, 200, nullptr, nullptr,
                                  wc.hInstance, nullptr);
        ASSERT_NE(fenster, nullptr);
        DragZielSetzen(fenster, &ziel);
    }
    // Shows the window and puts the pointer on its client point, where the window is found under it.
    bool ZeigerImFenster(int x, int y) {
        ShowWindow(fenster, SW_SHOWNOACTIVATE);
        POINT p{x, y};
        ClientToScreen(fenster, &p);
        SetCursorPos(p.x, p.y);
        return test::PumpenBis([&] { return WindowFromPoint(p) == fenster; }, 30000);
    }
    void TearDown() override {
        DragZielSetzen(fenster, nullptr);
        DestroyWindow(fenster);
    }
    HWND fenster = nullptr;
    Ziel ziel;
    Quelle quelle;
};

TEST_F(DragSchleife, ReleaseBeforeTheThresholdStartsNoDrag) {
    PostMessageW(fenster, WM_LBUTTONUP, 0, MAKELPARAM(11, 11));
    const DragAusgang aus = DragAusfuehren(&quelle, fenster, POINT{10, 10});
    EXPECT_EQ(aus.Ergebnis, DragErgebnis::NichtBegonnen);
    EXPECT_EQ(ziel.abgelegt, 0);
    EXPECT_NE(GetCapture(), fenster);
}

// A quick drag whose moves were merged into the one that started the loop: the release alone comes,
// past the threshold, and drops there.
TEST_F(DragSchleife, AReleasePastTheThresholdWithoutAMoveDrops) {
    ASSERT_TRUE(ZeigerImFenster(60, 70));
    PostMessageW(fenster, WM_LBUTTONUP, MK_CONTROL, MAKELPARAM(60, 70));
    const DragAusgang aus = DragAusfuehren(&quelle, fenster, POINT{10, 10});
    EXPECT_EQ(aus.Ergebnis, DragErgebnis::Abgelegt);
    EXPECT_EQ(ziel.abgelegt, 1);
    EXPECT_EQ(aus.Punkt.x, 60);
    EXPECT_EQ(aus.Punkt.y, 70);
    EXPECT_TRUE(aus.Strg);
    EXPECT_NE(GetCapture(), fenster);
}

// The window's class names no pointer: the drag's shape does not stay behind once the drop is done.
TEST_F(DragSchleife, TheDragShapeEndsWithTheDrop) {
    ASSERT_TRUE(ZeigerImFenster(60, 70));
    PostMessageW(fenster, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, 70));
    SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        gZeigerWaehrend = GetCursor();
        PostMessageW(GetCapture(), WM_LBUTTONUP, 0, MAKELPARAM(60, 70));
    });
    const DragAusgang aus = DragAusfuehren(&quelle, fenster, POINT{10, 10});
    EXPECT_EQ(aus.Ergebnis, DragErgebnis::Abgelegt);
    EXPECT_EQ(gZeigerWaehrend, DragCursor());
    EXPECT_NE(GetCursor(), DragCursor());
}

TEST_F(DragSchleife, EscapeCancels) {
    PostMessageW(fenster, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(DragAusfuehren(&quelle, fenster, POINT{10, 10}).Ergebnis, DragErgebnis::Abgebrochen);
    EXPECT_EQ(ziel.abgelegt, 0);
    EXPECT_NE(GetCapture(), fenster);
}

TEST_F(DragSchleife, LostCaptureCancels) {
    // Another window takes the mouse while the drag runs.
    SetTimer(nullptr, 0, 30, [](HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        ReleaseCapture();
    });
    EXPECT_EQ(DragAusfuehren(&quelle, fenster, POINT{10, 10}).Ergebnis, DragErgebnis::Abgebrochen);
    EXPECT_EQ(ziel.abgelegt, 0);
}

}  // namespace
}  // namespace tx::common
