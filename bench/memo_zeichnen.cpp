// The memo window drawing the 100,000-line text of memo_bench.cpp in the editor's configuration,
// 50 rows high: repaints, first repaints after loading and after an edit, typing in the inspector's
// configuration, caret keys, page keys and the wheel. Prints median and 99th percentile in ms.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/win32/gdi.h"
#include "makrotext.h"
#include "memo/model/makro_memo.h"
#include "memo/model/memo_source.h"
#include "memo/quell_memo_win.h"
#include "messung.h"

using namespace tx::memo;
using tx::bench::Jetzt;

namespace {

double P99(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? 0 : werte[std::min(werte.size() - 1, werte.size() * 99 / 100)];
}

void Zeile(const char* was, const std::vector<double>& zeiten, double grenzeMedian, double grenzeP99) {
    const double med = tx::bench::Median(zeiten), p99 = P99(zeiten);
    std::printf("%-52s median %7.2f ms  p99 %7.2f ms  (limits %.0f / %.0f)%s\n", was, med, p99, grenzeMedian, grenzeP99,
                med <= grenzeMedian && p99 <= grenzeP99 ? "" : "  OVER");
}

void Pumpen() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// One repaint of the whole memo, drawn now.
double Neuzeichnen(MemoWindow& m) {
    const double t0 = Jetzt();
    InvalidateRect(m.Handle(), nullptr, FALSE);
    UpdateWindow(m.Handle());
    return Jetzt() - t0;
}

// One message handled and the memo drawn.
double Schritt(MemoWindow& m, UINT msg, WPARAM wp, LPARAM lp) {
    const double t0 = Jetzt();
    SendMessageW(m.Handle(), msg, wp, lp);
    UpdateWindow(m.Handle());
    return Jetzt() - t0;
}

LRESULT CALLBACK Rahmen(HWND h, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcW(h, msg, wp, lp); }

}  // namespace

