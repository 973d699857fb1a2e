/*
 * Creates a message-only window and ties its lifetime to an object that can be moved but not
 * copied.
 */
#include "common/win32/message_window.h"

#include <utility>

namespace tx::common {

MessageWindow::MessageWindow(const wchar_t* className, WNDPROC procedure) : thread_(GetCurrentThreadId()) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = procedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = className;
    RegisterClassW(&wc);  // fails harmlessly when already registered
    hwnd_ = CreateWindowExW(0, className, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
}

MessageWindow::~MessageWindow() { Destroy(); }

// The thread id moves along, because the window still belongs to the thread that created it.
MessageWindow::MessageWindow(MessageWindow&& other) noexcept
    : hwnd_(std::exchange(other.hwnd_, nullptr)), thread_(other.thread_) {}

MessageWindow& MessageWindow::operator=(MessageWindow&& other) noexcept {
    if (this != &other) {
        // Must come first: Destroy needs the old hwnd_ together with the old thread_.
        Destroy();
        hwnd_ = std::exchange(other.hwnd_, nullptr);
        thread_ = other.thread_;
    }
    return *this;
}

void MessageWindow::Destroy() noexcept {
    if (hwnd_ && OnOwnerThread()) DestroyWindow(hwnd_);
    hwnd_ = nullptr;
}

}  // namespace tx::common
