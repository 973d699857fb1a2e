#include "interpreter/eingabe/gesendete_tasten.h"

#include <gtest/gtest.h>

namespace tx::interpreter {
namespace {

TEST(GesendeteTasten, EinTrefferGiltEinmalUndNurEineSekundeLang) {
    int64_t jetzt = 5000;
    GesendeteTasten liste([&] { return jetzt; });
    liste.Merken(65, 1);
    liste.Merken(65, 1);
    liste.Merken(65, 0);
    EXPECT_FALSE(liste.Entnehmen(66, 1));  // another key
    EXPECT_FALSE(liste.Entnehmen(65, 2));  // another state
    EXPECT_TRUE(liste.Entnehmen(65, 1));
    EXPECT_TRUE(liste.Entnehmen(65, 1));  // sent twice: answered twice
    EXPECT_FALSE(liste.Entnehmen(65, 1));

    jetzt += 1000;  // still within its life
    EXPECT_TRUE(liste.Entnehmen(65, 0));

    liste.Merken(13, 1);
    jetzt += 1001;
    EXPECT_FALSE(liste.Entnehmen(13, 1));  // too old: the user pressed it
}

}  // namespace
}  // namespace tx::interpreter
