/*
 * Hands each fuzzer input to SperrlistePruefen; Melden aborts the run on a non-empty answer.
 */
#include <cstddef>
#include <cstdint>

#include "fuzz/pruefungen/sperrliste.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    tx::fuzz::Melden(tx::fuzz::SperrlistePruefen({reinterpret_cast<const char*>(daten), laenge}));
    return 0;
}
