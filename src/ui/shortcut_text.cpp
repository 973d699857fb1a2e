/*
 * Builds the German caption of a shortcut: the modifier prefixes in a fixed order, then the key as
 * a letter or digit, a function key, a table name or, failing these, a number.
 */
#include "ui/shortcut_text.h"

namespace tx::ui {

namespace {

struct KeyName {
    unsigned key;
    const wchar_t* name;
};

// Virtual-key codes with German key captions.
constexpr KeyName kKeyNames[] = {
    {0x08, L"Rück"},     {0x09, L"Tab"},     {0x0D, L"Eingabe"}, {0x1B, L"Esc"},   {0x20, L"Leer"},
    {0x21, L"Bild auf"}, {0x22, L"Bild ab"}, {0x23, L"Ende"},    {0x24, L"Pos1"},  {0x25, L"Links"},
    {0x26, L"Auf"},      {0x27, L"Rechts"},  {0x28, L"Ab"},      {0x2D, L"Einfg"}, {0x2E, L"Entf"},
};

}  // namespace

std::wstring ShortcutText(unsigned key, unsigned modifiers) {
    if (key == 0) return L"";
    std::wstring text;
    if (modifiers & 1) text += L"Umschalt+";
    if (modifiers & 2) text += L"Strg+";
    if (modifiers & 4) text += L"Alt+";
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return text + static_cast<wchar_t>(key);
    // 0x70 to 0x87 are F1 to F24: 0x74 gives 0x74 - 0x70 + 1 = 5, so "F5".
    if (key >= 0x70 && key <= 0x87) return text + L"F" + std::to_wstring(key - 0x70 + 1);
    for (const auto& k : kKeyNames)
        if (k.key == key) return text + k.name;
    // A key without a name still gets a text: 0xBB with modifiers 2 reads "Strg+#187".
    return text + L"#" + std::to_wstring(key);
}

}  // namespace tx::ui
