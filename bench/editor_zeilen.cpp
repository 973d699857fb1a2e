// The editor's line operations on a 100,000-line macro in the shown text control: inserting and
// replacing at line 50,000, paste, cut and drag of many lines, marker-mode paste and a time-code
// change of 10,000 lines; one insert at every line of macros of 2,000 to 8,000 lines. Each measured
// step takes its undo snapshots and ends with its repaint.
// Prints medians (and p99 where asked) in milliseconds.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "editor/makro_editor.h"
#include "editor_programm.h"
#include "editor/operationen.h"
#include "makrotext.h"
#include "memo/model/makro_memo.h"
#include "memo/model/quell_memo.h"
#include "memo/quell_memo_win.h"
#include "messung.h"
#include "panels/beschreibung/panel_einstellungen.h"

using namespace tx;
using tx::bench::Jetzt;
using tx::bench::Median;

namespace {

// Times single editing operations on generated macro text, each through the same helper that
// prepares a selection untimed, then measures the operation with a full repaint. The cases share
// one editor, one text and one copied block of lines, so laden resets the text between groups of
// cases while rounds within a case build on each other. The closing loop bypasses the helper and
// rebuilds its own smaller text in each round to show how the cost scales.
const std::wstring kT = L"[0000000000]  ";

// Takes the values by copy because it sorts them. With fewer than 100 samples it gives the
// largest: 40 values lead to index 40 * 99 / 100 = 39. An empty list gives 0.
double P99(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? 0 : werte[std::min(werte.size() - 1, werte.size() * 99 / 100)];
}

}  // namespace

