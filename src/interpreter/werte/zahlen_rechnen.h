// The arithmetic of the number command.
#pragma once

#include <optional>
#include <string>

namespace tx::interpreter {

// Computes action (argument 1) on a and b with the option (argument 5), all as the macro wrote
// them after resolution. Number texts use the decimal comma; a text that is no number counts as 0.
// Result: the number as text; the empty text for an unknown action; nothing when the computation
// fails (division by zero, a root of a negative number, an arc sine outside -1..1, an overflow),
// so that the result variable keeps its value.
std::optional<std::wstring> ZahlenRechnen(const std::wstring& aktion, const std::wstring& a, const std::wstring& b,
                                          const std::wstring& option);

// Rounds half away from zero to n decimal places; nothing when the scaled value leaves 64 bits.
std::optional<long double> KaufmaennischRunden(long double x, int stellen);

}  // namespace tx::interpreter
