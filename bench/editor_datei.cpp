// The editor's macro file and undo on a 100,000-line macro: 1,000 collapsed regions, 1,000
// breakpoints, 200 named texts, 500 registered names (100 of them positions and blocks).
// Prints medians in milliseconds and the growth of private bytes. The text control is the editor's
// window, shown; each measured step ends with its repaint.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "messung.h"
#include "common/textdatei.h"
#include "editor/makro_editor.h"
#include "editor_programm.h"
#include "memo/model/makro_memo.h"
#include "memo/model/memo_source.h"
#include "memo/model/quell_memo.h"
#include "memo/quell_memo_win.h"

using namespace tx;
using tx::bench::Jetzt;
using tx::bench::Median;

namespace {

// Builds one large macro file as text, writes it to the temp folder and times a single editor
// working on it: load and save, inserts with undo snapshots, undo and redo, tab switches and the
// status update. The stages share that editor and run in a fixed order, because the loads supply
// the tabs that are switched later and the inserts supply the steps that undo takes back. The line
// generator and the section lists must agree on names and line numbers, since folds and registered
// names refer to generated lines.
const std::wstring kT = L"[0000000000]  ";

// Emits groups of eight lines until anzahl is reached, so group g starts at line g * 8 and the
// fold list in Dateitext can address it without searching.
std::vector<std::wstring> Makrozeilen(int anzahl) {
    std::vector<std::wstring> z;
    z.reserve(anzahl);
    int position = 0, block = 0, text = 0;
    while (static_cast<int>(z.size()) < anzahl) {
        z.push_back(kT + L"Var_Wenn_Dann(\u00B7Zahl\u00B7\u201A 150\u201A \u00ABGleich\u00BB)");
        z.push_back(kT + L"begin");
        z.push_back(kT + L"  Var_Zuweisen(\u00B7Text\u00B7\u201A \u2039Hallo Welt\u203A)");
        z.push_back(kT + L"  Pause_Intervall(500\u201A \u00ABms\u00BB)");
        z.push_back(kT + L"end");
        z.push_back(kT + L"Tastatur_Text_Senden(\u2039abc\u203A\u201A \u00ABNein\u00BB)\u0090");
        // The seventh line of each group uses up the registered names in turn: groups 0 to 49 give
        // P100 to P149, groups 50 to 99 give B100 to B149, groups 100 to 299 give Text1000 to
        // Text1199, and later groups get a comment line. The start numbers and limits must match
        // the lists written by Dateitext.
        if (position < 50)
            z.push_back(kT + L"WiedergabePosition(\u00ABSetzen\u00BB\u201A \u2039P" + std::to_wstring(100 + position++) +
                        L"\u203A)\u0081");
        else if (block < 50)
            z.push_back(kT + L"WiedergabeBlock\u0081(\u00ABErstellen\u00BB\u201A \u2039B" + std::to_wstring(100 + block++) +
                        L"\u203A)");
        else if (text < 200)
            z.push_back(kT + L"Text_Lesen(\u2039Text" + std::to_wstring(1000 + text++) + L"\u203A)");
        else
            z.push_back(L"  Kommentar\u008F");
        z.push_back(kT + L"Maus_Position_Setzen(100\u201A 200)");
    }
    // The loop adds whole groups, so it can overshoot when anzahl is not a multiple of eight; this
    // cuts the surplus.
    z.resize(anzahl);
    return z;
}

std::wstring Dateitext() {
    std::wstring t = L"[Texte<]\r\n";
    for (int i = 0; i < 200; ++i)
        t += L"[Text<" + std::to_wstring(i) + L"]\r\nText" + std::to_wstring(1000 + i) +
             L"\r\nZeile eins\r\nZeile zwei\r\n[" + std::to_wstring(i) + L">Text]\r\n";
    t += L"[>Texte]\r\n[Variablen<]\r\n";
    for (int i = 0; i < 400; ++i) t += L"\u00B7V" + std::to_wstring(1000 + i) + L"\u00B7\r\n";
    t += L"[>Variablen]\r\n[WiedergabePositionen<]\r\n";
    for (int i = 0; i < 50; ++i) t += L"P" + std::to_wstring(100 + i) + L"\r\n";
    t += L"[>WiedergabePositionen]\r\n[WiedergabeBloecke<]\r\n";
    for (int i = 0; i < 50; ++i) t += L"B" + std::to_wstring(100 + i) + L"\r\n";
    t += L"[>WiedergabeBloecke]\r\n[Meldungen<]\r\n[>Meldungen]\r\n[Codefolding<]\r\n";
    for (int i = 0; i < 1000; ++i) t += std::to_wstring(i * 8) + L",";
    t += L"\r\n[>Codefolding]\r\n[HaltePunkte<]\r\n";
    for (int i = 0; i < 1000; ++i) t += L"," + std::to_wstring(i * 97 + 3) + L",";
    t += L"\r\n[>HaltePunkte]\r\n[QuellCode<]\r\n";
    for (const auto& z : Makrozeilen(100000)) t += z + L"\r\n";
    return t + L"[>QuellCode]\r\n";
}

double PrivateMB() {
    // Zeroed first, so a failed query yields 0 MB rather than a random figure.
    PROCESS_MEMORY_COUNTERS_EX pmc{};
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&pmc), sizeof(pmc));
    // Wine leaves PrivateUsage at 0; the commit charge is the same figure for this process.
    return double(pmc.PrivateUsage ? pmc.PrivateUsage : pmc.PagefileUsage) / (1024.0 * 1024.0);
}

}  // namespace

