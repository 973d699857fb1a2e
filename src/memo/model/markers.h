#pragma once
#include <string>
#include <vector>

namespace tx::memo {

struct TQuellMarker {
    std::wstring Text;
    int ImageIndex = 0;
    int LineNumber = 0;
};

// Gutter markers, searched in collection order; the first marker on a line counts.
class TQuellMarkers {
public:
    void AddMarker(int line, int imageIndex, const std::wstring& text);
    void RemoveMarker(int line);
    bool HasMarker(int line) const;
    bool HasMarkerAfter(int line) const;
    const TQuellMarker* GetMarker(int line) const;
    int GetMarkerImageIndex(int line) const;
    int GetMarkerCount() const { return static_cast<int>(items_.size()); }
    bool HasAnyMarker() const { return !items_.empty(); }
    void MoveMarkersUp(int line);
    void MoveMarkersDown(int line);
    // Lines went in, one before each of these lines of the old numbering (ascending): each marker
    // moves down by those at or above its line, as MoveMarkersDown for one line at a time.
    void LinesInserted(const std::vector<int>& before);
    // Lines first..last were deleted: their markers go, those below move up.
    void RemoveLines(int first, int last);
    void Add(const TQuellMarker& marker) { items_.push_back(marker); }
    const TQuellMarker& Items(int i) const { return items_[i]; }
    void Clear() { items_.clear(); }
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate() {
        if (updateCount_ > 0) --updateCount_;
    }

private:
    std::vector<TQuellMarker> items_;
    int updateCount_ = 0;
};

class TQuellMarkerList {
public:
    TQuellMarkers Markers;
    int DefaultMarkerImageIndex = -1;
    bool UseDefaultMarkerImageIndex = false;
};

}  // namespace tx::memo
