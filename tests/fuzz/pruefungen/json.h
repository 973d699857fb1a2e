#pragma once
// The protocol's JSON: any text that reads as a value is written so that it reads back to the same
// value, and writing that gives the same text again.

#include "fuzz/pruefungen/pruefung.h"
#include "webmodule/engine/json_wert.h"

namespace tx::fuzz {

inline std::string JsonPruefen(std::string_view bytes) {
    using webmodule::JsonWert;
    const auto wert = JsonWert::Lesen(bytes);
    if (!wert) return {};
    const std::string text = wert->Text();
    const auto wieder = JsonWert::Lesen(text);
    if (!wieder) return "the written value does not read: " + text;
    if (!(*wieder == *wert)) return "the written value reads otherwise: " + text;
    if (wieder->Text() != text) return "second write differs: " + text + "\n--\n" + wieder->Text();
    (void)wert->AlsWText();
    (void)wert->AlsGanzzahl();
    for (size_t i = 0; i < wert->Laenge() && i < 64; ++i) (void)wert->Element(i).AlsWText();
    return {};
}

}  // namespace tx::fuzz
