// The command panels: reading lines back and building them again, opening panels in their
// windows, a long drop-down list, the highlight plan over a long macro, and memory over many
// openings. Prints one figure per line.
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "messung.h"
#include "panels/hervorheben.h"
#include "panels/panel_kommentar.h"
#include "panels/panel_tabelle.h"
#include "panels/win32/panel_fabrik_win.h"
#include "ui/combo_box_win.h"
#include "ui/form_win.h"

namespace {

using namespace tx;
using namespace tx::panels;

class BenchHost : public PanelHost {
public:
    std::vector<std::wstring> vars, zeilen;
    PanelEinstellungen werte;
    PanelEinstellungen& Einstellungen() override { return werte; }
    std::vector<std::wstring> Variablen() const override { return vars; }
    bool IstVariable(const std::wstring& name) const override {
        return name.size() > 1 && name.front() == L'\u00B7' && name.back() == L'\u00B7';
    }
    KommentarBlock KommentarBlockUm(int zeile) const override { return KommentarBlockFinden(zeilen, zeile); }
    std::vector<std::wstring> MakroZeilen() const override { return zeilen; }
    void BefehlEinfuegen(const std::wstring&, bool, bool, const std::wstring&) override {}
    void BefehlErsetzen(const std::wstring&, bool, bool, const std::wstring&) override {}
    void ZeilenAendern(const std::vector<std::pair<int, std::wstring>>&) override {}
    void FehlerAnzeigen(const std::vector<std::wstring>&) override {}
};

std::wstring Kw(const std::wstring& s) { return L"\u00AB" + s + L"\u00BB"; }
std::wstring Lit(const std::wstring& s) { return L"\u2039" + s + L"\u203A"; }
std::wstring Z(const std::wstring& befehl, const std::vector<std::wstring>& a) {
    std::wstring z = L"[0000000000]  " + befehl + L"(";
    for (size_t i = 0; i < a.size(); ++i) z += (i ? L"\u201A " : L"") + a[i];
    return z + L")";
}

// The lines of each kind that the benchmark cycles through.
std::vector<std::wstring> Zeilen(const std::wstring& klasse) {
    const std::wstring m = L"\u008F";
    if (klasse == L"TframeKommentar") return {L"Hallo\u201A Welt" + m, L" " + m, L"Ein l\u00E4ngerer Kommentar" + m};
    if (klasse == L"TframeMakro_Aufnahme")
        return {Z(L"Makro_Aufnahme", {Kw(L"Stopp")}),
                Z(L"Makro_Aufnahme", {Kw(L"Start"), Lit(L"C:\\a.kx2"), Kw(L"Ja"), Kw(L"Ja"), Kw(L"Nein"), Kw(L"Nein"),
                                      Kw(L"Ja"), Kw(L"Nein")})};
    if (klasse == L"TframeMakro_Wiedergabe")
        return {Z(L"Makro_Wiedergabe", {Kw(L"Stopp"), Kw(L"Alle Makros")}),
                Z(L"Makro_Wiedergabe", {Kw(L"Start"), Lit(L"x.kx2"), Lit(L"p"), Kw(L"Ja")})};
    if (klasse == L"TframeMakro_Hotkeys")
        return {Z(L"Makro_Hotkeys", {Kw(L"Aktivieren")}), Z(L"Makro_Hotkeys", {Kw(L"Deaktivieren")})};
    if (klasse == L"TframeMakro_Tavolex_Beenden") return {L"[0000000000]  Makro_Tavolex_Beenden()"};
    return {Z(L"Makro_Nachricht", {Lit(L"M"), Kw(L"WM_COPYDATA"), L"5", Lit(L"x"), Kw(L"Send"), L""}),
            Z(L"Makro_Nachricht", {Kw(L"Abfragen"), Kw(L"ID einer Nachricht"), L"3", L"\u00B7v5\u00B7"})};
}

using bench::Perzentil;
using bench::Pumpen;

size_t PrivateBytes() {
    PROCESS_MEMORY_COUNTERS_EX pmc{};
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&pmc), sizeof(pmc));
    // Wine reports the private bytes as the page-file usage.
    return pmc.PrivateUsage ? pmc.PrivateUsage : pmc.PagefileUsage;
}

// Opens the panel with a line as the loader does and paints it; returns milliseconds.
double Oeffnen(BenchHost& host, const std::wstring& klasse, HWND eltern, PanelFrame*& vorher) {
    const double t0 = bench::Jetzt();
    PanelFreigeben(vorher);
    PanelFrame* p = CreatePanel(klasse, host, eltern);
    p->SetUp();
    p->Fill(LadeArgumente(p->Beschreibung(), host.zeilen[0]), 0);
    UpdateWindow(p->Handle());
    RedrawWindow(p->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    vorher = p;
    return bench::Jetzt() - t0;
}

}  // namespace

