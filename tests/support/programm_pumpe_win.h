// A message pump for window tests that runs this thread's messages through the program's own
// filter (its shortcuts and dialog keys), as the program's loops do.
#pragma once

#include <windows.h>

#include <functional>

#include "support/prozess_win.h"
#include "ui/form_win.h"

namespace tx::test {

// PumpenBis with the program's filter.
inline bool ProgrammPumpenBis(const std::function<bool()>& bedingung, int ms) {
    return PumpenBis(bedingung, ms, ui::FilterMessage);
}

}  // namespace tx::test
