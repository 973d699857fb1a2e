#pragma once
// The pure side of keyboard and mouse simulation: what keys a typed character becomes, how a screen
// position is scaled for an absolute mouse event, and how the coordinate arguments of the mouse
// commands are read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tx::interpreter {

// Virtual-key codes used by the typing plan and the held-modifier flags.
inline constexpr int kVkEnter = 13;
inline constexpr int kVkPos1 = 36;
inline constexpr int kVkShiftLinks = 160;
inline constexpr int kVkStrgLinks = 162;
inline constexpr int kVkAltLinks = 164;

// Key states of the event routines.
inline constexpr int kTasteOben = 0;
inline constexpr int kTasteUnten = 1;
inline constexpr int kTasteUntenOben = 2;

// True for the keys that are always sent with the extended-key flag.
bool IstErweiterteTaste(int vk);

// One step of typing a character.
struct TippSchritt {
    enum class Art { Taste, Unicode } art;
    int vk = 0;           // Taste: virtual-key code
    int zustand = 0;      // Taste: kTasteOben, kTasteUnten or kTasteUntenOben
    wchar_t zeichen = 0;  // Unicode: the character, sent as a down and an up event
    bool operator==(const TippSchritt&) const = default;
};

// The steps for the character at position i of text. vkScan is the keyboard layout's answer for that
// character (low byte key, high byte shift state; -1 when the layout cannot produce it). An empty plan
// means the character is passed over without the pause that follows a typed character.
// A carriage return is one Enter; a line feed right after a carriage return is passed over; a lone line
// feed is one Enter too. A character the layout cannot produce is sent as a Unicode key event.
std::vector<TippSchritt> ZeichenTippen(std::wstring_view text, std::size_t i, std::int16_t vkScan,
                                       bool pos1NachEingabe);

// The normalised coordinate (0..65535 across the screen) of an absolute mouse event at pixel p on a
// screen of the given size: (65536 / size) * p, then its integer part plus 1 (minus 1 when negative).
std::int32_t MausKoordinateNormieren(std::int32_t p, std::int32_t groesse);

// One coordinate argument of the mouse commands: relative to the cursor when it begins with "rel " and the
// relative mouse mode is off; one "rel " is removed from each end in every case.
struct MausKoordinatenArgument {
    bool relativZumCursor = false;
    std::wstring rest;
};
MausKoordinatenArgument MausKoordinateZerlegen(std::wstring_view roh, bool relativerModus);

// The relative mouse mode of one interpreter thread: the first position after switching on lands where
// the cursor stands, later ones keep their distance to it.
struct MausRelativStand {
    bool aktiv = false;
    bool versatzGenommen = false;
    std::int32_t versatzX = 0;
    std::int32_t versatzY = 0;

    void Schalten(bool an) {
        aktiv = an;
        versatzGenommen = false;
    }
    // Shifts (x, y) by the offset, taking it from the cursor first when it is not yet taken.
    void Anwenden(std::int32_t cursorX, std::int32_t cursorY, std::int32_t& x, std::int32_t& y);
};

// Button and state words of Maus_Taste_Senden: "LINKS" 1, "MITTE" 2, "RECHTS" 3, else 9;
// "UNTEN" 1, "OBEN" 0, "UNTEN + OBEN" 2, else 9. The words are upper-cased by the caller.
int MausTasteAusWort(std::wstring_view gross);
int MausZustandAusWort(std::wstring_view gross);
// The virtual-key code of a mouse button for the state query: "LINKS" 1, "MITTE" 4, "RECHTS" 2, else 1.
int MausTastenCodeAusWort(std::wstring_view gross);
// The state word of Tastatur_Taste_Senden: "UNTEN" 1, "OBEN" 0, anything else 2.
int TastenZustandAusWort(std::wstring_view gross);

}  // namespace tx::interpreter