int main() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring ordner = std::wstring(temp) + L"editor_bench\\";
    CreateDirectoryW(ordner.c_str(), nullptr);
    const std::wstring datei = ordner + L"gross.kx2", kopie = ordner + L"kopie.kx2";
    common::AnsiDateiSchreiben(datei, Dateitext());
    // The reference is read back from disk, so the comparison with the saved copy is between bytes
    // after the conversion done in writing, not with the wide string.
    const auto original = common::DateiBytesLesen(datei);

    memo::TQuellPascalMemoStyler styler;
    memo::MakroStylerEinrichten(styler, false);
    memo::MemoWindow memo;
    memo::MakroMemoEinrichten(memo, styler, false);
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"EditorBenchFenster";
    RegisterClassW(&wc);
    HWND fenster = CreateWindowExW(0, wc.lpszClassName, L"Editor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1200, 900,
                                   nullptr, nullptr, wc.hInstance, nullptr);
    memo.Create(fenster, 0, 0, 1180, 860);
    // UpdateWindow paints at once without a message loop, but only what has been invalidated; a
    // step therefore pays for the area the editor marked as changed.
    const auto zeichnen = [&] { UpdateWindow(memo.Handle()); };
    bench::BenchEditorProgramm programm;
    editor::MakroEditor e(memo, &styler, editor::DateiDienste(ordner, ordner + L"sicherung"), programm);

    std::vector<double> laden, speichern;
    bool gleich = true;
    for (int i = 0; i < 5; ++i) {
        double t = Jetzt();
        e.MakroLaden(datei, L"");
        zeichnen();
        laden.push_back(Jetzt() - t);
        t = Jetzt();
        e.MakroSpeichern(e.AktuellerMakroIndex(), kopie);
        speichern.push_back(Jetzt() - t);
        // Runs after both times are taken, so reading the copy costs the figures nothing. One
        // mismatch keeps gleich false for all later rounds.
        gleich = gleich && common::DateiBytesLesen(kopie) == original;
    }
    std::printf("MakroLaden bis zum ersten Schnappschuss: Median %.1f ms\n", Median(laden));
    std::printf("MakroSpeichern: Median %.1f ms, Datei %s\n", Median(speichern), gleich ? "gleich" : "VERSCHIEDEN");

    // Taken after the loads, so the difference printed below covers only the inserts and their
    // snapshots.
    const double vorher = PrivateMB();
    std::vector<double> schritte;
    for (int i = 0; i < 100; ++i) {
        // Each direct change to the lines is bracketed by a snapshot call before it and one after
        // it, because the insert goes past the editor's own operations.
        e.UndoSchritt(true);
        memo.Lines().Insert(50000, kT + L"Pause_Intervall(" + std::to_wstring(i) + L")");
        memo.SetLineModified(50000, true);
        e.UndoSchritt(false);
        e.EditorAktualisieren();
    }
    std::printf("100 Einfuegungen: private Bytes +%.1f MB\n", PrivateMB() - vorher);
    // Undo and redo alternate, so each pair returns to the same state and the history is not used
    // up. The 20 pairs give 40 samples, and index 40 * 99 / 100 = 39 makes the printed p99 the
    // slowest one.
    for (int i = 0; i < 20; ++i) {
        double t = Jetzt();
        e.Rueckgaengig();
        zeichnen();
        schritte.push_back(Jetzt() - t);
        t = Jetzt();
        e.Wiederherstellen();
        zeichnen();
        schritte.push_back(Jetzt() - t);
    }
    std::sort(schritte.begin(), schritte.end());
    std::printf("Rueckgaengig/Wiederherstellen: Median %.1f ms, p99 %.1f ms\n", Median(schritte),
                schritte[schritte.size() * 99 / 100]);

    // Expects the loads above to have left another tab directly before the active one.
    const int tabA = e.AktiverTab(), tabB = tabA - 1;
    std::vector<double> wechsel;
    for (int i = 0; i < 10; ++i) {
        const double t = Jetzt();
        // Starts with tabB because tabA is already active, so each round is a real change; round 9
        // ends on tabA, which the status measurement then uses.
        e.MakroAktivieren(i % 2 ? tabA : tabB);
        zeichnen();
        wechsel.push_back(Jetzt() - t);
    }
    std::printf("Tabwechsel: Median %.1f ms\n", Median(wechsel));
    e.ZeileAnwaehlen(90000, true);
    std::vector<double> status;
    for (int i = 0; i < 20; ++i) {
        const double t = Jetzt();
        e.EditorStatusAktualisieren();
        status.push_back(Jetzt() - t);
    }
    std::printf("EditorStatusAktualisieren bei Zeile 90000: Median %.2f ms\n", Median(status));
    return 0;
}
