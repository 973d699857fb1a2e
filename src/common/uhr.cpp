#include "common/uhr.h"

#include <chrono>
#include <climits>
#include <cstdint>
#include <thread>

namespace tx::common {

namespace {

constexpr int64_t kSchlafSchritt = 10;  // ms slept per step
constexpr int64_t kPollGrenze = 30;     // below this rest the wait polls

// One wait for both flavours. between() runs after every step and returns false
// to end the wait early.
bool Warten(int64_t ms, Clock& clock, const std::function<bool()>& between, const StopRequest& stop) {
    try {
        if (ms > INT64_MAX / 1000) ms = INT64_MAX / 1000;
        const int64_t wantedUs = ms * 1000;
        const int64_t pollUs = (ms - kPollGrenze) * 1000;
        const int64_t start = clock.NowUs();
        for (;;) {
            if (stop && stop()) return true;
            const int64_t now = clock.NowUs();
            if (now < start) return false;  // the clock went back: give up instead of waiting forever
            const int64_t elapsed = now - start;
            if (elapsed >= wantedUs) return true;
            if (elapsed < pollUs) clock.SleepMs(kSchlafSchritt);
            if (between && !between()) return true;
        }
    } catch (...) {
        return false;
    }
}

}  // namespace

int64_t ZaehlerInMillisekunden(int64_t counter, int64_t frequency) {
    if (frequency <= 0 || counter < 0) return 0;
    const int64_t proMs = (frequency + 500) / 1000;
    if (proMs <= 0) return 0;
    return (counter + proMs / 2) / proMs;
}

bool PraeziseWarten(int64_t ms, Clock& clock, const StopRequest& stop) {
    if (ms <= 0) return true;
    return Warten(ms, clock, {}, stop);
}

bool WartenMitNachrichten(int64_t ms, Clock& clock, const std::function<bool()>& pump, const StopRequest& stop) {
    if (ms <= 0) return true;
    return Warten(ms, clock, pump, stop);
}

#ifndef _WIN32
// Native build: steady_clock stands in for the performance counter.

namespace {

class SteadyClock final : public Clock {
public:
    int64_t NowMs() override { return MillisekundenZaehler(); }
    int64_t NowUs() override {
        const auto t = std::chrono::steady_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::microseconds>(t).count();
    }
    void SleepMs(int64_t ms) override {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

}  // namespace

Clock& SystemClock() {
    static SteadyClock clock;
    return clock;
}

int64_t MillisekundenZaehler() {
    const auto ns = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(ns).count();
}

bool MillisekundenWarten(int64_t ms, const StopRequest& stop) { return PraeziseWarten(ms, SystemClock(), stop); }

#endif

}  // namespace tx::common
