#pragma once
// The comment panel: comment lines and titled comment blocks.

#include <functional>
#include <string>
#include <vector>

#include "panels/beschreibung/panel_beschreibung.h"

namespace tx::panels {

const PanelBeschreibung& KommentarBeschreibung();

// The lines of the comment (heading and memo text), each ending once in U+008F, joined with CRLF;
// an empty comment is " " + U+008F when inserted and U+008F alone when replacing. Lines that would
// begin a block or end one are refused.
BauErgebnis KommentarErstellen(const PanelState& state, const PanelHost& host, bool einfuegen);

// Fills heading and memo from the comment line `index` of the host's macro.
void KommentarLesen(const std::wstring& zeile, int index, const PanelHost& host, PanelState& state);

// The titled comment block around a line of `zeilen`: the header above (or at) the line, and the
// body between "„" and "“".
KommentarBlock KommentarBlockFinden(const std::vector<std::wstring>& zeilen, int index);
// The same over `anzahl` lines read one at a time (a host that keeps its lines elsewhere).
KommentarBlock KommentarBlockFinden(int anzahl, const std::function<const std::wstring&(int)>& zeile, int index);

}  // namespace tx::panels
