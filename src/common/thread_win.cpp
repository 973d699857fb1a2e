// Calls into the main thread through a hidden window that workers send to.
#include <windows.h>

#include "common/thread.h"
#include "common/win32/message_window.h"

namespace tx::common {

namespace {

constexpr UINT kCall = WM_APP + 0x321;
constexpr UINT kWake = WM_APP + 0x322;
constexpr wchar_t kAufrufKlasse[] = L"TxMainThreadCalls";

LRESULT CALLBACK CallWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == kCall) {
        auto* fn = reinterpret_cast<const std::function<void()>*>(lParam);
        try {
            if (fn && *fn) (*fn)();
        } catch (...) {
        }
        return 1;
    }
    if (msg == kWake) return 0;
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

class WindowMainThreadCalls final : public MainThreadCalls {
public:
    WindowMainThreadCalls() : fenster_(kAufrufKlasse, CallWndProc) {}

    void Call(const std::function<void()>& fn) override {
        if (!fn) return;
        if (OnMainThread()) {
            try {
                fn();
            } catch (...) {
            }
            return;
        }
        // Blocks until the main thread has run it. When the window is gone
        // (program end) the call does not run.
        SendMessageW(fenster_.Handle(), kCall, 0, reinterpret_cast<LPARAM>(&fn));
    }

    void ServeUntil(const std::function<bool()>& done) override {
        MSG msg;
        while (!done()) {
            // Sent messages are delivered inside PeekMessage; posted ones stay queued.
            MsgWaitForMultipleObjectsEx(0, nullptr, 5, QS_SENDMESSAGE, 0);
            PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        }
    }

    void Wake() override {
        if (fenster_ && !OnMainThread()) SendNotifyMessageW(fenster_.Handle(), kWake, 0, 0);
    }

    bool OnMainThread() const override { return fenster_.OnOwnerThread(); }

private:
    MessageWindow fenster_;
};

}  // namespace

MainThreadCalls& DefaultMainThreadCalls() {
    static WindowMainThreadCalls calls;
    return calls;
}

}  // namespace tx::common
