// Unicode text on the Windows clipboard, for every part of the program that copies or pastes text.
#pragma once

#include <optional>
#include <string>

namespace tx::common {

// Empties the clipboard and puts the text on it as CF_UNICODETEXT.
bool ZwischenablageTextSetzen(const std::wstring& text);
// The clipboard's CF_UNICODETEXT up to its first null character; nothing without that format or
// while the clipboard cannot be opened.
std::optional<std::wstring> ZwischenablageTextLesen();
// Whether the clipboard holds text.
bool ZwischenablageHatText();

}  // namespace tx::common
