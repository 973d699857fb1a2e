#include "common/perthread.h"

#ifndef _WIN32
// Natively the C++ runtime runs thread_local destructors while the storage is still there.
#include <atomic>
#include <utility>
#include <vector>

namespace tx::common::perthread {
namespace {

std::atomic<unsigned> gNextSlot{0};

struct Objects {
    std::vector<std::pair<void*, Destroy>> bySlot;
    ~Objects() {
        // Later slots first: an object made while another was being made may rely on it.
        for (auto it = bySlot.rbegin(); it != bySlot.rend(); ++it)
            if (it->first) it->second(it->first);
    }
};
thread_local Objects tObjects;

}  // namespace

unsigned NewSlot() { return gNextSlot.fetch_add(1); }

void* Get(unsigned slot) { return slot < tObjects.bySlot.size() ? tObjects.bySlot[slot].first : nullptr; }

void Store(unsigned slot, void* object, Destroy destroy) {
    if (slot >= tObjects.bySlot.size()) tObjects.bySlot.resize(slot + 1, {nullptr, nullptr});
    tObjects.bySlot[slot] = {object, destroy};
}

}  // namespace tx::common::perthread
#endif
