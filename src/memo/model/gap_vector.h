#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace tx::memo {

// A vector with a movable gap: inserting and erasing near the last edit costs only the distance to it,
// which keeps line insertions in long texts cheap while editing stays in one place.
template <class T>
class GapVector {
public:
    std::size_t size() const { return buf_.size() - gapLen(); }
    bool empty() const { return size() == 0; }

    T& operator[](std::size_t i) { return i < gapStart_ ? buf_[i] : buf_[i + gapLen()]; }
    const T& operator[](std::size_t i) const { return i < gapStart_ ? buf_[i] : buf_[i + gapLen()]; }

    void insert(std::size_t i, T value) {
        if (gapLen() == 0)
            grow(i);
        else
            moveGap(i);
        buf_[gapStart_++] = std::move(value);
    }
    void push_back(T value) { insert(size(), std::move(value)); }

    // Inserts value w (`wert(w)`, taken once) before the element that stood at position stellen[w]
    // before the call (size() appends). `stellen` is ascending, values of one position in their
    // order. Every element moves once, however many values go in and however far apart they lie.
    template <class Wert>
    void insertSorted(const std::vector<std::size_t>& stellen, Wert&& wert) {
        const std::size_t n = size(), k = stellen.size();
        std::vector<T> neu(n + k + (n + k) / 2 + 16);
        std::size_t ziel = 0, w = 0;
        for (std::size_t i = 0; i <= n; ++i) {
            for (; w < k && stellen[w] <= i; ++w) neu[ziel++] = wert(w);
            if (i < n) neu[ziel++] = std::move((*this)[i]);
        }
        buf_ = std::move(neu);
        gapStart_ = ziel;
        gapEnd_ = buf_.size();
    }

    void erase(std::size_t i) {
        moveGap(i);
        buf_[gapEnd_] = T();
        ++gapEnd_;
    }

    void clear() {
        buf_.clear();
        gapStart_ = gapEnd_ = 0;
    }

    void reserve(std::size_t n) {
        moveGap(size());
        if (n > buf_.size()) buf_.resize(n);
        gapEnd_ = buf_.size();
    }

private:
    std::size_t gapLen() const { return gapEnd_ - gapStart_; }

    void moveGap(std::size_t pos) {
        if (gapStart_ == gapEnd_) {  // an empty gap moves without touching any element
            gapStart_ = gapEnd_ = pos;
            return;
        }
        while (gapStart_ > pos) buf_[--gapEnd_] = std::move(buf_[--gapStart_]);
        while (gapStart_ < pos) buf_[gapStart_++] = std::move(buf_[gapEnd_++]);
    }

    void grow(std::size_t pos) {
        const std::size_t n = size();
        std::vector<T> neu(n + n / 2 + 16);
        const std::size_t gap = neu.size() - n;
        for (std::size_t k = 0; k < n; ++k) neu[k < pos ? k : k + gap] = std::move((*this)[k]);
        buf_ = std::move(neu);
        gapStart_ = pos;
        gapEnd_ = pos + gap;
    }

    std::vector<T> buf_;
    std::size_t gapStart_ = 0;
    std::size_t gapEnd_ = 0;
};

}  // namespace tx::memo
