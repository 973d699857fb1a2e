// The macro lines fuzzing found that drifted when read back into their panel and built again, replayed
// through the check of the panels' fuzz target.
#include <gtest/gtest.h>

#include "fuzz/pruefungen/panels.h"
#include "support/funde.h"

namespace tx::panels {

TEST(Funde, PanelZeilenKommenBeimZweitenMalGleichZurueck) {
    const auto funde = test::Funde("panels");
    EXPECT_FALSE(funde.empty());
    for (const auto& [name, bytes] : funde) EXPECT_EQ(fuzz::PanelZeilenPruefen(bytes), "") << name;
}

}  // namespace tx::panels
