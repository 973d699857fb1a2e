// The settings files fuzzing found, replayed through the check of the settings' fuzz target: what the
// program reads from them it writes and reads back unchanged.
#include <gtest/gtest.h>

#include "fuzz/pruefungen/einstellungen.h"
#include "support/funde.h"

namespace tx::shell {

TEST(Funde, EinstellungenBleibenBeimSchreibenUndLesen) {
    const auto funde = test::Funde("einstellungen");
    EXPECT_FALSE(funde.empty());
    for (const auto& [name, bytes] : funde) EXPECT_EQ(fuzz::EinstellungenPruefen(bytes), "") << name;
}

}  // namespace tx::shell
