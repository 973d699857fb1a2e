// The platform's colour dialog, set up in one place for every window of the program.
#pragma once

#include <windows.h>

#include <array>
#include <optional>

namespace tx::ui {

// The sixteen colours the user mixes in the dialog's lower row.
using EigeneFarben = std::array<COLORREF, 16>;

// The colour dialog over `besitzer`, fully open and starting at `vorgabe`; nothing when cancelled. The
// colours mixed are kept in `eigene` (a caller keeps its own for the session); without it they are lost.
std::optional<COLORREF> FarbDialogZeigen(HWND besitzer, COLORREF vorgabe, EigeneFarben* eigene = nullptr);

}  // namespace tx::ui
