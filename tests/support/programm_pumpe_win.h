// A message pump for window tests that runs this thread's messages through the program's own
// filter (its shortcuts and dialog keys), as the program's loops do.
#pragma once

#include <windows.h>

#include <functional>

#include "ui/form_win.h"

namespace tx::test {

// True as soon as `bedingung` holds; after `ms`, its last answer (no condition: true).
inline bool ProgrammPumpenBis(const std::function<bool()>& bedingung, int ms) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (ui::FilterMessage(msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (bedingung && bedingung()) return true;
        if (GetTickCount() - start > static_cast<DWORD>(ms)) return bedingung ? bedingung() : true;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

}  // namespace tx::test
