// Replacement window procedures for controls the program did not register: a handler with its
// per-window data sees each message first and passes it on to the procedure it replaced. Several
// handlers may stand on one window (the newest sees a message first); each is removed on request or
// when the window goes (WM_NCDESTROY).
//
// A lookup in this process's own table costs no call into the window system: under Wine a comctl32
// subclass asks the server for a window property on every message, which made building hundreds of
// controls several times slower.
#pragma once

#include <windows.h>

namespace tx::ui {

// One message as a handler gets it.
struct ProcMessage {
    HWND hwnd = nullptr;
    UINT msg = 0;
    WPARAM wp = 0;
    LPARAM lp = 0;
    void* data = nullptr;  // what the handler was installed with

    // Passes the message on to the handler below this one, or to the replaced procedure. A handler
    // removed meanwhile is skipped; once the window is destroyed nothing more is called (0).
    LRESULT CallNext() const;

    unsigned layer = 0;          // the handler's place among the window's handlers
    WNDPROC original = nullptr;  // the procedure the first handler replaced
};

using ProcHandler = LRESULT (*)(const ProcMessage& m);

// Puts `handler` in front of the window's procedure with `data`. A handler already on the window keeps
// its place and takes the new data. Only on the thread that made the window; false for a window that
// is gone or belongs to another thread.
bool ReplaceProc(HWND hwnd, ProcHandler handler, void* data);

// Takes `handler` off the window; when no handler is left and no one replaced the procedure after us,
// the window gets its own procedure back. False when the handler was not on the window.
bool RestoreProc(HWND hwnd, ProcHandler handler);

// Whether `handler` stands on the window.
bool HasProc(HWND hwnd, ProcHandler handler);

// The data `handler` stands on the window with; nullptr when it is not on the window.
void* ProcData(HWND hwnd, ProcHandler handler);

}  // namespace tx::ui
