#include "ui/frame_cache_win.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/form_win.h"
#include "support/gezeigte_pixel_win.h"
#include "support/prozess_win.h"

namespace tx::ui {

namespace {

using tx::test::Pumpen;

// The pixels of the whole control as shown, frame included.
std::vector<uint32_t> Pixels(HWND control) { return test::GezeigtePixel(control, true); }

LRESULT CALLBACK CountFrames(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR data) {
    if (msg == WM_NCPAINT) ++*reinterpret_cast<int*>(data);
    return DefSubclassProc(hwnd, msg, wp, lp);
}

// A text box with both scroll bars that keeps its frame, and one made the same way that does not,
// side by side (8-pixel aligned, as brush patterns are) in a shown window.
class KeptFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        top_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_CLIPCHILDREN, 80, 80, 520, 220, nullptr, nullptr,
                               nullptr, nullptr);
        ASSERT_NE(top_, nullptr);
        const ControlClass memo = ClassFor(Kind::Memo);
        for (int i = 0; i < 2; ++i) {
            boxes_[i] = CreateWindowExW(memo.exStyle, memo.windowClass, L"", memo.style | WS_HSCROLL | ES_AUTOHSCROLL,
                                        8 + 240 * i, 8, 216, 120, top_, nullptr, nullptr, nullptr);
            ASSERT_NE(boxes_[i], nullptr);
            SendMessageW(boxes_[i], WM_SETFONT, reinterpret_cast<WPARAM>(DefaultFont()), FALSE);
        }
        // Counts the frames drawn in full, under the kept frame.
        SetWindowSubclass(boxes_[0], CountFrames, 7, reinterpret_cast<DWORD_PTR>(&drawn_));
        KeepFrame(boxes_[0]);
        // The mouse over a box would have its frame drawn each time.
        SetCursorPos(0, 0);
        ShowWindow(top_, SW_SHOWNOACTIVATE);
        Redraw();
    }
    void TearDown() override {
        if (top_) DestroyWindow(top_);
    }
    void Both(const std::function<void(HWND)>& change) {
        for (HWND b : boxes_) change(b);
    }
    // Hides and shows both boxes again, as a panel shown again does.
    void ShowAgain() {
        Both([](HWND b) { ShowWindow(b, SW_HIDE); });
        Both([](HWND b) { ShowWindow(b, SW_SHOWNA); });
        Redraw();
    }
    void Redraw() {
        Pumpen();
        RedrawWindow(top_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }

    HWND top_ = nullptr;
    HWND boxes_[2] = {};
    int drawn_ = 0;
};

TEST_F(KeptFrameTest, ABoxShownAgainLooksAsOneDrawnAnewInEveryState) {
    std::wstring lang;
    for (int i = 0; i < 40; ++i) lang += L"Zeile " + std::to_wstring(i) + std::wstring(60, L'x') + L"\r\n";
    struct Fall {
        const char* name;
        std::function<void(HWND)> change;
    };
    const Fall faelle[] = {
        {"short text", [](HWND b) { SetWindowTextW(b, L"Kommentar"); }},
        {"longer than the box", [&](HWND b) { SetWindowTextW(b, lang.c_str()); }},
        {"scrolled to the end",
         [](HWND b) {
             SendMessageW(b, EM_SETSEL, static_cast<WPARAM>(-1), -1);
             SendMessageW(b, EM_SCROLLCARET, 0, 0);
         }},
        {"disabled", [](HWND b) { EnableWindow(b, FALSE); }},
        {"enabled, short again",
         [](HWND b) {
             EnableWindow(b, TRUE);
             SetWindowTextW(b, L"Kommentar");
         }},
        {"narrower", [](HWND b) { SetWindowPos(b, nullptr, 0, 0, 180, 100, SWP_NOMOVE | SWP_NOZORDER); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Both(f.change);
        Redraw();
        ShowAgain();
        const std::vector<uint32_t> kept = Pixels(boxes_[0]);
        ASSERT_FALSE(kept.empty());
        EXPECT_TRUE(kept == Pixels(boxes_[1]));
        // Shown again unchanged, the frame is put back, not drawn.
        const int drawn = drawn_;
        ShowAgain();
        EXPECT_EQ(drawn_, drawn);
        EXPECT_TRUE(Pixels(boxes_[0]) == kept);
    }
}

TEST_F(KeptFrameTest, TheMouseOverTheBoxHasItsFrameDrawn) {
    ShowAgain();
    RECT w{};
    GetWindowRect(boxes_[0], &w);
    SetCursorPos(w.left + 20, w.top + 20);
    const int drawn = drawn_;
    ShowAgain();
    EXPECT_GT(drawn_, drawn);
    SetCursorPos(0, 0);
}

}  // namespace

}  // namespace tx::ui
