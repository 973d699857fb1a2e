#pragma once
// The variable and information panels: managing a macro's variables, assigning, testing,
// transferring and printing them, and storing facts about the system and the macro.

#include <optional>
#include <string>

#include "panels/beschreibung/panel_beschreibung.h"

namespace tx::panels {

const PanelBeschreibung& VarVerwaltenBeschreibung();
const PanelBeschreibung& VarZuweisenBeschreibung();
const PanelBeschreibung& VarPruefenBeschreibung();
const PanelBeschreibung& VarZwischenablageBeschreibung();
const PanelBeschreibung& VarDateiBeschreibung();
const PanelBeschreibung& VarDruckenBeschreibung();
const PanelBeschreibung& InfosSystemBeschreibung();
const PanelBeschreibung& InfosMakroBeschreibung();

// ---- managing variables: the dialogues in the host's message box. Each returns the name to
// select afterwards, or nothing when the macro stayed as it was.
std::optional<std::wstring> VariableNeu(PanelHost& host);
std::optional<std::wstring> VariableUmbenennenFragen(PanelHost& host, const std::wstring& alt);
// True when the variable was removed.
bool VariableLoeschenFragen(PanelHost& host, const std::wstring& name);

// ---- the print panel's font boxes and the font dialog
PanelSchrift SchriftAusZustand(const PanelState& state);
void SchriftInZustand(const PanelSchrift& schrift, PanelState& state);

}  // namespace tx::panels
