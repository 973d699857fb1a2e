/*
 * Turns macro arguments into plain values for keyboard and mouse events without sending anything
 * itself: a character becomes an ordered list of key steps, a pixel a scaled coordinate, a word a
 * number. Apart from MausRelativStand, which carries its offset from one call to the next, the
 * functions work on their arguments alone. A word that is not recognised gives a fallback number,
 * not an error.
 */
#include "interpreter/eingabe/eingabe_plan.h"

#include <cmath>

namespace tx::interpreter {

bool IstErweiterteTaste(int vk) {
    switch (vk) {
        case 13:
        case 19:
        case 44:
        case 45:
        case 46:
        case 91:
        case 92:
        case 93:
        case 111:
        case 144:
        case 163:
        case 165: return true;
        default: return vk >= 33 && vk <= 40;
    }
}

std::vector<TippSchritt> ZeichenTippen(std::wstring_view text, std::size_t i, std::int16_t vkScan,
                                       bool pos1NachEingabe) {
    std::vector<TippSchritt> plan;
    if (i >= text.size()) return plan;
    const wchar_t c = text[i];
    auto taste = [&plan](int vk, int zustand) { plan.push_back({TippSchritt::Art::Taste, vk, zustand, 0}); };

    // Line breaks are decided by the character, not by the layout's answer for it.
    if (c == L'\n' && i > 0 && text[i - 1] == L'\r') return plan;
    if (c == L'\r' || c == L'\n') {
        taste(kVkEnter, kTasteUntenOben);
        if (pos1NachEingabe) taste(kVkPos1, kTasteUntenOben);
        return plan;
    }

    const auto roh = static_cast<std::uint16_t>(vkScan);
    const int vk = roh & 0xFF;
    const int umschalt = roh >> 8;
    // -1, an unassigned key or a shift state beyond Shift, Ctrl and Alt: the layout has no key for it.
    if (vkScan == -1 || vk == 0xFF || vk == 0 || (umschalt & ~0x07) != 0) {
        plan.push_back({TippSchritt::Art::Unicode, 0, 0, c});
        return plan;
    }
    const bool shift = umschalt & 0x01, strg = umschalt & 0x02, alt = umschalt & 0x04;
    if (shift) taste(kVkShiftLinks, kTasteUnten);
    if (strg) taste(kVkStrgLinks, kTasteUnten);
    if (alt) taste(kVkAltLinks, kTasteUnten);
    taste(vk, kTasteUntenOben);
    // roh still contains the shift state, so this applies to Enter without modifiers only and Pos1
    // is not sent while one is held.
    if (pos1NachEingabe && roh == kVkEnter) taste(kVkPos1, kTasteUntenOben);
    // Released in reverse order of pressing: 0x0651 gives Ctrl down, Alt down, key 81, Alt up,
    // Ctrl up.
    if (alt) taste(kVkAltLinks, kTasteOben);
    if (strg) taste(kVkStrgLinks, kTasteOben);
    if (shift) taste(kVkShiftLinks, kTasteOben);
    return plan;
}

std::int32_t MausKoordinateNormieren(std::int32_t p, std::int32_t groesse) {
    if (groesse <= 0) return 0;
    const long double n = (65536.0L / groesse) * p;
    // On a screen of 1024 pixels, p = 512 scales to 32768 and returns 32769, p = 0 returns 1, and
    // p = -1 scales to -64 and returns -65.
    const long double r = n >= 0 ? std::trunc(n) + 1 : std::trunc(n) - 1;
    if (r > 2147483647.0L) return 2147483647;
    if (r < -2147483648.0L) return -2147483647 - 1;
    return static_cast<std::int32_t>(r);
}

MausKoordinatenArgument MausKoordinateZerlegen(std::wstring_view roh, bool relativerModus) {
    constexpr std::wstring_view kRel = L"rel ";
    MausKoordinatenArgument a;
    // Has to be read before the prefix is cut off below.
    a.relativZumCursor = !relativerModus && roh.starts_with(kRel);
    if (roh.starts_with(kRel)) roh.remove_prefix(kRel.size());
    if (roh.ends_with(kRel)) roh.remove_suffix(kRel.size());
    a.rest = roh;
    return a;
}

void MausRelativStand::Anwenden(std::int32_t cursorX, std::int32_t cursorY, std::int32_t& x, std::int32_t& y) {
    if (!aktiv) return;
    if (!versatzGenommen) {
        // With the cursor at 500 and a first x of 100 the offset is 400, so x becomes 500; a later
        // x of 130 becomes 530 wherever the cursor is by then.
        versatzX = cursorX - x;
        versatzY = cursorY - y;
        versatzGenommen = true;
    }
    x += versatzX;
    y += versatzY;
}

int MausTasteAusWort(std::wstring_view g) {
    if (g == L"LINKS") return 1;
    if (g == L"MITTE") return 2;
    if (g == L"RECHTS") return 3;
    return 9;
}

int MausZustandAusWort(std::wstring_view g) {
    if (g == L"UNTEN") return 1;
    if (g == L"OBEN") return 0;
    if (g == L"UNTEN + OBEN") return 2;
    return 9;
}

int MausTastenCodeAusWort(std::wstring_view g) {
    if (g == L"MITTE") return 4;
    if (g == L"RECHTS") return 2;
    return 1;
}

int TastenZustandAusWort(std::wstring_view g) {
    if (g == L"UNTEN") return 1;
    if (g == L"OBEN") return 0;
    return 2;
}

}  // namespace tx::interpreter
