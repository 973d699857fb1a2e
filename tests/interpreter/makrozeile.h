// Macro lines as the interpreter's tests write them: the argument separator and a line without delay.
#pragma once

#include <string>

namespace tx::interpreter {

inline const std::wstring T = L"\u201A ";  // argument separator and blank
// A command line without delay.
inline std::wstring Z(const std::wstring& befehl) { return L"[0000000000]  " + befehl; }

}  // namespace tx::interpreter
