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

#ifndef _WIN32
// A byte of each thread's own: its address tells the thread apart while it lives.
thread_local char tThreadMark;
#endif

}  // namespace

#ifndef _WIN32
uintptr_t ReadWriteLock::ThreadKey() { return reinterpret_cast<uintptr_t>(&tThreadMark); }
#endif

int& ReadWriteLock::OwnReads() {
    auto& own = OwnReadsOfThread();
    for (auto& e : own)
        if (e.first == this) return e.second;
    own.emplace_back(this, 0);
    return own.back().second;
}

void ReadWriteLock::WaitersChanged() {
    if (waitingWriters_ + waitingReaders_ > 0)
        state_.fetch_or(kWaiters, std::memory_order_relaxed);
    else
        state_.fetch_and(~kWaiters, std::memory_order_relaxed);
}

void ReadWriteLock::BeginRead() {
    std::unique_lock<std::mutex> lk(mutex_);
    int& own = OwnReads();
    const bool reentry = own > 0 || writer_.load(std::memory_order_relaxed) == ThreadKey();
    if (reentry) {
        // The write side is this thread's, or its reads keep every writer out: no exchange can race.
        state_.fetch_add(kReader, std::memory_order_acquire);
        ++own;
        return;
    }
    // Taken when nobody writes and no writer waits. A writer that takes the
    // write side without the mutex does so only from an all-clear state, which
    // the exchange below then no longer finds.
    auto frei = [this] {
        uint64_t s = state_.load(std::memory_order_relaxed);
        while ((s & kWrite) == 0 && waitingWriters_ == 0)
            if (state_.compare_exchange_weak(s, s + kReader, std::memory_order_acquire, std::memory_order_relaxed))
                return true;
        return false;
    };
    if (!frei()) {
        ++waitingReaders_;
        WaitersChanged();
        changed_.wait(lk, frei);
        --waitingReaders_;
        WaitersChanged();
    }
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
    state_.fetch_sub(kReader, std::memory_order_release);
    ForgetIfZero(this);
    if (waitingWriters_ + waitingReaders_ > 0) changed_.notify_all();
}

void ReadWriteLock::BeginWrite() {
    const uintptr_t me = ThreadKey();
    if (writer_.load(std::memory_order_relaxed) == me) {
        ++writeDepth_;
        return;
    }
    // Nobody reads, writes or waits: the write side is this thread's at once.
    uint64_t frei = 0;
    if (state_.compare_exchange_strong(frei, kWrite, std::memory_order_acquire, std::memory_order_relaxed)) {
        writer_.store(me, std::memory_order_relaxed);
        writeDepth_ = 1;
        return;
    }
    BeginWriteSlow(me);
}

void ReadWriteLock::BeginWriteSlow(uintptr_t me) {
    std::unique_lock<std::mutex> lk(mutex_);
    // Reads this thread already holds are set aside while it waits. With no
    // read held at all, this thread holds none either.
    const bool anyReads = state_.load(std::memory_order_relaxed) >= kReader;
    const int own = anyReads ? OwnReads() : 0;
    if (own > 0) {
        state_.fetch_sub(kReader * static_cast<uint64_t>(own), std::memory_order_release);
        if (waitingWriters_ + waitingReaders_ > 0) changed_.notify_all();
    }
    auto frei = [this] {
        uint64_t s = state_.load(std::memory_order_relaxed);
        while ((s & kWrite) == 0 && s < kReader)
            if (state_.compare_exchange_weak(s, s | kWrite, std::memory_order_acquire, std::memory_order_relaxed))
                return true;
        return false;
    };
    ++waitingWriters_;
    WaitersChanged();
    changed_.wait(lk, frei);
    --waitingWriters_;
    WaitersChanged();
    writer_.store(me, std::memory_order_relaxed);
    writeDepth_ = 1;
    if (own > 0) state_.fetch_add(kReader * static_cast<uint64_t>(own), std::memory_order_relaxed);
    if (anyReads) ForgetIfZero(this);
}

void ReadWriteLock::EndWrite() {
    if (writer_.load(std::memory_order_relaxed) != ThreadKey() || writeDepth_ == 0) return;  // not held: ignore
    if (--writeDepth_ > 0) return;
    writer_.store(0, std::memory_order_relaxed);
    // Only the holder of the write side counts, so a plain increment is enough.
    writes_.store(writes_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    uint64_t allein = kWrite;
    if (state_.compare_exchange_strong(allein, 0, std::memory_order_release, std::memory_order_relaxed)) return;
    EndWriteSlow();
}

void ReadWriteLock::EndWriteSlow() {
    // Reads taken inside the section stay, and whoever waits is woken.
    std::lock_guard<std::mutex> lk(mutex_);
    state_.fetch_and(~kWrite, std::memory_order_release);
    if (waitingWriters_ + waitingReaders_ > 0) changed_.notify_all();
}

}  // namespace tx::common
