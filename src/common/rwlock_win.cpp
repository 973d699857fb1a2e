// The lock's thread key on Windows: the thread id, read from the thread's own block.
#include <windows.h>

#include "common/rwlock.h"

namespace tx::common {

uintptr_t ReadWriteLock::ThreadKey() { return static_cast<uintptr_t>(GetCurrentThreadId()); }

}  // namespace tx::common
