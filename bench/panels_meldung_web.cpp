// The message-window, dialog and web command panels: building a line and reading it back for each
// panel (each web command on its own) with 100 declared variables, and opening each panel in a
// details area 350 pixels high, first and again. Prints one figure per line.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "messung.h"
#include "panel_bench.h"
#include "panels/meldungen/panel_meldung.h"
#include "panels/rahmen/panel_tabelle.h"
#include "panels/web/panel_web.h"
#include "panels/rahmen/win32/panel_fabrik_win.h"
#include "ui/form_win.h"

namespace {

using namespace tx;
using namespace tx::panels;

// Arten collects the panels to measure, and VolleZeile makes a sample line for each by filling a
// panel state and letting BefehlErstellen build the text. The host must therefore have its
// variables before the first line is made. Main times the lines without a window, then opens the
// panels in a shared one, passing the frame pointer vorher from opening to opening.
class Host : public bench::BenchHost {
public:
    std::set<std::wstring> deklariert;
    std::vector<std::wstring> Meldungen() const override { return {L"Start", L"Ende"}; }
    bool IstVariable(const std::wstring& name) const override { return deklariert.count(name) > 0; }
    KommentarBlock KommentarBlockUm(int) const override { return {}; }
};

// The command is kept beside the description because a panel class alone does not settle which web
// command is meant. It is empty for the message and dialog panels.
struct Art {
    const PanelBeschreibung* beschreibung;
    std::wstring befehl;  // for the web panels
};

std::vector<Art> Arten() {
    std::vector<Art> a;
    for (const PanelBeschreibung* b : {&MeldungAnzeigenBeschreibung(), &MeldungSchliessenBeschreibung(),
                                       &MeldungElementAbfragenBeschreibung(), &MeldungElementAnpassenBeschreibung()})
        a.push_back({b, L""});
    for (const PanelBeschreibung* b : DialogBeschreibungen()) a.push_back({b, L""});
    for (const WebSchema& w : WebSchemata()) a.push_back({PanelBeschreibungFuer(w.Klasse, w.Befehl), w.Befehl});
    return a;
}

// A line with every argument given: the last entry of each fixed list, a variable in the others.
std::wstring VolleZeile(const PanelBeschreibung& b, const Host& host) {
    // Starts from the panel's initial state and overwrites it row by row.
    PanelState st = Anfangszustand(b);
    for (const ArgRow& r : b.Zeilen) {
        if (r.Art == Steuerung::Fest || r.Art == Steuerung::Knopf) continue;
        if (r.Art == Steuerung::Haken)
            st.Haken(r.Name, true);
        else if (!r.Eintraege.empty())
            st.Setzen(r.Name, r.Eintraege.back());
        else if (r.MitMeldungen)
            st.Setzen(r.Name, L"\u2039Start\u203A");
        else
            st.Setzen(r.Name, r.Art == Steuerung::Auswahlliste ? host.vars[7] : L"12");
    }
    // These three come after the loop so that they replace whatever it chose for the same names.
    st.Setzen(L"cmbxNameFenster", L"Browser 1");
    st.Setzen(L"cmbxWertErgebnis", host.vars[3]);
    st.Setzen(L"cmbxKonfig", host.vars[5]);
    const BauErgebnis e = BefehlErstellen(b, st, BauKontext{host});
    // A failed build gives an empty string, which main reports as no line instead of timing it.
    return e.Ok ? e.Text : std::wstring();
}

using bench::Pumpen;

// Takes vorher by reference, so that a change made during the opening reaches the caller's
// pointer.
double Oeffnen(Host& host, const Art& art, HWND eltern, PanelFrame*& vorher) {
    return bench::PanelOeffnen(host, art.beschreibung->Klasse, art.befehl, eltern, vorher);
}

}  // namespace

int main() {
    Host host;
    for (int i = 0; i < 100; ++i) {
        host.vars.push_back(L"\u00B7v" + std::to_wstring(i) + L"\u00B7");
        // Enters the same name in the set that IstVariable searches, as VolleZeile takes its
        // variables from vars.
        host.deklariert.insert(host.vars.back());
    }
    const std::vector<Art> arten = Arten();

    std::printf("10000 builds + read-backs, 100 variables, median of 5 runs (ms):\n");
    for (const Art& a : arten) {
        const std::wstring zeile = VolleZeile(*a.beschreibung, host);
        if (zeile.empty()) {
            std::printf("  %-26ls no line\n", a.beschreibung->Befehl.c_str());
            continue;
        }
        std::printf("  %-26ls %8.2f\n", a.beschreibung->Befehl.c_str(),
                    bench::RundenMedian(*a.beschreibung, {zeile}, host, 10000, 5));
    }

    const auto fenster = bench::DetailsFenster(L"TformPanelBench", 640, 350);

    std::printf("open in a 640x350 area: first, then 20 reopenings median and worst (ms):\n");
    PanelFrame* vorher = nullptr;
    for (const Art& a : arten) {
        // The line is built before the timed opening, so its cost is not part of the figures.
        host.zeilen = {VolleZeile(*a.beschreibung, host)};
        const double erstes = Oeffnen(host, a, fenster->Handle(), vorher);
        Pumpen();
        const std::vector<double> zeiten = bench::Laeufe(
            20, [&] { return Oeffnen(host, a, fenster->Handle(), vorher); }, Pumpen);
        std::printf("  %-26ls %8.2f %8.2f %8.2f\n", a.beschreibung->Befehl.c_str(), erstes, bench::Median(zeiten),
                    *std::max_element(zeiten.begin(), zeiten.end()));
    }
    PanelsZerstoeren();
    return 0;
}
