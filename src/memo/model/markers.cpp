#include "memo/model/markers.h"

#include <algorithm>
#include <vector>

namespace tx::memo {

void TQuellMarkers::AddMarker(int line, int imageIndex, const std::wstring& text) {
    if (HasMarker(line)) return;
    items_.push_back(TQuellMarker{text, imageIndex, line});
}

void TQuellMarkers::RemoveMarker(int line) {
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        if (it->LineNumber == line) {
            items_.erase(it);
            return;
        }
    }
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
    std::erase_if(items_, [&](const TQuellMarker& m) { return m.LineNumber >= first && m.LineNumber <= last; });
    for (auto& m : items_)
        if (m.LineNumber > last) m.LineNumber -= last - first + 1;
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
