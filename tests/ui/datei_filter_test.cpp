#include "ui/datei_filter.h"

#include <gtest/gtest.h>

namespace tx::ui {
namespace {

using namespace std::string_literals;

TEST(DateiFilterText, PairsEndWithTheDoubleNulTheDialogReadsTheListTo) {
    struct Fall {
        std::vector<DateiFilter> filter;
        std::wstring text;
    } const faelle[] = {
        {{}, L""s},
        {{{L"Textdatei", L"*.txt"}}, L"Textdatei\0*.txt\0"s},
        {{{L"Webseite (*.htm;*.html)", L"*.htm;*.html"}, {L"Alle Dateien (*.*)", L"*.*"}},
         L"Webseite (*.htm;*.html)\0*.htm;*.html\0Alle Dateien (*.*)\0*.*\0"s},
        // An empty name would end the list right there: the pattern stands in for it.
        {{{L"", L"*.bmp"}, {L"Alle", L"*.*"}}, L"*.bmp\0*.bmp\0Alle\0*.*\0"s},
        // An entry without a pattern is left out rather than cutting off the ones after it.
        {{{L"Leer", L""}, {L"Alle", L"*.*"}}, L"Alle\0*.*\0"s},
        // A NUL inside a text is dropped, the pairs stay pairs.
        {{{L"A\0B"s, L"*.a\0"s}, {L"C", L"*.c"}}, L"AB\0*.a\0C\0*.c\0"s},
    };
    for (const auto& f : faelle) {
        const std::wstring text = DateiFilterText(f.filter);
        EXPECT_EQ(text, f.text);
        // With the string's own terminator after the last pattern's NUL the list ends in two.
        EXPECT_TRUE(text.empty() || text.back() == L'\0');
    }
}

}  // namespace
}  // namespace tx::ui
