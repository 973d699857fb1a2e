// The reader/writer lock of the interpreter's shared fields and RAII guards
// for its two sides.
#pragma once

#include "interpreter/rwsperre.h"

using TSync = RwSperre;

class LeseSperre {
public:
    explicit LeseSperre(TSync& s) : s_(s) { s_.BeginRead(); }
    ~LeseSperre() { s_.EndRead(); }
    LeseSperre(const LeseSperre&) = delete;
    LeseSperre& operator=(const LeseSperre&) = delete;

private:
    TSync& s_;
};

class SchreibSperre {
public:
    explicit SchreibSperre(TSync& s) : s_(s) { s_.BeginWrite(); }
    ~SchreibSperre() { s_.EndWrite(); }
    SchreibSperre(const SchreibSperre&) = delete;
    SchreibSperre& operator=(const SchreibSperre&) = delete;

private:
    TSync& s_;
};
