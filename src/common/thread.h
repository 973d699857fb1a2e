#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "common/parkgate.h"

namespace tx::common {

// Calls from worker threads into the main thread.
class MainThreadCalls {
public:
    virtual ~MainThreadCalls() = default;

    // Runs fn on the main thread and returns after it ran. Called on the main
    // thread itself, fn runs at once. Exceptions of fn do not come back.
    virtual void Call(const std::function<void()>& fn) = 0;

    // For the main thread while it waits for a worker: serves the calls that
    // arrive until done() is true.
    virtual void ServeUntil(const std::function<bool()>& done) = 0;

    // Wakes ServeUntil so that it looks at done() again.
    virtual void Wake() {}

    virtual bool OnMainThread() const = 0;
};

// Main-thread calls for the native build and for tests: calls wait in a queue
// until the owning thread serves them (RunPending or ServeUntil).
class QueuedMainThreadCalls final : public MainThreadCalls {
public:
    QueuedMainThreadCalls();  // the constructing thread is the main thread

    void Call(const std::function<void()>& fn) override;
    void ServeUntil(const std::function<bool()>& done) override;
    void Wake() override;
    bool OnMainThread() const override;

    // Runs the calls waiting now; returns how many ran.
    int RunPending();

private:
    struct Pending {
        const std::function<void()>* fn;
        bool done = false;
    };

    const std::thread::id owner_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Pending*> queue_;
};

// The main-thread calls of the program: on Windows a hidden window of the main
// thread to which workers send; natively a QueuedMainThreadCalls owned by the
// first thread that asks. Ask for it first on the main thread.
MainThreadCalls& DefaultMainThreadCalls();

// A worker thread. It is created without running: the creator sets its fields,
// then calls Start. Execute runs on the new thread; when it has returned,
// OnTerminate runs on the main thread (a synchronous call) and the thread ends.
// Exceptions never leave Execute or OnTerminate.
//
// A derived class whose Execute may still run when it is destroyed must call
// TerminateAndWait in its own destructor, before its members go away.
class WorkerThread {
public:
    explicit WorkerThread(MainThreadCalls* calls = nullptr);  // nullptr: DefaultMainThreadCalls()
    virtual ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Starts Execute once; later calls do nothing. False when it was started before.
    bool Start();
    bool Started() const { return started_.load(); }

    // Starts the thread when it was never started, else lets it go on when it
    // has parked itself (see ParkGate::Resume). True when the call did either.
    bool Resume();

    // Asks Execute to end: sets the flag and wakes a parked thread for good.
    void Terminate();
    bool Terminated() const { return terminated_.load(); }

    // Execute has returned (the end handler may still be running).
    bool ExecuteReturned() const { return executeReturned_.load(); }
    // Execute and the end handler are through.
    bool Finished() const;

    // Waits until the thread has finished. On the main thread it serves the
    // thread's main-thread calls meanwhile. Does nothing for a thread never started.
    void WaitFor();

    // Terminate when still running, then WaitFor. For destructors.
    void TerminateAndWait();

    // Runs on the main thread after Execute has returned.
    std::function<void()> OnTerminate;

    ParkGate& Gate() { return gate_; }
    MainThreadCalls& Calls() { return *calls_; }

protected:
    virtual void Execute() = 0;

    // Runs fn on the main thread and returns after it ran.
    void Synchronize(const std::function<void()>& fn);

    // Parks this thread until Resume or Terminate; publish runs after the park
    // was announced (see ParkGate).
    void Park(const std::function<void()>& publish = {});

private:
    void Run();

    MainThreadCalls* calls_;
    ParkGate gate_;
    std::thread thread_;
    std::atomic<bool> started_{false};
    std::atomic<bool> terminated_{false};
    std::atomic<bool> executeReturned_{false};
    mutable std::mutex mutex_;
    std::condition_variable finishedCv_;
    bool finished_ = false;
};

}  // namespace tx::common
