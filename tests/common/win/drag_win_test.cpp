// The drag layer's loop: a release before the threshold, Esc and a lost capture, each without a drop.
#include "common/drag_win.h"

#include <gtest/gtest.h>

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

class DragSchleife : public ::testing::Test {
protected:
    void SetUp() override {
        fenster = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 100, 100, 200, 200, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(fenster, nullptr);
        DragZielSetzen(fenster, &ziel);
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
    PostMessageW(fenster, WM_LBUTTONUP, 0, MAKELPARAM(11, 12));
    const DragAusgang aus = DragAusfuehren(&quelle, fenster, POINT{10, 10});
    EXPECT_EQ(aus.Ergebnis, DragErgebnis::NichtBegonnen);
    EXPECT_EQ(ziel.abgelegt, 0);
    EXPECT_NE(GetCapture(), fenster);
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
