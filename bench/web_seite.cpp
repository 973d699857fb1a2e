// Figures of a browser page: from the last frame's load to the page completely loaded, collecting the
// HTML and the links of a large page with frames, remembering and restoring its scroll positions,
// and four animated pages side by side with the processor share of this process.
//   wine bench/web_seite.exe
#include <winsock2.h>
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "messung.h"
#include "common/utf8.h"
#include "webmodule/engine/browser_win.h"
#include "webmodule/engine/maschinen_warten_win.h"
#include "webmodule/engine/seite_win.h"
#include "webmodule/framebrowser_win.h"
#include "webmodule/scrollstellen.h"

using namespace tx::webmodule;
using tx::bench::Jetzt;
using tx::bench::Median;

namespace {

// The main window's part, as far as a page alone needs it.
class Halter : public SeitenHalter {
public:
    // Runs the handler at once on the caller's stack. An exception ends here, so a failing handler
    // does not end the measurements.
    void AlsVorgang(const std::function<void()>& h) override {
        try {
            h();
        } catch (...) {
        }
    }
    // Keeps the moment of the latest release, which the load measurement takes as its end point.
    void ErgebnisFreigeben() override { fertig = Jetzt(); }
    void SeiteSchliessen(SeitenId) override {}
    void SeiteAktivieren(SeitenId) override {}
    void StatusText(SeitenId, const std::wstring&) override {}
    void MausElement(SeitenId, const TElemente&) override {}
    // Zero means that nothing was released since the last reset. The waits test for a value above
    // 0, so it has to be reset before each navigation.
    double fertig = 0;
};

std::wstring Ordner() {
    wchar_t tmp[MAX_PATH];
    GetTempPathW(MAX_PATH, tmp);
    std::wstring o = std::wstring(tmp) + L"kxbench_seite_" + std::to_wstring(GetTickCount64()) + L"\\";
    std::filesystem::create_directories(o);
    return o;
}

// Binary mode writes the line ends as they are. The stream is a temporary and closes at the end of
// the statement, so the file is complete before a page is sent to it.
void Schreiben(const std::wstring& datei, const std::string& text) {
    std::ofstream(std::filesystem::path(datei), std::ios::binary) << text;
}

std::wstring Url(const std::wstring& datei) { return DateiUrl(UnixPfad(datei)); }

// Kernel and user time of all threads of this process; the creation and exit times are fetched
// only because the call wants them. A FILETIME counts steps of 100 ns in two halves, so 10,000,000
// steps divided by 10,000 are 1000 ms.
double ProzessorMs() {
    FILETIME a, b, k, u;
    GetProcessTimes(GetCurrentProcess(), &a, &b, &k, &u);
    auto ms = [](FILETIME f) { return (double(f.dwHighDateTime) * 4294967296.0 + f.dwLowDateTime) / 10000.0; };
    return ms(k) + ms(u);
}

}  // namespace

