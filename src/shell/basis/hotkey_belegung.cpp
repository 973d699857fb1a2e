/*
 * Finds what already uses a key combination by comparing the code and all three modifiers, first
 * with the program hotkeys, then with the quick-start entries; the first match gives the name.
 */
#include "shell/basis/hotkey_belegung.h"

namespace tx::shell {

std::wstring HotkeyBelegung(const std::array<BelegbarerHotkey, 12>& programm,
                            const std::vector<BelegbarerHotkey>& schnellStart, int code, bool shift, bool strg,
                            bool alt, int ausgenommen) {
    // The order must be that of `programm`, since a match at index i returns name i and not the
    // hotkey's own label.
    static const wchar_t* const kNamen[12] = {
        L"Schnelle Aufnahme",       L"Aufnahme starten",          L"Aufnahme pausieren", L"Aufnahme stoppen",
        L"Aufnahme Positionsmarke", L"Schnelle Wiedergabe",       L"Wiedergabe starten", L"Wiedergabe pausieren",
        L"Wiedergabe stoppen",      L"Wiedergabe Positionsmarke", L"Editor \u00F6ffnen", L"Schnellstart anzeigen"};
    auto matches = [&](const BelegbarerHotkey& h) {
        // The lower bound keeps unset hotkeys, code -2, from matching a search for -2.
        return h.Code >= 1 && h.Code == code && h.Shift == shift && h.Strg == strg && h.Alt == alt;
    };
    for (int i = 0; i < 12; ++i)
        if (matches(programm[i])) return kNamen[i];
    for (size_t i = 0; i < schnellStart.size(); ++i)
        if (static_cast<int>(i) != ausgenommen && matches(schnellStart[i])) return schnellStart[i].Bezeichnung;
    return L"";
}

}  // namespace tx::shell
