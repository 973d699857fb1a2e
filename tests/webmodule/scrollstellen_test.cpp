// The scroll positions a reload keeps: read from the documents' scripts, handed back by position.
#include <gtest/gtest.h>

#include "webmodule/scrollstellen.h"

namespace tx::webmodule {
namespace {

TEST(ScrollStellen, NurWoDasDokumentWiederDaIst) {
    std::vector<ScrollStelle> stellen;
    ScrollStellenLesen(*JsonWert::Lesen("[[0, 0, 120], [7, 15.5, 0]]"), 0, stellen);
    // Entries of another shape come from no script of ours and are left out.
    ScrollStellenLesen(*JsonWert::Lesen(R"([[3, 1, 2], [4, 5], "x", [-1, 1, 1], [2, "1", 3], {"a": 1}])"), 2, stellen);
    EXPECT_EQ(stellen, (std::vector<ScrollStelle>{{0, 0, 0, 120}, {0, 7, 15.5, 0}, {2, 3, 1, 2}}));

    // After the reload: the page has two documents, the third (a frame that did not come back) is gone.
    const std::vector<JsonWert> je = ScrollStellenJeDokument(stellen, 2);
    ASSERT_EQ(je.size(), 2u);
    EXPECT_EQ(je[0].Text(), "[[0,0.0,120.0],[7,15.5,0.0]]");
    EXPECT_EQ(je[1].Text(), "[]");
    // Three documents again: the frame's entry goes to the third.
    EXPECT_EQ(ScrollStellenJeDokument(stellen, 3)[2].Text(), "[[3,1.0,2.0]]");
    EXPECT_TRUE(ScrollStellenJeDokument(stellen, 0).empty());
}

}  // namespace
}  // namespace tx::webmodule
