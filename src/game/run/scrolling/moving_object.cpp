/*
 * Moves a node each frame and pools or destroys it once the level's recycle check passes. OnCreate
 * saves the configured speed and direction, and OnEnable restores them so that a reused object
 * starts afresh. OnFrame moves first, so the check sees the new position. Derived movers supply
 * another base speed through GetOverriddenBaseSpeed.
 */
#include "game/run/scrolling/moving_object.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "game/run/game.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"

namespace hk {
namespace {

/// The base speed at which `speed` is in units a second.
constexpr float kUnitBaseSpeed = 10;

// Finds the component on first use and keeps it in `source` for later calls. When it is missing,
// each call logs an error and returns nothing, which GetBounds turns into a point.
template <class Source>
std::optional<Bounds> Measure(Ref<Source>& source, const Node& node, std::string_view what)
{
    if (!source) {
        source = node.TryGet<Source>();
    }
    if (!source) {
        log::Error("{}: its bounds are to come from a {}, which it does not have", node.name, what);
        return std::nullopt;
    }
    return source->GetBounds();
}

} // namespace

HK_COMPONENT(MovingObject);

void MovingObject::Describe(Fields& fields)
{
    HK_FIELDS(fields, speed, useRandomSpeed, minSpeed, maxSpeed, useClampLevelSpeed, minClampLevelSpeed,
              maxClampLevelSpeed, acceleration, direction, directionCanBeChangedBySpawner, useLevelSpeed, boundsBasedOn,
              recycle, destroyDistanceBehindBounds);
}

void MovingObject::OnCreate()
{
    // OnEnable copies these back, so they must be saved before it runs. Changes made to the speed
    // or direction during play last only until the next activation.
    initialSpeed = speed;
    initialDirection = direction;
}

void MovingObject::OnEnable()
{
    speed = useRandomSpeed ? Rng().Float(minSpeed, maxSpeed) : initialSpeed;
    Size = GetBounds().Size();
    direction = initialDirection;
    isMovingOutSceneOnGameOver = false;
}

void MovingObject::OnFrame()
{
    Move();
    Recycle();
}

void MovingObject::Move()
{
    // A speed of 5 at a base speed of 40 gives 20 units a second, times the length of the
    // direction.
    movement = direction * (speed / kUnitBaseSpeed * GetBaseSpeed() * Time::Delta());
    GetNode().Translate(movement);
    // Changed after the step, so the acceleration first shows in the next frame.
    speed += acceleration * Time::Delta();
}

float MovingObject::GetBaseSpeed() const
{
    if (!useLevelSpeed) {
        return GetOverriddenBaseSpeed();
    }
    if (!useClampLevelSpeed) {
        return Level().currentSpeed;
    }
    const bool isGameOver = Game().Status() == GameControl::GameStatus::GameOver;
    // The lower limit drops to 0 at game over, so that the object can slow down with the level.
    // With a minimum of 20 and a level speed of 5, the result is 20 during the run and 5 after it.
    return Clamp(Level().currentSpeed, isGameOver ? 0 : minClampLevelSpeed, maxClampLevelSpeed);
}

float MovingObject::GetOverriddenBaseSpeed() const
{
    // Cancels the division in Move, which leaves `speed` in plain units a second.
    return kUnitBaseSpeed;
}

void MovingObject::ClampToLevelSpeedRange()
{
    useClampLevelSpeed = true;
    minClampLevelSpeed = Level().minClampLevelSpeed;
    maxClampLevelSpeed = Level().maxClampLevelSpeed;
}

void MovingObject::SetDirection(Vec3 newDirection)
{
    if (directionCanBeChangedBySpawner) {
        direction = newDirection;
    }
}

Bounds MovingObject::GetBounds()
{
    std::optional<Bounds> measured;
    if (boundsBasedOn == BoundsSource::Collider2D) {
        measured = Measure(myCollider2D, GetNode(), "2D collider");
    } else if (boundsBasedOn == BoundsSource::SpriteRenderer) {
        measured = Measure(mySpriteRenderer, GetNode(), "sprite renderer");
    }
    // `Collider` and `Undefined` come straight here, as does a failed measurement: a box of no
    // size at the node's position.
    return measured ? *measured : Bounds{.center = GetNode().Position()};
}

void MovingObject::Recycle()
{
    if (!Level().CheckRecycleCondition(GetBounds(), destroyDistanceBehindBounds, direction)) {
        return;
    }
    if (recycle) {
        Pool();
    } else {
        GetNode().Destroy();
    }
}

void MovingObject::Pool()
{
    // Being inactive is what marks a copy as free to its pool, so nothing else has to be handed
    // back.
    GetNode().SetActive(false);
}

void MovingObject::LeaveAtGameOver()
{
    if (Game().Status() == GameControl::GameStatus::GameOver) {
        MoveObjectOutScene({1, 0, 0});
    }
}

void MovingObject::MoveObjectOutScene(Vec3 newDirection)
{
    // LeaveAtGameOver may be called repeatedly; this keeps it to one subscription and one change
    // of direction.
    if (isMovingOutSceneOnGameOver) {
        return;
    }
    direction = newDirection;
    isMovingOutSceneOnGameOver = true;
    Level().OnRaquetUsed.Subscribe(this, &MovingObject::ResetDirection);
}

void MovingObject::ResetDirection()
{
    direction = initialDirection;
    Level().OnRaquetUsed.Unsubscribe(this);
}

} // namespace hk
