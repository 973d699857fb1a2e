// The macro windows of a program under test: one per macro that has not ended.
#pragma once

#include <windows.h>

#include <string>

#include "interpreter/win32/platform_win.h"
#include "support/prozess_win.h"

namespace tx::test {

inline int Makrofenster(DWORD prozess) {
    return static_cast<int>(FensterDerKlasse(prozess, interpreter::kMakroFensterKlasse, false).size());
}

}  // namespace tx::test
