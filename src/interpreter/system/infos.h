// System information for the information command (infos_win.cpp; the host build has a stand-in).
#pragma once

#include <string>

namespace tx::interpreter {

// The information named (compared exactly) with its option; the empty text for an unknown name.
// millisekunden is the millisecond clock since the system started.
std::wstring InfosSystemWert(const std::wstring& information, const std::wstring& option,
                             unsigned long long millisekunden);

}  // namespace tx::interpreter
