// A filter of typed characters: what it refuses never reaches the control, a new filter replaces the
// old one, a removed one lets everything through, and it stands beside other handlers on the window.
#include "ui/key_filter_win.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/window_proc_win.h"

namespace tx::ui {
namespace {

struct Feld {
    HWND h = CreateWindowExW(0, L"EDIT", L"", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr, GetModuleHandleW(nullptr),
                             nullptr);
    ~Feld() {
        if (IsWindow(h)) DestroyWindow(h);
    }
    std::wstring Tippen(const std::wstring& zeichen) {
        SetWindowTextW(h, L"");
        for (wchar_t c : zeichen) SendMessageW(h, WM_CHAR, c, 0);
        wchar_t text[64] = L"";
        GetWindowTextW(h, text, 64);
        return text;
    }
};

bool NurZiffern(wchar_t c) { return c >= L'0' && c <= L'9'; }

int gGesehen = 0;
LRESULT Zaehlen(const ProcMessage& m) {
    if (m.msg == WM_CHAR) ++gGesehen;
    return m.CallNext();
}

TEST(Tastenfilter, LaesstNurDurchWasErErlaubt) {
    Feld f;
    ASSERT_TRUE(f.h);
    SetKeyFilter(f.h, NurZiffern);
    EXPECT_EQ(f.Tippen(L"a1b2"), L"12");
    // Replaced, not stacked: the new filter alone decides.
    SetKeyFilter(f.h, [](wchar_t c) { return c != L'1'; });
    EXPECT_EQ(f.Tippen(L"a1b2"), L"ab2");
    RemoveKeyFilter(f.h);
    EXPECT_EQ(f.Tippen(L"a1b2"), L"a1b2");
    RemoveKeyFilter(f.h);  // none left: nothing happens
    EXPECT_EQ(f.Tippen(L"x"), L"x");
}

TEST(Tastenfilter, StehtNebenAnderenHandlernUndGehtMitDemFenster) {
    Feld f;
    ASSERT_TRUE(f.h);
    gGesehen = 0;
    ASSERT_TRUE(ReplaceProc(f.h, Zaehlen, nullptr));
    SetKeyFilter(f.h, NurZiffern);
    EXPECT_EQ(f.Tippen(L"a1"), L"1");
    EXPECT_EQ(gGesehen, 1);  // the refused character stopped at the filter, which stands in front
    RemoveKeyFilter(f.h);
    EXPECT_TRUE(HasProc(f.h, Zaehlen));
    EXPECT_EQ(f.Tippen(L"a1"), L"a1");
    SetKeyFilter(f.h, NurZiffern);
    DestroyWindow(f.h);
    EXPECT_FALSE(HasProc(f.h, Zaehlen));
    SetKeyFilter(nullptr, NurZiffern);  // no window: nothing happens
    RemoveKeyFilter(nullptr);
}

}  // namespace
}  // namespace tx::ui
