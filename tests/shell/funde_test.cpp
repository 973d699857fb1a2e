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
    test::KorpusUndFundePruefen("fernbefehl", fuzz::FernBefehlPruefen);
    test::KorpusUndFundePruefen("schnellstart", fuzz::SchnellStartPruefen);
    test::KorpusUndFundePruefen("hilfe", fuzz::HilfePruefen);
}

}  // namespace tx::shell
