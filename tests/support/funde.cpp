/*
 * Loads a target's stored inputs as pairs of file name and bytes, from its folder under
 * TX_FUNDE_DIR and from the korpus folder beside that one, and runs a check over them. A check
 * passes by returning an empty string; other text shows up in the failure for that file.
 */
#include "support/funde.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tx::test {

namespace {

std::vector<std::pair<std::string, std::string>> Dateien(std::string ordner) {
    namespace fs = std::filesystem;
#ifdef _WIN32
    ordner = "Z:" + ordner;  // Wine maps the host's root to drive Z:
#endif
    std::vector<std::pair<std::string, std::string>> funde;
    std::error_code f;
    // With the error code, a missing folder does not throw but ends the loop, giving an empty
    // list.
    for (fs::directory_iterator i(fs::path(ordner), f), ende; !f && i != ende; i.increment(f)) {
        if (!i->is_regular_file()) continue;
        std::ifstream datei(i->path(), std::ios::binary);
        funde.emplace_back(i->path().filename().string(),
                           std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()));
    }
    // Directory order is unspecified; sorting by name keeps runs repeatable.
    std::sort(funde.begin(), funde.end());
    return funde;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> Funde(const std::string& ziel) {
    return Dateien(std::string(TX_FUNDE_DIR) + "/" + ziel);
}

std::vector<std::pair<std::string, std::string>> KorpusUndFunde(const std::string& ziel) {
    auto alle = Dateien(std::string(TX_FUNDE_DIR) + "/../korpus/" + ziel);
    for (auto& f : Funde(ziel)) alle.push_back(std::move(f));
    return alle;
}

void KorpusUndFundePruefen(const std::string& ziel, std::string (*pruefen)(std::string_view)) {
    const auto eingaben = KorpusUndFunde(ziel);
    // Without this, a wrong path would pass, since the loop below would check nothing.
    EXPECT_FALSE(eingaben.empty()) << "no inputs for " << ziel;
    for (const auto& [name, bytes] : eingaben) EXPECT_EQ(pruefen(bytes), "") << ziel << "/" << name;
}

}  // namespace tx::test
