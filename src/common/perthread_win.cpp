// Per-thread objects on fiber-local storage, whose end-of-thread callback runs before the thread's
// storage goes away.
#include <windows.h>

#include <cstdlib>

#include "common/perthread.h"

namespace tx::common::perthread {
namespace {

struct Entry {
    void* object;
    Destroy destroy;
};

void WINAPI ThreadEnded(void* data) {
    auto* entry = static_cast<Entry*>(data);
    if (!entry) return;
    entry->destroy(entry->object);
    delete entry;
}

}  // namespace

unsigned NewSlot() {
    const DWORD slot = FlsAlloc(ThreadEnded);
    // Without a slot nothing per thread could be kept at all; the few kinds in use stay far below the
    // system's limit.
    if (slot == FLS_OUT_OF_INDEXES) std::abort();
    return slot;
}

void* Get(unsigned slot) {
    auto* entry = static_cast<Entry*>(FlsGetValue(slot));
    return entry ? entry->object : nullptr;
}

void Store(unsigned slot, void* object, Destroy destroy) {
    auto* old = static_cast<Entry*>(FlsGetValue(slot));
    FlsSetValue(slot, new Entry{object, destroy});
    ThreadEnded(old);
}

}  // namespace tx::common::perthread
