// The command panels: reading lines back and building them again, opening panels in their
// windows, a long drop-down list, the highlight plan over a long macro, and memory over many
// openings. Prints one figure per line.
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "messung.h"
#include "panel_bench.h"
#include "panels/beschreibung/hervorheben.h"
#include "panels/ablauf/panel_block.h"
#include "panels/ablauf/panel_kommentar.h"
#include "panels/rahmen/panel_tabelle.h"
#include "panels/rahmen/win32/panel_fabrik_win.h"
#include "ui/combo_box_win.h"
#include "ui/form_win.h"

namespace {

using namespace tx;
using namespace tx::panels;
using bench::BenchHost;
using bench::Oeffnen;
using bench::Pumpen;

// Small string helpers put together sample macro lines, which Zeilen picks by panel class and main
// hands to the timing functions of bench. The host's zeilen is filled before a class is measured,
// so an opening gets lines of its own kind. One details window serves the sections that open
// panels, and vorher carries a frame pointer from one opening to the next until PanelsZerstoeren,
// after which it goes back to null. The sections with 1000 variables use a host of their own and
// destroy their panels before that host goes out of scope.
std::wstring Kw(const std::wstring& s) { return L"\u00AB" + s + L"\u00BB"; }
std::wstring Lit(const std::wstring& s) { return L"\u2039" + s + L"\u203A"; }
// The separator is U+201A and a space, not a comma, and it goes before each argument but the
// first. An empty argument keeps its place, so {L"a", L"", L"b"} leaves two separators in a row
// between a and b. With L"250" and Kw(L"MilliSekunden") the line reads [0000000000]
// Pause_Intervall(250‚ «MilliSekunden»).
std::wstring Z(const std::wstring& befehl, const std::vector<std::wstring>& a) {
    std::wstring z = L"[0000000000]  " + befehl + L"(";
    for (size_t i = 0; i < a.size(); ++i) z += (i ? L"\u201A " : L"") + a[i];
    return z + L")";
}

// Gives a name the same dots that main puts around the names in host.vars, so v1 to v9 in the
// sample lines are among the declared variables.
std::wstring V(const std::wstring& s) { return L"\u00B7" + s + L"\u00B7"; }

// The keyboard, mouse, pause and structure panels' lines; none for another class.
std::vector<std::wstring> EingabePauseBlockZeilen(const std::wstring& klasse) {
    const std::wstring nein = Kw(L"Nein"), ja = Kw(L"Ja");
    // The keys must match the Klasse of the panel descriptions letter for letter, as a class that
    // is not found here goes on to the cases in Zeilen. The map is built anew on each call; main
    // fetches the lines before it starts a timed run, so this cost stays out of the figures.
    const std::map<std::wstring, std::vector<std::wstring>> zeilen = {
        {L"TframeTastatur_Taste_Senden",
         {Z(L"Tastatur_Taste_Senden", {Lit(L"F5"), L"116", Kw(L"Unten"), Kw(L"Erweitert")}),
          Z(L"Tastatur_Taste_Senden", {V(L"v1"), L"0", Kw(L"Oben"), L""})}},
        {L"TframeTastatur_Text_Senden", {Z(L"Tastatur_Text_Senden", {Lit(L"Hallo Welt"), ja})}},
        {L"TframeTastatur_Taste_Abfragen", {Z(L"Tastatur_Taste_Abfragen", {Lit(L"A"), L"65", V(L"v2"), Kw(L"AnAus")})}},
        {L"TframeMaus_Taste_Senden",
         {Z(L"Maus_Taste_Senden", {Kw(L"Links"), Kw(L"Unten"), L"rel 10", L"-5", V(L"v3")}),
          Z(L"Maus_Taste_Senden", {Kw(L"Rechts"), Kw(L"Oben"), L"1", L"2"})}},
        {L"TframeMaus_Position_Setzen", {Z(L"Maus_Position_Setzen", {L"rel 5", V(L"v4"), V(L"v5")})}},
        {L"TframeMaus_ScrollRad", {Z(L"Maus_ScrollRad", {V(L"v1"), L"-120"})}},
        {L"TframeMaus_Position_Relativieren", {Z(L"Maus_Position_Relativieren", {Kw(L"Aus")})}},
        {L"TframeMaus_Taste_Abfragen", {Z(L"Maus_Taste_Abfragen", {Kw(L"Mitte"), V(L"v6")})}},
        {L"TframeMaus_Position_Abfragen", {Z(L"Maus_Position_Abfragen", {V(L"v7"), V(L"v8")})}},
        {L"TframePause_Intervall",
         {Z(L"Pause_Intervall", {L"250", Kw(L"MilliSekunden")}), Z(L"Pause_Intervall", {L"0050", Kw(L"Sekunden")})}},
        {L"TframePause_DatumZeit",
         {Z(L"Pause_DatumZeit", {Lit(L"24.12.2010"), Lit(L"18:00:00")}), Z(L"Pause_DatumZeit", {Lit(L""), Lit(L"")})}},
        {L"TframePause_Fenster",
         {Z(L"Pause_Fenster", {V(L"Fenster"), Kw(L"Titel"), Lit(L"Rechner"), nein, ja}),
          Z(L"Pause_Fenster", {Kw(L"Desktop"), Kw(L"FensterGr\u00F6\u00DFe"), Kw(L"leer"), ja, nein})}},
        {L"TframePause_Maus",
         {Z(L"Pause_Maus", {Kw(L"Links"), Kw(L"Unten"), L"\u00AB X > \u00BB", L"100", L"\u00AB Y = \u00BB", L"0", nein,
                            nein, nein, nein, L"", L""})}},
        {L"TframePause_Tastatur",
         {Z(L"Pause_Tastatur", {Lit(L"F5"), L"116", Kw(L"Unten"), ja, nein, nein, ja, V(L"v1"), V(L"v2")})}},
        {L"TframePause_Nachricht",
         {Z(L"Pause_Nachricht",
            {Kw(L"WM_COPYDATA"), Kw(L"ID vergleichen"), Lit(L"7"), Kw(L"Text speichern"), V(L"v9")}),
          Z(L"Pause_Nachricht",
            {Lit(L"MeinSignal"), Kw(L"P1 ignorieren"), Lit(L""), Kw(L"P2 vergleichen"), Lit(L"12")})}},
        {L"TframePause_ScrollRad", {Z(L"Pause_ScrollRad", {Kw(L"Hoch oder Runter"), V(L"v1")})}},
        {L"TframePause_Zwischenablage", {L"[0000000000]  Pause_Zwischenablage()"}},
        {L"TframeVar_Wenn_Dann",
         {Z(L"Var_Wenn_Dann", {V(L"q"), Kw(L"Wert"), Kw(L"NICHT"), Kw(L"Gro\u00DFKleinschreibung"), Lit(L"Hallo")})}},
        {L"TframeWiederholungen",
         {Z(L"Wiederholungen", {Kw(L"Intervall"), L"5", Kw(L"Sekunden")}),
          Z(L"Wiederholungen", {Kw(L"DatumZeit"), Lit(L"24.12.2030"), Lit(L"12:00:00")})}},
        {L"TframeWiedergabePosition",
         {Z(L"WiedergabePosition", {Kw(L"Setzen"), Lit(L"P")}) + L"\x81",
          Z(L"WiedergabePosition", {Kw(L"GeheZu"), Lit(L"P")})}},
        {L"TframeWiedergabeBlock",
         {Z(L"WiedergabeBlock\x81", {Kw(L"Erstellen"), Lit(L"B"), L""}),
          Z(L"WiedergabeBlock", {Kw(L"GeheZu"), Lit(L"B"), L""})}},
    };
    // The empty vector is the answer for a class that has no entry, and Zeilen tests for just
    // that.
    const auto it = zeilen.find(klasse);
    return it == zeilen.end() ? std::vector<std::wstring>{} : it->second;
}

// The lines of each kind that the benchmark cycles through.
std::vector<std::wstring> Zeilen(const std::wstring& klasse) {
    // The if statement keeps the result in scope for the return, so the map is built and searched
    // once per call.
    if (auto eigene = EingabePauseBlockZeilen(klasse); !eigene.empty()) return eigene;
    // Comment lines do not go through Z: they have no bracketed number and no argument list, just
    // the text with this character at its end. The second sample is a single space before it,
    // close to the shortest line possible.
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
    // The same text that Z would give for an empty argument list.
    if (klasse == L"TframeMakro_Tavolex_Beenden") return {L"[0000000000]  Makro_Tavolex_Beenden()"};
    // A class without a case above ends here and is measured with these two lines, so a new kind
    // of panel needs its own case before this return.
    return {Z(L"Makro_Nachricht", {Lit(L"M"), Kw(L"WM_COPYDATA"), L"5", Lit(L"x"), Kw(L"Send"), L""}),
            Z(L"Makro_Nachricht", {Kw(L"Abfragen"), Kw(L"ID einer Nachricht"), L"3", L"\u00B7v5\u00B7"})};
}

using bench::Perzentil;

size_t PrivateBytes() {
    // PrivateUsage exists only in the EX structure, while the function is declared for the plain
    // one. Hence the cast, and the size passed along tells the function which of the two it has to
    // fill.
    PROCESS_MEMORY_COUNTERS_EX pmc{};
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&pmc), sizeof(pmc));
    // Wine reports the private bytes as the page-file usage.
    return pmc.PrivateUsage ? pmc.PrivateUsage : pmc.PagefileUsage;
}

}  // namespace

