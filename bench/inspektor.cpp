// Figures of the element inspector: the module's main window, a page with 2,000 table cells and the
// inspector in this process. From a mouse move (SendInput) onto an element to its tag in the grid,
// "Set Element" (TagName and Value, Klick) to the caption "OK", and "Aktualisieren" of the element
// list: the page's snapshots and the dump in the memo.
//   wine bench/inspektor.exe [runs]
#include <winsock2.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "messung.h"
#include "common/protokolltext.h"
#include "common/protokolltext_win.h"
#include "common/utf8.h"
#include "common/win32/message_window.h"
#include "ui/form_win.h"
#include "webmodule/engine/browserprozess_win.h"
#include "webmodule/engine/maschinen_warten_win.h"
#include "webmodule/formmain_win.h"
#include "webmodule/framebrowser_win.h"
#include "webmodule/inspektor_win.h"
#include "webmodule/zoom_win.h"

using namespace tx::webmodule;
using tx::bench::Jetzt;
using tx::bench::Median;
using tx::bench::P99;

namespace {

// Goes up by one for each WM_COPYDATA that reaches the macro window, whatever the message
// contains. Callers compare it with an earlier value and never reset it.
int antworten = 0;
LRESULT CALLBACK MakroProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_COPYDATA) {
        ++antworten;
        return 0;
    }
    return DefWindowProcW(h, msg, wp, lp);
}

bool Warten(int64_t ms, const std::function<bool()>& f) { return MaschinenWarten(ms, f); }

// Takes client coordinates of the window. SendInput wants absolute positions from 0 to 65535
// across the primary screen, hence the scaling by width minus one: on a screen 1025 pixels wide, x
// = 512 becomes 512 * 65535 / 1024 = 32767, the fraction being cut off.
void MausNach(HWND fenster, int x, int y) {
    POINT p{x, y};
    ClientToScreen(fenster, &p);
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dx = static_cast<LONG>(p.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1));
    in.mi.dy = static_cast<LONG>(p.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1));
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &in, sizeof in);
}

// The count in brackets is the number of samples kept. If it is below the number of runs, the
// others timed out or failed and are missing from both figures.
void Zeile(const char* was, const std::vector<double>& ms) {
    std::printf("%-58s Median %8.1f ms   p99 %8.1f ms   (%zu)\n", was, Median(ms), P99(ms), ms.size());
}

}  // namespace

