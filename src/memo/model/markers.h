#pragma once
#include <functional>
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
    using Meldung = std::function<void(const TQuellMarker&)>;

    TQuellMarkers() = default;
    // A copy takes the markers only: whom a list tells of its markers stays with that list.
    TQuellMarkers(const TQuellMarkers& o) : items_(o.items_), updateCount_(o.updateCount_) {}
    TQuellMarkers(TQuellMarkers&& o) noexcept : items_(std::move(o.items_)), updateCount_(o.updateCount_) {}
    TQuellMarkers& operator=(const TQuellMarkers& o) {
        items_ = o.items_;
        updateCount_ = o.updateCount_;
        return *this;
    }
    TQuellMarkers& operator=(TQuellMarkers&& o) noexcept {
        items_ = std::move(o.items_);
        updateCount_ = o.updateCount_;
        return *this;
    }

    // The owner's events, told of every marker that comes into the list or leaves it one by one (an
    // assignment, which takes another list's markers as a whole, tells nothing). Unset: nobody is told.
    void MeldenAn(const Meldung* hinzu, const Meldung* weg) {
        hinzu_ = hinzu;
        weg_ = weg;
    }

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
    void Add(const TQuellMarker& marker);
    const TQuellMarker& Items(int i) const { return items_[i]; }
    void Clear();
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate() {
        if (updateCount_ > 0) --updateCount_;
    }

private:
    void Gekommen(const TQuellMarker& m) const;
    void Gegangen(const TQuellMarker& m) const;

    std::vector<TQuellMarker> items_;
    int updateCount_ = 0;
    const Meldung* hinzu_ = nullptr;
    const Meldung* weg_ = nullptr;
};

class TQuellMarkerList {
public:
    TQuellMarkers Markers;
    int DefaultMarkerImageIndex = -1;
    bool UseDefaultMarkerImageIndex = false;
};

}  // namespace tx::memo
