// The handle owners close what they own exactly once and hand it on only by moving.
#include <windows.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "common/win32/unique_handle.h"

namespace tx::common {

namespace {

bool KernelHandleOpen(HANDLE h) {
    DWORD flags = 0;
    return GetHandleInformation(h, &flags) != 0;
}

// A second handle to the object `h` names, kept by the test to tell that object apart.
HANDLE Zeuge(HANDLE h) {
    HANDLE kopie = nullptr;
    DuplicateHandle(GetCurrentProcess(), h, GetCurrentProcess(), &kopie, 0, FALSE, DUPLICATE_SAME_ACCESS);
    return kopie;
}

// Whether `h` still names the object `zeuge` names. Once `h` is closed, another thread may be given
// the same value for a new handle at once, so an open value alone does not prove it is still ours.
bool NochOffen(HANDLE h, HANDLE zeuge) {
    if (!KernelHandleOpen(h)) return false;
    using Vergleich = BOOL(WINAPI*)(HANDLE, HANDLE);
    static const auto vergleichen = reinterpret_cast<Vergleich>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernelbase.dll"), "CompareObjectHandles")));
    return !vergleichen || vergleichen(h, zeuge);
}

HANDLE NewEvent() { return CreateEventW(nullptr, TRUE, FALSE, nullptr); }

std::wstring TempFolder() {
    wchar_t buffer[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH, buffer);
    return buffer;
}

}  // namespace

TEST(UniqueHandle, ClosesOnceWhenItsLastOwnerGoes) {
    const HANDLE raw = NewEvent();
    ASSERT_TRUE(KernelHandleOpen(raw));
    const UniqueHandle zeuge(Zeuge(raw));
    ASSERT_TRUE(zeuge);
    {
        UniqueHandle first(raw);
        UniqueHandle second(std::move(first));
        EXPECT_FALSE(first);
        EXPECT_EQ(first.Get(), nullptr);
        EXPECT_EQ(second.Get(), raw);
        {
            UniqueHandle third;
            third = std::move(second);
            EXPECT_FALSE(second);
            EXPECT_TRUE(NochOffen(raw, zeuge.Get()));  // moving closes nothing
        }
        EXPECT_FALSE(NochOffen(raw, zeuge.Get()));  // the last owner closed it
    }
}

TEST(UniqueHandle, ResetClosesTheOldHandleAndReleaseClosesNothing) {
    const HANDLE a = NewEvent();
    const HANDLE b = NewEvent();
    const UniqueHandle zeugeA(Zeuge(a)), zeugeB(Zeuge(b));
    ASSERT_TRUE(zeugeA && zeugeB);
    UniqueHandle h(a);
    h.Reset(b);
    EXPECT_FALSE(NochOffen(a, zeugeA.Get()));
    EXPECT_TRUE(NochOffen(b, zeugeB.Get()));
    h.Reset(b);  // taking the handle it holds again keeps it open
    EXPECT_TRUE(NochOffen(b, zeugeB.Get()));
    const HANDLE released = h.Release();
    EXPECT_EQ(released, b);
    EXPECT_FALSE(h);
    h.Reset();
    EXPECT_TRUE(NochOffen(b, zeugeB.Get()));
    CloseHandle(b);
}

TEST(UniqueHandle, FailureValuesAreEmpty) {
    // INVALID_HANDLE_VALUE is also the pseudo handle of this process: it must never be closed.
    UniqueHandle ungueltig(INVALID_HANDLE_VALUE);
    EXPECT_FALSE(ungueltig);
    UniqueHandle leer;
    EXPECT_FALSE(leer);
    UniqueFind keineSuche;
    EXPECT_FALSE(keineSuche);
    EXPECT_EQ(keineSuche.Get(), INVALID_HANDLE_VALUE);
    UniqueHandle datei(CreateFileW(L"Z:\\gibt\\es\\nicht.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_FALSE(datei);
}

TEST(UniqueHandle, SnapshotAndFindHandlesWalkAndClose) {
    UniqueSnapshot snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    ASSERT_TRUE(snapshot);
    PROCESSENTRY32W pe{};
    pe.dwSize = sizeof(pe);
    bool selbst = false;
    for (BOOL ok = Process32FirstW(snapshot.Get(), &pe); ok; ok = Process32NextW(snapshot.Get(), &pe))
        selbst = selbst || pe.th32ProcessID == GetCurrentProcessId();
    EXPECT_TRUE(selbst);
    const HANDLE raw = snapshot.Get();
    const UniqueHandle zeuge(Zeuge(raw));
    ASSERT_TRUE(zeuge);
    snapshot.Reset();
    EXPECT_FALSE(NochOffen(raw, zeuge.Get()));

    WIN32_FIND_DATAW fd{};
    UniqueFind suche(FindFirstFileW((TempFolder() + L"*").c_str(), &fd));
    ASSERT_TRUE(suche);
    EXPECT_TRUE(FindNextFileW(suche.Get(), &fd) || GetLastError() == ERROR_NO_MORE_FILES);
    const HANDLE gesucht = suche.Get();
    suche.Reset();
    SetLastError(0);
    EXPECT_FALSE(FindNextFileW(gesucht, &fd));  // closed: the handle no longer searches
}

TEST(UniqueWindow, DestroysTheWindowOnce) {
    HWND raw = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(IsWindow(raw));
    {
        UniqueWindow a(raw);
        UniqueWindow b(std::move(a));
        EXPECT_TRUE(IsWindow(raw));
    }
    EXPECT_FALSE(IsWindow(raw));
}

}  // namespace tx::common
