// The settings files fuzzing found, replayed through the check of the settings' fuzz target: what the
// program reads from them it writes and reads back unchanged.
#include <gtest/gtest.h>

#include "fuzz/pruefungen/einstellungen.h"
#include "fuzz/pruefungen/fernbefehl.h"
#include "fuzz/pruefungen/hilfe.h"
#include "fuzz/pruefungen/schnellstart.h"
#include "support/funde.h"

namespace tx::shell {

TEST(Funde, EinstellungenBleibenBeimSchreibenUndLesen) {
    const auto funde = test::Funde("einstellungen");
    EXPECT_FALSE(funde.empty());
    for (const auto& [name, bytes] : funde) EXPECT_EQ(fuzz::EinstellungenPruefen(bytes), "") << name;
}

// Remote commands, quick-start collections and help pages, from the inputs their fuzz targets start
// with and what they found.
TEST(Funde, FernbefehleSchnellstartHilfe) {
    const struct {
        const char* ziel;
        std::string (*pruefen)(std::string_view);
    } ziele[] = {
        {"fernbefehl", fuzz::FernBefehlPruefen},
        {"schnellstart", fuzz::SchnellStartPruefen},
        {"hilfe", fuzz::HilfePruefen},
    };
    for (const auto& z : ziele) {
        const auto eingaben = test::KorpusUndFunde(z.ziel);
        EXPECT_FALSE(eingaben.empty()) << "no inputs for " << z.ziel;
        for (const auto& [name, bytes] : eingaben) EXPECT_EQ(z.pruefen(bytes), "") << z.ziel << "/" << name;
    }
}

}  // namespace tx::shell
