/*
 * One mutex guards the counters, and one condition variable wakes waiting readers and writers
 * alike once the lock falls free.
 */
#include "interpreter/rwsperre.h"

void RwSperre::BeginRead() {
    std::unique_lock<std::mutex> l(m_);
    // The writer must not wait here: its own entry keeps schreibTiefe_ above 0, so the wait below
    // would never end.
    if (schreibTiefe_ > 0 && schreiber_ == std::this_thread::get_id()) {
        ++schreibTiefe_;
        return;
    }
    // Waiting writers go first, so a stream of readers cannot starve them.
    frei_.wait(l, [this] { return schreibTiefe_ == 0 && wartendeSchreiber_ == 0; });
    ++leser_;
}

void RwSperre::EndRead() {
    std::unique_lock<std::mutex> l(m_);
    // A write with a read inside has depth 2; the first end leaves 1 and the lock stays held.
    if (schreibTiefe_ > 0 && schreiber_ == std::this_thread::get_id()) {
        if (--schreibTiefe_ == 0) {
            schreiber_ = std::thread::id();
            l.unlock();
            frei_.notify_all();
        }
        return;
    }
    if (--leser_ == 0) {
        l.unlock();
        frei_.notify_all();
    }
}

void RwSperre::BeginWrite() {
    std::unique_lock<std::mutex> l(m_);
    const std::thread::id ich = std::this_thread::get_id();
    if (schreibTiefe_ > 0 && schreiber_ == ich) {
        ++schreibTiefe_;
        return;
    }
    ++wartendeSchreiber_;
    frei_.wait(l, [this] { return schreibTiefe_ == 0 && leser_ == 0; });
    --wartendeSchreiber_;
    schreiber_ = ich;
    schreibTiefe_ = 1;
}

void RwSperre::EndWrite() { EndRead(); }
