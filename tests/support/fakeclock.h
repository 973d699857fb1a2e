#pragma once

#include <cstdint>
#include <vector>

#include "common/uhr.h"

namespace tx::test {

// A clock for tests: time moves only when the code under test sleeps, plus a
// small step on every reading so that loops that poll the clock come to an end.
class FakeClock : public common::Clock {
public:
    explicit FakeClock(int64_t startMs = 1000, int64_t microsPerRead = 10)
        : us_(startMs * 1000), perRead_(microsPerRead) {}

    int64_t NowMs() override {
        const int64_t ms = us_ / 1000;
        us_ += perRead_;
        ++reads;
        return ms;
    }
    int64_t NowUs() override {
        const int64_t us = us_;
        us_ += perRead_;
        ++reads;
        return us;
    }
    void SleepMs(int64_t ms) override {
        sleeps.push_back(ms);
        us_ += ms * 1000;
    }

    int64_t Ms() const { return us_ / 1000; }
    int64_t Us() const { return us_; }
    void AdvanceUs(int64_t us) { us_ += us; }
    void AdvanceMs(int64_t ms) { us_ += ms * 1000; }
    void SetMs(int64_t ms) { us_ = ms * 1000; }

    std::vector<int64_t> sleeps;
    int64_t reads = 0;

private:
    int64_t us_;
    int64_t perRead_;
};

}  // namespace tx::test
