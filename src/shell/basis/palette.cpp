/*
 * Turns one settings value into button captions and back, picks a category's colours, and merges
 * the designed palette into the stored one. The two conversions undo each other as long as no
 * caption contains a comma. The merge works on a copy of the stored palette, so neither argument
 * changes.
 */
#include "shell/basis/palette.h"

#include "common/deutsch.h"

namespace tx::shell {

namespace {

// The exact pass runs over the whole list first, so an exact match further down wins over an
// earlier one that differs in case. The result points into items and is invalid once that vector
// grows.
template <typename T, typename Key>
T* Lookup(std::vector<T>& items, const std::wstring& caption, Key key) {
    for (auto& item : items)
        if (key(item) == caption) return &item;
    for (auto& item : items)
        if (common::GleichOhneGrossKlein(key(item), caption)) return &item;
    return nullptr;
}

}  // namespace

KategorieFarben FarbenFuerKategorie(const std::wstring& caption) {
    if (caption == L"Favoriten") return {0x008000, 0xC0DCC0, 0xFFFFFF};
    if (caption == L"Sitorra") return {4227327, 9816831, 0x000000};
    return {0x800000, 0xFABEB8, 0xFFFFFF};
}

std::vector<std::wstring> ButtonsAusWert(const std::wstring& value) {
    std::vector<std::wstring> buttons;
    std::wstring current;
    for (wchar_t c : value) {
        if (c == L',') {
            buttons.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The writer ends every caption with ","; only a value that does not end
    // in "," still holds a caption here.
    if (!value.empty() && value.back() != L',') buttons.push_back(current);
    return buttons;
}

std::wstring WertAusButtons(const std::vector<std::wstring>& buttons) {
    std::wstring value;
    for (const auto& b : buttons) value += b + L",";
    return value;
}

Palette PaletteZusammenfuehren(const Palette& entworfen, const Palette& ausDatei) {
    Palette result = ausDatei;
    // Categories are completed before buttons, so the target pointers of the second loop are not
    // invalidated by result growing.
    for (const auto& design : entworfen) {
        auto caption = [](const PaletteKategorie& k) -> const std::wstring& { return k.Caption; };
        if (!Lookup(result, design.Caption, caption)) result.push_back({design.Caption, {}});
    }
    for (const auto& design : entworfen) {
        auto caption = [](const PaletteKategorie& k) -> const std::wstring& { return k.Caption; };
        PaletteKategorie* target = Lookup(result, design.Caption, caption);
        if (!target) continue;
        for (const auto& button : design.Buttons) {
            auto same = [](const std::wstring& b) -> const std::wstring& { return b; };
            if (!Lookup(target->Buttons, button, same)) target->Buttons.push_back(button);
        }
    }
    return result;
}

}  // namespace tx::shell
