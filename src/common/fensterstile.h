#pragma once
// The window styles and extended styles by their names, as the window tools show them flag by flag and
// the window panel offers them: each flag and the usual combinations of flags.

#include <cstdint>
#include <vector>

namespace tx::common {

enum class FensterStilGruppe { Style, StyleKombination, ExStyle, ExStyleKombination };

struct FensterStil {
    const wchar_t* Name;  // without "WS_": "BORDER", "EX_TOOLWINDOW"
    std::uint32_t Wert;
    FensterStilGruppe Gruppe;
    std::vector<const wchar_t*> Mitglieder;  // the flags a combination stands for
};

// In the tools' order: the 19 styles, their 8 combinations, the 24 extended styles, their 2 combinations.
const std::vector<FensterStil>& FensterStile();

}  // namespace tx::common
