#pragma once
// The structure panels: the condition Var_Wenn_Dann, the loop Wiederholungen, playback positions
// and playback blocks. One source file each; the block commands share their insertion.

#include "panels/beschreibung/panel_beschreibung.h"

namespace tx::panels {

const PanelBeschreibung& VarWennDannBeschreibung();
const PanelBeschreibung& WiederholungenBeschreibung();
const PanelBeschreibung& WiedergabePositionBeschreibung();
const PanelBeschreibung& WiedergabeBlockBeschreibung();

// The text a position's or a block's defining line begins with (from its command name on).
std::wstring PositionsDefinition(const std::wstring& name);
std::wstring BlockDefinition(const std::wstring& name);

// The checks a position's or block name shares, in order: chosen (`leer`), no "‚" (the registry
// separates names by it), at most one marker line on "Marker" (`einmal` follows the message).
std::vector<Pruefung> NamensPruefungen(const std::wstring& zeile, const std::wstring& leer, const std::wstring& einmal);

// Puts a block command's header line into the macro through the host. "Einfügen" on the selection
// of two or more lines (widened to whole blocks) encloses them in one undo step: the header and
// "begin" above at the indentation of the first line, the lines two deeper, "end" below; otherwise
// the header is inserted with an empty "begin"/"end" pair, or on "Ersetzen" replaces the target
// keeping the body of a block it hits. The editor is refreshed afterwards.
void BlockEinsetzen(PanelHost& host, const std::wstring& kopf, bool einfuegen, bool anAuswahl, bool timeCode);

// The insert or replace of a successfully built line, as the bottom bar's two buttons run it: as a
// block where the panel says so, then the names the line defines are registered.
void ZeileEinsetzen(const PanelBeschreibung& beschreibung, const BauErgebnis& ergebnis, const PanelState& state,
                    PanelHost& host, bool einfuegen, bool anAuswahl, bool timeCode);

}  // namespace tx::panels
