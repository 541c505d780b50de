#include "engine/render/turned_picture.h"

#include <gtest/gtest.h>

#include <array>

namespace hk {
namespace {

/// From px with y up to pixels with y down, as the screen is.
constexpr Affine kOnTheScreen{{1, 0}, {0, -1}, {200, 150}};

std::array<Vec2, 4> CornersOf(const Rect& box)
{
    return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
}

/// How far a corner of the box lands from where it lands drawn turned.
float FarthestShift(const Rect& box, const Affine& toScreen, const Unturning& unturning)
{
    float farthest = 0;
    for (const Vec2 corner : CornersOf(box)) {
        const Vec2 drawn = (unturning.toScreen * unturning.Turn()).Apply(corner);
        farthest = std::max(farthest, glm::distance(drawn, toScreen.Apply(corner)));
    }
    return farthest;
}

bool IsUnturned(const Affine& toScreen)
{
    return toScreen.x.y == 0 && toScreen.y.x == 0;
}

TEST(Unturn, DrawsASmallTurnedPictureUnturnedWithinHalfAPixel)
{
    // A flake and a flame's sizes, pivots inside and at the bottom, mirrored either way, at turns all round.
    const std::array boxes{Rect{{-6, -6.5F}, {6, 6.5F}}, Rect{{-15, 0}, {15, 30}}, Rect{{-31, -31}, {31, 31}}};
    const std::array mirrors{Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1)};
    for (const Rect& box : boxes) {
        int steps = 0;
        for (const Vec2 mirror : mirrors) {
            for (float degrees = -180; degrees < 180; degrees += 7.3F) {
                SCOPED_TRACE(testing::Message()
                             << box.Size().x << " px, mirrored " << mirror.x << "," << mirror.y << ", at " << degrees);
                const Affine toScreen = kOnTheScreen * Affine::From({3.25F, -7.5F}, degrees, mirror);
                const std::optional<Unturning> unturning = Unturn(box, toScreen);
                ASSERT_TRUE(unturning);
                EXPECT_TRUE(IsUnturned(unturning->toScreen));
                EXPECT_LE(FarthestShift(box, toScreen, *unturning), 0.5F);
                steps = std::max(steps, unturning->steps);
            }
        }
        // Finer for pictures that reach farther from the pivot, and no finer than they need: half a step moves the
        // farthest corner by half a pixel or more.
        float reach = 0;
        for (const Vec2 corner : CornersOf(box)) {
            reach = std::max(reach, glm::length(corner));
        }
        EXPECT_LE(steps, 4 * kPi * reach) << box.Size().x << " px";
    }
}

TEST(Unturn, LeavesWhatItCannotDrawUnturnedAsItIs)
{
    const Rect box{{-10, -10}, {10, 10}};
    const struct {
        const char* what;
        Affine toScreen;
    } kCases[] = {
        {"already unturned", kOnTheScreen * Affine::From({}, 0, Vec2(1.5F))},
        {"larger than the largest", kOnTheScreen * Affine::From({}, 30, Vec2(kLargestUnturned / 19))},
        {"stretched and turned", kOnTheScreen * Affine::From({}, 30, Vec2(1, 0.5F))},
        {"flat", kOnTheScreen * Affine::From({}, 30, Vec2(1, 0))},
    };
    for (const auto& [what, toScreen] : kCases) {
        EXPECT_FALSE(Unturn(box, toScreen)) << what;
    }
    // Within a step of no turn, or of a half turn, it is the picture itself that is drawn, unturned.
    for (const float degrees : {0.2F, -0.2F, 179.8F}) {
        const Affine toScreen = kOnTheScreen * Affine::From({}, degrees, Vec2(1));
        const std::optional<Unturning> unturning = Unturn(box, toScreen);
        ASSERT_TRUE(unturning) << degrees;
        EXPECT_LE(unturning->steps, 2) << degrees;
        EXPECT_TRUE(IsUnturned(unturning->toScreen * unturning->Turn())) << degrees;
        EXPECT_LE(FarthestShift(box, toScreen, *unturning), 0.5F) << degrees;
    }
}

} // namespace
} // namespace hk
