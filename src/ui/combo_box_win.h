// The list of a combo box (editable or pick list) and its edit field.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace tx::ui {

std::vector<std::wstring> ComboItems(HWND combo);
// Refills the list. An editable box keeps the text typed into it (emptying the list empties its edit
// field); a pick list keeps the entry chosen before when the new list holds it.
void ComboSetItems(HWND combo, const std::vector<std::wstring>& items);
// Selects the entry equal to `text`, letter case included; -1 and no selection when there is none.
int ComboSelectExact(HWND combo, const std::wstring& text);
// The chosen entry (pick list) or the text of the edit field (editable box).
std::wstring ComboText(HWND combo);
// The entry the list has selected, empty when none.
std::wstring ComboSelectedItem(HWND combo);
// The edit field inside an editable combo box, nullptr for a pick list.
HWND ComboEditField(HWND combo);
bool IsPickList(HWND combo);
// Paints the box off-screen first and lets no background erase show through: no flicker while its
// text or selection changes. Calling it again changes nothing.
void ComboDoubleBuffered(HWND combo);

}  // namespace tx::ui
