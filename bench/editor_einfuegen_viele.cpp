// One insert at many selected lines: a macro of 2,000, 4,000 and 8,000 lines (blocks, comment lines
// and commented-out lines), the whole text selected, one BefehlEinfuegen of one command line in the
// shown text control, with its undo snapshots and the repaint. A time that grows with the number of
// lines and no faster is what is asked: the last line gives the ratio of 8,000 to 2,000 lines.
// Prints medians in milliseconds.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "editor/makro_editor.h"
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

int main() {
    memo::TQuellPascalMemoStyler styler;
    memo::MakroStylerEinrichten(styler, false);
    memo::MemoWindow memo;
    memo::MakroMemoEinrichten(memo, styler, false);
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"EditorEinfuegenBench";
    RegisterClassW(&wc);
    HWND fenster = CreateWindowExW(0, wc.lpszClassName, L"Editor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1200, 900,
                                   nullptr, nullptr, wc.hInstance, nullptr);
    memo.Create(fenster, 0, 0, 1180, 860);
    editor::EditorDienste dienste;
    editor::MakroEditor e(memo, &styler, dienste);
    panels::PanelEinstellungen einst;
    editor::EditorOperationen ops(e, einst);

    const std::wstring zeile = L"[0000000000]  Pause_Intervall(1)";
    std::vector<double> mediane;
    for (const int n : {2000, 4000, 8000}) {
        std::vector<double> zeiten;
        for (int runde = 0; runde < 5; ++runde) {
            memo.Lines().SetText(bench::Makrotext(n));
            e.EditorAktualisieren();
            e.UndoSchritt(false);
            const int letzte = memo.Lines().Count() - 1;
            e.ZeilenAuswaehlen(0, letzte, letzte);
            const double t = Jetzt();
            ops.BefehlEinfuegen(zeile, true, false, L"");
            InvalidateRect(memo.Handle(), nullptr, FALSE);
            UpdateWindow(memo.Handle());
            zeiten.push_back(Jetzt() - t);
        }
        mediane.push_back(Median(zeiten));
        std::printf("BefehlEinfuegen an %d ausgewaehlten Zeilen: Median %.1f ms\n", n, mediane.back());
    }
    std::printf("Verhaeltnis 8000 zu 2000 Zeilen: %.2f\n", mediane[2] / mediane[0]);
    return 0;
}
