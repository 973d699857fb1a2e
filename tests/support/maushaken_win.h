// A low-level mouse hook held by another process for the whole test program, as the lock-list program
// holds one for the whole run of Tavolex II: mouse tests then run under the condition users have.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "support/prozess_win.h"
#include "support/testbin.h"

namespace tx::test {

class MausHakenUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        const std::wstring name = L"TxMausHakenBereit" + std::to_wstring(GetCurrentProcessId());
        HANDLE bereit = CreateEventW(nullptr, TRUE, FALSE, name.c_str());
        ASSERT_NE(bereit, nullptr);
        halter_ = new Prozess(InAnfuehrungszeichen(BinDir() + L"\\tests\\MausHakenHalter.exe") + L" " +
                              std::to_wstring(GetCurrentProcessId()) + L" " + name);
        const bool ok = halter_->ok;
        const DWORD fehler = halter_->fehler;
        const DWORD r = ok ? WaitForSingleObject(bereit, 10000) : WAIT_FAILED;
        CloseHandle(bereit);
        ASSERT_TRUE(ok) << "MausHakenHalter.exe: GetLastError() = " << fehler;
        ASSERT_EQ(r, WAIT_OBJECT_0) << "the mouse hook holder did not get ready";
    }
    void TearDown() override {
        delete halter_;
        halter_ = nullptr;
    }

private:
    Prozess* halter_ = nullptr;
};

// For one file of each test program that moves the mouse:
//   const auto* const kHaken = ::testing::AddGlobalTestEnvironment(new tx::test::MausHakenUmgebung);
}  // namespace tx::test
