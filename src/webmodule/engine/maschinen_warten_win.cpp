/*
 * Waits on the calling thread while still dispatching its window messages, and tests the condition
 * after each message and before each sleep. Handlers therefore run inside the wait and may start
 * another one.
 */
#include <windows.h>

#include "common/uhr.h"
#include "webmodule/engine/maschinen_warten_win.h"

namespace tx::webmodule {

std::function<void(const MSG&)>& WartenNachrichtenBeobachter() {
    static std::function<void(const MSG&)> beobachter;
    return beobachter;
}

bool MaschinenWarten(int64_t ms, const std::function<bool()>& fertig) {
    const int64_t ende = common::MillisekundenZaehler() + ms;
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                // Taken out of the queue here, so it is posted again for the outer loop to end.
                PostQuitMessage(static_cast<int>(msg.wParam));
                return false;
            }
            if (const auto& beobachter = WartenNachrichtenBeobachter()) beobachter(msg);
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
            if (fertig()) return true;
        }
        if (fertig()) return true;
        const int64_t rest = ende - common::MillisekundenZaehler();
        if (rest <= 0) return false;
        // Sleeps at most 10 ms, so a condition that changes without a message is noticed too.
        // MWMO_INPUTAVAILABLE also wakes for input already waiting in the queue.
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(rest < 10 ? rest : 10), QS_ALLINPUT,
                                    MWMO_INPUTAVAILABLE);
    }
}

}  // namespace tx::webmodule
