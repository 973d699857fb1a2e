#include "common/rwlock.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/perthread.h"

namespace tx::common {

namespace {

// Read holds of the calling thread, per lock. Entries go away when they reach zero,
// so a lock that is destroyed and another built at its address start clean.
struct OwnReadList {
    std::vector<std::pair<const ReadWriteLock*, int>> entries;
};
std::vector<std::pair<const ReadWriteLock*, int>>& OwnReadsOfThread() { return PerThread<OwnReadList>().entries; }

void ForgetIfZero(const ReadWriteLock* lock) {
    auto& own = OwnReadsOfThread();
    auto it = std::find_if(own.begin(), own.end(), [lock](const auto& e) { return e.first == lock; });
    if (it != own.end() && it->second <= 0) own.erase(it);
}

}  // namespace

int& ReadWriteLock::OwnReads() {
    auto& own = OwnReadsOfThread();
    for (auto& e : own)
        if (e.first == this) return e.second;
    own.emplace_back(this, 0);
    return own.back().second;
}

void ReadWriteLock::BeginRead() {
    std::unique_lock<std::mutex> lk(mutex_);
    int& own = OwnReads();
    const bool reentry = own > 0 || (writeDepth_ > 0 && writer_ == std::this_thread::get_id());
    if (!reentry && (writeDepth_ != 0 || waitingWriters_ != 0)) {
        ++waitingReaders_;
        changed_.wait(lk, [this] { return writeDepth_ == 0 && waitingWriters_ == 0; });
        --waitingReaders_;
    }
    ++readers_;
    ++own;
}

void ReadWriteLock::EndRead() {
    std::lock_guard<std::mutex> lk(mutex_);
    int& own = OwnReads();
    if (own <= 0) {  // not held by this thread: ignore
        ForgetIfZero(this);
        return;
    }
    --own;
    --readers_;
    ForgetIfZero(this);
    if (waitingWriters_ + waitingReaders_ > 0) changed_.notify_all();
}

void ReadWriteLock::BeginWrite() {
    std::unique_lock<std::mutex> lk(mutex_);
    const auto me = std::this_thread::get_id();
    if (writeDepth_ > 0 && writer_ == me) {
        ++writeDepth_;
        return;
    }
    // Reads this thread already holds are set aside while it waits. With no
    // read held at all, this thread holds none either.
    const bool anyReads = readers_ > 0;
    const int own = anyReads ? OwnReads() : 0;
    readers_ -= own;
    if (own > 0 && waitingWriters_ + waitingReaders_ > 0) changed_.notify_all();
    ++waitingWriters_;
    changed_.wait(lk, [this] { return writeDepth_ == 0 && readers_ == 0; });
    --waitingWriters_;
    writer_ = me;
    writeDepth_ = 1;
    readers_ += own;
    if (anyReads) ForgetIfZero(this);
}

void ReadWriteLock::EndWrite() {
    std::lock_guard<std::mutex> lk(mutex_);
    if (writeDepth_ == 0 || writer_ != std::this_thread::get_id()) return;  // not held: ignore
    if (--writeDepth_ == 0) {
        writer_ = std::thread::id();
        writes_.fetch_add(1, std::memory_order_release);
        if (waitingWriters_ + waitingReaders_ > 0) changed_.notify_all();
    }
}

bool ReadWriteLock::HoldsWrite() const {
    std::lock_guard<std::mutex> lk(mutex_);
    return writeDepth_ > 0 && writer_ == std::this_thread::get_id();
}

}  // namespace tx::common
