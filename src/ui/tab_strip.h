// Where the tabs of a tab strip lie: side by side from the left, each as wide as its text plus a margin,
// scrolled so that the active tab is in view.
#pragma once

#include <vector>

namespace tx::ui {

struct TabSpan {
    int left = 0;
    int right = 0;  // exclusive
};

// The spans of tabs whose texts measure `textWidths`, starting at `first` (tabs before it are scrolled
// out and get empty spans at 0).
std::vector<TabSpan> TabSpans(const std::vector<int>& textWidths, int margin, int first);

// The tab under x, or -1.
int TabAt(const std::vector<TabSpan>& spans, int x);

// The first tab to show so that `active` lies wholly within `width` (when it fits at all): `first` as it
// is when the active tab is already in view, else the least scroll that brings it in.
int FirstVisibleTab(const std::vector<int>& textWidths, int margin, int width, int active, int first);

}  // namespace tx::ui
