/*
 * Runs a table of virtual-key codes and modifier bits through ShortcutText and compares each
 * result with the expected German menu text.
 */
#include "ui/shortcut_text.h"

#include <gtest/gtest.h>

namespace tx::ui {
namespace {

TEST(ShortcutText, NamesModifiersAndKeysAsAGermanMenuShowsThem) {
    // Modifier bits are 1 Umschalt, 2 Strg and 4 Alt, named in that order; a key without a name
    // shows its decimal code.
    struct Fall {
        unsigned key, modifiers;
        const wchar_t* text;
    } const faelle[] = {
        {'C', 2, L"Strg+C"},
        {'Z', 2 | 4, L"Strg+Alt+Z"},
        {0x2E, 1, L"Umschalt+Entf"},
        {0x2D, 2, L"Strg+Einfg"},
        {0x74, 0, L"F5"},
        {0x7B, 1 | 2 | 4, L"Umschalt+Strg+Alt+F12"},
        {'7', 0, L"7"},
        {0x0D, 0, L"Eingabe"},
        {0, 2, L""},
        {0xBA, 0, L"#186"},
    };
    for (const auto& f : faelle) EXPECT_EQ(ShortcutText(f.key, f.modifiers), f.text) << f.key;
}

}  // namespace
}  // namespace tx::ui
