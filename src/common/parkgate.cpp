/*
 * One mutex guards the state and both flags, and one condition variable carries resume and stop
 * alike. Only the worker's calls move the state; other threads just set flags that Park waits for.
 */
#include "common/parkgate.h"

namespace tx::common {

void ParkGate::AnnouncePark() {
    std::lock_guard<std::mutex> lk(mutex_);
    if (state_ == State::Running) {
        state_ = State::Announced;
        resumed_ = false;
    }
}

void ParkGate::Park() {
    std::unique_lock<std::mutex> lk(mutex_);
    // An earlier announcement skips this block, so a resume that came in since then stays set.
    if (state_ == State::Running) {
        state_ = State::Announced;
        resumed_ = false;
    }
    state_ = State::Parked;
    // The condition is tested before sleeping, so an early resume falls straight through; stopped_
    // is never cleared.
    wake_.wait(lk, [this] { return resumed_ || stopped_; });
    resumed_ = false;
    state_ = State::Running;
}

void ParkGate::Park(const std::function<void()>& publish) {
    AnnouncePark();
    if (publish) publish();
    Park();
}

bool ParkGate::Resume() {
    std::lock_guard<std::mutex> lk(mutex_);
    // A second call before the worker wakes finds resumed_ set and returns false.
    if (state_ == State::Running || resumed_) return false;
    resumed_ = true;
    wake_.notify_all();
    return true;
}

void ParkGate::Stop() {
    std::lock_guard<std::mutex> lk(mutex_);
    stopped_ = true;
    wake_.notify_all();
}

bool ParkGate::Stopped() const {
    std::lock_guard<std::mutex> lk(mutex_);
    return stopped_;
}

bool ParkGate::Parked() const {
    std::lock_guard<std::mutex> lk(mutex_);
    return state_ == State::Parked && !resumed_ && !stopped_;
}

bool ParkGate::Announced() const {
    std::lock_guard<std::mutex> lk(mutex_);
    return state_ != State::Running && !resumed_ && !stopped_;
}

}  // namespace tx::common