int main() {
    HINSTANCE inst = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = Rahmen;
    wc.hInstance = inst;
    wc.lpszClassName = L"TxMemoZeichnenBench";
    RegisterClassExW(&wc);
    HWND rahmen = CreateWindowExW(0, wc.lpszClassName, L"memo_zeichnen", WS_OVERLAPPEDWINDOW, 0, 0, 1000, 1000, nullptr,
                                  nullptr, inst, nullptr);
    ShowWindow(rahmen, SW_SHOW);
    const std::wstring text = tx::bench::Makrotext(100000);

    TQuellPascalMemoStyler styler;
    MemoWindow editor;
    editor.Create(rahmen, 0, 0, 900, 200);
    MakroMemoEinrichten(editor, styler, false);
    const int hoehe = 50 * editor.LineHeight() + 2 + GetSystemMetrics(SM_CYHSCROLL);
    MoveWindow(editor.Handle(), 0, 0, 900, hoehe, TRUE);
    Pumpen();

    // First repaint far down right after loading, and after an edit near the top.
    TQuellMemoSource doc;
    doc.SetSyntaxStyler(&styler);
    doc.SetReadOnly(true);
    doc.Lines.SetText(text);
    editor.SetMemoSource(&doc);
    editor.UpdateCodeFolding();
    std::printf("rows %d, lines %d, regions %d, cell %d x %d\n", editor.GetVisibleCount(1), editor.Lines().Count(),
                editor.RegionCount(), editor.CharWidth(), editor.LineHeight());
    editor.SetTopLine(90000);
    Zeile("first repaint at line 90,000 after loading", {Neuzeichnen(editor)}, 50, 50);
    editor.Lines().Put(10, L"[0000000000]  Pause_Intervall(7)");
    editor.SetTopLine(90000);
    Zeile("first repaint at line 90,000 after an edit at line 10", {Neuzeichnen(editor)}, 50, 50);
    editor.Lines().Put(10, L"[0000000000]  Pause_Intervall(1)");
    editor.SetTopLine(90000);
    Neuzeichnen(editor);

    // Warm repaints, expanded and with all 12,500 regions collapsed.
    for (bool zu : {false, true}) {
        if (zu) editor.CollapseAll();
        for (int line : {0, 50000, 90000}) {
            const int oben = zu ? editor.VisibleToLine(editor.LineToVisible(line)) : line;
            editor.SetTopLine(oben);
            Neuzeichnen(editor);
            std::vector<double> z;
            for (int k = 0; k < 60; ++k) z.push_back(Neuzeichnen(editor));
            char was[96];
            std::snprintf(was, sizeof was, "repaint at line %d%s", line, zu ? ", all collapsed" : "");
            Zeile(was, z, 10, 20);
        }
    }

    // Where a repaint's time goes: the plan alone, drawing into memory, and the whole paint.
    {
        editor.SetTopLine(50000);
        std::vector<double> plan, speicher;
        HDC dc = CreateCompatibleDC(nullptr);
        void* bits = nullptr;
        HBITMAP bild = tx::common::TopDownBitmap(dc, 900, hoehe, &bits);
        HGDIOBJ alt = SelectObject(dc, bild);
        for (int k = 0; k < 60; ++k) {
            double t0 = Jetzt();
            editor.Paint();
            editor.PaintGutter();
            plan.push_back(Jetzt() - t0);
            t0 = Jetzt();
            editor.DrawTo(dc);
            speicher.push_back(Jetzt() - t0);
        }
        SelectObject(dc, alt);
        DeleteObject(bild);
        DeleteDC(dc);
        Zeile("  of which the paint plan", plan, 10, 20);
        Zeile("  of which plan and drawing into memory", speicher, 10, 20);
    }

    // Caret keys: Down through collapsed regions, Shift+Down over blocks, near line 90,000.
    {
        editor.SetFocus();
        editor.SetCaretXY(0, editor.VisibleToLine(editor.LineToVisible(89000)));
        std::vector<double> z;
        for (int k = 0; k < 60; ++k) z.push_back(Schritt(editor, WM_KEYDOWN, VK_DOWN, 0));
        Zeile("Down, all collapsed, near line 90,000", z, 10, 20);
        editor.ExpandAll();
        editor.SetCaretXY(0, 89600);
        z.clear();
        for (int k = 0; k < 60; ++k) {
            const double t0 = Jetzt();
            editor.KeyDown(VK_DOWN, ssShift);
            UpdateWindow(editor.Handle());
            z.push_back(Jetzt() - t0);
        }
        Zeile("Shift+Down in macro mode near line 90,000", z, 10, 20);
    }

    // Page keys and wheel notches.
    {
        editor.SetCaretXY(0, 0);
        std::vector<double> z;
        for (int k = 0; k < 100; ++k) z.push_back(Schritt(editor, WM_KEYDOWN, VK_NEXT, 0));
        Zeile("100 PgDn", z, 16, 16);
        z.clear();
        for (int k = 0; k < 100; ++k) z.push_back(Schritt(editor, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0));
        Zeile("100 wheel notches", z, 16, 16);
        // The scroll bar's own redraw: Wine draws a SCROLLBAR control in about 6 ms, which is why
        // the memo lets its bars follow at most every 30 ms.
        z.clear();
        for (int k = 0; k < 30; ++k) {
            InvalidateRect(editor.VScrollBarHandle(), nullptr, FALSE);
            z.push_back(Neuzeichnen(editor));
        }
        Zeile("  one repaint with the scroll bar redrawn", z, 16, 16);
    }
    editor.SetMemoSource(nullptr);

    // Typing at line 50,000 in the inspector's configuration: writable, no styler, no macro mode.
    {
        MemoWindow inspektor;
        inspektor.Create(rahmen, 0, 0, 900, hoehe);
        InspektorMemoEinrichten(inspektor);
        inspektor.Lines().SetText(text);
        inspektor.SetFocus();
        inspektor.SetCaretXY(20, 50000);
        Pumpen();
        std::vector<double> z;
        for (int k = 0; k < 200; ++k) z.push_back(Schritt(inspektor, WM_CHAR, L"abcdefgh "[k % 9], 0));
        Zeile("typing at line 50,000 (inspector)", z, 5, 16);
    }
    DestroyWindow(rahmen);
    return 0;
}
