#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

namespace tx::common {

// Where a worker thread parks until another thread lets it go on.
//
// The worker first announces that it is about to park, then publishes that
// fact wherever others look for it (under their own locks), then parks. A
// resume that arrives after the announcement is never lost: when it comes
// before the worker has actually parked, Park returns at once. A resume while
// the worker runs normally does nothing. A stop wakes a parked worker and
// makes every later Park return at once.
class ParkGate {
public:
    ParkGate() = default;
    ParkGate(const ParkGate&) = delete;
    ParkGate& operator=(const ParkGate&) = delete;

    // Worker side.
    void AnnouncePark();
    void Park();  // returns after a resume or a stop; announces itself when not yet announced
    // Announce, run publish (without the gate's own lock held), then park.
    void Park(const std::function<void()>& publish);

    // Any other thread. Returns true when the worker had announced or was parked,
    // that is when this call lets it go on.
    bool Resume();
    void Stop();

    bool Stopped() const;
    bool Parked() const;     // the worker waits inside Park right now
    bool Announced() const;  // announced or parked, and not yet let go

private:
    enum class State { Running, Announced, Parked };

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    State state_ = State::Running;
    bool resumed_ = false;
    bool stopped_ = false;
};

}  // namespace tx::common