int main(int argc, char** argv) {
    // An argument that is not a number gives 0 from atoi and is raised to 1, so the loops run at
    // least once.
    const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    wchar_t tmp[MAX_PATH];
    GetTempPathW(MAX_PATH, tmp);
    const std::wstring ordner = std::wstring(tmp) + L"kxbench_inspektor_" + std::to_wstring(GetTickCount64()) + L"\\";
    std::filesystem::create_directories(ordner);
    WritePrivateProfileStringW(L"Browser", L"Profilordner", (ordner + L"Profil").c_str(),
                               (ordner + L"KXBrowser.ini").c_str());
    // 2,000 cells; an input with its own click handler beside them.
    std::string html = "<title>Zellen</title><body style='margin:0'><input id=ziel name=ziel value=x "
                       "style='position:absolute;left:600px;top:10px' onclick=\"this.title='geklickt'\">"
                       "<style>table{border-spacing:0}td{width:30px;height:16px;padding:0}</style>"
                       "<table style='margin-top:40px'>";
    // 20 columns of 30 pixels without spacing end at x = 600, exactly where the input begins, so
    // no cell lies under it.
    for (int r = 0; r < 100; ++r) {
        html += "<tr>";
        for (int c = 0; c < 20; ++c) html += "<td>z" + std::to_string(r) + "_" + std::to_string(c) + "</td>";
        html += "</tr>";
    }
    html += "</table></body>";
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // browser is told to open the file.
    std::ofstream(std::filesystem::path(ordner + L"zellen.html"), std::ios::binary) << html;

    // Must exist before the start arguments are filled, as its handle goes into them. Being
    // declared before the main window, it is also destroyed after it.
    tx::common::MessageWindow makro(L"TKXBenchMakro", MakroProc);
    StartArgumente start;
    start.beenden = false;
    start.makroDatei = ordner + L"bench.kx2";
    // Window handles carry only 32 significant bits, also in a 64-bit process, so the narrowing
    // loses nothing.
    start.makroFenster = static_cast<int32_t>(reinterpret_cast<intptr_t>(makro.Handle()));
    TformMainSitorra haupt(start, ordner);
    if (!haupt.Create()) return 1;
    TformTools tools(haupt);
    TformZoom zoom(haupt);
    WerkzeugeVerbinden(haupt, tools, zoom);
    haupt.Anzeigen();
    ShowWindow(haupt.Handle(), SW_RESTORE);
    // The main window ends at x = 760 and the tools window is later put at x = 770, so it does not
    // cover the page points the mouse is sent to.
    MoveWindow(haupt.Handle(), 0, 0, 760, 700, TRUE);

    // Sends the lines, each closed by a line break, and a final "0": {"A", "B"} becomes "A", "B",
    // "0" on three lines. The counter is read before sending, because the answer may arrive while
    // the send is still under way. True means that some answer came within 60 seconds; its text is
    // not looked at.
    auto frage = [&](const std::vector<std::wstring>& zeilen) {
        const int vorher = antworten;
        std::wstring t;
        for (const auto& z : zeilen) t += z + L"\r\n";
        tx::common::CopyDataSenden(haupt.Handle(), nullptr, tx::common::kProtokollKennung, t + L"0");
        return Warten(60000, [&] { return antworten > vorher; });
    };
    if (!frage({L"Web_Anordnung_Abfragen", L"\u00B7a\u00B7"})) {
        std::printf("Der Browser antwortet nicht.\n");
        return 1;
    }
    if (!frage({L"Web_\u00D6ffnen", L"Browser 1", DateiUrl(UnixPfad(ordner + L"zellen.html")), L"Einzeln", L"100",
                L"20000"})) {
        std::printf("Die Seite l\u00E4dt nicht.\n");
        return 1;
    }
    haupt.werkzeugeZeigen();
    tools.MoveTo(770, 0);
    tools.EigenschaftenUmschalten();
    TframeBrowser* seite = haupt.AktiverFrame();
    HWND ansicht = seite->Ansicht().Handle();
    // The condition never holds, so this waits out the full 500 ms.
    Warten(500, [] { return false; });

    auto tag = [&] { return tools.ValueListEditor1.ValueOf(L"TagName"); };
    // Onto a cell and onto the input, one after the other: each move enters another element.
    std::vector<double> maus;
    for (int i = 0; i < laeufe; ++i) {
        // Even runs go to a cell, odd ones to the input. Run 0 aims at (15, 48), column 0 of row
        // 0; run 2 at (75, 80), column 2 of row 2.
        const bool aufsFeld = i % 2 == 1;
        const std::wstring erwartet = aufsFeld ? L"INPUT" : L"TD";
        // Emptied before the clock starts, so that a tag left from an earlier move cannot end the
        // wait.
        tools.ValueListEditor1.SetValue(tools.ValueListEditor1.FindRow(L"TagName"), L"");
        const double t0 = Jetzt();
        // Cells of 30 x 16 pixels from (0, 40) on, without gaps: the middle of one.
        MausNach(ansicht, aufsFeld ? 620 : 15 + (i % 10) * 30, aufsFeld ? 18 : 48 + (i % 20) * 16);
        // A move without the expected tag after 5 seconds is left out instead of counting as 5000
        // ms.
        if (Warten(5000, [&] { return tag() == erwartet; })) maus.push_back(Jetzt() - t0);
    }
    Zeile("Maus aufs Element -> TagName im Grid", maus);
    // The inspector's share: a snapshot shown in the grid and the multi-line view.
    std::vector<double> zeigen;
    // Kept apart from the tools window's own member, so each call below gets the same element even
    // if showing it changes that member. The handler is called directly, which leaves mouse input
    // and the page out of the time.
    const TElemente gezeigt = tools.AnzeigeElement;
    for (int i = 0; i < laeufe; ++i) {
        const double t0 = Jetzt();
        tools.WebRQ_OnMouseOver(gezeigt);
        zeigen.push_back(Jetzt() - t0);
    }
    Zeile("  davon: Schnappschuss in Grid und Ansicht zeigen", zeigen);

    // The input shown; only TagName and Value left in the grid, Klick checked.
    MausNach(ansicht, 30, 60);
    // The cell comes first so that the next move enters the input afresh, even if the mouse was
    // already resting there.
    Warten(2000, [&] { return tag() == L"TD"; });
    MausNach(ansicht, 620, 18);
    Warten(2000, [&] { return tag() == L"INPUT"; });
    tools.EigenschaftenUmschalten();
    for (int r = 0; r < tools.ValueListEditor1.RowCount(); ++r)
        if (tools.ValueListEditor1.Key(r) != L"TagName" && tools.ValueListEditor1.Key(r) != L"Value")
            tools.ValueListEditor1.SetValue(r, L"");
    tools.SetChecked(L"chbxKlick", true);
    std::vector<double> setzen;
    for (int i = 0; i < laeufe; ++i) {
        // Reset outside the timed span; otherwise the "OK" of the previous run would pass for a
        // success of this one.
        tools.SetText(L"butnSetElement", L"Set Element");
        const double t0 = Jetzt();
        // SendMessageW returns only when the click has been handled, so the caption is checked at
        // once, without a wait.
        SendMessageW(tools.Control(L"butnSetElement"), BM_CLICK, 0, 0);
        if (tools.Text(L"butnSetElement") == L"OK") setzen.push_back(Jetzt() - t0);
    }
    Zeile("Set Element (TagName, Value, Klick) -> \"OK\"", setzen);
    // The same search with a Value written instead of the click: the share of the click.
    tools.SetChecked(L"chbxKlick", false);
    tools.SetText(L"editValue", L"x");
    std::vector<double> ohneKlick;
    for (int i = 0; i < laeufe; ++i) {
        tools.SetText(L"butnSetElement", L"Set Element");
        const double t0 = Jetzt();
        SendMessageW(tools.Control(L"butnSetElement"), BM_CLICK, 0, 0);
        if (tools.Text(L"butnSetElement") == L"OK") ohneKlick.push_back(Jetzt() - t0);
    }
    Zeile("Set Element (TagName, Value, Value \"x\" statt Klick)", ohneKlick);
    tools.SetText(L"editValue", L"");

    std::vector<double> lesen, anzeigen;
    for (int i = 0; i < laeufe; ++i) {
        const double t0 = Jetzt();
        try {
            haupt.AlsOperation([&] { seite->ElementeAktualisieren(); });
        } catch (...) {
            // Skips the button measurement as well, so a failed run adds to neither list.
            continue;
        }
        lesen.push_back(Jetzt() - t0);
        // With the memo emptied first, any line counted below comes from this click.
        tools.memoElemente.Lines().SetText(L"");
        const double t1 = Jetzt();
        SendMessageW(tools.Control(L"butnElementeAktualisieren"), BM_CLICK, 0, 0);
        if (tools.memoElemente.Lines().Count() > 0) anzeigen.push_back(Jetzt() - t1);
    }
    std::printf("Elemente: %d\n", seite->ElementAnzahl);
    Zeile("ElementeAktualisieren", lesen);
    Zeile("\"Aktualisieren\" -> memoElemente zeigt die Liste", anzeigen);
    haupt.Close();
    // Leaves time for closing before the windows and the tools objects are destroyed at the end of
    // main.
    Warten(500, [] { return false; });
    return 0;
}
