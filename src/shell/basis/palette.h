// The command palette's categories as the settings file keeps them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tx::shell {

struct PaletteKategorie {
    std::wstring Caption;
    std::vector<std::wstring> Buttons;
    bool operator==(const PaletteKategorie&) const = default;
};
using Palette = std::vector<PaletteKategorie>;

struct KategorieFarben {
    std::uint32_t Farbe, Verlauf, Text;  // 0xBBGGRR
};
KategorieFarben FarbenFuerKategorie(const std::wstring& caption);

// One value of section "Befehle": the button captions, each followed by ",".
std::vector<std::wstring> ButtonsAusWert(const std::wstring& value);
std::wstring WertAusButtons(const std::vector<std::wstring>& buttons);

// Rebuilds the palette from the file's categories (in file order) and then adds
// back what the design has and the file lacks: whole categories at the end,
// missing buttons at the end of their category. Captions are matched exactly
// first, otherwise without regard to letter case.
Palette PaletteZusammenfuehren(const Palette& entworfen, const Palette& ausDatei);

}  // namespace tx::shell
