/*
 * Works out tab places from text widths alone, without a window: FirstVisibleTab chooses the
 * scroll position, TabSpans lays the tabs out from it, and TabAt searches those spans.
 */
#include "ui/tab_strip.h"

#include <algorithm>

namespace tx::ui {

std::vector<TabSpan> TabSpans(const std::vector<int>& textWidths, int margin, int first) {
    std::vector<TabSpan> spans(textWidths.size());
    int x = 0;
    for (size_t i = 0; i < textWidths.size(); ++i) {
        // Skipped tabs keep their empty span, so indexes still match the captions.
        if (static_cast<int>(i) < first) continue;
        spans[i] = {x, x + std::max(0, textWidths[i]) + 2 * margin};
        x = spans[i].right;
    }
    return spans;
}

int TabAt(const std::vector<TabSpan>& spans, int x) {
    for (size_t i = 0; i < spans.size(); ++i)
        if (spans[i].right > spans[i].left && x >= spans[i].left && x < spans[i].right) return static_cast<int>(i);
    return -1;
}

int FirstVisibleTab(const std::vector<int>& textWidths, int margin, int width, int active, int first) {
    const int n = static_cast<int>(textWidths.size());
    if (n == 0) return 0;
    first = std::clamp(first, 0, n - 1);
    if (active < 0 || active >= n) return first;
    if (active < first) return active;
    auto breite = [&](int i) { return std::max(0, textWidths[i]) + 2 * margin; };
    int rechts = 0;
    // Three tabs of 56 in a width of 120 with the last active: 168 is too wide, dropping the first
    // leaves 112, so the result is 1. The active tab itself is never dropped, even if it is too
    // wide.
    for (int i = first; i <= active; ++i) rechts += breite(i);
    while (first < active && rechts > width) rechts -= breite(first++);
    return first;
}

}  // namespace tx::ui
