// The reader/writer lock of the interpreter's shared fields and the guards
// of its two sides, under the names the interpreter uses.
#pragma once

#include "common/rwlock.h"

namespace tx::interpreter {

using LeseSperre = common::ReadGuard;
using SchreibSperre = common::WriteGuard;

}  // namespace tx::interpreter
