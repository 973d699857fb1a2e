#pragma once
// From the page view's window messages to the browser's input events: one table, no window.

#include <cstdint>
#include <optional>
#include <string>

namespace tx::webmodule {

// The messages the view forwards (their Windows numbers, so that this file needs no Windows header).
namespace nachricht {
inline constexpr unsigned kMausBewegung = 0x0200, kLinksAb = 0x0201, kLinksAuf = 0x0202, kLinksDoppel = 0x0203,
                          kRechtsAb = 0x0204, kRechtsAuf = 0x0205, kRechtsDoppel = 0x0206, kMitteAb = 0x0207,
                          kMitteAuf = 0x0208, kMitteDoppel = 0x0209, kRad = 0x020A, kRadQuer = 0x020E,
                          kTasteAb = 0x0100, kTasteAuf = 0x0101, kZeichen = 0x0102, kSysTasteAb = 0x0104,
                          kSysTasteAuf = 0x0105;
}

// Modifier bits of the protocol.
inline constexpr int kModAlt = 1, kModStrg = 2, kModMeta = 4, kModUmschalt = 8;

struct EingabeEreignis {
    enum class Art { Maus, Taste } art = Art::Maus;
    std::string typ;      // mousePressed/mouseReleased/mouseMoved/mouseWheel; rawKeyDown/keyUp/char
    double x = 0, y = 0;  // CSS pixels of the viewport
    std::string knopf = "none";
    int knoepfe = 0;  // pressed buttons: 1 left, 2 right, 4 middle
    int klicks = 0;
    double deltaX = 0, deltaY = 0;
    int modifikatoren = 0;
    int virtuelleTaste = 0;
    std::string key, code, text;  // text in UTF-8
};

// The state of the view that the mapping needs: held buttons, the click count of the last press and
// a high surrogate waiting for its partner.
struct EingabeZustand {
    int knoepfe = 0;
    int klicks = 1;
    char16_t hoheHaelfte = 0;
};

struct FensterNachricht {
    unsigned msg = 0;
    int x = 0, y = 0;    // client coordinates of the view (also for the wheel)
    int radDelta = 0;    // wheel: the signed delta of the message
    unsigned taste = 0;  // virtual key, or the character of WM_CHAR
    bool umschalt = false, strg = false, alt = false;
    bool wiederholung = false;  // key auto-repeat
};

// The input event for a message, or nothing for a message that is not forwarded (a control
// character, half a surrogate pair). View pixels become CSS pixels through `zoom` (percent).
std::optional<EingabeEreignis> EingabeAbbilden(const FensterNachricht& n, int zoom, EingabeZustand& zustand);

// "key" and "code" of the protocol for a virtual key (with Shift for letters); empty for unknown keys.
struct TastenName {
    std::string key, code;
};
TastenName TastenNameVon(unsigned vk, bool umschalt);

}  // namespace tx::webmodule
