// What the input-hook library posts to its receiver, kept free of Windows so that it is tested
// natively: the key code a low-level keyboard event stands for, which mouse messages are passed on and
// with what, and the queue of notifications that could not be posted yet.
#pragma once

#include <cstdint>
#include <deque>

namespace tx::common {

// The left and right modifier keys a generic code (16 Shift, 17 Ctrl, 18 Alt) stands for, told apart
// by the scan code (Shift: 0x36 is the right one) and the extended flag (Ctrl and Alt); every other
// code is kept.
inline std::uint32_t HookTastenCode(std::uint32_t vk, std::uint32_t scanCode, bool erweitert) {
    switch (vk) {
        case 16: return scanCode == 0x36 ? 161u : 160u;
        case 17: return erweitert ? 163u : 162u;
        case 18: return erweitert ? 165u : 164u;
        default: return vk;
    }
}

// Whether a mouse message is passed on: moves, the left, right and middle buttons' presses and
// releases, and the vertical wheel. X buttons and the horizontal wheel are not.
inline bool HookMausNachricht(std::uint32_t nachricht) {
    switch (nachricht) {
        case 0x200:
        case 0x201:
        case 0x202:
        case 0x204:
        case 0x205:
        case 0x207:
        case 0x208:
        case 0x20A: return true;
        default: return false;
    }
}

// The lParam of a mouse notification: the signed wheel delta for the wheel, else the point as
// MAKELPARAM (x in the low, y in the high 16 bits).
inline std::intptr_t HookMausLParam(std::uint32_t nachricht, std::int32_t x, std::int32_t y, std::int16_t radDelta) {
    if (nachricht == 0x20A) return static_cast<std::intptr_t>(radDelta);
    const std::uint32_t wert =
        (static_cast<std::uint32_t>(static_cast<std::uint16_t>(x))) |
        (static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16);
    return static_cast<std::intptr_t>(static_cast<std::int32_t>(wert));
}

struct HookNotiz {
    bool maus = false;          // false: a key notification
    std::uintptr_t wParam = 0;  // key code, or mouse message
    std::intptr_t lParam = 0;
};

// Notifications waiting to be posted, in order. A move that follows a move still waiting replaces
// its point; keys and buttons are never dropped.
class HookWarteschlange {
public:
    void Anhaengen(const HookNotiz& n) {
        if (n.maus && n.wParam == 0x200 && !notizen_.empty() && notizen_.back().maus && notizen_.back().wParam == 0x200) {
            notizen_.back().lParam = n.lParam;
            return;
        }
        notizen_.push_back(n);
    }
    // Posts from the front while `posten` succeeds; what failed stays first in the queue. True when
    // the queue is empty afterwards.
    template <class F>
    bool Senden(F&& posten) {
        while (!notizen_.empty()) {
            if (!posten(notizen_.front())) return false;
            notizen_.pop_front();
        }
        return true;
    }
    bool Leer() const { return notizen_.empty(); }
    std::size_t Anzahl() const { return notizen_.size(); }
    void Leeren() { notizen_.clear(); }

private:
    std::deque<HookNotiz> notizen_;
};

}  // namespace tx::common
