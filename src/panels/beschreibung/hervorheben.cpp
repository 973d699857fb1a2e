/*
 * Works out what toggling the highlight of one command changes, and leaves carrying it out to the
 * caller. HervorhebenUmschalten first reduces the panel name to its command and looks that up in
 * the comma-framed list. The answer then sets one direction for both the list and the lines.
 */
#include "panels/beschreibung/hervorheben.h"

#include "common/befehlszeile.h"
#include "common/notation.h"

namespace tx::panels {

using namespace tx::common;

std::wstring HervorhebenName(const std::wstring& aktuellerBefehl) {
    std::wstring name = Trimmen(aktuellerBefehl);
    for (const wchar_t* gruppe : {L"WiedergabePosition", L"WiedergabeBlock", L"Wiederholungen", L"Zwischenablage"})
        if (BeginntMit(name, gruppe)) return gruppe;
    return name;
}

HervorhebenPlan HervorhebenUmschalten(const std::wstring& aktuellerBefehl, const std::wstring& hervorgehobene,
                                      const std::vector<std::wstring>& zeilen) {
    HervorhebenPlan plan;
    plan.HervorgehobeneBefehle = hervorgehobene;
    const std::wstring name = HervorhebenName(aktuellerBefehl);
    // An empty name would stand for ",," and glue two neighbouring names together.
    if (name.empty()) return plan;
    plan.Wirksam = true;
    // The commas on both sides make the search hit whole entries: in ",ab,,cd," the name "a" is
    // not found, and taking out ",ab," leaves ",cd,".
    const std::wstring eintrag = L"," + name + L",";
    const bool war = hervorgehobene.find(eintrag) != std::wstring::npos;
    plan.HervorgehobeneBefehle = war ? AlleErsetzen(hervorgehobene, eintrag, L"", false) : hervorgehobene + eintrag;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const std::wstring& z = zeilen[i];
        if (z.find(name) == std::wstring::npos) continue;
        const bool markiert = z.find(kZeichenSuchtreffer) != std::wstring::npos;
        // A line already in the wanted state is left out, so the plan holds real changes only.
        if (war && markiert)
            plan.Geaendert.emplace_back(static_cast<int>(i), ZeichenEntfernen(z, kZeichenSuchtreffer));
        else if (!war && !markiert)
            plan.Geaendert.emplace_back(static_cast<int>(i), z + kZeichenSuchtreffer);
    }
    return plan;
}

}  // namespace tx::panels
