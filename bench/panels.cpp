// The variable, information, text, number, file, clipboard and add-on panels: lines read back,
// built and built again; opening in their windows with 500 variables; a drop-down refill; the
// add-on section reader over a large description. Prints one figure per line.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/addon_beschreibung.h"
#include "messung.h"
#include "panel_bench.h"
#include "panels/ablauf/panel_kommentar.h"
#include "panels/rahmen/panel_tabelle.h"
#include "panels/rahmen/win32/panel_fabrik_win.h"
#include "ui/form_win.h"

namespace {

using namespace tx;
using namespace tx::panels;

// Zeile supplies one sample line per panel class, and an empty string from it leaves that class
// out of the measurements. Main fills this host with variables, text names and the add-on folder,
// which the overrides then answer from, so the sample lines refer to names that exist. The
// selected panels are first run through build and read-back without a window, then opened one
// after another in a shared details window. The drop-down refill uses the same host, while the
// section reader works on a file that main writes and deletes itself.
class BenchHost : public bench::BenchHost {
public:
    std::vector<std::wstring> texte;
    std::unordered_set<std::wstring> varMenge;  // the editor's registry answers without a scan
    std::wstring ordner;
    bool IstVariable(const std::wstring& name) const override { return varMenge.count(name) > 0; }
    std::vector<std::wstring> TextNamen() const override { return texte; }
    // Compares the names one by one, which is short work for the 50 that main enters: t7 is found
    // at the eighth comparison. Upper and lower case must match.
    bool TextVorhanden(const std::wstring& name) const override {
        for (const std::wstring& t : texte)
            if (t == name) return true;
        return false;
    }
    // Gives the same two lines for whatever name is asked, so the content of a text has no
    // influence on the timings.
    std::vector<std::wstring> TextLesen(const std::wstring&) const override { return {L"Zeile 1", L"Zeile 2"}; }
    std::wstring AddonOrdner() const override { return ordner; }
};

std::wstring Kw(const std::wstring& s) { return L"\u00AB" + s + L"\u00BB"; }
std::wstring Lit(const std::wstring& s) { return L"\u2039" + s + L"\u203A"; }
std::wstring V(int i) { return L"\u00B7v" + std::to_wstring(i) + L"\u00B7"; }
// Empty strings in the list still get their separator, and the position of the later arguments
// depends on that. In the Var_Prüfen line below, the two empty ones keep V(2) in seventh place.
std::wstring Z(const std::wstring& befehl, const std::vector<std::wstring>& a) {
    std::wstring z = L"[0000000000]  " + befehl + L"(";
    for (size_t i = 0; i < a.size(); ++i) z += (i ? L"\u201A " : L"") + a[i];
    return z + L")";
}

// A typical line of each panel kind; empty for the panels of other kinds.
std::wstring Zeile(const std::wstring& klasse) {
    const std::wstring j = Kw(L"Ja"), n = Kw(L"Nein");
    // The text name t7 is one of t0 to t49, and the variable is one of v0 to v499; main registers
    // both before a line is used.
    if (klasse == L"TframeVar_Zuweisen") return Z(L"Var_Zuweisen", {V(1), L"Text: " + Lit(L"t7")});
    if (klasse == L"TframeVar_Pruefen")
        return Z(L"Var_Pr\u00FCfen", {V(1), Kw(L"Wert"), Kw(L"gleich"), Lit(L"Abc"), L"", L"", V(2)});
    if (klasse == L"TframeVar_Zwischenablage")
        return Z(L"Var_Zwischenablage", {Kw(L"Speichern"), V(1), Kw(L"Wert"), L"\u00AB\u00BB"});
    if (klasse == L"TframeVar_Datei") return Z(L"Var_Datei", {Kw(L"Laden"), V(1), Kw(L"Alles"), Lit(L"C:\\a.txt")});
    if (klasse == L"TframeVar_Drucken")
        return Z(L"Var_Drucken", {V(1), Kw(L"Wert"), Lit(L""), Lit(L"T"), L"10", L"20", L"", L"", L"0", L"0", j, n,
                                  Lit(L"Arial"), L"12", L"0", Lit(L"Fett")});
    if (klasse == L"TframeInfos_System") return Z(L"Infos_System", {Kw(L"Verzeichnis"), Kw(L"CSIDL_FONTS"), V(3)});
    if (klasse == L"TframeInfos_Makro") return Z(L"Infos_Makro", {Kw(L"Makro Name"), V(3)});
    if (klasse == L"TframeStrings_Suchen") return Z(L"Strings_Suchen", {V(1), Lit(L"x"), L"007", j, n, V(2)});
    if (klasse == L"TframeStrings_Pruefsumme") return Z(L"Strings_Pr\u00FCfsumme", {V(1), V(2)});
    if (klasse == L"TframeStrings_Trimmen")
        return Z(L"Strings_Trimmen", {V(1), Lit(L"x"), Kw(L"Alle"), Lit(L"y"), L"1", n, V(2)});
    if (klasse == L"TframeStrings_Einfuegen") return Z(L"Strings_Einf\u00FCgen", {V(1), Lit(L"z"), L"2", V(2)});
    if (klasse == L"TframeStrings_Ersetzen") return Z(L"Strings_Ersetzen", {V(1), Lit(L"ab"), Lit(L"x"), j, n, V(2)});
    // Both classes take the same eight arguments, so one case serves them and only the command
    // name differs. The class name spells Loeschen with oe, the command with the umlaut.
    if (klasse == L"TframeStrings_Kopieren" || klasse == L"TframeStrings_Loeschen")
        return Z(klasse == L"TframeStrings_Kopieren" ? L"Strings_Kopieren" : L"Strings_L\u00F6schen",
                 {V(1), L"1", L"7", Kw(L"Ende"), Kw(L"Ende"), L"", Lit(L""), V(2)});
    if (klasse == L"TframeStrings_GrossKleinschreibung")
        return Z(L"Strings_GrossKleinschreibung", {V(1), Kw(L"Gross"), V(2)});
    if (klasse == L"TframeStrings_Sortieren") return Z(L"Strings_Sortieren", {V(1), Kw(L"Aufsteigend"), V(2)});
    if (klasse == L"TframeStrings_Dateinamen") return Z(L"Strings_Dateinamen", {V(1), Lit(L"Name"), V(2)});
    if (klasse == L"TframeZahlen_Rechnen")
        return Z(L"Zahlen_Rechnen", {Kw(L"Division"), V(1), Lit(L" / "), L"4", Kw(L"Ohne Rest"), V(2)});
    if (klasse == L"TframeDatei_Suchen") {
        std::vector<std::wstring> a = {Lit(L"*.txt"), Lit(L"C:\\"), j, Lit(L""), n, n};
        // Adds arguments 7 to 18. They are empty literals, a pair of quotation marks with nothing
        // between, and not empty strings; only the third of them, argument 9, holds a date. With
        // the 6 before and the 8 after, the line has 26 arguments.
        for (int i = 0; i < 12; ++i) a.push_back(i == 2 ? Lit(L"1.3.2008") : Lit(L""));
        a.insert(a.end(), {L"0", Kw(L"Bytes"), L"0", Kw(L"Bytes"), L"220200222222222", Lit(L""), L"0", V(2)});
        return Z(L"Datei_Suchen", a);
    }
    if (klasse == L"TframeDatei_Oeffnen")
        return Z(L"Datei_\u00D6ffnen", {Lit(L"notepad.exe"), j, L"5", Kw(L"Sekunden"), Lit(L"")});
    if (klasse == L"TframeDatei_Operation")
        return Z(L"Datei_Operation", {Kw(L"Kopieren"), Kw(L"Nummer"), Lit(L"a"), Lit(L"b"), L""});
    if (klasse == L"TframeZwischenablage") return Z(L"Zwischenablage", {Kw(L"Laden"), Lit(L"C:\\z.clp")});
    if (klasse == L"TframeAddons")
        return Z(L"Addon_Ausf\u00FChren", {Kw(L"Textwerkzeug"), Lit(L"Hallo"), Kw(L"Umkehren"), V(2)});
    // Main reads the empty string as a sign that the class is not measured here.
    return L"";
}

using bench::Perzentil;
using bench::Pumpen;

// The program folder: the benchmark lies in its "bench\" folder.
std::wstring ProgrammOrdner() {
    // The buffer starts out zeroed, so it reads as an empty string if the call writes nothing to
    // it.
    wchar_t pfad[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, pfad, MAX_PATH);
    std::wstring p = pfad;
    // The first cut drops the file name together with its backslash, the second drops the bench
    // folder but keeps the backslash before it. D:\\prog\\bench\\panels.exe becomes
    // D:\\prog\\bench and then D:\\prog\\. With an empty path, the second search finds nothing,
    // npos + 1 is 0, and the result is empty.
    p = p.substr(0, p.find_last_of(L'\\'));
    return p.substr(0, p.find_last_of(L'\\') + 1);
}

}  // namespace

