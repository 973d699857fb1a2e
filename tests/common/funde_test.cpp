// The inputs fuzzing found in macro files and command lines, replayed through the checks of their fuzz
// targets: each once made a saved file drift or split a line other than it was built.
#include <gtest/gtest.h>

#include "fuzz/pruefungen/addon.h"
#include "fuzz/pruefungen/befehlszeile.h"
#include "fuzz/pruefungen/elementtext.h"
#include "fuzz/pruefungen/makrodatei.h"
#include "fuzz/pruefungen/sperrliste.h"
#include "fuzz/pruefungen/zahlen.h"
#include "support/funde.h"

namespace tx::common {

TEST(Funde, MakroDateienUndBefehlszeilen) {
    const struct {
        const char* ziel;
        std::string (*pruefen)(std::string_view);
    } ziele[] = {
        {"makrodatei", fuzz::MakroDateiPruefen},
        {"befehlszeile", fuzz::BefehlszeilePruefen},
    };
    for (const auto& z : ziele) {
        const auto funde = test::Funde(z.ziel);
        EXPECT_FALSE(funde.empty()) << "no inputs in tests/fuzz/funde/" << z.ziel;
        for (const auto& [name, bytes] : funde) EXPECT_EQ(z.pruefen(bytes), "") << z.ziel << "/" << name;
    }
}

}  // namespace tx::common

namespace tx::common {

// The other readers of the common code, from the inputs their fuzz targets start with and what they
// found: each round trip and limit those targets check holds for every one of them.
TEST(Funde, ElementTextSperrlisteAddonsZahlen) {
    test::KorpusUndFundePruefen("elementtext", fuzz::ElementTextPruefen);
    test::KorpusUndFundePruefen("sperrliste", fuzz::SperrlistePruefen);
    test::KorpusUndFundePruefen("addon", fuzz::AddonPruefen);
    test::KorpusUndFundePruefen("zahlen", fuzz::ZahlenPruefen);
}

}  // namespace tx::common
