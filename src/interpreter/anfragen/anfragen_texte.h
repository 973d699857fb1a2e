// The request texts that commands send to the macro's message windows, the
// dialog program, add-ons and the web module, built from a line's arguments.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tx::interpreter {

// Resolves an argument the way ParameterWert does.
using ParameterAufloeser = std::function<std::wstring(const std::wstring&)>;

// The dialog program's request for one of the Dialog_ commands (by its command
// name); nullopt for another name.
std::optional<std::wstring> DialogAnfrage(const std::wstring& befehl, const std::vector<std::wstring>& a,
                                          const ParameterAufloeser& wert);

// The dialog program's file search request of Datei_Suchen: its 26 fields.
std::wstring DateiSuchAnfrage(const std::vector<std::wstring>& a, const ParameterAufloeser& wert);

// The print request of Var_Drucken for a text or a picture file; the printer,
// title, placement and font come from the line's arguments 3 to 16.
std::wstring DruckAnfrage(const std::wstring& text, const std::wstring& bildDatei, const std::vector<std::wstring>& a,
                          const ParameterAufloeser& wert);

// An add-on request: options, data, result, "0".
std::wstring AddonAnfrage(const std::vector<std::wstring>& a, const ParameterAufloeser& wert);
// The add-on's program name (its first argument resolved).
std::wstring AddonName(const std::vector<std::wstring>& a, const ParameterAufloeser& wert);

// A web command forwarded to the web module.
std::wstring WebAnfrage(const std::wstring& befehl, const std::vector<std::wstring>& a, const ParameterAufloeser& wert);

// The text for a message window command (Meldung_Anzeigen, Meldung_Schließen,
// Meldung_Element_Anpassen, Meldung_Element_Abfragen); nullopt for another name.
std::optional<std::wstring> MeldungAnfrage(const std::wstring& befehl, const std::vector<std::wstring>& a,
                                           const ParameterAufloeser& wert);

}  // namespace tx::interpreter
