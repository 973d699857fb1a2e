#pragma once
// The argument kinds the command panels share, as rows and checks: a pick list, a variable, a
// text, an integer, a flag, a raw value; and the field keywords of a variable.

#include <string>
#include <string_view>
#include <vector>

#include "panels/beschreibung/panel_beschreibung.h"
#include "panels/beschreibung/panel_schluessel.h"

namespace tx::panels {

// "«" + word + "»".
std::wstring Kw(std::wstring_view wort);

// A pick list (the entries, then the variables unless `mitVariablen` is false); read back by
// selecting the argument.
ArgRow Auswahl(std::wstring name, std::wstring label, std::vector<std::wstring> eintraege = {},
               bool mitVariablen = true);
// An edit combo with the variables, written by `regel`, read back less "‹›".
ArgRow TextFeld(std::wstring name, std::wstring label, Schreibregel regel, std::vector<std::wstring> eintraege = {});
// An edit combo written exactly as typed, read back as it stands.
ArgRow RohFeld(std::wstring name, std::wstring label, std::vector<std::wstring> eintraege = {});
// A check box written "«Ja»" or "«Nein»", `breite` wide (0: the default width), beside the control
// before it when `neben`.
ArgRow Flagge(std::wstring name, std::wstring caption, int breite = 480, bool neben = false);
// A label carrying no argument.
ArgRow Hinweis(std::wstring name, std::wstring text, int breite = 580);

// An argument that must be a declared variable.
Pruefung MussVariable(std::wstring name, std::wstring meldung);
// An argument that must not be empty.
Pruefung MussWert(std::wstring name, std::wstring meldung);
// A declared variable, with `schluessel` a text holding "«", or a 32-bit integer.
bool GanzzahlArgument(const std::wstring& wert, const PanelHost& host, bool schluessel);
Pruefung MussGanzzahl(std::wstring name, std::wstring meldung, bool schluessel);

// Every argument row is read back only when the line carries it: a short hand-edited line leaves
// the controls of its missing arguments as they were created.
void NurVorhandeneLesen(PanelBeschreibung& beschreibung);

}  // namespace tx::panels
