/*
 * Turns one message of the page view into at most one browser input event. The message is tried
 * against the mouse table, then the wheel, the key messages and the typed characters, and the
 * first group that matches decides the result. Held buttons, the click count and a waiting high
 * surrogate come from earlier messages, so the caller has to keep one EingabeZustand per view and
 * pass the messages in the order they arrived.
 */
#include "webmodule/engine/eingabe.h"

#include "common/utf8.h"
#include "webmodule/engine/koordinaten.h"

namespace tx::webmodule {

namespace {

// A null `knopf` marks the plain move and selects the branch that leaves the held buttons
// unchanged; `bit` is the button's place in the mask of held buttons.
struct MausZeile {
    unsigned msg;
    const char* typ;
    const char* knopf;
    int bit;
    bool doppel;
};
constexpr MausZeile kMaus[] = {
    {nachricht::kMausBewegung, "mouseMoved", nullptr, 0, false},
    {nachricht::kLinksAb, "mousePressed", "left", 1, false},
    {nachricht::kLinksAuf, "mouseReleased", "left", 1, false},
    {nachricht::kLinksDoppel, "mousePressed", "left", 1, true},
    {nachricht::kRechtsAb, "mousePressed", "right", 2, false},
    {nachricht::kRechtsAuf, "mouseReleased", "right", 2, false},
    {nachricht::kRechtsDoppel, "mousePressed", "right", 2, true},
    {nachricht::kMitteAb, "mousePressed", "middle", 4, false},
    {nachricht::kMitteAuf, "mouseReleased", "middle", 4, false},
    {nachricht::kMitteDoppel, "mousePressed", "middle", 4, true},
};

struct TastenZeile {
    unsigned vk;
    const char* key;
    const char* code;
};
// Searched before the computed ranges in TastenNameVon. The codes 0x10 to 0x12 do not tell left
// from right and are reported as the left key; 0xA0 to 0xA5 name the side.
constexpr TastenZeile kTasten[] = {
    {0x08, "Backspace", "Backspace"},
    {0x09, "Tab", "Tab"},
    {0x0D, "Enter", "Enter"},
    {0x10, "Shift", "ShiftLeft"},
    {0x11, "Control", "ControlLeft"},
    {0x12, "Alt", "AltLeft"},
    {0x13, "Pause", "Pause"},
    {0x14, "CapsLock", "CapsLock"},
    {0x1B, "Escape", "Escape"},
    {0x20, " ", "Space"},
    {0x21, "PageUp", "PageUp"},
    {0x22, "PageDown", "PageDown"},
    {0x23, "End", "End"},
    {0x24, "Home", "Home"},
    {0x25, "ArrowLeft", "ArrowLeft"},
    {0x26, "ArrowUp", "ArrowUp"},
    {0x27, "ArrowRight", "ArrowRight"},
    {0x28, "ArrowDown", "ArrowDown"},
    {0x2D, "Insert", "Insert"},
    {0x2E, "Delete", "Delete"},
    {0x5B, "Meta", "MetaLeft"},
    {0x5C, "Meta", "MetaRight"},
    {0x5D, "ContextMenu", "ContextMenu"},
    {0x6A, "*", "NumpadMultiply"},
    {0x6B, "+", "NumpadAdd"},
    {0x6D, "-", "NumpadSubtract"},
    {0x6E, ",", "NumpadDecimal"},
    {0x6F, "/", "NumpadDivide"},
    {0x90, "NumLock", "NumLock"},
    {0x91, "ScrollLock", "ScrollLock"},
    {0xA0, "Shift", "ShiftLeft"},
    {0xA1, "Shift", "ShiftRight"},
    {0xA2, "Control", "ControlLeft"},
    {0xA3, "Control", "ControlRight"},
    {0xA4, "Alt", "AltLeft"},
    {0xA5, "Alt", "AltRight"},
};

}  // namespace

// Fixed names come from the table, the rest is computed from the ranges of letters, digits, number
// pad and function keys. Shift changes only the key of a letter, not its code: 0x41 gives "a" and
// "KeyA", with Shift "A" and "KeyA".
TastenName TastenNameVon(unsigned vk, bool umschalt) {
    for (const auto& z : kTasten)
        if (z.vk == vk) return {z.key, z.code};
    auto mit = [](const char* vorn, char c) {
        std::string t = vorn;
        t.push_back(c);
        return t;
    };
    if (vk >= 'A' && vk <= 'Z') {
        const char c = static_cast<char>(umschalt ? vk : vk - 'A' + 'a');
        return {std::string(1, c), mit("Key", static_cast<char>(vk))};
    }
    if (vk >= '0' && vk <= '9') return {std::string(1, static_cast<char>(vk)), mit("Digit", static_cast<char>(vk))};
    // 0x65 gives '0' + 5, so key "5" and code "Numpad5".
    if (vk >= 0x60 && vk <= 0x69) {
        const char d = static_cast<char>('0' + vk - 0x60);
        return {std::string(1, d), mit("Numpad", d)};
    }
    // 0x70 gives "F1" and 0x87 gives "F24".
    if (vk >= 0x70 && vk <= 0x87) {
        std::string f = "F";
        f += std::to_string(vk - 0x70 + 1);
        return {f, f};
    }
    return {};
}

std::optional<EingabeEreignis> EingabeAbbilden(const FensterNachricht& n, int zoom, EingabeZustand& z) {
    EingabeEreignis e;
    // Set before the branches so that mouse, wheel and key events alike carry them; Ctrl with
    // Shift gives 2 | 8 = 10.
    e.modifikatoren = (n.alt ? kModAlt : 0) | (n.strg ? kModStrg : 0) | (n.umschalt ? kModUmschalt : 0);
    for (const auto& zeile : kMaus) {
        if (zeile.msg != n.msg) continue;
        e.art = EingabeEreignis::Art::Maus;
        e.typ = zeile.typ;
        const auto p = AnsichtZuCss({double(n.x), double(n.y)}, zoom);
        e.x = p.x;
        e.y = p.y;
        if (zeile.knopf) {
            e.knopf = zeile.knopf;
            if (e.typ == "mousePressed") {
                // Kept in the state because a release message does not tell whether it ends a
                // double click: the release after a double press reports 2 as well.
                z.klicks = zeile.doppel ? 2 : 1;
                z.knoepfe |= zeile.bit;
                // A press counts its own button as held: right pressed while left is down gives 1
                // | 2 = 3.
                e.knoepfe = z.knoepfe;
            } else {
                // A release no longer counts its own button: left released from 3 gives 2.
                e.knoepfe = z.knoepfe & ~zeile.bit;
                z.knoepfe = e.knoepfe;
            }
            e.klicks = z.klicks;
        } else {
            e.knoepfe = z.knoepfe;
            // A move can name just one button, so left goes before right and right before middle:
            // a mask of 6 gives "right".
            e.knopf = (z.knoepfe & 1) ? "left" : (z.knoepfe & 2) ? "right" : (z.knoepfe & 4) ? "middle" : "none";
        }
        return e;
    }
    if (n.msg == nachricht::kRad || n.msg == nachricht::kRadQuer) {
        e.art = EingabeEreignis::Art::Maus;
        e.typ = "mouseWheel";
        const auto p = AnsichtZuCss({double(n.x), double(n.y)}, zoom);
        e.x = p.x;
        e.y = p.y;
        // Windows counts a turn away from the user as positive; the page scrolls up for a negative delta.
        if (n.msg == nachricht::kRad)
            e.deltaY = -n.radDelta;
        else
            e.deltaX = n.radDelta;
        e.knoepfe = z.knoepfe;
        return e;
    }
    if (n.msg == nachricht::kTasteAb || n.msg == nachricht::kSysTasteAb || n.msg == nachricht::kTasteAuf ||
        n.msg == nachricht::kSysTasteAuf) {
        e.art = EingabeEreignis::Art::Taste;
        const bool ab = n.msg == nachricht::kTasteAb || n.msg == nachricht::kSysTasteAb;
        // The event of a pressed key carries no text; that comes with the separate character
        // message below.
        e.typ = ab ? "rawKeyDown" : "keyUp";
        e.virtuelleTaste = static_cast<int>(n.taste);
        const TastenName name = TastenNameVon(n.taste, n.umschalt);
        e.key = name.key;
        e.code = name.code;
        return e;
    }
    if (n.msg == nachricht::kZeichen) {
        const auto c = static_cast<char16_t>(n.taste);
        uint32_t zeichen = c;
        // The first half of a pair produces no event and waits in the state for the next character
        // message.
        if (c >= 0xD800 && c <= 0xDBFF) {
            z.hoheHaelfte = c;
            return std::nullopt;
        }
        if (c >= 0xDC00 && c <= 0xDFFF) {
            // A second half with nothing waiting has no character to complete and is dropped.
            if (z.hoheHaelfte == 0) return std::nullopt;
            // Example: 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            zeichen = 0x10000 + ((uint32_t(z.hoheHaelfte) - 0xD800) << 10) + (c - 0xDC00);
        }
        // Also clears a first half that was followed by an ordinary character, so that it cannot
        // join a later second half.
        z.hoheHaelfte = 0;
        // Control characters are keys the key events already carry; Enter is typed as "\r".
        if (zeichen < 0x20 && zeichen != '\r') return std::nullopt;
        // DEL lies above the control range tested before, so it needs a test of its own.
        if (zeichen == 0x7F) return std::nullopt;
        e.art = EingabeEreignis::Art::Taste;
        e.typ = "char";
        e.text = common::Utf8Zeichen(zeichen);
        e.key = e.text;
        return e;
    }
    return std::nullopt;
}

}  // namespace tx::webmodule
