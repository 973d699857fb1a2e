#pragma once
// Small helpers the window routines share: the outer rectangle of a window, and the input state of
// another thread borrowed for the length of a call.

#include <windows.h>

namespace tx::interpreter {

// The window's outer rectangle on the screen; empty when it cannot be read.
inline RECT AussenRechteck(HWND w) {
    RECT r{};
    GetWindowRect(w, &r);
    return r;
}

// Attaches the calling thread's input to another thread for the lifetime of the object.
class EingabeVerbindung {
public:
    explicit EingabeVerbindung(DWORD ziel) : eigen_(GetCurrentThreadId()), ziel_(ziel) {
        if (ziel_ != 0 && ziel_ != eigen_) verbunden_ = AttachThreadInput(eigen_, ziel_, TRUE) != FALSE;
    }
    ~EingabeVerbindung() {
        if (verbunden_) AttachThreadInput(eigen_, ziel_, FALSE);
    }
    EingabeVerbindung(const EingabeVerbindung&) = delete;
    EingabeVerbindung& operator=(const EingabeVerbindung&) = delete;
    bool Verbunden() const { return verbunden_; }

private:
    DWORD eigen_, ziel_;
    bool verbunden_ = false;
};

}  // namespace tx::interpreter
