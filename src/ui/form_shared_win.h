// What the files of the form layer share: the window property and container class every form
// control carries, and the fitting of a check list's column.
#pragma once

#include <windows.h>

namespace tx::ui {

// The property naming a control's form (Form::FromHandle).
inline constexpr wchar_t kFormProp[] = L"TxForm";
// The class of panels, gradients, tab pages and scroll boxes, whose procedure is the form's.
inline constexpr wchar_t kContainerClass[] = L"TxContainer";

// The one column of a check list spans its client area (which leaves out a vertical scroll bar).
void FitSingleColumn(HWND list);

}  // namespace tx::ui
