#include "panels/rahmen/win32/panel_fabrik_win.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "common/notation.h"
#include "panels/rahmen/panel_tabelle.h"
#include "panels/rahmen/win32/panel_befehle_win.h"
#include "panels/web/panel_web.h"
#include "ui/combo_pool_win.h"

namespace tx::panels {

namespace {

// The panels with a window class of their own are there from the start; a test may replace any.
std::map<std::wstring, PanelFabrik>& Fabriken() {
    static std::map<std::wstring, PanelFabrik> fabriken = EigeneFenster();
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

std::unique_ptr<PanelFrame> Machen(const std::wstring& klasse, const std::wstring& befehl, PanelHost& host) {
    const auto it = Fabriken().find(klasse);
    if (it != Fabriken().end()) return it->second(host);
    if (const PanelBeschreibung* beschreibung = PanelBeschreibungFuer(klasse, befehl))
        return std::make_unique<PanelFrame>(*beschreibung, host);
    return nullptr;
}

}  // namespace

void PanelFabrikSetzen(const std::wstring& klasse, PanelFabrik fabrik) { Fabriken()[klasse] = fabrik; }

bool HatPanel(const std::wstring& klasse, const std::wstring& befehl) {
    return Fabriken().count(klasse) > 0 || PanelBeschreibungFuer(klasse, befehl) != nullptr;
}

namespace {

PanelFrame* Bereitstellen(const std::wstring& klasse, PanelHost& host, HWND parent, const std::wstring& befehl,
                          bool zeileFolgt) {
    // A class whose panel differs by command (the web panels) is kept per command.
    const PanelBeschreibung* beschreibung = PanelBeschreibungFuer(klasse, befehl);
    const bool jeBefehl = beschreibung && !PanelBeschreibungFuer(klasse);
    const std::wstring schluessel = jeBefehl ? klasse + L"|" + beschreibung->Befehl : klasse;
    // A panel given up before goes out of view now, before another takes its place. The one that
    // stood drawn in this place leaves its pixels on screen for the bars of the next.
    PanelFrame* vorher = nullptr;
    int gezeigt = 0;
    for (auto& [andere, gehalten] : Gehaltene()) {
        PanelFrame* p = gehalten.panel.get();
        if (andere == schluessel || !p || !p->IstFreigegeben()) continue;
        const bool hier = p->Handle() && GetParent(p->Handle()) == parent && IsWindowVisible(p->Handle());
        const bool gezeichnet = hier && p->BalkenGezeichnet();
        gezeigt += hier;
        if (p->Ausblenden() && gezeichnet) vorher = p;
    }
    if (gezeigt != 1) vorher = nullptr;
    Gehalten& g = Gehaltene()[schluessel];
    if (g.panel && (g.host != &host || !g.panel->Handle())) g.panel.reset();
    // Only a panel shown again in the same place: a new window or one moved there draws whole.
    const bool wieder = g.panel && GetParent(g.panel->Handle()) == parent && !IsWindowVisible(g.panel->Handle());
    if (!g.panel) {
        g.panel = Machen(klasse, befehl, host);
        g.host = &host;
        if (!g.panel) {
            Gehaltene().erase(schluessel);
            return nullptr;
        }
    }
    PanelFrame* panel = g.panel.get();
    if (!panel->Oeffnen(parent)) return nullptr;
    if (zeileFolgt)
        panel->ZeileErwarten();
    else
        panel->Zuruecksetzen();
    panel->Einpassen();
    if (vorher && wieder) panel->BalkenUebernehmen(*vorher);
    return panel;
}

}  // namespace

PanelFrame* CreatePanel(const std::wstring& klasse, PanelHost& host, HWND parent, const std::wstring& befehl) {
    return Bereitstellen(klasse, host, parent, befehl, false);
}

PanelFrame* CreatePanelFuerZeile(const std::wstring& klasse, PanelHost& host, HWND parent,
                                 const std::wstring& befehl) {
    return Bereitstellen(klasse, host, parent, befehl, true);
}

void PanelFreigeben(PanelFrame* panel) {
    if (panel) panel->Freigeben();
}

bool PanelTasteErfassen(const std::wstring& name, int code) {
    for (auto& [klasse, g] : Gehaltene()) {
        PanelFrame* p = g.panel.get();
        if (!p || !p->Handle() || p->IstFreigegeben() || !IsWindowVisible(p->Handle())) continue;
        if (common::Trimmen(g.host->Einstellungen().AktuellerBefehl) != p->Beschreibung().Befehl) continue;
        if (p->TasteErfassen(name, code)) return true;
    }
    return false;
}

std::wstring PanelBefehl(HWND panel) {
    for (const auto& [schluessel, g] : Gehaltene())
        if (g.panel && panel && g.panel->Handle() == panel) return g.panel->Beschreibung().Befehl;
    return std::wstring();
}

void PanelsVorbereiten() {
    // Per kind of box (style and size) the most that one panel has: a box of another size would have
    // to be sized when it is taken, which costs a third of making it.
    using Sorte = std::tuple<DWORD, int, int>;
    std::map<Sorte, size_t> bedarf;
    const auto zaehlen = [&bedarf](const PanelBeschreibung* beschreibung) {
        if (!beschreibung) return;
        std::map<Sorte, size_t> hier;
        for (const ui::ControlSpec& c : PanelSteuerungen(*beschreibung))
            if (c.kind == ui::Kind::ComboBox || c.kind == ui::Kind::PickList)
                ++hier[{ui::ClassFor(c.kind).style | c.extraStyle, c.bounds.w, c.bounds.h}];
        for (const auto& [sorte, anzahl] : hier) bedarf[sorte] = std::max(bedarf[sorte], anzahl);
    };
    for (const PanelBeschreibung* beschreibung : AllePanelBeschreibungen()) zaehlen(beschreibung);
    for (const WebSchema& schema : WebSchemata()) zaehlen(WebBeschreibung(schema.Klasse, schema.Befehl));
    for (const auto& [sorte, anzahl] : bedarf)
        ui::ComboPoolReserve(std::get<0>(sorte), std::get<1>(sorte), std::get<2>(sorte), anzahl);
}

void PanelsZerstoeren() { Gehaltene().clear(); }

}  // namespace tx::panels
