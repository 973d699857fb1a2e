// The filter list of the file dialog: pairs of a name shown and the patterns it stands for.
#pragma once

#include <string>
#include <vector>

namespace tx::ui {

struct DateiFilter {
    std::wstring Bezeichnung;  // shown in the type box, e.g. "Textdatei"
    std::wstring Muster;       // one or more patterns separated by ';', e.g. "*.htm;*.html"
};

// The list as the platform's dialog reads it: "name\0pattern\0" for each entry and one more NUL at the end
// (the string's own terminator). An entry without a pattern is left out, one without a name shows its
// pattern; a NUL inside a text would end the list early and is dropped. Empty for an empty list.
std::wstring DateiFilterText(const std::vector<DateiFilter>& filter);

}  // namespace tx::ui
