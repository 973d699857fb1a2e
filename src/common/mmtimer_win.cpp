// The multimedia timer behind TMMTimer: the system timer thread only posts a
// message to a hidden window of the owning thread.
#include <windows.h>
#include <mmsystem.h>

#include "common/mmtimer.h"
#include "common/win32/message_window.h"

namespace tx::common {

namespace {

constexpr UINT kTimerNachricht = WM_USER + 0x1000;  // 0x1400
constexpr wchar_t kKlasse[] = L"TxMMTimerWindow";

// The callback's user data carries the window (a window handle is a 32-bit value
// even in a 64-bit process) and, above it, the generation of the arming.
DWORD_PTR Packen(HWND hwnd, uint32_t generation) {
    const auto fenster = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(hwnd));
    return static_cast<DWORD_PTR>(fenster) | (static_cast<DWORD_PTR>(generation) << 32);
}

void CALLBACK TimerCallback(UINT, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    const auto fenster = reinterpret_cast<HWND>(static_cast<intptr_t>(static_cast<int32_t>(user & 0xFFFFFFFFu)));
    PostMessageW(fenster, kTimerNachricht, timeGetTime(), static_cast<LPARAM>(user >> 32));
}

LRESULT CALLBACK TimerWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == kTimerNachricht) {
        auto* owner = reinterpret_cast<TMMTimer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        // The handler may destroy the component and this window: return right after.
        if (owner) owner->TimerNachricht(static_cast<uint32_t>(lParam), static_cast<unsigned>(wParam));
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

class WinMMTimerBackend final : public MMTimerBackend {
public:
    WinMMTimerBackend() {
        TIMECAPS tc{};
        if (timeGetDevCaps(&tc, sizeof tc) == TIMERR_NOERROR) {
            caps_.MinPeriod = tc.wPeriodMin;
            caps_.MaxPeriod = tc.wPeriodMax;
        }
        periode_ = caps_.MinPeriod;
        periodeAktiv_ = timeBeginPeriod(periode_) == TIMERR_NOERROR;
    }

    ~WinMMTimerBackend() override {
        if (fenster_) SetWindowLongPtrW(fenster_.Handle(), GWLP_USERDATA, 0);
        if (periodeAktiv_) timeEndPeriod(periode_);
    }

    MMTimerCaps Caps() override { return caps_; }

    void Attach(TMMTimer* owner) override {
        if (fenster_) SetWindowLongPtrW(fenster_.Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    }

    unsigned StartEvent(unsigned interval, unsigned resolution, bool periodic, uint32_t generation) override {
        if (!fenster_) return 0;
        const UINT art = (periodic ? TIME_PERIODIC : TIME_ONESHOT) | TIME_CALLBACK_FUNCTION | TIME_KILL_SYNCHRONOUS;
        return timeSetEvent(interval, resolution, TimerCallback, Packen(fenster_.Handle(), generation), art);
    }

    void KillEvent(unsigned id) override { timeKillEvent(id); }

private:
    MMTimerCaps caps_;
    UINT periode_ = 1;
    bool periodeAktiv_ = false;
    MessageWindow fenster_{kKlasse, TimerWndProc};
};

}  // namespace

TMMTimer::TMMTimer() : TMMTimer(std::make_unique<WinMMTimerBackend>()) {}

}  // namespace tx::common
