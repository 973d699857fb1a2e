#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace tx::common {

// Reader/writer lock shared between an interpreter thread and the main thread.
//
// - Any number of threads may hold the read side at once.
// - The thread that holds the write side may take the write side again (each
//   BeginWrite needs its EndWrite) and may take the read side inside it.
// - A thread that already holds the read side may take it again even while a
//   writer waits, so nested reads never deadlock.
// - Taking the write side while holding only the read side is allowed: the
//   thread's reads are set aside while it waits, so two threads doing this at
//   the same time cannot block each other. The change is not atomic: another
//   writer may run in between.
// - Writers are preferred: while one waits, threads that hold no read side wait too.
//
// A write section that nobody else wants at the same time (no reader, no other
// writer, nobody waiting) costs two atomic exchanges and takes no mutex; any
// other case goes through the mutex.
class ReadWriteLock {
public:
    ReadWriteLock() = default;
    ReadWriteLock(const ReadWriteLock&) = delete;
    ReadWriteLock& operator=(const ReadWriteLock&) = delete;

    void BeginRead();
    void EndRead();
    void BeginWrite();
    void EndWrite();

    // True when the calling thread holds the write side.
    bool HoldsWrite() const { return writer_.load(std::memory_order_relaxed) == ThreadKey(); }

    // True while a thread waits for the write side.
    bool WriterWaits() const {
        std::lock_guard<std::mutex> l(mutex_);
        return waitingWriters_ > 0;
    }

    // How many write sections have ended so far (the outermost EndWrite of each).
    // A thread that reads this while it holds either side, and later reads the
    // same number again, knows that nobody has written in between, so values it
    // read under the lock are still current; a value it wrote inside its own
    // section counts that section as one more.
    uint32_t WriteCount() const { return writes_.load(std::memory_order_acquire); }

private:
    // The state word: the write side is held, somebody waits under the mutex,
    // and above them the read holds of all threads, nested ones included. A
    // writer that finds it all clear takes the write side by one exchange; with
    // waiters marked, the writer's end goes through the mutex and wakes them.
    static constexpr uint64_t kWrite = 1;
    static constexpr uint64_t kWaiters = 2;
    static constexpr uint64_t kReader = 4;

    // Tells the calling thread apart from all others that are alive; never 0.
    static uintptr_t ThreadKey();
    int& OwnReads();
    void BeginWriteSlow(uintptr_t me);
    void EndWriteSlow();
    // Marks or clears kWaiters after a change of the waiting counts (under the mutex).
    void WaitersChanged();

    std::atomic<uint64_t> state_{0};
    std::atomic<uintptr_t> writer_{0};  // key of the thread in the write section, 0 none
    int writeDepth_ = 0;                // the writer's own
    std::atomic<uint32_t> writes_{0};

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int waitingWriters_ = 0;  // under mutex_
    int waitingReaders_ = 0;  // under mutex_
};

class ReadGuard {
public:
    explicit ReadGuard(ReadWriteLock& lock) : lock_(lock) { lock_.BeginRead(); }
    ~ReadGuard() { lock_.EndRead(); }
    ReadGuard(const ReadGuard&) = delete;
    ReadGuard& operator=(const ReadGuard&) = delete;

private:
    ReadWriteLock& lock_;
};

class WriteGuard {
public:
    explicit WriteGuard(ReadWriteLock& lock) : lock_(lock) { lock_.BeginWrite(); }
    ~WriteGuard() { lock_.EndWrite(); }
    WriteGuard(const WriteGuard&) = delete;
    WriteGuard& operator=(const WriteGuard&) = delete;

private:
    ReadWriteLock& lock_;
};

}  // namespace tx::common
