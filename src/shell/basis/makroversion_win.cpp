/*
 * Reads a macro up to the line after its version tag and compares that number with the program's
 * own, showing a message when the macro's is higher. A file without the tag counts as version 1.
 */
#include "shell/basis/makroversion_win.h"

#include <string_view>

#include "common/deutsch.h"
#include "common/textdatei.h"
#include "common/zahlen.h"
#include "interpreter/kern/prg.h"
#include "shell/basis/dateien_prozesse_win.h"
#include "shell/basis/nachfrage.h"

namespace tx::shell {

using namespace tx::common;
using namespace tx::interpreter;

bool MakroVersionPruefen(const std::wstring& path) {
    try {
        // Without its dots a version reads as one whole number: 1.2.3 is compared as 123.
        auto ohnePunkte = [](std::wstring_view s) {
            std::wstring out;
            for (wchar_t c : s)
                if (c != L'.') out += c;
            return out;
        };
        int makro = 1;
        // The lines are read one after the other: a long macro is neither held whole nor copied line by line.
        bool markeGefunden = false;
        // Tells a file that ends at the tag, which is refused, from one whose version line was
        // seen.
        bool versionGefunden = false;
        if (DateiExistiert(path) && !TextDateiZeilenDurchlaufen(path, [&](std::wstring_view zeile) {
                if (markeGefunden) {
                    makro = GanzzahlLesen(ohnePunkte(zeile)).value_or(1);
                    versionGefunden = true;
                    return false;
                }
                // The tag has 10 characters. The line is not trimmed, so a blank beside the tag
                // keeps it from matching.
                markeGefunden = zeile.size() == 10 && GleichOhneGrossKlein(zeile, L"[Version<]");
                return true;
            }))
            return false;
        if (markeGefunden && !versionGefunden) return false;  // no line after the tag
        // A program version that cannot be read counts as 0 and so refuses even a macro without a
        // tag, which counts as 1.
        const int programm = GanzzahlLesen(ohnePunkte(Prg().ProgrammVersion)).value_or(0);
        if (programm < makro) {
            std::wstring antwort;
            MeldungModalZeigen(L"Falsche Programmversion!",
                               L"Das Makro wurde mit einer neueren Version von Tavolex II erstellt.\r\n"
                               L"Bitte aktualisieren Sie Tavolex II, um das Makro zu laden.",
                               L"", antwort, L"", L"", false, true, false, false, false, 200, 400, -1, -1);
            return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace tx::shell
