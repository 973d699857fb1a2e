/*
 * Checks when a pointer movement is long enough to count as a drag.
 */
#include "common/drag.h"

#include <gtest/gtest.h>

namespace tx::common {
namespace {

TEST(Drag, ThresholdAlongEitherAxis) {
    EXPECT_FALSE(DragSchwelleErreicht(10, 10, 11, 9, 2));
    EXPECT_TRUE(DragSchwelleErreicht(10, 10, 12, 10, 2));
    EXPECT_TRUE(DragSchwelleErreicht(10, 10, 10, 5, 5));
    // Four on each axis stays below 5: the distances are not combined.
    EXPECT_FALSE(DragSchwelleErreicht(10, 10, 14, 14, 5));
}

}  // namespace
}  // namespace tx::common
