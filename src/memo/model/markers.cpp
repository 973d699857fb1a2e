/*
 * Keeps the markers in a plain vector in the order they came and finds them by linear search, so
 * several may share a line and the first one found answers for it. Additions and removals change
 * the list first and then call the owner's events, which therefore see the new state. Line edits
 * renumber the markers and report just those that are deleted.
 */
#include "memo/model/markers.h"

#include <algorithm>
#include <vector>

namespace tx::memo {

// A copy is told: the handler may change the list.
void TQuellMarkers::Gekommen(const TQuellMarker& m) const {
    if (hinzu_ && *hinzu_) (*hinzu_)(TQuellMarker(m));
}

void TQuellMarkers::Gegangen(const TQuellMarker& m) const {
    if (weg_ && *weg_) (*weg_)(m);
}

void TQuellMarkers::AddMarker(int line, int imageIndex, const std::wstring& text) {
    if (HasMarker(line)) return;
    items_.push_back(TQuellMarker{text, imageIndex, line});
    Gekommen(items_.back());
}

// Unlike AddMarker, this takes a marker even if its line already has one.
void TQuellMarkers::Add(const TQuellMarker& marker) {
    items_.push_back(marker);
    Gekommen(items_.back());
}

void TQuellMarkers::RemoveMarker(int line) {
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        if (it->LineNumber == line) {
            // The marker is moved out first, so the event can still get it after it has left the
            // list. Returning at once matters, as erasing invalidates the iterator.
            const TQuellMarker weg = std::move(*it);
            items_.erase(it);
            Gegangen(weg);
            return;
        }
    }
}

void TQuellMarkers::Clear() {
    std::vector<TQuellMarker> weg;
    weg.swap(items_);
    for (const TQuellMarker& m : weg) Gegangen(m);
}

bool TQuellMarkers::HasMarker(int line) const { return GetMarker(line) != nullptr; }

bool TQuellMarkers::HasMarkerAfter(int line) const {
    for (const auto& m : items_)
        if (m.LineNumber > line) return true;
    return false;
}

const TQuellMarker* TQuellMarkers::GetMarker(int line) const {
    for (const auto& m : items_)
        if (m.LineNumber == line) return &m;
    return nullptr;
}

int TQuellMarkers::GetMarkerImageIndex(int line) const {
    const TQuellMarker* m = GetMarker(line);
    return m ? m->ImageIndex : -1;
}

void TQuellMarkers::MoveMarkersUp(int line) {
    for (auto& m : items_)
        if (m.LineNumber >= line) --m.LineNumber;
}

void TQuellMarkers::RemoveLines(int first, int last) {
    if (first > last) return;
    std::vector<TQuellMarker> weg;
    std::erase_if(items_, [&](const TQuellMarker& m) {
        if (m.LineNumber < first || m.LineNumber > last) return false;
        weg.push_back(m);
        return true;
    });
    for (auto& m : items_)
        if (m.LineNumber > last) m.LineNumber -= last - first + 1;
    for (const TQuellMarker& m : weg) Gegangen(m);
}

void TQuellMarkers::MoveMarkersDown(int line) {
    for (auto& m : items_)
        if (m.LineNumber >= line) ++m.LineNumber;
}

void TQuellMarkers::LinesInserted(const std::vector<int>& before) {
    for (auto& m : items_)
        m.LineNumber += static_cast<int>(std::upper_bound(before.begin(), before.end(), m.LineNumber) - before.begin());
}

}  // namespace tx::memo