int main() {
    BenchHost host;
    // Declares v0 to v199 in their dotted form, which covers the numbered variables of the sample
    // lines.
    for (int i = 0; i < 200; ++i) host.vars.push_back(L"\u00B7v" + std::to_wstring(i) + L"\u00B7");

    std::printf("read-back + build of 10000 lines, median of 5 runs (ms):\n");
    for (const PanelBeschreibung* beschreibung : AllePanelBeschreibungen()) {
        const std::vector<std::wstring> zeilen = Zeilen(beschreibung->Klasse);
        // The host gets the same lines that are passed to RundenMedian below, so both sources
        // agree during the measurement.
        host.zeilen = zeilen;
        std::printf("  %-30ls %8.2f\n", beschreibung->Klasse.c_str(),
                    bench::RundenMedian(*beschreibung, zeilen, host, 10000, 5));
    }

    const auto fenster = bench::DetailsFenster(L"TformPanelBench", 680, 380);

    std::printf("open (first time), then reopen 100 times: first, median, p99 (ms):\n");
    // Null, as no panel is open yet. After each PanelsZerstoeren that is followed by more openings
    // it must be set to null again, or the next Oeffnen would be handed a frame from before that
    // call.
    PanelFrame* vorher = nullptr;
    for (const PanelBeschreibung* beschreibung : AllePanelBeschreibungen()) {
        host.zeilen = Zeilen(beschreibung->Klasse);
        // The first opening is kept apart from the hundred that follow, so its cost does not shift
        // their median. In those runs the lambda passes on the time that Oeffnen returns, and
        // Pumpen is given as a separate step, apart from the run itself.
        const double erstes = Oeffnen(host, beschreibung->Klasse, fenster->Handle(), vorher);
        const std::vector<double> zeiten = bench::Laeufe(
            100, [&] { return Oeffnen(host, beschreibung->Klasse, fenster->Handle(), vorher); }, Pumpen);
        std::printf("  %-30ls %8.2f %8.2f %8.2f\n", beschreibung->Klasse.c_str(), erstes, bench::Median(zeiten),
                    Perzentil(zeiten, 0.99));
    }

    {
        // A separate host, so that the 200 variables of the outer one stay as they are for the
        // memory section at the end. Its one empty line means the panel is made without a command
        // to read.
        BenchHost gross;
        for (int i = 0; i < 1000; ++i) gross.vars.push_back(L"\u00B7Variable" + std::to_wstring(i) + L"\u00B7");
        gross.zeilen = {L""};
        PanelFrame* p = CreatePanel(L"TframeMakro_Wiedergabe", gross, fenster->Handle());
        const std::vector<double> zeiten = bench::Laeufe(20, [&] { p->ListeAuffrischen(L"cmbxDatei"); });
        // The number of entries printed beside the time shows whether the refill really put the
        // 1000 variables into the list.
        std::printf("drop-down of 1000 variables, median (ms): %.2f (%zu entries)\n", bench::Median(zeiten),
                    ui::ComboItems(p->Control(L"cmbxDatei")).size());
        // Must come before the end of this block, because the panel was created with gross as its
        // host and gross is destroyed there.
        PanelsZerstoeren();
        vorher = nullptr;
    }

    {
        BenchHost gross;
        for (int i = 0; i < 1000; ++i) gross.vars.push_back(L"\u00B7Variable" + std::to_wstring(i) + L"\u00B7");
        gross.zeilen = {L""};
        PanelFrame* p = CreatePanel(L"TframePause_Fenster", gross, fenster->Handle());
        // Here the list belongs to a field that offers properties, so the entry count can be
        // higher than the number of variables.
        const std::vector<double> zeiten = bench::Laeufe(20, [&] { p->ListeAuffrischen(L"cmbxEigenschaft"); });
        std::printf("Pause_Fenster property list with 1000 variables, median (ms): %.2f (%zu entries)\n",
                    bench::Median(zeiten), ui::ComboItems(p->Control(L"cmbxEigenschaft")).size());
        PanelsZerstoeren();
        vorher = nullptr;
    }

    {
        // A block around a selection of 10000 lines: the plan's own work (the host's calls do nothing).
        class AuswahlHost : public BenchHost {
        public:
            // Reports the whole text as selected. With the 10000 lines filled in below this gives
            // the first line, the count 10000, and the range 0 to 9999. It reads zeilen[0], so the
            // lines must be there before the first call.
            PanelAuswahl Auswahl() const override {
                return {zeilen[0], static_cast<int>(zeilen.size()), 0, static_cast<int>(zeilen.size()) - 1};
            }
            // As the editor answers it: from its text, without a copy.
            std::wstring MakroZeile(int zeile) const override { return zeilen[static_cast<size_t>(zeile)]; }
        } auswahl;
        for (int i = 0; i < 10000; ++i) auswahl.zeilen.push_back(Z(L"Pause_Intervall", {L"100", Kw(L"Sekunden")}));
        const std::wstring kopf = Z(L"Wiederholungen", {Kw(L"Anzahl"), L"5", Lit(L"")});
        // Since the host ignores the changes asked of it, the 20 runs all start from the same
        // 10000 lines.
        const std::vector<double> zeiten = bench::Laeufe(20, [&] { BlockEinsetzen(auswahl, kopf, true, true, true); });
        std::printf("block plan around a 10000-line selection, median (ms): %.3f\n", bench::Median(zeiten));
    }

    {
        std::vector<std::wstring> zeilen;
        // Indices divisible by 3 get the command that is highlighted, the others a pause. That
        // makes 33334 lines to change (0, 3, up to 99999) among 66666 that must be passed over.
        for (int i = 0; i < 100000; ++i)
            zeilen.push_back(i % 3 ? Z(L"Pause_Intervall", {L"100"}) : Z(L"Makro_Hotkeys", {Kw(L"Aktivieren")}));
        std::wstring liste;
        HervorhebenPlan plan;
        // The plan is only computed in the timed step; the second lambda then writes the changed
        // lines and the new command list back. So a run starts from what the one before it left:
        // the first from an empty list, the second from the list returned by the first. Without
        // this step the runs would repeat the same direction. The plan is declared outside because
        // both lambdas use it.
        const std::vector<double> zeiten = bench::Laeufe(
            5, [&] { plan = HervorhebenUmschalten(L"Makro_Hotkeys", liste, zeilen); },
            [&] {
                for (const auto& [n, text] : plan.Geaendert) zeilen[static_cast<size_t>(n)] = text;
                liste = plan.HervorgehobeneBefehle;
            });
        std::printf("highlight plan over 100000 lines, median (ms): %.2f\n", bench::Median(zeiten));
    }

    {
        size_t nach100 = 0;
        for (int i = 0; i < 1000; ++i) {
            // The remainder walks through the descriptions in turn and starts again at the first
            // one after the last.
            const PanelBeschreibung* beschreibung =
                AllePanelBeschreibungen()[static_cast<size_t>(i) % AllePanelBeschreibungen().size()];
            host.zeilen = Zeilen(beschreibung->Klasse);
            Oeffnen(host, beschreibung->Klasse, fenster->Handle(), vorher);
            Pumpen();
            // Taken after the 100th opening and its messages, so that windows and caches made once
            // at the start do not count as growth. The difference printed at the end covers the
            // remaining 900 openings.
            if (i == 99) nach100 = PrivateBytes();
        }
        const size_t ende = PrivateBytes();
        // Both values are unsigned, so a smaller end value would wrap round to a huge number.
        // Subtracting as long long lets the growth come out negative, and the division cuts
        // towards zero, so a change of less than 1 KB prints as 0.
        std::printf("1000 open/close cycles: private bytes after 100 %zu KB, after 1000 %zu KB, growth %lld KB\n",
                    nach100 / 1024, ende / 1024,
                    (static_cast<long long>(ende) - static_cast<long long>(nach100)) / 1024);
    }
    // Runs while the host and the window, both locals of main, still exist.
    PanelsZerstoeren();
    return 0;
}
