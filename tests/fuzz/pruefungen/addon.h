/*
 * Checks the add-on reader on one input and returns an empty string when every rule holds, else a
 * message for the first one broken. The bytes are decoded and split into lines, and also written
 * unchanged to a temporary file, so that both ways of reading can be compared for three section
 * headings. The functions that find an add-on's name are then tried on the whole text.
 */
#pragma once
// Add-on descriptions: a section's entries are "«…»" without reserved, state or control characters
// inside, each one a line of the section; reading the file gives what reading its lines gives.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/addon_beschreibung.h"
#include "common/notation.h"
#include "common/textdatei.h"
#include "fuzz/pruefungen/pruefung.h"

namespace tx::fuzz {

inline std::string AddonPruefen(std::string_view bytes) {
    using namespace common;
    const std::wstring text = TextDekodieren(bytes);
    const auto zeilen = ZeilenTeilen(text);
    static const std::filesystem::path datei =
        std::filesystem::temp_directory_path() / ("addon_pruefung_" + std::to_string(std::rand()) + ".info");
    // The unnamed stream is closed at the end of this statement, so the bytes are written out
    // before AddonAbschnittLesen opens the file.
    std::ofstream(datei, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    for (const wchar_t* kopf : {L"[Daten]", L"[Optionen]", L"[Ergebnis]"}) {
        const auto eintraege = AddonAbschnitt(zeilen, kopf);
        for (const auto& e : eintraege) {
            if (e.size() < 2 || e.front() != L'\u00AB' || e.back() != L'\u00BB')
                return "entry without its quotes: " + Zeigen(e);
            for (const wchar_t c : e.substr(1, e.size() - 2))
                if (c < 32 || IstReserviertesZeichen(c) || IstStatusZeichen(c))
                    return "entry with a reserved character inside: " + Zeigen(e);
            if (text.find(e) == std::wstring::npos) return "entry not in the text: " + Zeigen(e);
        }
        if (AddonAbschnittLesen(datei.wstring(), kopf) != std::optional(eintraege))
            return "the file reads otherwise than its lines: " + Zeigen(text);
    }
    if (AddonNameAusText(text).size() > text.size()) return "name longer than its text: " + Zeigen(text);
    // "abc.exe" has 7 characters and must give a name of 3; adding 4 to the name avoids an
    // unsigned wrap on texts shorter than that.
    if (const auto n = AddonNameAusDatei(text); n && (n->empty() || n->size() + 4 != text.size()))
        return "add-on name not the file name less \".exe\": " + Zeigen(text);
    return {};
}

}  // namespace tx::fuzz
