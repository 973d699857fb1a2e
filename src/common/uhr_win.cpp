// The millisecond clock and the message-processing wait on Windows.
#include <windows.h>

#include "common/uhr.h"

namespace tx::common {

namespace {

class WinClock final : public Clock {
public:
    WinClock() {
        LARGE_INTEGER f;
        zaehler_ = QueryPerformanceFrequency(&f) && f.QuadPart >= 500;
        frequenz_ = zaehler_ ? f.QuadPart : 1000;
    }
    int64_t NowMs() override {
        // Without a usable performance counter the waits run on the tick count,
        // rather than on a clock that stands still at 0.
        return zaehler_ ? MillisekundenZaehler() : static_cast<int64_t>(GetTickCount64());
    }
    int64_t NowUs() override {
        if (!zaehler_) return static_cast<int64_t>(GetTickCount64()) * 1000;
        LARGE_INTEGER c;
        if (!QueryPerformanceCounter(&c) || c.QuadPart < 0) return 0;
        // Split to stay clear of overflow for counters that have run long.
        const int64_t sek = c.QuadPart / frequenz_;
        const int64_t rest = c.QuadPart % frequenz_;
        return sek * 1000000 + rest * 1000000 / frequenz_;
    }
    void SleepMs(int64_t ms) override {
        if (ms > 0) Sleep(static_cast<DWORD>(ms));
    }

private:
    bool zaehler_;
    int64_t frequenz_;
};

}  // namespace

Clock& SystemClock() {
    static WinClock clock;
    return clock;
}

int64_t MillisekundenZaehler() {
    LARGE_INTEGER frequenz, zaehler;
    if (!QueryPerformanceFrequency(&frequenz) || !QueryPerformanceCounter(&zaehler)) return 0;
    return ZaehlerInMillisekunden(zaehler.QuadPart, frequenz.QuadPart);
}

bool MillisekundenWarten(int64_t ms, const StopRequest& stop) {
    bool quit = false;
    WPARAM quitCode = 0;
    auto pump = [&]() -> bool {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                quit = true;
                quitCode = msg.wParam;
                return false;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        return true;
    };
    const bool ok = WartenMitNachrichten(ms, SystemClock(), pump, stop);
    if (quit) PostQuitMessage(static_cast<int>(quitCode));  // the message loop must still see it
    return ok;
}

}  // namespace tx::common
