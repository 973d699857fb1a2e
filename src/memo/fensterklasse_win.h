// Registers a window class of the memo's windows once per process.
#pragma once

#include <windows.h>

namespace tx::memo {

inline bool FensterKlasseRegistrieren(const wchar_t* name, WNDPROC proc, UINT stil, HCURSOR cursor) {
    HINSTANCE inst = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    if (GetClassInfoExW(inst, name, &wc)) return true;
    wc = WNDCLASSEXW{};
    wc.cbSize = sizeof(wc);
    wc.style = stil;
    wc.lpfnWndProc = proc;
    wc.hInstance = inst;
    wc.hCursor = cursor;
    wc.lpszClassName = name;
    return RegisterClassExW(&wc) != 0;
}

}  // namespace tx::memo
