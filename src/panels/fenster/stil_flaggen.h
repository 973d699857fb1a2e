#pragma once
// What the "Style auswählen" button of Fenster_Anpassen offers: the flags of the window styles (for
// «Style») or of the extended styles (for «ExStyle»), checked as the value has them, and the value the
// checked ones give.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tx::panels {

struct StilFlagge {
    std::wstring Name;  // "WS_BORDER"; the names of the flags of one bit joined: "WS_GROUP / WS_MINIMIZEBOX"
    std::uint32_t Wert = 0;
};

// Each flag once, in the window tools' order; no combinations and no flag of the value 0.
const std::vector<StilFlagge>& StilFlaggen(bool erweitert);

// The value of the box: an integer, read as the 32 bits of a style; nothing for any other text.
std::optional<std::uint32_t> StilWertLesen(std::wstring_view text);
// The value as the line carries it: the 32 bits as a signed decimal number.
std::wstring StilWertText(std::uint32_t wert);
// `alt` with the listed flags as `gehakt` says (one entry per flag of StilFlaggen); bits of `alt` that
// no listed flag has (a control's own styles) stay as they are.
std::uint32_t StilWertMit(std::uint32_t alt, bool erweitert, const std::vector<bool>& gehakt);

}  // namespace tx::panels
