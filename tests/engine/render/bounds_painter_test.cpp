/*
 * Draws shapes through the Painter interface and checks the rectangle that BoundsPainter gathers
 * around them. The rectangle grows from draw to draw, so a later check in a test covers the
 * earlier shapes too.
 */
#include "engine/render/bounds_painter.h"

#include <gtest/gtest.h>

namespace hk {
namespace {

constexpr Rect kUnit{{-1, -1}, {1, 1}};
constexpr Color kFaint = kWhite.WithAlpha(0.001F);

void ExpectDrawn(const BoundsPainter& painter, const Rect& expected)
{
    // Ends this helper before an empty result is read; the calling test runs on.
    ASSERT_TRUE(painter.Drawn().has_value());
    EXPECT_NEAR(painter.Drawn()->min.x, expected.min.x, 1e-4F);
    EXPECT_NEAR(painter.Drawn()->min.y, expected.min.y, 1e-4F);
    EXPECT_NEAR(painter.Drawn()->max.x, expected.max.x, 1e-4F);
    EXPECT_NEAR(painter.Drawn()->max.y, expected.max.y, 1e-4F);
}

TEST(BoundsPainterTest, GathersWhatWouldShowWhereverItIsPlaced)
{
    BoundsPainter bounds;
    Painter& painter = bounds;
    EXPECT_FALSE(bounds.Drawn());
    painter.DrawStretched({}, kUnit, Affine::From({10, 0}, 45, Vec2(1)), kWhite);
    // Turned by 45 degrees, the square's corners point along the axes, at the root of 2 from its
    // centre.
    const float corner = std::sqrt(2.0F);
    ExpectDrawn(bounds, {{10 - corner, -corner}, {10 + corner, corner}});

    painter.DrawStretched({}, kUnit, Affine::From({-20, 0}, 0, Vec2(1)), kFaint);
    painter.DrawText("", {}, kUnit, Affine::From({-20, 0}, 0, Vec2(1)), kWhite);
    ExpectDrawn(bounds, {{10 - corner, -corner}, {10 + corner, corner}});

    const std::array strip{StripPoint{{0, 5}, 2, kWhite}, StripPoint{{4, 5}, 2, kWhite}};
    painter.DrawStrip({}, strip, {});
    // The strip reaches half its width past its points, ends included: from -1 to 5 across and up
    // to 6.
    ExpectDrawn(bounds, {{-1, -corner}, {10 + corner, 6}});
}

TEST(BoundsPainterTest, CutsToAMaskThatKeepsItsInsideAndNotToOneThatKeepsItsOutside)
{
    BoundsPainter bounds;
    Painter& painter = bounds;
    const std::array<Vec2, 4> half{{{0, -5}, {5, -5}, {5, 5}, {0, 5}}};
    painter.PushClip(half, {}, /*keepInside=*/true);
    painter.DrawStretched({}, kUnit, {}, kWhite);
    painter.DrawStretched({}, kUnit, Affine::From({-3, 0}, 0, Vec2(1)), kWhite);
    painter.PopClip();
    // The mask leaves 0 to 1 of the first square and nothing of the second, which lies from -4 to
    // -2.
    ExpectDrawn(bounds, {{0, -1}, {1, 1}});

    painter.PushClip(half, {}, /*keepInside=*/false);
    painter.DrawStretched({}, kUnit, Affine::From({-3, 0}, 0, Vec2(1)), kWhite);
    painter.PopClip();
    ExpectDrawn(bounds, {{-4, -1}, {1, 1}});
}

} // namespace
} // namespace hk
