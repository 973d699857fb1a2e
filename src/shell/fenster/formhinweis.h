// The rules of the toast that do not need a window: what is logged, whether it shows, and its fade.
#pragma once

#include <string>

namespace tx::shell {

// What the log gets for a toast: title, line feed, carriage return, text.
std::wstring HinweisProtokollText(const std::wstring& titel, const std::wstring& text);
// False when the toast is only logged: recording toasts while recording hints are off, playback
// toasts while playback hints are off, unless it is always shown.
bool HinweisSichtbar(const std::wstring& titel, bool immer, bool hinweiseAufnahme, bool hinweiseWiedergabe);

// The fade of a toast: fully visible for 2000 ms, then 5 alpha steps every 100 ms down to 50, then gone.
struct HinweisVerlauf {
    int Alpha = 255;
    int Intervall = 2000;
    bool Aktiv = false;
    void Start() {
        Alpha = 255;
        Intervall = 2000;
        Aktiv = true;
    }
    // One timer tick; true when the toast is to be hidden now.
    bool Tick();
};

}  // namespace tx::shell
