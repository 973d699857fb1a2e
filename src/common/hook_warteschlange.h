// What the input-hook library posts to its receiver, kept free of Windows so that it is tested
// natively: the key code a low-level keyboard event stands for, which mouse messages are passed on and
// with what, the queue of notifications that could not be posted yet, and the times the hook saw them.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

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

// When the event happened, on the performance counter: the hook thread can see it late when it had to
// wait for the processor. The event carries its own time as a tick count (ms, wrapping, advancing in
// steps of `tickSchritt` ms); only the part of its age the ticks surely show is counted back. An age
// beyond 10 s (or from the future) is a time of some other origin and counts nothing.
inline std::int64_t HookEreignisZaehler(std::int64_t zaehlerJetzt, std::int64_t frequenz, std::uint32_t tickJetzt,
                                        std::uint32_t tickEreignis, std::uint32_t tickSchritt) {
    const std::uint32_t alter = tickJetzt - tickEreignis;
    if (alter <= tickSchritt || alter > 10000) return zaehlerJetzt;
    return zaehlerJetzt - static_cast<std::int64_t>(alter - tickSchritt) * frequenz / 1000;
}

// How far the tick count advances at a time, from the advances a thread saw while it watched the
// count: the smallest of them, since a thread that had to wait for the processor in between sees a
// longer one. 16 ms when it saw none.
inline std::uint32_t TickSchrittAus(const std::vector<std::uint32_t>& gesehen) {
    std::uint32_t schritt = 0;
    for (std::uint32_t s : gesehen)
        if (s > 0 && (schritt == 0 || s < schritt)) schritt = s;
    return schritt == 0 ? 16 : schritt;
}

struct HookNotiz {
    bool maus = false;          // false: a key notification
    std::uintptr_t wParam = 0;  // key code, or mouse message
    std::intptr_t lParam = 0;
    std::int64_t zeit = 0;      // when the hook saw the event (performance counter)
};

// Notifications waiting to be posted, in order. A move that follows a move still waiting replaces
// its point; keys and buttons are never dropped.
class HookWarteschlange {
public:
    // True when the notification merged into the move waiting last.
    bool Anhaengen(const HookNotiz& n) {
        if (n.maus && n.wParam == 0x200 && !notizen_.empty() && notizen_.back().maus && notizen_.back().wParam == 0x200) {
            notizen_.back().lParam = n.lParam;
            notizen_.back().zeit = n.zeit;
            return true;
        }
        notizen_.push_back(n);
        return false;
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

// The times the hook saw its notifications, kept beside the queue for the receiver: the posted message
// itself has no room for one. Noted in the order the notifications are queued (and so posted); the
// receiver handles them in that order and picks each one's time up by its content. A fixed number of
// places: when the receiver falls that far behind, the oldest times are given up and their
// notifications are handled without one. Not locked: the hook library guards it.
class HookStempel {
public:
    explicit HookStempel(std::size_t plaetze = 16384) : ring_(plaetze > 0 ? plaetze : 1) {}

    // Notes the time of a queued notification; `zusammengefasst`: it merged into the move waiting last,
    // whose time and point it takes over.
    void Merken(const HookNotiz& n, bool zusammengefasst) {
        if (zusammengefasst && anzahl_ > 0) {
            HookNotiz& letzte = ring_[Platz(anzahl_ - 1)];
            if (letzte.maus && letzte.wParam == n.wParam) {
                letzte = n;
                return;
            }
        }
        if (anzahl_ == ring_.size()) {
            anfang_ = (anfang_ + 1) % ring_.size();
            --anzahl_;
        }
        ring_[Platz(anzahl_)] = n;
        ++anzahl_;
    }

    // The time of the oldest noted notification equal to the one handled; it and every older one go,
    // since those were handled before it (or never posted). None noted: nothing goes.
    std::optional<std::int64_t> Abholen(bool maus, std::uintptr_t wParam, std::intptr_t lParam) {
        for (std::size_t i = 0; i < anzahl_; ++i) {
            const HookNotiz& n = ring_[Platz(i)];
            if (n.maus != maus || n.wParam != wParam || n.lParam != lParam) continue;
            const std::int64_t zeit = n.zeit;
            anfang_ = (anfang_ + i + 1) % ring_.size();
            anzahl_ -= i + 1;
            return zeit;
        }
        return std::nullopt;
    }

    std::size_t Anzahl() const { return anzahl_; }
    void Leeren() { anfang_ = anzahl_ = 0; }

private:
    std::size_t Platz(std::size_t i) const { return (anfang_ + i) % ring_.size(); }

    std::vector<HookNotiz> ring_;
    std::size_t anfang_ = 0;
    std::size_t anzahl_ = 0;
};

}  // namespace tx::common
