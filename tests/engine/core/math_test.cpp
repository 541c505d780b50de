#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <utility>

namespace hk {

TEST(RectTest, OverlapsOnlyWhereItSharesAnArea)
{
    const Rect unit{{0, 0}, {1, 1}};
    const std::pair<Rect, bool> cases[] = {
        {{{0.5F, 0.5F}, {2, 2}}, true},           // across a corner
        {{{0.25F, 0.25F}, {0.75F, 0.75F}}, true}, // inside
        {{{-1, -1}, {2, 2}}, true},               // around
        {{{1, 0}, {2, 1}}, false},                // touching the right side
        {{{0, -1}, {1, 0}}, false},               // touching the bottom
        {{{1, 1}, {2, 2}}, false},                // touching a corner
        {{{0.5F, 1.5F}, {0.6F, 2}}, false},       // above
    };
    for (const auto& [other, overlaps] : cases) {
        EXPECT_EQ(unit.Overlaps(other), overlaps) << other.min.x << ',' << other.min.y;
        EXPECT_EQ(other.Overlaps(unit), overlaps) << other.min.x << ',' << other.min.y;
    }
}

} // namespace hk
