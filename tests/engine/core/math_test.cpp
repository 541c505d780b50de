#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <utility>

namespace hk {

TEST(RectTest, OverlapsOnlyWhereItSharesAnArea)
{
    // Wider than high, so that a test of one axis against the other fails too.
    const Rect wide{{0, 0}, {2, 1}};
    const std::pair<Rect, bool> cases[] = {
        {{{1.5F, 0.5F}, {3, 2}}, true},           // across a corner
        {{{0.25F, 0.25F}, {0.75F, 0.75F}}, true}, // inside
        {{{1.5F, 0.25F}, {1.8F, 0.75F}}, true},   // inside, further than it is high
        {{{-1, -1}, {3, 2}}, true},               // around
        {{{2, 0}, {3, 1}}, false},                // touching the right side
        {{{0, -1}, {2, 0}}, false},               // touching the bottom
        {{{2, 1}, {3, 2}}, false},                // touching a corner
        {{{0.5F, 1.5F}, {0.6F, 2}}, false},       // above
    };
    for (const auto& [other, overlaps] : cases) {
        EXPECT_EQ(wide.Overlaps(other), overlaps) << other.min.x << ',' << other.min.y;
        EXPECT_EQ(other.Overlaps(wide), overlaps) << other.min.x << ',' << other.min.y;
    }
}

} // namespace hk
