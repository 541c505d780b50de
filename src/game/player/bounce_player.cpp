/*
 * Drives a body by setting its velocity outright: down on a press, up on touching an enemy.
 */
#include "game/player/bounce_player.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/run/tags.h"

#include <cmath>

namespace hk {
namespace {

constexpr float kBounceHeight = 10;

} // namespace

HK_COMPONENT(BouncePlayer);

void BouncePlayer::Describe(Fields& fields)
{
    HK_FIELDS(fields, fallForce);
}

void BouncePlayer::OnCreate()
{
    body = GetNode().Get<Body>();
}

void BouncePlayer::OnFrame()
{
    if (Input::Pressed()) {
        body->velocity = {0, -fallForce};
    }
}

void BouncePlayer::OnContact(Collider& other)
{
    // The tag is tested first, so other contacts don't use up the frame's single bounce.
    if (other.HasTag(tags::kEnemy) && !std::exchange(hasCollide, true)) {
        Bounce();
    }
}

void BouncePlayer::Bounce()
{
    log::Note("Hola");
    // The launch speed that just reaches the bounce height, from v² = 2gh. The root needs a
    // negative gravity and a positive scale.
    body->velocity = {0, std::sqrt(-2 * kGravity * body->gravityScale * kBounceHeight)};
}

} // namespace hk