int main() {
    BenchHost host;
    for (int i = 0; i < 200; ++i) host.vars.push_back(L"\u00B7v" + std::to_wstring(i) + L"\u00B7");

    std::printf("read-back + build of 10000 lines, median of 5 runs (ms):\n");
    for (const PanelBeschreibung* beschreibung : AllePanelBeschreibungen()) {
        const std::vector<std::wstring> zeilen = Zeilen(beschreibung->Klasse);
        host.zeilen = zeilen;
        std::vector<double> laeufe;
        for (int lauf = 0; lauf < 5; ++lauf) {
            const double t0 = bench::Jetzt();
            for (int i = 0; i < 10000; ++i) {
                const int n = i % static_cast<int>(zeilen.size());
                PanelState st = Anfangszustand(*beschreibung);
                if (beschreibung->Kommentar) {
                    KommentarLesen(zeilen[static_cast<size_t>(n)], n, host, st);
                    KommentarErstellen(st, host, false);
                } else {
                    ZeileLesen(*beschreibung, LadeArgumente(*beschreibung, zeilen[static_cast<size_t>(n)]), host, st);
                    BefehlErstellen(*beschreibung, st, BauKontext{host, false});
                }
            }
            laeufe.push_back(bench::Jetzt() - t0);
        }
        std::printf("  %-30ls %8.2f\n", beschreibung->Klasse.c_str(), bench::Median(laeufe));
    }

    ui::FormStyle stil;
    stil.clientWidth = 680;
    stil.clientHeight = 380;
    stil.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    ui::Form fenster(L"TformPanelBench", L"Panels", stil);
    fenster.Create();
    fenster.Show();
    Pumpen();

    std::printf("open (first time), then reopen 100 times: first, median, p99 (ms):\n");
    PanelFrame* vorher = nullptr;
    for (const PanelBeschreibung* beschreibung : AllePanelBeschreibungen()) {
        host.zeilen = Zeilen(beschreibung->Klasse);
        const double erstes = Oeffnen(host, beschreibung->Klasse, fenster.Handle(), vorher);
        std::vector<double> zeiten;
        for (int i = 0; i < 100; ++i) {
            zeiten.push_back(Oeffnen(host, beschreibung->Klasse, fenster.Handle(), vorher));
            Pumpen();
        }
        std::printf("  %-30ls %8.2f %8.2f %8.2f\n", beschreibung->Klasse.c_str(), erstes, bench::Median(zeiten),
                    Perzentil(zeiten, 0.99));
    }

    {
        BenchHost gross;
        for (int i = 0; i < 1000; ++i) gross.vars.push_back(L"\u00B7Variable" + std::to_wstring(i) + L"\u00B7");
        gross.zeilen = {L""};
        PanelFrame* p = CreatePanel(L"TframeMakro_Wiedergabe", gross, fenster.Handle());
        std::vector<double> zeiten;
        for (int i = 0; i < 20; ++i) {
            const double t0 = bench::Jetzt();
            p->ListeAuffrischen(L"cmbxDatei");
            zeiten.push_back(bench::Jetzt() - t0);
        }
        std::printf("drop-down of 1000 variables, median (ms): %.2f (%zu entries)\n", bench::Median(zeiten),
                    ui::ComboItems(p->Control(L"cmbxDatei")).size());
        PanelsZerstoeren();
        vorher = nullptr;
    }

    {
        std::vector<std::wstring> zeilen;
        for (int i = 0; i < 100000; ++i)
            zeilen.push_back(i % 3 ? Z(L"Pause_Intervall", {L"100"}) : Z(L"Makro_Hotkeys", {Kw(L"Aktivieren")}));
        std::vector<double> zeiten;
        std::wstring liste;
        for (int i = 0; i < 5; ++i) {
            const double t0 = bench::Jetzt();
            const HervorhebenPlan plan = HervorhebenUmschalten(L"Makro_Hotkeys", liste, zeilen);
            zeiten.push_back(bench::Jetzt() - t0);
            for (const auto& [n, text] : plan.Geaendert) zeilen[static_cast<size_t>(n)] = text;
            liste = plan.HervorgehobeneBefehle;
        }
        std::printf("highlight plan over 100000 lines, median (ms): %.2f\n", bench::Median(zeiten));
    }

    {
        size_t nach100 = 0;
        for (int i = 0; i < 1000; ++i) {
            const PanelBeschreibung* beschreibung =
                AllePanelBeschreibungen()[static_cast<size_t>(i) % AllePanelBeschreibungen().size()];
            host.zeilen = Zeilen(beschreibung->Klasse);
            Oeffnen(host, beschreibung->Klasse, fenster.Handle(), vorher);
            Pumpen();
            if (i == 99) nach100 = PrivateBytes();
        }
        const size_t ende = PrivateBytes();
        std::printf("1000 open/close cycles: private bytes after 100 %zu KB, after 1000 %zu KB, growth %lld KB\n",
                    nach100 / 1024, ende / 1024,
                    (static_cast<long long>(ende) - static_cast<long long>(nach100)) / 1024);
    }
    PanelsZerstoeren();
    return 0;
}
