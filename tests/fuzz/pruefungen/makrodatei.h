#pragma once
// A macro file as the editor opens and saves it: what the first save writes opens and saves to the same
// text again, however damaged the file was.

#include "common/makrodatei.h"
#include "common/textdatei.h"
#include "fuzz/pruefungen/pruefung.h"

namespace tx::fuzz {

inline std::string MakroDateiPruefen(std::string_view bytes) {
    using namespace common;
    const std::vector<std::wstring> zeilen = ZeilenTeilen(TextDekodieren(bytes));
    MakroDateiLesen(zeilen, MakroLeseArt::Wiedergabe);
    const std::wstring erste = MakroDateiText(MakroDateiLesen(zeilen, MakroLeseArt::Editor));
    const std::wstring zweite = MakroDateiText(MakroDateiLesen(ZeilenTeilen(erste), MakroLeseArt::Editor));
    if (erste != zweite) return "second save differs:\n" + Zeigen(erste) + "\n--\n" + Zeigen(zweite);
    return {};
}

}  // namespace tx::fuzz
