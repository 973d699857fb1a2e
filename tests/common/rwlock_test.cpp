#include "common/rwlock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

namespace tx::common {

namespace {

using namespace std::chrono_literals;

// Runs fn on another thread and tells whether it completed within the time.
class Versuch {
public:
    explicit Versuch(std::function<void()> fn)
        : t_([this, fn] {
              fn();
              fertig_ = true;
          }) {}
    ~Versuch() {
        if (t_.joinable()) t_.join();
    }
    bool FertigNach(std::chrono::milliseconds d) {
        const auto ende = std::chrono::steady_clock::now() + d;
        while (!fertig_ && std::chrono::steady_clock::now() < ende) std::this_thread::sleep_for(1ms);
        return fertig_;
    }

private:
    std::atomic<bool> fertig_{false};
    std::thread t_;
};

TEST(ReadWriteLock, WriterTakesWriteAgainAndReadInsideAndKeepsOthersOutUntilTheLastEnd) {
    ReadWriteLock lock;
    lock.BeginWrite();
    lock.BeginWrite();  // recursive write
    lock.BeginRead();   // read inside write
    EXPECT_TRUE(lock.HoldsWrite());

    Versuch leser([&] { ReadGuard g(lock); });
    Versuch schreiber([&] { WriteGuard g(lock); });
    lock.EndRead();
    lock.EndWrite();
    EXPECT_FALSE(leser.FertigNach(50ms));
    EXPECT_FALSE(schreiber.FertigNach(1ms));
    EXPECT_TRUE(lock.HoldsWrite());
    lock.EndWrite();
    EXPECT_FALSE(lock.HoldsWrite());
    EXPECT_TRUE(leser.FertigNach(5s));
    EXPECT_TRUE(schreiber.FertigNach(5s));
}

TEST(ReadWriteLock, ReadTakenInsideWriteOutlivesTheWriteAsAPlainRead) {
    ReadWriteLock lock;
    lock.BeginWrite();
    lock.BeginRead();
    lock.EndWrite();  // still reading

    Versuch andererLeser([&] { ReadGuard g(lock); });
    EXPECT_TRUE(andererLeser.FertigNach(5s));  // readers share

    Versuch schreiber([&] { WriteGuard g(lock); });
    EXPECT_FALSE(schreiber.FertigNach(50ms));  // the remaining read keeps the writer out
    lock.EndRead();
    EXPECT_TRUE(schreiber.FertigNach(5s));
}

TEST(ReadWriteLock, NestedReadWhileAWriterWaitsDoesNotDeadlock) {
    ReadWriteLock lock;
    lock.BeginRead();
    Versuch schreiber([&] { WriteGuard g(lock); });
    // The writer now waits (on a busy machine its thread may take a while to get there).
    const auto bis = std::chrono::steady_clock::now() + 5s;
    while (!lock.WriterWaits() && std::chrono::steady_clock::now() < bis) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(lock.WriterWaits());
    EXPECT_FALSE(schreiber.FertigNach(1ms));

    // A new reader waits behind the writer ...
    Versuch neuerLeser([&] { ReadGuard g(lock); });
    EXPECT_FALSE(neuerLeser.FertigNach(30ms));
    // ... but the thread that holds the read side gets it again at once.
    lock.BeginRead();
    lock.EndRead();
    lock.EndRead();
    EXPECT_TRUE(schreiber.FertigNach(5s));
    EXPECT_TRUE(neuerLeser.FertigNach(5s));
}

TEST(ReadWriteLock, TwoReadersTakingTheWriteSideAtOnceBothGetIt) {
    ReadWriteLock lock;
    int wert = 0;
    std::atomic<int> lesend{0};
    auto aufwerten = [&] {
        ReadGuard r(lock);
        ++lesend;
        while (lesend.load() < 2) std::this_thread::yield();  // both hold the read side
        WriteGuard w(lock);
        ++wert;
    };
    Versuch a(aufwerten);
    Versuch b(aufwerten);
    EXPECT_TRUE(a.FertigNach(5s));
    EXPECT_TRUE(b.FertigNach(5s));
    EXPECT_EQ(wert, 2);
}

TEST(ReadWriteLock, UnbalancedEndsAreIgnored) {
    ReadWriteLock lock;
    lock.EndRead();
    lock.EndWrite();
    Versuch fremd([&] {
        lock.EndWrite();  // not the holder
    });
    lock.BeginWrite();
    EXPECT_TRUE(fremd.FertigNach(5s));
    EXPECT_TRUE(lock.HoldsWrite());
    lock.EndWrite();
    // Still usable from both sides.
    Versuch schreiber([&] { WriteGuard g(lock); });
    EXPECT_TRUE(schreiber.FertigNach(5s));
    ReadGuard g(lock);
}

// Many threads mixing plain, nested and upgraded access: a writer is always alone.
TEST(ReadWriteLock, StressWritersAreExclusive) {
    ReadWriteLock lock;
    std::atomic<int> schreibend{0}, lesend{0};
    std::atomic<bool> fehler{false};
    long summe = 0;
    constexpr int kThreads = 8, kRunden = 3000;

    auto pruefeSchreiben = [&] {
        if (schreibend.fetch_add(1) != 0 || lesend.load() != 0) fehler = true;
        ++summe;
        schreibend.fetch_sub(1);
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            std::mt19937 rng(t);
            for (int i = 0; i < kRunden; ++i) {
                switch (rng() % 5) {
                    case 0: {
                        ReadGuard a(lock);
                        lesend.fetch_add(1);
                        if (schreibend.load() != 0) fehler = true;
                        { ReadGuard b(lock); }
                        lesend.fetch_sub(1);
                        break;
                    }
                    case 1: {
                        WriteGuard a(lock);
                        WriteGuard b(lock);
                        pruefeSchreiben();
                        ReadGuard c(lock);
                        pruefeSchreiben();
                        break;
                    }
                    case 2: {
                        ReadGuard a(lock);
                        WriteGuard b(lock);  // upgrade
                        pruefeSchreiben();
                        break;
                    }
                    case 3: {
                        lock.BeginWrite();
                        lock.BeginRead();
                        pruefeSchreiben();
                        lock.EndWrite();
                        lesend.fetch_add(1);
                        if (schreibend.load() != 0) fehler = true;
                        lesend.fetch_sub(1);
                        lock.EndRead();
                        break;
                    }
                    default: {
                        WriteGuard a(lock);
                        pruefeSchreiben();
                    }
                }
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_FALSE(fehler.load());
    EXPECT_GT(summe, 0);
}

// Short write sections one after the other mostly find the lock free and take
// it without the mutex; readers and other writers that arrive meanwhile must
// wait for them, be woken when they end, and never see half a change.
TEST(ReadWriteLock, QuickWriteSectionsLoseNoChangeAndWakeEveryWaiter) {
    ReadWriteLock lock;
    uint64_t links = 0, rechts = 0;  // changed together, only under the write side
    std::atomic<bool> zerrissen{false};
    std::atomic<int> schreiberFertig{0};
    constexpr int kSchreiber = 3, kLeser = 3, kRunden = 200000;

    std::vector<std::thread> threads;
    for (int s = 0; s < kSchreiber; ++s)
        threads.emplace_back([&] {
            for (int i = 0; i < kRunden; ++i) {
                WriteGuard g(lock);
                ++links;
                ++rechts;
            }
            ++schreiberFertig;
        });
    for (int l = 0; l < kLeser; ++l)
        threads.emplace_back([&] {
            while (schreiberFertig.load() < kSchreiber) {
                ReadGuard g(lock);
                if (links != rechts) zerrissen = true;
            }
        });
    Versuch alle([&] {
        for (auto& t : threads) t.join();
    });
    ASSERT_TRUE(alle.FertigNach(60s)) << "a waiting thread was not woken";
    EXPECT_FALSE(zerrissen.load());
    EXPECT_EQ(links, uint64_t{kSchreiber} * kRunden);
    EXPECT_EQ(rechts, links);
    EXPECT_EQ(lock.WriteCount(), uint32_t{kSchreiber} * kRunden);
}

// The write count lets a thread skip the lock while nothing was written: it
// must move with every outermost write section, and only with those.
TEST(ReadWriteLock, WriteCountMovesOncePerOutermostWriteSection) {
    ReadWriteLock lock;
    const uint32_t anfang = lock.WriteCount();
    lock.BeginRead();
    lock.EndRead();
    EXPECT_EQ(lock.WriteCount(), anfang) << "reads write nothing";
    lock.BeginWrite();
    lock.BeginWrite();
    lock.BeginRead();
    lock.EndRead();
    lock.EndWrite();
    EXPECT_EQ(lock.WriteCount(), anfang) << "the section has not ended yet";
    lock.EndWrite();
    EXPECT_EQ(lock.WriteCount(), anfang + 1);
    lock.EndWrite();  // unbalanced: ignored, and no write counted
    EXPECT_EQ(lock.WriteCount(), anfang + 1);

    // A read side held while taking the write side is still one write.
    lock.BeginRead();
    lock.BeginWrite();
    lock.EndWrite();
    lock.EndRead();
    EXPECT_EQ(lock.WriteCount(), anfang + 2);

    // Another thread's write is seen.
    std::thread([&] { WriteGuard g(lock); }).join();
    EXPECT_EQ(lock.WriteCount(), anfang + 3);
}

}  // namespace

}  // namespace tx::common
