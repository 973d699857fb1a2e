/*
 * Makes panels by class name and keeps one per class for reuse. CreatePanel takes the held panel
 * or has Machen build one, then opens, resets and fits it. A panel handed back stays held until it
 * is replaced or PanelsZerstoeren clears the store.
 */
#include "panels/win32/panel_fabrik_win.h"

#include <map>

#include "panels/panel_tabelle.h"
#include "panels/win32/panel_befehle_win.h"

namespace tx::panels {

namespace {

std::map<std::wstring, PanelFabrik>& Fabriken() {
    static std::map<std::wstring, PanelFabrik> fabriken;
    return fabriken;
}

struct Gehalten {
    PanelHost* host = nullptr;
    std::unique_ptr<PanelFrame> panel;
};

std::map<std::wstring, Gehalten>& Gehaltene() {
    static std::map<std::wstring, Gehalten> gehalten;
    return gehalten;
}

// The first hit wins: a factory set with PanelFabrikSetzen, then the class's own one, then a
// generic frame from its description.
std::unique_ptr<PanelFrame> Machen(const std::wstring& klasse, PanelHost& host) {
    const auto it = Fabriken().find(klasse);
    if (it != Fabriken().end()) return it->second(host);
    if (PanelFabrik eigene = EigeneFabrik(klasse)) return eigene(host);
    if (const PanelBeschreibung* beschreibung = PanelBeschreibungFuer(klasse))
        return std::make_unique<PanelFrame>(*beschreibung, host);
    return nullptr;
}

}  // namespace

void PanelFabrikSetzen(const std::wstring& klasse, PanelFabrik fabrik) { Fabriken()[klasse] = fabrik; }

bool HatPanel(const std::wstring& klasse) {
    return Fabriken().count(klasse) > 0 || EigeneFabrik(klasse) || PanelBeschreibungFuer(klasse) != nullptr;
}

PanelFrame* CreatePanel(const std::wstring& klasse, PanelHost& host, HWND parent) {
    // A panel given up before goes out of view now, before another takes its place.
    for (auto& [andere, gehalten] : Gehaltene())
        if (andere != klasse && gehalten.panel && gehalten.panel->IstFreigegeben()) gehalten.panel->Ausblenden();
    Gehalten& g = Gehaltene()[klasse];
    // A held panel serves only the host it was made for, and only while its window exists.
    if (g.panel && (g.host != &host || !g.panel->Handle())) g.panel.reset();
    if (!g.panel) {
        g.panel = Machen(klasse, host);
        g.host = &host;
        if (!g.panel) {
            // The lookup above made this entry, so it goes again; g must not be used after this.
            Gehaltene().erase(klasse);
            return nullptr;
        }
    }
    PanelFrame* panel = g.panel.get();
    if (!panel->Oeffnen(parent)) return nullptr;
    panel->Zuruecksetzen();
    panel->Einpassen();
    return panel;
}

void PanelFreigeben(PanelFrame* panel) {
    if (panel) panel->Freigeben();
}

void PanelsZerstoeren() { Gehaltene().clear(); }

}  // namespace tx::panels
