// A hidden window that only receives messages: never shown, never enumerated, and destroyed with its
// owner. Other threads send or post to it to reach the thread that created it.
#pragma once

#include <windows.h>

namespace tx::common {

class MessageWindow {
public:
    MessageWindow() noexcept = default;
    // Registers `className` with `procedure` (once per process) and creates the window on this
    // thread. Handle() is null when that failed.
    MessageWindow(const wchar_t* className, WNDPROC procedure);
    // Destroys the window. Only the creating thread can: on any other thread (a static object
    // destroyed at process end) the window is left to the system.
    ~MessageWindow();

    MessageWindow(MessageWindow&& other) noexcept;
    MessageWindow& operator=(MessageWindow&& other) noexcept;
    MessageWindow(const MessageWindow&) = delete;
    MessageWindow& operator=(const MessageWindow&) = delete;

    HWND Handle() const noexcept { return hwnd_; }
    explicit operator bool() const noexcept { return hwnd_ != nullptr; }
    // True on the thread that created the window.
    bool OnOwnerThread() const noexcept { return GetCurrentThreadId() == thread_; }

private:
    void Destroy() noexcept;

    HWND hwnd_ = nullptr;
    DWORD thread_ = 0;
};

}  // namespace tx::common
