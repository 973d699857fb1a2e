#pragma once

// One object per thread, made on first use and destroyed when its thread ends.
//
// Use this instead of a thread_local object with a destructor. The Windows tool chain keeps thread_local
// objects in storage that it frees at the end of a thread before it runs their destructors, so such a
// destructor reads and writes freed memory: a vector frees a pointer that the heap has meanwhile
// overwritten, and a class with a virtual destructor writes into a freed heap block. (A thread_local of
// a type without destructor, such as a plain pointer or number, is fine.)
//
// PerThread<T>() gives the calling thread's T; there is one per type and thread, so give each use its
// own type. T must be default-constructible.
namespace tx::common::perthread {

using Destroy = void (*)(void*);

// A slot for one type, made once per type; never freed.
unsigned NewSlot();
// The calling thread's object in the slot, nullptr before the first Store.
void* Get(unsigned slot);
// Hands the calling thread's object to the slot; destroy runs on it when the thread ends.
void Store(unsigned slot, void* object, Destroy destroy);

}  // namespace tx::common::perthread

namespace tx::common {

template <class T>
T& PerThread() {
    static const unsigned slot = perthread::NewSlot();
    if (void* p = perthread::Get(slot)) return *static_cast<T*>(p);
    T* made = new T();
    perthread::Store(slot, made, [](void* p) { delete static_cast<T*>(p); });
    return *made;
}

}  // namespace tx::common
