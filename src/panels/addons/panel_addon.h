#pragma once
// The add-on panel: the add-ons of the add-on folder, their descriptions and the keywords these
// declare.

#include <string>
#include <vector>

#include "panels/beschreibung/panel_beschreibung.h"

namespace tx::panels {

const PanelBeschreibung& AddonsBeschreibung();

// "«" + name + "»" for every add-on program among the file names, in their order.
std::vector<std::wstring> AddonEintraege(const std::vector<std::wstring>& dateinamen);
// The same for the files of a folder.
std::vector<std::wstring> AddonsAuflisten(const std::wstring& ordner);
// The description file a text of the add-on box leads to.
std::wstring AddonBeschreibungsPfad(const std::wstring& ordner, const std::wstring& addon);
// What the description memo shows for a text of the add-on box.
std::wstring AddonBeschreibung(const std::wstring& ordner, const std::wstring& addon);

}  // namespace tx::panels
