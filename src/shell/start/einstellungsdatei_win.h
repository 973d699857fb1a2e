// The settings file, read at start-up and written at shut-down.
#pragma once

namespace tx::shell {

void EinstellungenLaden();
void EinstellungenSpeichern();

}  // namespace tx::shell
