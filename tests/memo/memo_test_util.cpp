/*
 * Turns key scripts into the KeyDown and KeyPress calls a memo expects, and applies the macro
 * editor's settings.
 */
#include "memo_test_util.h"

#include <map>
#include <stdexcept>

namespace tx::memo {

void Tasten(TQuellCustomMemo& m, const std::wstring& script) {
    static const std::map<std::wstring, int> kCodes = {
        {L"Back", vk::Back},   {L"Tab", vk::Tab},   {L"Del", vk::Delete}, {L"Ins", vk::Insert}, {L"Left", vk::Left},
        {L"Right", vk::Right}, {L"Up", vk::Up},     {L"Down", vk::Down},  {L"Home", vk::Home},  {L"End", vk::End},
        {L"PgUp", vk::Prior},  {L"PgDn", vk::Next}, {L"Esc", vk::Escape}, {L"Space", vk::Space}};
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (script[i] != L'<') {
            // Typed characters also get a key-down, with code 0, before the character.
            m.KeyDown(0, 0);
            m.KeyPress(script[i]);
            continue;
        }
        // Each "<" needs its ">", so "<" cannot be typed as a plain character.
        const std::size_t e = script.find(L'>', i);
        std::wstring name = script.substr(i + 1, e - i - 1);
        i = e;
        unsigned shift = 0;
        // Prefixes are peeled off one by one: "C-S-Up" sets Ctrl, then Shift, and leaves "Up".
        while (name.size() > 2 && name[1] == L'-') {
            if (name[0] == L'C') shift |= ssCtrl;
            if (name[0] == L'S') shift |= ssShift;
            if (name[0] == L'A') shift |= ssAlt;
            name.erase(0, 2);
        }
        if (name == L"Enter") {
            m.KeyDown(vk::Return, shift);
            m.KeyPress(13);
        } else if (name.size() == 1) {
            // A letter with Ctrl: key-down, then its control character.
            m.KeyDown(name[0], shift);
            // Needs an upper-case letter: "C" gives 67 - 65 + 1 = 3.
            if (shift & ssCtrl) m.KeyPress(static_cast<wchar_t>(name[0] - L'A' + 1));
        } else if (kCodes.count(name)) {
            m.KeyDown(kCodes.at(name), shift);
        } else {
            // A misspelt key name fails the test instead of being skipped.
            throw std::runtime_error("unknown key");
        }
    }
}

// Leaves the read-only flag alone; tests that need it set it themselves.
void MakroModus(TQuellCustomMemo& m) {
    m.Tavolex = true;
    m.AutoIndent = false;
    m.AutoExpand = false;
    m.SelectFullLine = true;
    m.SmartTabs = true;
    m.WantTab = false;
    m.SetTrimTrailingSpaces(true);
}

}  // namespace tx::memo
