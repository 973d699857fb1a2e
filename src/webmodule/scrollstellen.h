#pragma once
// The scroll positions a reload keeps: by the document's place in the page's list and the element's
// place in its document's list of all elements, because the reload replaces documents and elements.

#include <vector>

#include "webmodule/engine/json_wert.h"

namespace tx::webmodule {

struct ScrollStelle {
    int dokument = 0;
    int element = 0;
    double links = 0, oben = 0;
    bool operator==(const ScrollStelle&) const = default;
};

// Appends the positions that document `dokument`'s script reported, a list of [element, left, top];
// entries of another shape are left out.
void ScrollStellenLesen(const JsonWert& liste, int dokument, std::vector<ScrollStelle>& stellen);

// For each of `anzahl` documents the positions to restore there, as its script takes them (a list of
// [element, left, top]); positions of documents that no longer exist are dropped.
std::vector<JsonWert> ScrollStellenJeDokument(const std::vector<ScrollStelle>& stellen, int anzahl);

}  // namespace tx::webmodule
