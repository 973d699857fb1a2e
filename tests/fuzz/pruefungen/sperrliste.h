#pragma once
// The lock list: any received text reads to rules within their ranges; a text the program writes from
// any data reads back entry for entry, and a window or hotkey field it names is blocked for every key.

#include <algorithm>

#include "common/sperrliste.h"
#include "fuzz/pruefungen/pruefung.h"

namespace tx::fuzz {

inline std::string SperrlistePruefen(std::string_view bytes) {
    using namespace common;
    for (const SperrRegel& r : SperrlisteLesen(AlsText(bytes)))
        if (r.Code < -2 || r.Code > 0xFFFF) return "rule with code " + std::to_string(r.Code);
    Skript s(bytes);
    auto zahl = [&s] { return static_cast<std::int32_t>(s.Byte() << 24 | s.Byte() << 16 | s.Byte() << 8 | s.Byte()); };
    auto hotkey = [&s](auto& h) {
        h.Code = s.Zahl(0x1FFFF) - 0x8000;
        const unsigned f = s.Byte();
        h.Shift = f & 1;
        h.Strg = f & 2;
        h.Alt = f & 4;
    };
    SperrlisteDaten d;
    d.Fenster = zahl();
    for (auto& f : d.HotkeyFelder) f = s.Byte() & 1 ? zahl() : 0;
    d.Palette = s.Byte() & 1 ? zahl() : 0;
    for (auto& h : d.Hotkeys) hotkey(h);
    d.SchnellStart.resize(s.Zahl(8));
    for (auto& h : d.SchnellStart) hotkey(h);
    d.Eintraege.resize(s.Zahl(8));
    for (auto& e : d.Eintraege) hotkey(e);
    const unsigned f = s.Byte();
    d.Aktiviert = f & 1;
    d.Ausgesetzt = f & 2;
    d.AufnahmeExistiert = f & 4;
    d.MakrosAktiv = f & 8;
    const std::wstring text = SperrlisteText(d);
    const auto regeln = SperrlisteLesen(text);
    const size_t eintraege = text.empty() ? 0 : std::count(text.begin(), text.end(), L';') + (text.back() != L';');
    if (regeln.size() != eintraege) return "written entries do not read back: " + Zeigen(text);
    for (const auto& r : regeln)
        if (r.Fenster == 0 && r.Code == -1) return "a rule for every key of every window: " + Zeigen(text);
    std::vector<std::int32_t> fenster(d.HotkeyFelder.begin(), d.HotkeyFelder.end());
    if (d.Fenster > 0) fenster.push_back(d.Fenster);
    for (const std::int32_t w : fenster)
        if (w != 0 && !SperrlisteBlockiert(regeln, w, 65, false, false, false))
            return "window " + std::to_string(w) + " is not blocked: " + Zeigen(text);
    return {};
}

}  // namespace tx::fuzz
