// The key handler: every key event of the desktop, on the main thread.
#pragma once

#include <string>

#include "shell/eingabe/systemhook.h"

namespace tx::shell {

void TastenEreignisBehandeln(int KeyCode, const std::wstring& KeyName, TKeyStatus KeyStatus, TShiftState Shift);

// The prepared playbacks whose keys are all up start, each once.
void VorbereiteteWiedergabenStarten();

// Shows a program hotkey in the field of its window (1-based numbers as the windows show them).
void HotkeyFeldAnzeigen(int hotkey);

}  // namespace tx::shell
