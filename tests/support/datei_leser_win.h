// A reader in the way of a file's replacement, as a virus scanner or a viewer polling the file is.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <thread>

namespace tx::test {

// Holds the file open as a reader that does not let it be replaced and lets go after `ms`; join the
// thread before the test ends.
inline std::thread LeserHaelt(const std::wstring& pfad, DWORD ms) {
    HANDLE h =
        CreateFileW(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(h, INVALID_HANDLE_VALUE);
    return std::thread([h, ms] {
        Sleep(ms);
        CloseHandle(h);
    });
}

}  // namespace tx::test
