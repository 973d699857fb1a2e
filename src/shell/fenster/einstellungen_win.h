// The settings file read at start-up and written at shut-down, and the settings that take effect at once.
#pragma once

namespace tx::shell {

void EinstellungenLaden();
void EinstellungenSpeichern();
// Debug mode on or off: the settings window's box and every running macro follow.
void DebugModusSetzen(bool an);

}  // namespace tx::shell
