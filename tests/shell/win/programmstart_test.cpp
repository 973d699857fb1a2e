#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "support/prozess_win.h"
#include "support/testbin.h"

namespace tx::shell {

namespace {

TEST(Programmstart, MainWindowClosesAndProgramEndsWithZero) {
    tx::test::Prozess p(L"\"" + tx::test::BinDir() + L"\\Tavolex_II.exe\"", tx::test::BinDir());
    ASSERT_TRUE(p.ok);
    HWND main = tx::test::WarteAufFenster(L"TformMainTavolex_II", L"Tavolex_II", 30000);
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(IsWindowVisible(main));
    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(p.WaitExit(5000), 0u);
}

TEST(Programmstart, WebModuleWithoutArgumentsEndsAtOnce) {
    tx::test::Prozess p(L"\"" + tx::test::BinDir() + L"\\KXBrowser.exe\"", tx::test::BinDir());
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.WaitExit(5000), 0u);
}

}  // namespace

}  // namespace tx::shell
