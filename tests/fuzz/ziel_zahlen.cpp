/*
 * Hands each fuzzer input to ZahlenPruefen; Melden aborts on a non-empty answer.
 */
#include <cstddef>
#include <cstdint>

#include "fuzz/pruefungen/zahlen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    tx::fuzz::Melden(tx::fuzz::ZahlenPruefen({reinterpret_cast<const char*>(daten), laenge}));
    return 0;
}
