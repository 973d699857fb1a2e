#pragma once
// The element text of a designed message: whatever was read, what is written of it reads back without
// damage to the same records and the same text.

#include "common/elementtext.h"
#include "fuzz/pruefungen/pruefung.h"

namespace tx::fuzz {

inline std::string ElementTextPruefen(std::string_view bytes) {
    using namespace common;
    const GelesenerElementText gelesen = ElementTextLesen(AlsText(bytes));
    const std::wstring erste = ElementText(gelesen.Elemente);
    const GelesenerElementText wieder = ElementTextLesen(erste);
    if (!wieder.Schaeden.empty())
        return "the written text reads with damage at line " + std::to_string(wieder.Schaeden[0].Zeile) + ":\n" +
               Zeigen(erste);
    if (ElementText(wieder.Elemente) != erste) return "second write differs:\n" + Zeigen(erste);
    if (wieder.Elemente.size() != gelesen.Elemente.size()) return "records lost or added:\n" + Zeigen(erste);
    return {};
}

}  // namespace tx::fuzz
