#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace tx::common {

class TMMTimer;

// The system's timer period range in milliseconds.
struct MMTimerCaps {
    unsigned MinPeriod = 1;
    unsigned MaxPeriod = 1000000;
};

// What TMMTimer needs of the platform: starting and killing timer events whose
// ticks reach the owning thread as calls of TMMTimer::TimerNachricht with the
// generation the event was started with.
class MMTimerBackend {
public:
    virtual ~MMTimerBackend() = default;
    virtual MMTimerCaps Caps() = 0;
    virtual void Attach(TMMTimer* owner) = 0;
    // Returns the event id, 0 when the event could not be started.
    virtual unsigned StartEvent(unsigned interval, unsigned resolution, bool periodic, uint32_t generation) = 0;
    virtual void KillEvent(unsigned id) = 0;
};

// Multimedia timer whose OnTimer runs on the thread that owns the component.
//
// Every arming gets a new generation; a tick that was posted for an earlier
// arming (the timer has since been switched off or re-armed) is dropped. A
// one-shot timer switches itself off before OnTimer runs, so OnTimer may arm it
// again by setting Enabled.
class TMMTimer {
public:
    TMMTimer();  // the system's multimedia timer (Windows build only)
    explicit TMMTimer(std::unique_ptr<MMTimerBackend> backend);
    ~TMMTimer();
    TMMTimer(const TMMTimer&) = delete;
    TMMTimer& operator=(const TMMTimer&) = delete;

    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned ms);  // ignored outside the system's period range
    unsigned Resolution() const { return resolution_; }
    void SetResolution(unsigned ms);  // ignored when greater than Interval
    bool Periodic() const { return periodic_; }
    void SetPeriodic(bool periodic);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // sender, system time in milliseconds when the timer fired
    std::function<void(TMMTimer& sender, unsigned zeit)> OnTimer;

    // Kills the current event and, when Enabled, starts a new one.
    void Neustarten();

    // A tick reached the owning thread.
    void TimerNachricht(uint32_t generation, unsigned zeit);

    unsigned EventId() const { return eventId_; }  // 0 when no event runs
    const MMTimerCaps& Caps() const { return caps_; }

private:
    void EreignisBeenden();

    std::unique_ptr<MMTimerBackend> backend_;
    MMTimerCaps caps_;
    unsigned interval_ = 0;
    unsigned resolution_ = 0;
    bool periodic_ = false;
    bool enabled_ = false;
    unsigned eventId_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace tx::common
