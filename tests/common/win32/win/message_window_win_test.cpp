/*
 * Tests the owner of a message-only window: its messages, the passing on of its handle, and its
 * end. The window procedure answers one private message with the argument plus one, which shows
 * that a window is alive and uses this procedure. Windows lets only the creating thread destroy a
 * window, so the second test deletes the owner on another thread and then destroys the window
 * itself.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <utility>

#include "common/win32/message_window.h"

namespace tx::common {

namespace {

LRESULT CALLBACK EchoProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_APP + 7) return static_cast<LRESULT>(wp + 1);
    return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

TEST(MessageWindow, ReceivesMessagesIsMessageOnlyAndGoesWithItsOwner) {
    HWND raw = nullptr;
    {
        MessageWindow fenster(L"TxTestMessageWindow", EchoProc);
        ASSERT_TRUE(fenster);
        raw = fenster.Handle();
        EXPECT_TRUE(fenster.OnOwnerThread());
        // Sent within one thread, the message goes straight to the procedure, so no message loop
        // is needed.
        EXPECT_EQ(SendMessageW(raw, WM_APP + 7, 41, 0), 42);
        // Message-only: found below HWND_MESSAGE, not below the desktop.
        EXPECT_EQ(FindWindowExW(HWND_MESSAGE, nullptr, L"TxTestMessageWindow", nullptr), raw);
        EXPECT_NE(GetAncestor(raw, GA_PARENT), GetDesktopWindow());

        MessageWindow zweites(std::move(fenster));
        // The emptied owner no longer holds the handle, so the window has one owner at a time.
        EXPECT_FALSE(fenster);
        EXPECT_EQ(zweites.Handle(), raw);
        // A second window of the same class registers nothing new and works as well.
        MessageWindow drittes(L"TxTestMessageWindow", EchoProc);
        EXPECT_EQ(SendMessageW(drittes.Handle(), WM_APP + 7, 1, 0), 2);
        // drittes already has a window of its own when it takes over raw.
        drittes = std::move(zweites);
        EXPECT_EQ(drittes.Handle(), raw);
        EXPECT_TRUE(IsWindow(raw));
    }
    EXPECT_FALSE(IsWindow(raw));
}

TEST(MessageWindow, AnotherThreadCannotDestroyIt) {
    auto* fenster = new MessageWindow(L"TxTestMessageWindow", EchoProc);
    const HWND raw = fenster->Handle();
    // Without captures the lambda converts to a plain thread function, so the owner travels as the
    // parameter.
    HANDLE t = CreateThread(
        nullptr, 0,
        [](void* p) -> DWORD {
            auto* f = static_cast<MessageWindow*>(p);
            // Asked before the delete, after which f must not be touched.
            const bool eigen = f->OnOwnerThread();
            delete f;
            return eigen ? 1 : 0;
        },
        fenster, 0, nullptr);
    ASSERT_TRUE(t);
    WaitForSingleObject(t, 5000);
    // Neither 0 nor 1, so a failed query cannot pass for an answer.
    DWORD code = 9;
    GetExitCodeThread(t, &code);
    CloseHandle(t);
    EXPECT_EQ(code, 0u);
    EXPECT_TRUE(IsWindow(raw));  // left alone; its own thread destroys it
    DestroyWindow(raw);
    EXPECT_FALSE(IsWindow(raw));
}

}  // namespace tx::common
