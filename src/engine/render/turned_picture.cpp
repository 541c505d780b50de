#include "engine/render/turned_picture.h"

#include <array>
#include <cmath>

namespace hk {
namespace {

/// Pixels that a point of a picture drawn unturned may lie off where it would be drawn turned.
constexpr float kMostShift = 0.5F;
/// Steps in a whole turn, at most. A picture that needs more lies far off its pivot.
constexpr int kMostSteps = 1024;

std::array<Vec2, 4> CornersOf(const Rect& box)
{
    return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
}

Affine TurnOf(int steps, int step)
{
    // Half and whole turns are exact, so that the picture drawn at them is not turned by a hair.
    if (step == 0) {
        return {};
    }
    if (2 * step == steps) {
        return {{-1, 0}, {0, -1}};
    }
    const float angle = 2 * kPi * static_cast<float>(step) / static_cast<float>(steps);
    return {{std::cos(angle), std::sin(angle)}, {-std::sin(angle), std::cos(angle)}};
}

} // namespace

TurnedPicture::TurnedPicture(std::shared_ptr<const PictureSource> picture, int steps, int step)
    : picture(std::move(picture)), turn(TurnOf(steps, step)),
      angle(2 * kPi * static_cast<float>(step) / static_cast<float>(steps))
{
}

Rect TurnedPicture::Bounds() const
{
    return turn.Enclose(picture->Bounds());
}

Rect TurnedPicture::Reach() const
{
    return turn.Enclose(picture->Reach());
}

Affine Unturning::Turn() const
{
    return TurnOf(steps, step);
}

std::optional<Unturning> Unturn(const Rect& box, const Affine& toScreen)
{
    const Vec2 sides = box.Size() * Vec2(glm::length(toScreen.x), glm::length(toScreen.y));
    if ((toScreen.x.y == 0 && toScreen.y.x == 0) || std::max(sides.x, sides.y) > kLargestUnturned ||
        !std::isnormal(toScreen.Determinant())) {
        return std::nullopt;
    }
    // Rounded to the nearest step, the turn is off by half a step at most, and a point moves by that much of its
    // distance from the pivot.
    float farthest = 0;
    for (const Vec2 corner : CornersOf(box)) {
        farthest = std::max(farthest, glm::length(toScreen.ApplyToVector(corner)));
    }
    Unturning unturning;
    while (kPi * farthest / static_cast<float>(unturning.steps) > kMostShift && unturning.steps < kMostSteps) {
        unturning.steps *= 2;
    }
    // The screen's axes are the picture's turned by `angle` and then stretched along them, each maybe mirrored.
    const float angle = std::atan2(-toScreen.y.x, toScreen.x.x);
    const int steps = unturning.steps;
    unturning.step = static_cast<int>(std::lround(angle / (2 * kPi) * static_cast<float>(steps)));
    unturning.step = ((unturning.step % steps) + steps) % steps;
    // Coarser steps that land on the same turn share its rasters.
    while (unturning.steps > 1 && unturning.step % 2 == 0) {
        unturning.steps /= 2;
        unturning.step /= 2;
    }
    const Affine turn = unturning.Turn();
    const Vec2 stretch(glm::dot(Vec2(toScreen.x.x, toScreen.y.x), Vec2(turn.x.x, turn.y.x)),
                       glm::dot(Vec2(toScreen.x.y, toScreen.y.y), Vec2(turn.x.y, turn.y.y)));
    unturning.toScreen = {{stretch.x, 0}, {0, stretch.y}, toScreen.origin};
    const Affine drawn = unturning.toScreen * turn;
    for (const Vec2 corner : CornersOf(box)) {
        if (glm::distance(drawn.Apply(corner), toScreen.Apply(corner)) > kMostShift) {
            return std::nullopt;
        }
    }
    return unturning;
}

} // namespace hk
