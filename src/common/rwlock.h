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
    bool HoldsWrite() const;

    // How many write sections have ended so far (the outermost EndWrite of each).
    // A thread that reads this while it holds either side, and later reads the
    // same number again, knows that nobody has written in between, so values it
    // read under the lock are still current; a value it wrote inside its own
    // section counts that section as one more.
    uint32_t WriteCount() const { return writes_.load(std::memory_order_acquire); }

private:
    int& OwnReads();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::thread::id writer_;
    int writeDepth_ = 0;
    int readers_ = 0;  // read holds of all threads, nested ones included
    int waitingWriters_ = 0;
    int waitingReaders_ = 0;
    std::atomic<uint32_t> writes_{0};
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