int main() {
    const std::wstring ordner = Ordner();
    BrowserOptionen o;
    o.profilOrdner = ordner + L"Profil";
    Browser b(o);
    if (!b.Starten()) {
        std::printf("Start fehlgeschlagen: %s\n", tx::common::Utf8Kodieren(b.Grund()).c_str());
        return 1;
    }
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"TKXBenchSeite";
    RegisterClassW(&wc);
    // WS_CLIPCHILDREN keeps the frame from painting over the browser windows placed inside it.
    HWND rahmen = CreateWindowExW(0, wc.lpszClassName, L"web_seite", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                                  1024, 768, nullptr, nullptr, wc.hInstance, nullptr);
    ShowWindow(rahmen, SW_SHOW);

    Halter halter;
    // Builds one browser window with its page; the window exists and has its size before the page
    // is attached. The caller owns the returned object, but the page comes from the browser b and
    // has to be given back to it separately. The page is 36 pixels lower than its window: 700
    // gives 664.
    auto seiteAnlegen = [&](SeitenId id, int x, int y, int w, int h) {
        auto f = std::make_unique<TframeBrowser>(id, halter);
        f->Erzeugen(rahmen);
        SetWindowPos(f->Handle(), HWND_TOP, x, y, w, h, SWP_SHOWWINDOW);
        Seite* s = b.NeueSeite(w, h - 36);
        f->WebSetzen(s);
        f->LadenStarten();
        return f;
    };

    // The last frame's load to AllesGeladen.
    {
        auto f = seiteAnlegen(1, 0, 0, 1000, 700);
        Seite* s = f->Web();
        double letzteLast = 0;
        TframeBrowser* frame = f.get();
        // Stands between the page and its frame object. It notes the time first and then passes
        // the event on, so the frame's own handling of the last load is part of the measured span.
        // Without passing it on, the frame would not learn of the event from here.
        s->beiEreignis = [&](const SeitenEreignis& e) {
            // Overwritten by each load event, so after the wait it holds the last one, whether it
            // came from the top document or the inner frame.
            if (e.art == SeitenEreignis::Art::Geladen) letzteLast = Jetzt();
            frame->SeitenEreignisVerarbeiten(e);
        };
        // The picture nichts.png is not written here, so the inner frame also has a picture that
        // fails to load.
        Schreiben(ordner + L"r.html", "<p>Rahmen</p><img src='nichts.png'>");
        Schreiben(ordner + L"l.html", "<p>oben</p><iframe src='r.html'></iframe>");
        std::vector<double> dauer;
        for (int i = 0; i < 20; ++i) {
            // Without this reset the time of the previous round would already satisfy the first
            // half of the wait.
            halter.fertig = 0;
            // The running number in the query gives each round an address of its own, from
            // l.html?0 to l.html?19.
            s->NavigationStarten(Url(ordner + L"l.html") + L"?" + std::to_wstring(i));
            // A page that is not complete within 10 seconds is left out of the series; the printed
            // count is that of the pages that made it.
            if (!MaschinenWarten(10000, [&] { return halter.fertig > 0 && f->AllesGeladen(); })) continue;
            dauer.push_back(halter.fertig - letzteLast);
        }
        std::printf("Letztes Laden bis AllesGeladen (%zu Seiten mit einem Rahmen): Median %.0f ms\n", dauer.size(),
                    Median(dauer));
        std::vector<double> mitLage, nurFolge;
        for (int i = 0; i < 20; ++i) {
            // Both kinds of listing are timed in turn within one round, so a slow phase of the
            // machine touches both series alike.
            double t = Jetzt();
            s->Dokumente();
            mitLage.push_back(Jetzt() - t);
            t = Jetzt();
            s->Dokumente(false);
            nurFolge.push_back(Jetzt() - t);
        }
        std::printf("  Dokumentliste dieser Seite: mit Lage der Rahmen Median %.1f ms, nur die Folge Median %.1f ms\n",
                    Median(mitLage), Median(nurFolge));

        // A page of about 117 KB with 2,000 table cells and two frames.
        std::string zellen = "<table>";
        // 200 rows of 10 cells. The number in the text runs through: row 199, column 9 reads
        // "Zelle 1999" and links to z199_9.html.
        for (int z = 0; z < 200; ++z) {
            zellen += "<tr>";
            for (int sp = 0; sp < 10; ++sp)
                zellen += "<td><a href='z" + std::to_string(z) + "_" + std::to_string(sp) + ".html'>Zelle " +
                          std::to_string(z * 10 + sp) + "</a> Text Text Text</td>";
            zellen += "</tr>";
        }
        zellen += "</table>";
        // The cut at 8000 characters may fall inside a cell; an HTML parser closes what is left
        // open. Both frames of the large page load this same file.
        Schreiben(ordner + L"gross_r.html", "<textarea rows=4>" + std::string(4000, 'x') + "</textarea>" +
                                                zellen.substr(0, 8000) + "</table>");
        Schreiben(ordner + L"gross.html", "<div style='height:300px;overflow:auto'>" + zellen +
                                              "</div><iframe src='gross_r.html'></iframe><iframe src='gross_r.html'>"
                                              "</iframe>");
        std::printf("Seite: %.0f KB\n",
                    static_cast<double>(std::filesystem::file_size(ordner + L"gross.html")) / 1024.0);
        halter.fertig = 0;
        s->NavigationStarten(Url(ordner + L"gross.html"));
        MaschinenWarten(20000, [&] { return halter.fertig > 0 && f->AllesGeladen(); });
        std::vector<double> html, links;
        for (int i = 0; i < 20; ++i) {
            double t = Jetzt();
            // The collectors leave their results in HTMLText and LinksText, whose sizes are
            // printed after the loop.
            f->HTMLSammeln();
            html.push_back(Jetzt() - t);
            t = Jetzt();
            f->LinksSammeln();
            links.push_back(Jetzt() - t);
        }
        std::printf("HTMLSammeln: Median %.1f ms (%zu Zeichen); LinksSammeln: Median %.1f ms (%zu Zeichen)\n",
                    Median(html), f->HTMLText.size(), Median(links), f->LinksText.size());
        // Of which: the list of the documents, and one call per document.
        std::vector<double> liste, aufruf;
        for (int i = 0; i < 20; ++i) {
            double t = Jetzt();
            // The short listing is enough here, because the call below needs only the first
            // document, which is the top one.
            const std::vector<Dokument> dokumente = s->Dokumente(false);
            liste.push_back(Jetzt() - t);
            t = Jetzt();
            s->Aufrufen(dokumente.front(), "kx.links", {});
            aufruf.push_back(Jetzt() - t);
        }
        std::printf("  davon die Dokumentliste: Median %.1f ms; kx.links im obersten Dokument: Median %.1f ms\n",
                    Median(liste), Median(aufruf));
        // Of which, in the top document: a call, reading the links, the collector, with its answer.
        auto messen = [&](const char* was, const std::string& ausdruck) {
            // The document is fetched once, outside the timed part, so each of the 20 times covers
            // a single evaluation with its answer.
            std::vector<double> d;
            size_t laenge = 0;
            const Dokument oben = s->ObersteDokument();
            for (int i = 0; i < 20; ++i) {
                const double t = Jetzt();
                const auto w = s->Auswerten(oben, ausdruck);
                d.push_back(Jetzt() - t);
                // Only a text answer has a length. An expression that yields a number, such as
                // "0", is therefore reported with 0 bytes.
                if (w && w->IstText()) laenge = w->AlsText().size();
            }
            std::printf("  %s: Median %.1f ms (%zu Bytes)\n", was, Median(d), laenge);
        };
        // The four expressions build on each other: the bare round trip, the reading of the links,
        // the collector returning only its length, and the collector with its whole text. The
        // difference between neighbours is the cost of the step added: 12 ms and then 15 ms for
        // the last two would mean 3 ms for carrying the text over.
        messen("leerer Aufruf", "0");
        messen("innerText und href aller Links",
               "(() => { let n = 0; for (const a of document.links) n += a.innerText.length + a.href.length; "
               "return String(n); })()");
        messen("kx.links ohne Uebertragung", "String(kx.links().length)");
        messen("kx.links", "kx.links()");

        // Remembering and restoring, as the reload does it, on the scrolled page.
        for (const Dokument& d : s->Dokumente())
            s->Auswerten(d, "for (const e of document.querySelectorAll('div,textarea')) e.scrollTop = 120; 0");
        std::vector<double> merken;
        for (int i = 0; i < 20; ++i) {
            const double t = Jetzt();
            // The documents are listed a second time for the setting, since a reload puts new ones
            // in place of the old. Each time therefore contains two listings.
            const std::vector<ScrollStelle> stellen = ScrollStellenMerken(*s, s->Dokumente(false));
            ScrollStellenSetzen(*s, s->Dokumente(false), stellen);
            merken.push_back(Jetzt() - t);
        }
        std::printf("Scrollstellen merken und setzen: Median %.1f ms\n", Median(merken));
        std::vector<double> neu;
        // Five rounds are enough here, as each one reloads the whole large page.
        for (int i = 0; i < 5; ++i) {
            const double t = Jetzt();
            f->NeuLadenMitScrollPos();
            neu.push_back(Jetzt() - t);
        }
        std::printf("F5 mit Scrollstellen (ganzes Neuladen): Median %.0f ms\n", Median(neu));
        // The frame object lives until the end of the block, so it must let go of the page before
        // the browser frees it; otherwise it would keep a pointer to a page that is gone.
        f->WebSetzen(nullptr);
        b.SeiteFreigeben(s);
    }

    // Four tiled pages, each animated.
    {
        std::vector<std::unique_ptr<TframeBrowser>> seiten;
        // The remainder gives the column and the quotient the row: i = 3 lands at x 500, y 370.
        // The ids run from 10 to 13.
        for (int i = 0; i < 4; ++i) seiten.push_back(seiteAnlegen(10 + i, (i % 2) * 500, (i / 2) * 370, 500, 370));
        for (auto& f : seiten)
            f->Web()->NavigationStarten(
                L"data:text/html,<body style='margin:0;overflow:hidden'><div id=d style='width:100%25;height:400px'>"
                L"</div><script>let n=0;(function f(){n++;d.style.background='hsl('+(n*7%25360)+',80%25,50%25)';"
                L"d.textContent=n;requestAnimationFrame(f)})()</script></body>");
        // Gives all four pages time to load and start before their counters are read.
        MaschinenWarten(2000, [] { return false; });
        std::vector<int> vorher;
        for (auto& f : seiten) vorher.push_back(f->Ansicht().BilderGezeigt());
        const double t0 = Jetzt(), p0 = ProzessorMs();
        MaschinenWarten(5000, [] { return false; });
        // Processor time over elapsed time, as a percentage of one core: 1000 ms of work in 5000
        // ms are 20 %. Several busy threads can take it above 100. The browser's own processes are
        // not included.
        const double sekunden = (Jetzt() - t0) / 1000, anteil = (ProzessorMs() - p0) / (Jetzt() - t0) * 100;
        std::printf("Vier animierte Seiten nebeneinander, gemalte Bilder/s:");
        for (size_t i = 0; i < seiten.size(); ++i)
            std::printf(" %.1f", (seiten[i]->Ansicht().BilderGezeigt() - vorher[i]) / sekunden);
        std::printf("; Prozessoranteil dieses Prozesses %.0f %% eines Kerns\n", anteil);
        // The same order as above for each page: detach, then free, and all of it before the
        // browser is ended.
        for (auto& f : seiten) {
            Seite* s = f->Web();
            f->WebSetzen(nullptr);
            b.SeiteFreigeben(s);
        }
    }
    b.Beenden();
    DestroyWindow(rahmen);
    return 0;
}
