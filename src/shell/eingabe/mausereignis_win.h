// The mouse handlers: every mouse event of the desktop, on the main thread.
#pragma once

#include "shell/eingabe/systemhook.h"

namespace tx::shell {

void MausUntenBehandeln(TMouseButton Button, TShiftState Shift, int X, int Y);
void MausObenBehandeln(TMouseButton Button, TShiftState Shift, int X, int Y);
void MausBewegungBehandeln(TShiftState Shift, int X, int Y);
void MausRadBehandeln(TShiftState Shift, int Delta);

}  // namespace tx::shell
