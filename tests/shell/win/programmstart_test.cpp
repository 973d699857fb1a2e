/*
 * Starts the built programs as real processes and judges them from outside, by main window and
 * exit code.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/programmordner_win.h"
#include "support/prozess_win.h"
#include "support/testbin.h"

namespace tx::shell {

namespace {

TEST(Programmstart, MainWindowClosesAndProgramEndsWithZero) {
    std::unique_ptr<tx::test::Prozess> programm;
    HWND main = tx::test::ProgrammStarten(programm, tx::test::BinDir());
    tx::test::Prozess& p = *programm;
    ASSERT_TRUE(p.ok);
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(IsWindowVisible(main));
    // Posted, not sent, so a close that hangs cannot block the test here.
    PostMessageW(main, WM_CLOSE, 0, 0);
    // A process still running after the wait gives STILL_ACTIVE, not 0, and fails too.
    EXPECT_EQ(p.WaitExit(tx::test::kLangeWarten), 0u);
}

TEST(Programmstart, WebModuleWithoutArgumentsEndsAtOnce) {
    // Quoted, so that a folder path with spaces stays one argument.
    tx::test::Prozess p(L"\"" + tx::test::BinDir() + L"\\KXBrowser.exe\"", tx::test::BinDir());
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.WaitExit(tx::test::kLangeWarten), 0u);
}

}  // namespace

}  // namespace tx::shell
