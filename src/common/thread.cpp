/*
 * Lets worker threads run their work and hand calls back to one main thread. A worker's Call
 * queues a pointer to an entry on its own stack and blocks; the main thread drains that queue in
 * RunPending, directly or through ServeUntil, and marks each entry done. A WorkerThread runs
 * Execute, then sends its end handler through calls_, and last sets finished_, which WaitFor
 * awaits before joining.
 */
#include "common/thread.h"

#include <chrono>

namespace tx::common {

// ---- QueuedMainThreadCalls -------------------------------------------------

QueuedMainThreadCalls::QueuedMainThreadCalls() : owner_(std::this_thread::get_id()) {}

bool QueuedMainThreadCalls::OnMainThread() const { return std::this_thread::get_id() == owner_; }

void QueuedMainThreadCalls::Call(const std::function<void()>& fn) {
    if (!fn) return;
    if (OnMainThread()) {
        try {
            fn();
        } catch (...) {
        }
        return;
    }
    // The entry and fn can be queued by address because this frame does not return before done is
    // set.
    Pending p{&fn};
    std::unique_lock<std::mutex> lk(mutex_);
    queue_.push_back(&p);
    changed_.notify_all();
    changed_.wait(lk, [&p] { return p.done; });
}

int QueuedMainThreadCalls::RunPending() {
    int ran = 0;
    std::unique_lock<std::mutex> lk(mutex_);
    while (!queue_.empty()) {
        Pending* p = queue_.front();
        queue_.pop_front();
        // Unlocked while fn runs, so other workers can queue meanwhile; the loop tests the queue
        // again, so their calls run in this pass too.
        lk.unlock();
        try {
            (*p->fn)();
        } catch (...) {
        }
        ++ran;
        lk.lock();
        // Set under the lock: once the worker sees done it returns and its entry is gone, so p
        // must not be touched after the lock is next released.
        p->done = true;
        changed_.notify_all();
    }
    return ran;
}

void QueuedMainThreadCalls::ServeUntil(const std::function<bool()>& done) {
    for (;;) {
        RunPending();
        if (done()) return;
        std::unique_lock<std::mutex> lk(mutex_);
        // The timeout covers a done() that turns true without a Wake.
        changed_.wait_for(lk, std::chrono::milliseconds(5), [this] { return !queue_.empty(); });
    }
}

void QueuedMainThreadCalls::Wake() {
    std::lock_guard<std::mutex> lk(mutex_);
    changed_.notify_all();
}

#ifndef _WIN32
MainThreadCalls& DefaultMainThreadCalls() {
    static QueuedMainThreadCalls calls;
    return calls;
}
#endif

// ---- WorkerThread ----------------------------------------------------------

WorkerThread::WorkerThread(MainThreadCalls* calls) : calls_(calls != nullptr ? calls : &DefaultMainThreadCalls()) {}

WorkerThread::~WorkerThread() { TerminateAndWait(); }

void WorkerThread::TerminateAndWait() {
    if (started_.load() && !Finished()) Terminate();
    WaitFor();
}

bool WorkerThread::Start() {
    bool expected = false;
    if (!started_.compare_exchange_strong(expected, true)) return false;
    // Run needs this mutex to set finished_, so a waiter that sees finished_ true also finds
    // thread_ assigned.
    std::lock_guard<std::mutex> lk(mutex_);
    thread_ = std::thread([this] { Run(); });
    return true;
}

bool WorkerThread::Resume() {
    if (Start()) return true;
    return gate_.Resume();
}

void WorkerThread::Terminate() {
    terminated_.store(true);
    gate_.Stop();
}

bool WorkerThread::Finished() const {
    std::lock_guard<std::mutex> lk(mutex_);
    return finished_;
}

void WorkerThread::Run() {
    try {
        Execute();
    } catch (...) {
    }
    executeReturned_.store(true);
    if (OnTerminate) calls_->Call(OnTerminate);  // Call swallows exceptions of the handler
    {
        std::lock_guard<std::mutex> lk(mutex_);
        finished_ = true;
    }
    finishedCv_.notify_all();
    calls_->Wake();
}

void WorkerThread::WaitFor() {
    if (!started_.load()) return;
    if (calls_->OnMainThread()) {
        // The end handler runs before finished_ is set and needs this thread, so blocking here
        // without serving calls would deadlock.
        calls_->ServeUntil([this] { return Finished(); });
    } else {
        std::unique_lock<std::mutex> lk(mutex_);
        finishedCv_.wait(lk, [this] { return finished_; });
    }
    std::lock_guard<std::mutex> lk(mutex_);
    // Joining with the mutex held does not block Run, whose last use of it was setting finished_.
    // A second WaitFor finds thread_ no longer joinable.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void WorkerThread::Synchronize(const std::function<void()>& fn) { calls_->Call(fn); }

void WorkerThread::Park(const std::function<void()>& publish) { gate_.Park(publish); }

}  // namespace tx::common
