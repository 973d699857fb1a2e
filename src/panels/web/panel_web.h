#pragma once
// The web commands' panels: one schema row per command says which of the three generic panels
// serves it, its description, and per parameter the type, caption, entries, preset and check. The
// panel of a command is made from its row before its controls exist, so that each box is created
// as pick list or edit combo from the start.

#include <string>
#include <vector>

#include "panels/beschreibung/panel_beschreibung.h"

namespace tx::panels {

enum class WebTyp {
    Seitenname,     // edit combo, preset "Browser 1", must not be empty, "‹›" when plain text
    Ergebnis,       // pick list of variables, must be a declared variable
    Schluessel,     // pick list of the command's keywords, then the variables
    FreierText,     // edit combo of variables
};

struct WebParameter {
    WebTyp Typ = WebTyp::Seitenname;
    std::wstring Beschriftung;             // empty: the type's own
    std::vector<std::wstring> Eintraege;   // before the variables
    std::wstring Meldung;                  // the check's message when empty; none: unchecked
    bool Umschlossen = false;              // free text written by the page name's "‹›" rule
    std::wstring LeerAls;                  // what an empty box writes
};

struct WebSchema {
    std::wstring Befehl;
    std::wstring Klasse;  // TframeWeb_1, TframeWeb_2 or TframeWeb_3
    std::wstring Beschreibung;
    std::vector<WebParameter> Parameter;  // TframeWeb_3: none, its boxes are its own
};

inline const std::wstring kWebKlasse1 = L"TframeWeb_1";
inline const std::wstring kWebKlasse2 = L"TframeWeb_2";
inline const std::wstring kWebKlasse3 = L"TframeWeb_3";

// The rows of all web commands, in the order of the web module's command table.
const std::vector<WebSchema>& WebSchemata();
// The row of exactly that command name; nullptr for any other text (a part of a name included).
const WebSchema* WebSchemaSuchen(const std::wstring& befehl);
// The panel class of a web command; empty when the name is none.
std::wstring WebPanelKlasse(const std::wstring& befehl);
bool IstWebKlasse(const std::wstring& klasse);

// The panel of a web command. For TframeWeb_3 every name but Web_Element_Anpassen counts as
// Web_Element_Abfragen; for the others the name must be one of the class's commands (else nullptr).
const PanelBeschreibung* WebBeschreibung(const std::wstring& klasse, const std::wstring& befehl);

}  // namespace tx::panels