int main() {
    memo::TQuellPascalMemoStyler styler;
    memo::MakroStylerEinrichten(styler, false);
    memo::MemoWindow memo;
    memo::MakroMemoEinrichten(memo, styler, false);
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"EditorZeilenBench";
    RegisterClassW(&wc);
    HWND fenster = CreateWindowExW(0, wc.lpszClassName, L"Editor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1200, 900,
                                   nullptr, nullptr, wc.hInstance, nullptr);
    memo.Create(fenster, 0, 0, 1180, 860);
    // Invalidates the whole control first, so every measured step includes a full repaint even if
    // the operation changed little on screen.
    const auto zeichnen = [&] {
        InvalidateRect(memo.Handle(), nullptr, FALSE);
        UpdateWindow(memo.Handle());
    };
    bench::BenchEditorProgramm programm;
    editor::MakroEditor e(memo, &styler, editor::EditorDienste{}, programm);
    panels::PanelEinstellungen einst;
    editor::EditorOperationen ops(e, einst);
    // Answers each request for input at once with 500, so an operation that asks for a value runs
    // without waiting for a user.
    ops.Eingabe = [](const std::wstring&, const std::wstring&, const std::wstring&) {
        return std::optional<std::wstring>(L"500");
    };

    // Puts back the full text and an empty marker list, then takes a snapshot of the new state and
    // paints, so that no leftover repaint falls into the next measurement.
    auto laden = [&] {
        memo.Lines().SetText(bench::Makrotext(100000));
        memo.MarkerList.Markers.Clear();
        e.EditorAktualisieren();
        e.UndoSchritt(false);
        zeichnen();
    };
    laden();

    // vorbereiten runs before the clock starts and is repeated each round, because the previous
    // round may have moved the selection or the lines. The text itself is not reset between
    // rounds.
    auto messen = [&](const char* name, int runden, auto&& vorbereiten, auto&& tun, bool p99) {
        std::vector<double> zeiten;
        for (int i = 0; i < runden; ++i) {
            vorbereiten();
            const double t = Jetzt();
            tun();
            zeichnen();
            zeiten.push_back(Jetzt() - t);
        }
        if (p99)
            std::printf("%s: Median %.1f ms, p99 %.1f ms\n", name, Median(zeiten), P99(zeiten));
        else
            std::printf("%s: Median %.1f ms\n", name, Median(zeiten));
    };
    // Three lines without a closing line break; the last one ends the block.
    const std::wstring block = kT + L"Wiederholungen(3)\r\n" + kT + L"begin\r\n" + kT + L"end";

    messen("BefehlEinfuegen, eine Zeile bei 50000", 40, [&] { e.ZeileAnwaehlen(50000, true); },
           [&] { ops.BefehlEinfuegen(kT + L"Pause_Intervall(1)", true, false, L""); }, true);
    messen("BefehlEinfuegen, ein Block bei 50000", 40, [&] { e.ZeileAnwaehlen(50000, true); },
           [&] { ops.BefehlEinfuegen(block, true, false, L""); }, true);
    messen("BefehlErsetzen, ein Block bei 50000", 40, [&] { e.ZeileAnwaehlen(50000, true); },
           [&] { ops.BefehlErsetzen(block, true, false, L""); }, true);

    laden();
    // Both ends count, so 50000 to 50999 is 1,000 lines. They are copied once, and all ten rounds
    // paste the same content.
    e.ZeilenAuswaehlen(50000, 50999, 50999);
    ops.Kopieren();
    messen("Einfuegen von 1000 Zeilen bei 50000", 10, [&] { e.ZeileAnwaehlen(50000, true); },
           [&] { ops.Einfuegen(); }, false);
    laden();
    // Ten cuts take 10,000 lines in total, so the range up to 50999 still exists in the last
    // round.
    messen("Ausschneiden von 1000 Zeilen bei 50000", 10, [&] { e.ZeilenAuswaehlen(50000, 50999, 50999); },
           [&] { ops.Ausschneiden(); }, false);
    laden();
    ops.DragDrop = true;
    messen(
        "Ziehen von 100 Zeilen von 50000 nach 10", 10,
        [&] {
            e.ZeilenAuswaehlen(50000, 50099, 50099);
            // The drag needs its press on the selected lines before each drop; it belongs to the
            // preparation, so only the drop is timed.
            ops.MausGedrueckt(true, 3, 50000);
        },
        [&] { ops.Ablegen(10, false); }, false);

    laden();
    // Copies a single line anew, since the cut case above has replaced what was copied before.
    e.ZeilenAuswaehlen(50001, 50001, 50001);
    ops.Kopieren();
    messen(
        "Marker: Einfuegen an 1000 Marker-Zeilen", 3,
        [&] {
            // The markers are rebuilt each round so that every paste meets the same 1,000 lines,
            // from 7 to 999 * 97 + 7 = 96910, whatever the last paste did to them.
            memo.MarkerList.Markers.Clear();
            for (int i = 0; i < 1000; ++i) memo.MarkerList.Markers.AddMarker(i * 97 + 7, 0, L"Marker");
        },
        [&] { ops.MarkerEinfuegen(); }, false);
    laden();
    messen("TimeCode aendern an 10000 ausgewaehlten Zeilen", 3, [&] { e.ZeilenAuswaehlen(40000, 49999, 49999); },
           [&] { ops.TimeCodeAendern(false); }, false);

    // One insert at every line of a macro of 2,000, 4,000 and 8,000 lines: the time grows with the
    // number of lines and no faster; the ratio of 8,000 to 2,000 lines closes the list.
    std::vector<double> mediane;
    for (const int n : {2000, 4000, 8000}) {
        std::vector<double> zeiten;
        for (int runde = 0; runde < 5; ++runde) {
            // Fresh text in every round, because an insert at each selected line makes the macro
            // longer and would falsify n for the next round.
            memo.Lines().SetText(bench::Makrotext(n));
            e.EditorAktualisieren();
            e.UndoSchritt(false);
            const int letzte = memo.Lines().Count() - 1;
            e.ZeilenAuswaehlen(0, letzte, letzte);
            const double t = Jetzt();
            ops.BefehlEinfuegen(kT + L"Pause_Intervall(1)", true, false, L"");
            zeichnen();
            zeiten.push_back(Jetzt() - t);
        }
        mediane.push_back(Median(zeiten));
        std::printf("BefehlEinfuegen an %d ausgewaehlten Zeilen: Median %.1f ms\n", n, mediane.back());
    }
    // Four times the lines should give about 4 if the time grows in proportion; quadratic growth
    // would give about 16.
    std::printf("Verhaeltnis 8000 zu 2000 Zeilen: %.2f\n", mediane[2] / mediane[0]);
    return 0;
}
