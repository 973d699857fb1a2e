#include "ui/datei_filter.h"

#include <algorithm>

namespace tx::ui {

namespace {

std::wstring OhneNul(std::wstring text) {
    std::erase(text, L'\0');
    return text;
}

}  // namespace

std::wstring DateiFilterText(const std::vector<DateiFilter>& filter) {
    std::wstring text;
    for (const DateiFilter& f : filter) {
        const std::wstring muster = OhneNul(f.Muster);
        if (muster.empty()) continue;
        const std::wstring name = OhneNul(f.Bezeichnung);
        text += name.empty() ? muster : name;
        text += L'\0';
        text += muster;
        text += L'\0';
    }
    // The string's own terminator (c_str) makes the second NUL that ends the list.
    return text;
}

}  // namespace tx::ui
