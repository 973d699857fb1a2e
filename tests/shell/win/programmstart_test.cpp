#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "support/testbin.h"

namespace {

struct Process {
  PROCESS_INFORMATION pi{};
  bool ok = false;
  explicit Process(const std::wstring& commandLine) {
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    std::wstring cmd = commandLine;
    ok = CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        tx::test::BinDir().c_str(), &si, &pi) != 0;
  }
  ~Process() {
    if (!ok) return;
    if (WaitForSingleObject(pi.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(pi.hProcess, 99);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
  DWORD WaitExit(DWORD ms) {
    if (WaitForSingleObject(pi.hProcess, ms) != WAIT_OBJECT_0) return STILL_ACTIVE;
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    return code;
  }
};

HWND WaitForWindow(const wchar_t* cls, const wchar_t* caption, DWORD ms) {
  DWORD start = GetTickCount();
  while (GetTickCount() - start < ms) {
    if (HWND w = FindWindowW(cls, caption)) return w;
    Sleep(20);
  }
  return nullptr;
}

TEST(Programmstart, MainWindowClosesAndProgramEndsWithZero) {
  Process p(L"\"" + tx::test::BinDir() + L"\\Tavolex_II.exe\"");
  ASSERT_TRUE(p.ok);
  HWND main = WaitForWindow(L"TformMainTavolex_II", L"Tavolex_II", 10000);
  ASSERT_NE(main, nullptr);
  EXPECT_FALSE(IsWindowVisible(main));
  PostMessageW(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(p.WaitExit(5000), 0u);
}

TEST(Programmstart, WebModuleWithoutArgumentsEndsAtOnce) {
  Process p(L"\"" + tx::test::BinDir() + L"\\KXBrowser.exe\"");
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.WaitExit(5000), 0u);
}

}  // namespace
