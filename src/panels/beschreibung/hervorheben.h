#pragma once
// "Hervorheben An/Aus": the commands highlighted in the text, as a plan the editor carries out.

#include <string>
#include <utility>
#include <vector>

namespace tx::panels {

struct HervorhebenPlan {
    std::wstring HervorgehobeneBefehle;                   // the new list
    std::vector<std::pair<int, std::wstring>> Geaendert;  // lines that change: index, new text
    bool Wirksam = false;                                 // false: nothing to do (no command)
};

// The command a panel name stands for: without surrounding blanks, a variant name as its command.
std::wstring HervorhebenName(const std::wstring& aktuellerBefehl);

// Toggles the highlight of the current command: a highlighted command loses its place in the list
// and U+007F from every line that names it; any other gains both.
HervorhebenPlan HervorhebenUmschalten(const std::wstring& aktuellerBefehl, const std::wstring& hervorgehobene,
                                      const std::vector<std::wstring>& zeilen);

}  // namespace tx::panels
