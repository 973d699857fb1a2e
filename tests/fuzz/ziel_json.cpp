/*
 * Hands each fuzzer input to JsonPruefen; Melden aborts on a non-empty answer.
 */
#include <cstddef>
#include <cstdint>

#include "fuzz/pruefungen/json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    tx::fuzz::Melden(tx::fuzz::JsonPruefen({reinterpret_cast<const char*>(daten), laenge}));
    return 0;
}
