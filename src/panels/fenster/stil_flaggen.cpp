/*
 * Turns the shared table of window styles into lists of single flags and converts a style value
 * between text, 32 bits and check marks. A check mark belongs to a flag by its index, so lists and
 * marks must come from the same choice of `erweitert`.
 */
#include "panels/fenster/stil_flaggen.h"

#include "common/fensterstile.h"
#include "common/zahlen.h"

namespace tx::panels {

namespace {

std::vector<StilFlagge> FlaggenMachen(bool erweitert) {
    using G = common::FensterStilGruppe;
    std::vector<StilFlagge> flaggen;
    for (const common::FensterStil& s : common::FensterStile()) {
        // A flag of value 0 could be neither set nor cleared, so it gets no entry.
        if (s.Gruppe != (erweitert ? G::ExStyle : G::Style) || s.Wert == 0) continue;
        const std::wstring name = L"WS_" + std::wstring(s.Name);
        bool schonDa = false;
        // Flags sharing a value become one entry at the first one's place, since two check boxes
        // for one bit could contradict each other.
        for (StilFlagge& f : flaggen)
            if (f.Wert == s.Wert) {
                f.Name += L" / " + name;
                schonDa = true;
            }
        if (!schonDa) flaggen.push_back({name, s.Wert});
    }
    return flaggen;
}

}  // namespace

const std::vector<StilFlagge>& StilFlaggen(bool erweitert) {
    static const std::vector<StilFlagge> stile = FlaggenMachen(false), erweiterte = FlaggenMachen(true);
    return erweitert ? erweiterte : stile;
}

std::optional<std::uint32_t> StilWertLesen(std::wstring_view text) {
    const auto zahl = common::GanzzahlLesen(text);
    if (!zahl) return std::nullopt;
    // The conversion keeps the low 32 bits, so -1 becomes 0xFFFFFFFF; StilWertText turns that back
    // into "-1".
    return static_cast<std::uint32_t>(*zahl);
}

std::wstring StilWertText(std::uint32_t wert) { return std::to_wstring(static_cast<std::int32_t>(wert)); }

std::uint32_t StilWertMit(std::uint32_t alt, bool erweitert, const std::vector<bool>& gehakt) {
    const std::vector<StilFlagge>& flaggen = StilFlaggen(erweitert);
    std::uint32_t wert = alt;
    for (size_t i = 0; i < flaggen.size(); ++i) {
        // Clearing first makes an unchecked flag vanish even if `alt` had it. A mark missing from
        // a short `gehakt` counts as unchecked. With WS_BORDER listed, 0x00800003 and no marks
        // give 0x00000003.
        wert &= ~flaggen[i].Wert;
        if (i < gehakt.size() && gehakt[i]) wert |= flaggen[i].Wert;
    }
    return wert;
}

}  // namespace tx::panels
