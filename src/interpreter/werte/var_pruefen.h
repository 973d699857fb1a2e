// The text tests of the variable test command.
#pragma once

#include <functional>
#include <string>

namespace tx::interpreter {

// Runs test (upper-cased, "" for «leer») on value1 and value2 with option (upper-cased).
// istFenster answers whether a number is the handle of an existing window.
// Result: "Ja", "Nein", a count, or the empty text for an unknown test.
std::wstring VarPruefenText(const std::wstring& pruefung, const std::wstring& wert1, const std::wstring& wert2,
                            const std::wstring& option, const std::function<bool(long long)>& istFenster);

}  // namespace tx::interpreter
