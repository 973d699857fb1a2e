// Loads a 100,000-line macro into a document, folds it, styles the visible lines and applies
// 10,000 edits with undo. Prints the times in milliseconds.
#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "makrotext.h"
#include "memo/model/memo_source.h"
#include "memo/model/quell_memo.h"

using namespace tx::memo;

namespace {

// Drives the memo model through loading, folding, styling, collapsing and random editing, with a
// view port of fixed size in place of a window. The phases share one document and build on each
// other, so their order matters: the warm styling profits from the cold one before it, and the
// edits start on expanded text. Each time stamp from t0 to t7 ends one phase and begins the next,
// so anything inserted between them is counted.
class BenchPort : public MemoViewPort {
public:
    int Width() const override { return 1200; }
    int Height() const override { return 16 * 50 + 2; }
};

double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

}  // namespace

int main() {
    using clock = std::chrono::steady_clock;
    TQuellPascalMemoStyler styler;
    MakroStylerEinrichten(styler, false);
    BenchPort port;
    TQuellMemo memo;
    memo.SetViewPort(&port);
    memo.SetSyntaxStyles(&styler);
    memo.AutoExpand = false;
    memo.AutoIndent = false;
    memo.SetTrimTrailingSpaces(true);
    // 100,000 lines are 12,500 blocks of eight. The text is generated before t0 and so is not part
    // of the load time.
    const std::wstring text = tx::bench::Makrotext(100000);

    const auto t0 = clock::now();
    TQuellMemoSource doc;
    doc.SetSyntaxStyler(&styler);
    doc.Lines.SetText(text);
    memo.SetMemoSource(&doc);
    const auto t1 = clock::now();
    memo.SetCodeFoldingEnabled(true);  // builds the regions
    const auto t2 = clock::now();
    const int rows = memo.GetVisibleCount(1);
    std::size_t runs = 0;
    auto style = [&](int top) {
        // One state is handed from row to row, so the rows must be taken in ascending order from
        // top.
        TTokenState s = memo.GetLineStartState(top);
        for (int i = top; i < top + rows && i < memo.Lines().Count(); ++i) runs += memo.TokenizeLine(i, s).size();
    };
    style(0);
    const auto t3 = clock::now();
    style(90000);  // far down: scans once, caches every 20th line on the way
    const auto t4 = clock::now();
    style(90500);  // near a cached line
    const auto t5 = clock::now();
    memo.CollapseAll();
    const auto t6 = clock::now();
    memo.ExpandAll();
    const auto t7 = clock::now();

    // A fixed seed makes every run apply the same sequence of draws.
    std::mt19937 rng(7);
    // Yields 0 to n - 1; n must not be 0, because it is the divisor.
    auto zufall = [&](int n) { return static_cast<int>(rng() % unsigned(n)); };
    memo.SetCaretXY(0, 50000);
    int undos = 0;
    const auto e0 = clock::now();
    for (int k = 0; k < 10000; ++k) {
        if (zufall(100) == 0)
            memo.SetCaretXY(0, zufall(memo.Lines().Count()));  // occasional jump
        else if (zufall(4) == 0)
            memo.SetCaretXY(zufall(30), memo.CurY() + zufall(7) - 3);
        // Cases 0 to 6 come up about one time in ten each; 7, 8 and 9 all type a letter from a to
        // z.
        switch (zufall(10)) {
            case 0: memo.KeyPress(13); break;
            case 1: memo.KeyDown(vk::Back, 0); break;
            case 2: memo.KeyDown(vk::Delete, 0); break;
            case 3: memo.DeleteLine(); break;
            case 4: memo.InsertText(L"Var_Zuweisen(\u00B7X\u00B7\u201A 1)\r\n"); break;
            case 5:
                memo.Undo();
                ++undos;
                break;
            case 6: memo.Redo(); break;
            default: memo.KeyPress(static_cast<wchar_t>(L'a' + zufall(26))); break;
        }
    }
    const auto e1 = clock::now();
    std::printf("lines: %d, visible rows: %d, regions: %d, runs styled: %zu\n", memo.Lines().Count(), rows,
                memo.RegionCount(), runs);
    std::printf("load into document:         %8.1f ms\n", Ms(t0, t1));
    std::printf("fold (build regions):       %8.1f ms\n", Ms(t1, t2));
    std::printf("style visible lines at top: %8.1f ms\n", Ms(t2, t3));
    // Spans t0 to t3, so it is the sum of the three figures above.
    std::printf("load + fold + style:        %8.1f ms (target 300)\n", Ms(t0, t3));
    std::printf("style at line 90000 (cold): %8.1f ms\n", Ms(t3, t4));
    std::printf("style at line 90500 (warm): %8.1f ms\n", Ms(t4, t5));
    std::printf("collapse all / expand all:  %8.1f / %.1f ms\n", Ms(t5, t6), Ms(t6, t7));
    std::printf("10000 edits with undo:      %8.1f ms (target 200), %d undos\n", Ms(e0, e1), undos);
    return 0;
}
