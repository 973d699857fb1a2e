#pragma once
// A quick-start collection file: whatever collection it reads as is written so that it reads back to
// the same collection and the same lines.

#include "common/textdatei.h"
#include "fuzz/pruefungen/pruefung.h"
#include "shell/schnellstart/schnellstart.h"

namespace tx::fuzz {

inline bool GleicheSammlung(const shell::TSchnellStart& a, const shell::TSchnellStart& b) {
    return a.Breite == b.Breite && a.Hoehe == b.Hoehe && a.HoeheMin == b.HoeheMin && a.HoeheMax == b.HoeheMax &&
           a.SchriftGroesse == b.SchriftGroesse && a.Transparenz == b.Transparenz && a.Eintraege == b.Eintraege;
}

inline std::string SchnellStartPruefen(std::string_view bytes) {
    using namespace shell;
    const auto gelesen = SchnellStartLesen(common::ZeilenTeilen(common::TextDekodieren(bytes)));
    if (!gelesen) return {};
    const auto zeilen = SchnellStartZeilen(*gelesen);
    std::wstring text;
    for (const auto& z : zeilen) text += z + L"\n";
    const auto wieder = SchnellStartLesen(zeilen);
    if (!wieder) return "the written collection does not read:\n" + Zeigen(text);
    if (!GleicheSammlung(*wieder, *gelesen)) return "the written collection reads otherwise:\n" + Zeigen(text);
    if (SchnellStartZeilen(*wieder) != zeilen) return "second write differs:\n" + Zeigen(text);
    return {};
}

}  // namespace tx::fuzz
