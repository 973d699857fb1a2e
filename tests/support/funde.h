#pragma once
// The inputs coverage-guided fuzzing found (tests/fuzz/funde/<target>/), which the normal tests replay
// through the same checks the fuzz targets run.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tx::test {

// Every file of tests/fuzz/funde/<ziel>/ with its bytes, in name order; empty when the folder is missing.
std::vector<std::pair<std::string, std::string>> Funde(const std::string& ziel);
// The same for the inputs a fuzz target starts from (tests/fuzz/korpus/<ziel>/), then its findings.
std::vector<std::pair<std::string, std::string>> KorpusUndFunde(const std::string& ziel);
// Runs a fuzz target's check over each of those inputs as a test expectation (none may be missing).
void KorpusUndFundePruefen(const std::string& ziel, std::string (*pruefen)(std::string_view));

}  // namespace tx::test
