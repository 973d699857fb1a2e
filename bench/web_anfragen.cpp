// Request to reply of the element commands, as the main program sees them: this program plays the
// macro window, starts KXBrowser.exe on a page of 2,000 cells and sends 200 requests per case.
//   wine bench/web_anfragen.exe
#include "makro_attrappe.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/win32/message_window.h"

using namespace tx::bench;

namespace {

// An element request: page, the criteria (criterion number → value), A27, case, complete match, A30.
std::wstring Element(const std::wstring& befehl, int kriterium, const std::wstring& wert, const std::wstring& a27,
                     const std::wstring& a30) {
    std::wstring t = befehl + L"\r\nBrowser 1\r\n";
    for (int i = 0; i < 25; ++i) t += (i == kriterium ? wert : L"") + L"\r\n";
    return t + a27 + L"\r\nNein\r\nJa\r\n" + a30 + L"\r\n0";
}

// The first request is not timed; its reply is printed so that a reader can see what the case
// really returned. The 200 timed ones follow, each duration coming from Fragen itself.
void Messen(Modul& m, const char* fall, const std::wstring& frage) {
    std::printf("%s: %ls", fall, m.Fragen(frage).c_str());
    std::vector<double> dauern;
    for (int i = 0; i < 200; ++i) {
        double d = 0;
        m.Fragen(frage, &d);
        dauern.push_back(d);
    }
    std::printf("%s (200): Median %.2f ms, p99 %.2f ms\n", fall, Median(dauern), Perzentil(dauern, 0.99));
}

}  // namespace

int main() {
    const std::wstring ordner = ModulOrdner(L"kxbench_anfragen_");
    const std::wstring exe = ordner + L"\\KXBrowser.exe";

    // The button's handler only counts up, so the click case hardly measures any work of the page.
    std::string html = "<title>Bank</title><input id=benutzer title=Benutzername><button id=knopf>k</button><table>";
    for (int i = 1; i <= 2000; ++i)
        html += (i % 20 == 1 ? "<tr>" : "") + std::string("<td id=Z") + std::to_string(i) + ">" + std::to_string(i) +
                "</td>" + (i % 20 == 0 ? "</tr>" : "");
    html += "</table><script>let n = 0; knopf.onclick = () => ++n;</script>";
    const std::wstring seite = ordner + L"\\seite.html";
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // browser opens the page.
    std::ofstream(std::filesystem::path(seite)) << html;

    // Registered before the module starts, so that its announcement can be recognised. The same
    // string gives the same message number in every process.
    gAnkuendigung = RegisterWindowMessageW(L"KXWeb_Initialisierung");
    tx::common::MessageWindow makroFenster(L"TKXBenchMakroFenster", MakroFensterProc);
    Modul m{{}, ordner};
    if (!m.Starten(exe, makroFenster.Handle()) || !Pumpen(15000, [] { return gModul != nullptr; })) {
        std::printf("keine Ankuendigung\n");
        return 1;
    }
    // Opens the page under the name "Browser 1", which each Element request repeats on its second
    // line, so this has to come before the cases.
    m.Fragen(L"Web_\u00D6ffnen\r\nBrowser 1\r\n" + seite + L"\r\nEinzeln\r\n100\r\n5000\r\n0");

    Messen(m, "Element finden und lesen (ID benutzer, Titel)",
           Element(L"Web_Element_Abfragen", 4, L"benutzer", L"Titel", L"\u00B7v\u00B7"));
    // Z2000 is the last cell of the table, 100 rows of 20.
    Messen(m, "Die 2000 Zellen durchsuchen (ID Z2000, TagName)",
           Element(L"Web_Element_Abfragen", 4, L"Z2000", L"TagName", L"\u00B7v\u00B7"));
    Messen(m, "Klick ausloesen (ID knopf)",
           Element(L"Web_Element_Anpassen", 4, L"knopf", L"Klick ausl\u00F6sen", L""));
    m.Beenden();
    return 0;
}
