#include "common/perthread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace tx::common {

namespace {

constexpr unsigned long long kIntact = 0x5A5A'1234'8765'A5A5ull;
std::atomic<int> gMade{0};
std::atomic<int> gDestroyed{0};
std::atomic<int> gDestroyedDamaged{0};

// Holds heap memory and a pattern that its destructor checks: a destructor that runs on freed storage
// sees the pattern overwritten (and would free a stale pointer).
struct Probe {
    unsigned long long pattern[6];
    std::vector<int> data;
    std::string text;
    Probe() : data(64, 7), text(100, 'x') {
        for (auto& p : pattern) p = kIntact;
        ++gMade;
    }
    virtual ~Probe() {
        for (auto p : pattern)
            if (p != kIntact) {
                ++gDestroyedDamaged;
                break;
            }
        if (data.size() != 64 || text.size() != 100) ++gDestroyedDamaged;
        ++gDestroyed;
    }
};

struct OtherKind {
    int value = 0;
};

TEST(PerThread, EachThreadHasItsOwnObjectDestroyedIntactWhenItEnds) {
    const int made0 = gMade, destroyed0 = gDestroyed;
    Probe& mine = PerThread<Probe>();
    EXPECT_EQ(&mine, &PerThread<Probe>());  // the same object on every call
    PerThread<OtherKind>().value = 5;

    constexpr int kThreads = 100;
    std::vector<const void*> seen(kThreads);
    for (int round = 0; round < 4; ++round) {
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads / 4; ++i) {
            const int k = round * (kThreads / 4) + i;
            threads.emplace_back([k, &seen] {
                Probe& p = PerThread<Probe>();
                p.data.push_back(1);  // grows on the heap; the destructor sees 65
                p.data.pop_back();
                seen[k] = &p;
                EXPECT_EQ(PerThread<OtherKind>().value, 0);  // another kind: its own, fresh object
                PerThread<OtherKind>().value = k;
            });
        }
        for (auto& t : threads) t.join();
    }

    EXPECT_EQ(gMade - made0, kThreads + 1);
    EXPECT_EQ(gDestroyed - destroyed0, kThreads);  // every ended thread's, not the running one's
    EXPECT_EQ(gDestroyedDamaged, 0);
    for (const void* p : seen) EXPECT_NE(p, &mine);
    EXPECT_EQ(PerThread<OtherKind>().value, 5);
    EXPECT_EQ(&mine, &PerThread<Probe>());
}

}  // namespace

}  // namespace tx::common
