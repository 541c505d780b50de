/*
 * Scrolls a tile and its clones along one axis in a loop. OnStart measures the tile once, records
 * the starting position and makes the clones; OnFrame then moves the whole strip through Shift,
 * and back by one width when ShouldResetPosition says so. Later changes to the bounds have no
 * effect on the loop.
 */
#include "game/run/scenery/parallax.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "game/run/level_manager.h"

#include <stdexcept>

namespace hk {
namespace {

/// In the order of `PossibleDirections`.
constexpr std::array<Vec3, 6> kDirections{{{-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};

} // namespace

HK_COMPONENT(Parallax);

void Parallax::Describe(Fields& fields)
{
    HK_FIELDS(fields, BoundsBasedOn, ParallaxSpeed, useLevelBaseSpeed, ParallaxDirection, numClones);
}

Bounds Parallax::GetBounds() const
{
    switch (BoundsBasedOn) {
    case BoundsSource::Collider:
        throw std::runtime_error(GetNode().name +
                                 ": its bounds are to come from a 3D collider, which it does not have");
    case BoundsSource::Collider2D:
        return GetNode().Get<Collider>().GetBounds();
    case BoundsSource::SpriteRenderer:
        return GetNode().Get<SpriteRenderer>().GetBounds();
    case BoundsSource::Undefined:
        break;
    }
    return {};
}

void Parallax::OnStart()
{
    const Vec3 heading = kDirections[static_cast<std::size_t>(ParallaxDirection)];
    // Dropping the sign keeps the width positive for either heading: Left gives the axis (1, 0,
    // 0), and a size of (12, 5, 0) then yields 12.
    const Vec3 axis = glm::abs(heading);
    _width = glm::dot(GetBounds().Size(), axis);
    _direction = heading;
    _initialPosition = GetNode().Position();

    for (int tile = 1; tile <= numClones; ++tile) {
        Node& clone = CopyNode(GetNode(), _initialPosition + axis * (_width * static_cast<float>(tile)));
        // The copy brings a Parallax of its own, which would otherwise clone and scroll in its
        // turn.
        clone.Get<Parallax>().SetEnabled(false);
        clone.Get<Parallax>().Remove();
        _clones.emplace_back(clone);
    }
}

void Parallax::OnFrame()
{
    // A ParallaxSpeed of 5 at a level speed of 30 gives 15 units a second.
    const float speed = useLevelBaseSpeed ? ParallaxSpeed / 10 * Level().currentSpeed : ParallaxSpeed;
    Shift(_direction * (speed * Time::Delta()));
    if (ShouldResetPosition()) {
        // Going back by one width, not to the start, keeps the overshoot: on an unrotated node,
        // 12.3 travelled with a width of 12 leaves 0.3.
        Shift(-_direction * _width);
    }
}

bool Parallax::ShouldResetPosition() const
{
    return glm::dot(GetNode().Position() - _initialPosition, _direction) > _width;
}

void Parallax::Shift(Vec3 delta)
{
    // Converted once, so that the node and its clones move by the same amount and keep their
    // spacing.
    const Vec3 worldDelta = GetNode().TransformDirection(delta);
    for (const Ref<Node>& clone : _clones) {
        clone->Translate(worldDelta);
    }
    GetNode().Translate(worldDelta);
}

} // namespace hk
