// The macro windows of a program under test: one per macro that has not ended.
#pragma once

#include <windows.h>

#include <string>

#include "interpreter/win32/platform_win.h"

namespace tx::test {

inline int Makrofenster(DWORD prozess) {
    struct Zaehlung {
        DWORD prozess;
        int n = 0;
    } z{prozess};
    EnumWindows(
        [](HWND h, LPARAM lp) -> BOOL {
            auto* z = reinterpret_cast<Zaehlung*>(lp);
            DWORD pid = 0;
            GetWindowThreadProcessId(h, &pid);
            wchar_t klasse[64] = {};
            GetClassNameW(h, klasse, 64);
            if (pid == z->prozess && std::wstring(klasse) == interpreter::kMakroFensterKlasse) ++z->n;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&z));
    return z.n;
}

}  // namespace tx::test
