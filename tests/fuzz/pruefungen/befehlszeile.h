#pragma once
// Arguments joined into a command line come back from the splitter as they were whenever the builder's
// quick test says they certainly do; and a line equals its own split.

#include <vector>

#include "common/befehlszeile.h"
#include "common/notation.h"
#include "common/textdatei.h"
#include "fuzz/pruefungen/pruefung.h"

namespace tx::fuzz {

inline std::string BefehlszeilePruefen(std::string_view bytes) {
    using namespace common;
    const std::wstring text = AlsText(bytes);
    // One argument per line of the input.
    std::vector<std::wstring> argumente;
    std::wstring::size_type von = 0;
    for (std::wstring::size_type i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == L'\n') {
            argumente.push_back(Trimmen(text.substr(von, i - von)));
            von = i + 1;
        }
    std::wstring zeile = L"[0000000000]  X(";
    for (std::size_t i = 0; i < argumente.size(); ++i) zeile += (i ? L"\u201A " : L"") + argumente[i];
    zeile += L')';
    if (ZerlegtSicherWieGebaut(L"X", kArgumentTrenner, argumente) &&
        ParameterZerlegen(zeile, kArgumentTrenner, true) != argumente)
        return "built line splits differently: " + Zeigen(zeile);
    // The input as one line: its split is its own.
    BefehlsnameAusZeile(text);
    if (!ParameterGleich(text, kArgumentTrenner, ParameterZerlegen(text, kArgumentTrenner, true)))
        return "line unequal to its own split: " + Zeigen(text);
    return {};
}

}  // namespace tx::fuzz
