#include "common/mmtimer.h"

namespace tx::common {

TMMTimer::TMMTimer(std::unique_ptr<MMTimerBackend> backend) : backend_(std::move(backend)) {
    caps_ = backend_->Caps();
    resolution_ = caps_.MinPeriod;
    interval_ = caps_.MaxPeriod;
    backend_->Attach(this);
}

TMMTimer::~TMMTimer() { EreignisBeenden(); }

void TMMTimer::SetInterval(unsigned ms) {
    if (ms == interval_ || ms < caps_.MinPeriod || ms > caps_.MaxPeriod) return;
    interval_ = ms;
    Neustarten();
}

void TMMTimer::SetResolution(unsigned ms) {
    if (ms == resolution_ || ms > interval_) return;
    resolution_ = ms;
    Neustarten();
}

void TMMTimer::SetPeriodic(bool periodic) {
    if (periodic == periodic_) return;
    periodic_ = periodic;
    Neustarten();
}

void TMMTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Neustarten();
}

void TMMTimer::EreignisBeenden() {
    // Ticks already posted for the old event carry the old generation and are dropped.
    ++generation_;
    if (eventId_ != 0) {
        backend_->KillEvent(eventId_);
        eventId_ = 0;
    }
}

void TMMTimer::Neustarten() {
    EreignisBeenden();
    if (enabled_) eventId_ = backend_->StartEvent(interval_, resolution_, periodic_, generation_);
}

void TMMTimer::TimerNachricht(uint32_t generation, unsigned zeit) {
    if (generation != generation_ || eventId_ == 0) return;  // stale tick
    if (!periodic_) {
        EreignisBeenden();
        enabled_ = false;
    }
    // The handler may re-arm the timer or even destroy it: nothing below touches
    // the component after the call.
    if (OnTimer) {
        auto handler = OnTimer;
        handler(*this, zeit);
    }
}

}  // namespace tx::common
