// The window panels and the two panels of window criteria: reading lines back and building them
// again with 100 declared variables, and opening each panel in a details area 350 pixels high
// (first time, then reopened with a line). Prints one figure per line.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/notation.h"
#include "messung.h"
#include "panel_bench.h"
#include "panels/fenster/panel_fenster.h"
#include "ui/form_win.h"

namespace {

using namespace tx;
using namespace tx::panels;
using bench::Oeffnen;
using bench::Pumpen;

// The variables are looked up in the macro's registry as the editor keeps it (one text, each name
// followed by the separator, with its set of names made once per change), or by a scan of its text.
class BenchHost : public bench::BenchHost {
public:
    common::NamensRegister registry;
    bool scannen = false;
    bool IstVariable(const std::wstring& name) const override {
        return scannen ? common::IstVariable(name, registry.Text()) : registry.Enthaelt(name);
    }
};

std::wstring Kw(const std::wstring& s) { return L"\u00AB" + s + L"\u00BB"; }
std::wstring Lit(const std::wstring& s) { return L"\u2039" + s + L"\u203A"; }
std::wstring V(int i) { return L"\u00B7v" + std::to_wstring(i) + L"\u00B7"; }
std::wstring Z(const std::wstring& befehl, const std::vector<std::wstring>& a) {
    std::wstring z = L"[0000000000]  " + befehl + L"(";
    for (size_t i = 0; i < a.size(); ++i) z += (i ? L"\u201A " : L"") + a[i];
    return z + L")";
}

// A criteria line with every criterion set: texts, numbers, a variable, yes/no and the size.
std::vector<std::wstring> Kriterien() {
    std::vector<std::wstring> a;
    for (int i = 0; i < 28; ++i) {
        switch (panels::Kriterien()[i].Art) {
            case KriteriumArt::Text: a.push_back(i % 2 ? Lit(L"Text " + std::to_wstring(i)) : V(i)); break;
            case KriteriumArt::Zahl: a.push_back(i % 3 ? std::to_wstring(i * 17) : V(i + 50)); break;
            case KriteriumArt::JaNein: a.push_back(Kw(L"Ja")); break;
            case KriteriumArt::Groesse: a.push_back(Kw(L"Maximiert")); break;
        }
    }
    return a;
}

std::wstring Zeile(const PanelBeschreibung& b) {
    const std::wstring& k = b.Klasse;
    if (k == L"TframeFenster_Suchen_Standard") return Z(b.Befehl, {Kw(L"Parent"), V(1), V(2)});
    if (k == L"TframeFenster_Abfragen") return Z(b.Befehl, {V(1), V(2)});
    if (k == L"TframeFenster_Anpassen") return Z(b.Befehl, {V(1), Kw(L"Titel"), Lit(L"Neu"), L"", Kw(L"Ersetzen")});
    if (k == L"TframeFenster_Schlie\u00DFen") return Z(b.Befehl, {V(1), L"5", Kw(L"Sekunden"), Kw(L"Ja")});
    if (k == L"TframeFenster_Scrollen") return Z(b.Befehl, {V(1), Kw(L"Ganz oben"), V(3)});
    if (k == L"TframeFenster_Nachricht")
        return Z(b.Befehl,
                 {V(1), Kw(L"WM_KEYDOWN"), L"131073", L"1", L"2", L"13", L"", L"", Kw(L"SendTimeOut"), L"500", V(2)});
    if (k == L"TframeFarbePruefen") return Z(b.Befehl, {V(1), L"10", V(4), V(2)});
    if (k == L"TframeBildschirmFoto") return Z(b.Befehl, {L"", Kw(L"Ja"), L"0", L"0", V(5), L"480", V(2)});
    std::vector<std::wstring> a = Kriterien();
    if (k == L"TframePause_FensterEreignis") {
        a.insert(a.begin(), Kw(L"Show"));
        a.insert(a.end(), {V(2), Kw(L"6"), Kw(L"268435455"), L"10"});
    } else {
        a.insert(a.end(), {V(2), Kw(L"6"), Kw(L"268435455"), Kw(L"Ja"), L"10", Kw(L"Nein")});
    }
    return Z(b.Befehl, a);
}

const std::vector<const PanelBeschreibung*>& FensterPanels() {
    static const std::vector<const PanelBeschreibung*> alle = {
        &FensterSuchenStandardBeschreibung(), &FensterAbfragenBeschreibung(), &FensterAnpassenBeschreibung(),
        &FensterSchliessenBeschreibung(),     &FensterScrollenBeschreibung(), &FensterNachrichtBeschreibung(),
        &FarbePruefenBeschreibung(),          &BildschirmFotoBeschreibung(),  &FensterSuchenDetailsBeschreibung(),
        &PauseFensterEreignisBeschreibung()};
    return alle;
}

}  // namespace

int main() {
    BenchHost host;
    std::wstring registry = L"\u201A";
    for (int i = 0; i < 100; ++i) {
        host.vars.push_back(V(i));
        registry += V(i) + L"\u201A";
    }
    host.registry.Setzen(registry);

    for (const bool scannen : {false, true}) {
        host.scannen = scannen;
        std::printf("read-back + build of 10000 lines, 100 variables %s, median of 5 runs (ms):\n",
                    scannen ? "scanned in the registry's text" : "in the registry as the editor looks them up");
        for (const PanelBeschreibung* b : FensterPanels()) {
            bool gleich = true;
            const double median = bench::RundenMedian(*b, {Zeile(*b)}, host, 10000, 5, false, &gleich);
            std::printf("  %-30ls %8.2f%s\n", b->Klasse.c_str(), median, gleich ? "" : "  (line changed!)");
        }
    }

    const auto fenster = bench::DetailsFenster(L"TformPanelFensterBench", 680, 350);

    std::printf("open (first time), then reopen 20 times with a line: first, median, worst (ms):\n");
    PanelFrame* vorher = nullptr;
    for (const PanelBeschreibung* b : FensterPanels()) {
        host.zeilen = {Zeile(*b)};
        const double erstes = Oeffnen(host, b->Klasse, fenster->Handle(), vorher);
        Pumpen();
        const std::vector<double> zeiten = bench::Laeufe(
            20,
            [&] {
                // Another panel in between, as when the user moves through the lines.
                const PanelBeschreibung* anderer = FensterPanels()[b == FensterPanels().front() ? 1 : 0];
                host.zeilen = {Zeile(*anderer)};
                Oeffnen(host, anderer->Klasse, fenster->Handle(), vorher);
                Pumpen();
                host.zeilen = {Zeile(*b)};
                return Oeffnen(host, b->Klasse, fenster->Handle(), vorher);
            },
            Pumpen);
        std::printf("  %-30ls %8.2f %8.2f %8.2f\n", b->Klasse.c_str(), erstes, bench::Median(zeiten),
                    *std::max_element(zeiten.begin(), zeiten.end()));
    }
    PanelsZerstoeren();
    return 0;
}