int main() {
    BenchHost host;
    for (int i = 0; i < 500; ++i) host.vars.push_back(V(i));
    // The set must hold the same names as vars: lists are filled from vars, but IstVariable asks
    // the set.
    host.varMenge.insert(host.vars.begin(), host.vars.end());
    for (int i = 0; i < 50; ++i) host.texte.push_back(L"t" + std::to_wstring(i));
    host.ordner = ProgrammOrdner() + L"Addons\\";

    std::vector<const PanelBeschreibung*> panels;
    for (const PanelBeschreibung* b : AllePanelBeschreibungen())
        if (!Zeile(b->Klasse).empty()) panels.push_back(b);

    std::printf("10000 lines: build, read-back, rebuild; 500 variables, 50 named texts; median of 9 (ms):\n");
    for (const PanelBeschreibung* b : panels) {
        bool gleich = true;
        // The flag starts as true and its address is handed over, so that the run can report a
        // line that did not come back the same. Such a row is marked in the output, as its time
        // stands for a different result.
        const double median = bench::RundenMedian(*b, {Zeile(b->Klasse)}, host, 10000, 9, true, &gleich);
        std::printf("  %-36ls %8.2f%s\n", b->Klasse.c_str(), median, gleich ? "" : "  (line changed!)");
    }

    const auto fenster = bench::DetailsFenster(L"TformPanelBench", 680, 380);

    std::printf("open with a line and 500 variables: first, then 100 times median, p99 (ms):\n");
    PanelFrame* vorher = nullptr;
    for (const PanelBeschreibung* b : panels) {
        // Must be set before the first opening of this class, which would otherwise find the line
        // of the class before it.
        host.zeilen = {Zeile(b->Klasse)};
        const double erstes = bench::Oeffnen(host, b->Klasse, fenster->Handle(), vorher);
        Pumpen();
        const std::vector<double> zeiten = bench::Laeufe(
            100, [&] { return bench::Oeffnen(host, b->Klasse, fenster->Handle(), vorher); }, Pumpen);
        std::printf("  %-36ls %8.2f %8.2f %8.2f\n", b->Klasse.c_str(), erstes, bench::Median(zeiten),
                    Perzentil(zeiten, 0.99));
    }

    {
        PanelFrame* p = CreatePanel(L"TframeVar_Pruefen", host, fenster->Handle());
        const std::vector<double> zeiten = bench::Laeufe(20, [&] { p->ListeAuffrischen(L"cmbxPruefung"); });
        // The percentile 1.0 is the slowest of the 20 refills.
        std::printf("one drop-down refill (18 tests + 500 variables): median, max (ms): %.2f %.2f\n",
                    bench::Median(zeiten), Perzentil(zeiten, 1.0));
    }

    {
        // The stream does not create folders, so Temp must already exist under the program folder.
        const std::wstring pfad = ProgrammOrdner() + L"Temp\\gross.info";
        {
            // The inner block closes the stream, so the whole file is on hand before the reader
            // opens it. Binary mode keeps each \\r\\n as written, where text mode would turn it
            // into \\r\\r\\n.
            std::ofstream f(pfad.c_str(), std::ios::binary);
            f << "\xEF\xBB\xBF";
            const std::string zeile = "Eine Zeile Beschreibung, die nichts erkl\xC3\xA4rt.\r\n";
            // Counts bytes, not lines, and stops once 1 MiB is reached, so the text goes past it
            // by less than one line.
            for (size_t n = 0; n < 1024 * 1024; n += zeile.size()) f << zeile;
            // The literal is split because a hex escape takes in every hex digit that follows:
            // written in one piece, \\xAB and the letter A would be read as the single escape
            // \\xABA.
            f << "[Daten]\r\n\xC2\xAB"
                 "A\xC2\xBB\r\n";
        }
        size_t anzahl = 0;
        const std::vector<double> zeiten = bench::Laeufe(9, [&] {
            // If the reader returns no value, the count becomes 0, so a file or section that was
            // not found shows up as 0 entries beside the time.
            anzahl = common::AddonAbschnittLesen(pfad, L"[Daten]").value_or(std::vector<std::wstring>{}).size();
        });
        std::printf("section reader on a 1 MB .info, header at its end: median of 9 (ms): %.2f (%zu entries)\n",
                    bench::Median(zeiten), anzahl);
        DeleteFileW(pfad.c_str());
    }
    PanelsZerstoeren();
    return 0;
}
