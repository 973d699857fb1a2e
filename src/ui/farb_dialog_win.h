// The platform's colour dialog, set up in one place for every window of the program.
#pragma once

#include <windows.h>

#include <array>
#include <optional>

namespace tx::ui {

// The sixteen colours the user mixes in the dialog's lower row.
using EigeneFarben = std::array<COLORREF, 16>;

// The colour dialog over `besitzer`, fully open and starting at `vorgabe`; nothing when cancelled. The
// colours mixed are kept in `eigene` when one is given, so a window keeps them from one call to the next;
// without it they last only while the dialog is open.
std::optional<COLORREF> FarbDialogZeigen(HWND besitzer, COLORREF vorgabe, EigeneFarben* eigene = nullptr);

}  // namespace tx::ui
