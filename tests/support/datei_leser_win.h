// Readers of files: one in the way of a file's replacement, as a virus scanner or a viewer polling the
// file is, and a polite one that lets the program replace the file while a test polls it.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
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

// The file's bytes; none when it does not open. Read as a polite reader that lets the program replace
// the file meanwhile: tests poll files while the program saves them.
inline std::optional<std::string> DateiBytes(const std::wstring& pfad) {
    HANDLE h = CreateFileW(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string bytes;
    char puffer[65536];
    DWORD gelesen = 0;
    while (ReadFile(h, puffer, sizeof(puffer), &gelesen, nullptr) && gelesen > 0) bytes.append(puffer, gelesen);
    CloseHandle(h);
    return bytes;
}

}  // namespace tx::test
