#pragma once
// Names of controls that the window panels and the two panels describing a window by its criteria share.

namespace tx::panels {

// The pick list of the variable that receives the result.
inline constexpr wchar_t kErgebnis[] = L"cmbxErgebnis";

}  // namespace tx::panels
